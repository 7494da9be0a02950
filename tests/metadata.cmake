# The menu entry and the software-centre description pass the validators that
# distributions and software centres run (offline: no URL is fetched), and the
# newest release in the description is the version being built.
set(SOL_DESKTOP_DIR "${PROJECT_SOURCE_DIR}/resources/desktop")

add_test(NAME metainfo_valid
         COMMAND appstreamcli validate --no-net "${SOL_DESKTOP_DIR}/com.solvane.Optidesk.metainfo.xml")
add_test(NAME desktop_entry_valid
         COMMAND desktop-file-validate "${SOL_DESKTOP_DIR}/com.solvane.Optidesk.desktop")
add_test(NAME metainfo_release_is_version
         COMMAND python3 -c
"import sys, xml.etree.ElementTree as tree
release = tree.parse(sys.argv[1]).getroot().find('releases/release')
found = None if release is None else release.get('version')
sys.exit(0 if found == sys.argv[2] else 'newest release %s, project version %s' % (found, sys.argv[2]))"
                 "${SOL_DESKTOP_DIR}/com.solvane.Optidesk.metainfo.xml" "${PROJECT_VERSION}")
