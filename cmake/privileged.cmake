# The root tool that writes installable options into a queue's PPD. It is its
# own small program (Qt Core and libcups only), installed beside the panel;
# the panel runs it through sudo (see privileged/PasswordPrompt).
add_executable(solPPDWrite_H ${PROJECT_SOURCE_DIR}/privileged/tool/solPPDWrite_H.cpp)
target_link_libraries(solPPDWrite_H PRIVATE Qt5::Core Cups::Cups)
# The libcups owners of model/CupsHandles.h (a header of plain libcups and C++).
target_include_directories(solPPDWrite_H PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(solPPDWrite_H PRIVATE ${SOL_WARNINGS})
set_target_properties(solPPDWrite_H PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
install(TARGETS solPPDWrite_H RUNTIME DESTINATION ${SOL_TOOL_DIR})
# Building the panel builds its root tool (and so do the tests, which depend
# on the panel).
add_dependencies(optidesk solPPDWrite_H)
