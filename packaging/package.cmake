# The Debian package. In a build configured with -DCMAKE_INSTALL_PREFIX=/usr,
# `cpack -G DEB` makes optidesk_<version>_<arch>.deb from whatever the install
# target installs (the panel, the root tool beside it, the menu entry, the
# icons, the AppStream description, the manual pages) and its own copyright
# and changelog, with its library dependencies computed by dpkg-shlibdeps. The shared settings folder is not
# part of the package's files: its maintainer scripts create and remove it.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME optidesk)
set(CPACK_PACKAGE_VENDOR "Solvane")
set(CPACK_PACKAGE_CONTACT "Solvane Optidesk developers <optidesk@solvane.com>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "print settings panel for Solvane printers
Optidesk shows every option of a Solvane CUPS print queue in a strip of
feature tabs, greys out choices that cannot be combined, and stores the
user's choices as their default options of the queue and in named profiles.
Installed hardware is written into the queue's PPD by a root tool after a
password prompt.")
set(CPACK_STRIP_FILES ON)

# Libraries come from the binaries. Named here: the commands the panel and
# the root tool run (lpoptions, lpstat, lpadmin) from cups-client, and Qt's
# SVG image plug-in, which draws the panel's icons but is loaded at run time,
# so no binary links it. The root tool is run through sudo (su works as well).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "cups-client, libqt5svg5")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sudo")

# The maintainer scripts, with the folder's path filled in.
foreach(script postinst postrm)
    configure_file("${CMAKE_CURRENT_LIST_DIR}/${script}.in"
                   "${PROJECT_BINARY_DIR}/packaging/${script}" @ONLY)
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${PROJECT_BINARY_DIR}/packaging/postinst;${PROJECT_BINARY_DIR}/packaging/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Read by the two scripts below, which cpack runs: one checks the build
# before anything is staged, the other tidies the staged files.
set(CPACK_SOL_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_SOL_TOOL_DIR "${SOL_TOOL_DIR}")
set(CPACK_SOL_SHARED_DATA_DIR "${SOL_SHARED_DATA_DIR}")
set(CPACK_SOL_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/check-prefix.cmake")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/tidy-staging.cmake")

include(CPack)
