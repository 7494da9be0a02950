# Read by cpack before it packs. The panel finds its root tool at the path
# compiled in from the installation prefix, so the package, which installs
# into /usr, must come from a build configured for /usr, with the tool in a
# folder of /usr as well (a Debian package never installs into /usr/local).
if(CPACK_GENERATOR STREQUAL "DEB")
    if(NOT CPACK_SOL_INSTALL_PREFIX STREQUAL "/usr")
        message(FATAL_ERROR
            "The Debian package needs a build configured with -DCMAKE_INSTALL_PREFIX=/usr "
            "(this one is configured for ${CPACK_SOL_INSTALL_PREFIX}).")
    endif()
    if(NOT CPACK_SOL_TOOL_DIR MATCHES "^/usr/" OR CPACK_SOL_TOOL_DIR MATCHES "^/usr/local(/|$)")
        message(FATAL_ERROR
            "The root tool would be installed into ${CPACK_SOL_TOOL_DIR}; configure the "
            "package build with -DSOL_TOOL_DIR=/usr/bin (beside the panel).")
    endif()
endif()
