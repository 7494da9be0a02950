# The real panel walked through the AT-SPI accessibility bridge, as a screen
# reader sees and operates it: a private X server, D-Bus session and
# accessibility bus, and the scheduler fixture's queues (tools/atspi-test,
# tools/atspi-walk). The fixture's directory is spelled out: this file is
# included before scheduler.cmake.
add_test(NAME atspi_walk
         COMMAND ${PROJECT_SOURCE_DIR}/tools/atspi-test $<TARGET_FILE:optidesk>
                 ${PROJECT_BINARY_DIR}/scheduler)
set_tests_properties(atspi_walk PROPERTIES FIXTURES_REQUIRED scheduler RESOURCE_LOCK scheduler
                                           TIMEOUT 240)

# The same walk with the panel in French: every tab's controls are named in
# French words.
add_test(NAME atspi_walk_fr
         COMMAND ${PROJECT_SOURCE_DIR}/tools/atspi-test $<TARGET_FILE:optidesk>
                 ${PROJECT_BINARY_DIR}/scheduler Velora_C6020 fr)
set_tests_properties(atspi_walk_fr PROPERTIES FIXTURES_REQUIRED scheduler RESOURCE_LOCK scheduler
                                              TIMEOUT 240)
