# Desktop integration: the menu entry, the application icon in the hicolor
# theme and the shared folder that holds every user's own settings folder.
# (The program itself is installed by the top-level CMakeLists.txt.)

set(SOL_APP_ID "com.solvane.Optidesk")

install(FILES "${PROJECT_SOURCE_DIR}/resources/desktop/${SOL_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# The software-centre description (AppStream), named after the menu entry.
install(FILES "${PROJECT_SOURCE_DIR}/resources/desktop/${SOL_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/appicon.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${SOL_APP_ID}.svg")

# The panel keeps its per-user files under this fixed folder (the program
# looks there whatever the installation prefix; SOLVANE_DATA_DIR overrides
# it at run time). Every user must be able to create a folder of their own
# in it and nobody may remove another's: world-writable with the sticky bit,
# like /tmp. DESTDIR is honoured so that staged installs stay inside the stage.
set(SOL_SHARED_DATA_DIR "/usr/share/solvane" CACHE PATH
    "The folder that holds one settings folder per user")

install(CODE "
    set(shared \"\$ENV{DESTDIR}${SOL_SHARED_DATA_DIR}\")
    if(IS_SYMLINK \"\${shared}\")
        message(FATAL_ERROR \"\${shared} is a symbolic link; refusing to change its permissions\")
    endif()
    message(STATUS \"Installing: \${shared} (mode 1777)\")
    file(MAKE_DIRECTORY \"\${shared}\")
    execute_process(COMMAND chmod 1777 \"\${shared}\" RESULT_VARIABLE chmod_result)
    if(NOT chmod_result EQUAL 0)
        message(FATAL_ERROR \"Could not make \${shared} world-writable with the sticky bit\")
    endif()
")
