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

# The same icon drawn at the fixed sizes of the hicolor theme, for menus and
# docks that do not draw SVG themselves. rsvg-convert is in the project's
# dependencies; a build without it installs the scalable icon only.
set(SOL_ICON_SIZES 16 22 24 32 48 64 128 256)
find_program(SOL_RSVG_CONVERT rsvg-convert)
if(SOL_RSVG_CONVERT)
    set(icon_pngs)
    foreach(size ${SOL_ICON_SIZES})
        set(png "${PROJECT_BINARY_DIR}/icons/${size}x${size}/${SOL_APP_ID}.png")
        add_custom_command(
            OUTPUT "${png}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/icons/${size}x${size}"
            COMMAND "${SOL_RSVG_CONVERT}" --width ${size} --height ${size} --keep-aspect-ratio
                    --output "${png}" "${PROJECT_SOURCE_DIR}/resources/icons/appicon.svg"
            DEPENDS "${PROJECT_SOURCE_DIR}/resources/icons/appicon.svg"
            VERBATIM)
        list(APPEND icon_pngs "${png}")
        install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
    endforeach()
    add_custom_target(solappicons ALL DEPENDS ${icon_pngs})
else()
    message(STATUS "rsvg-convert not found: only the scalable application icon is installed")
endif()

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
