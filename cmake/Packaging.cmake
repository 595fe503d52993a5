# A Debian package of everything `cmake --install` puts in place, under /usr:
# `cpack -G DEB` in the build folder (scripts/package.sh does the build too).
# The desktop entry database and the icon cache need no scripts of ours:
# desktop-file-utils and the hicolor theme refresh them by dpkg triggers on
# /usr/share/applications and /usr/share/icons/hicolor.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ondrale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Ondrale developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "file manager with two panes and complete archive handling")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ondrale is a desktop file manager with one or two side-by-side panes in which
archives open like ordinary folders. It extracts them whole or in part,
creates and updates them with every option of the 7-Zip engine, tests them,
computes checksums, and copies or moves files between folders and archives.
Every archive operation is carried out by the 7-Zip command-line program 7zz.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ONDRALE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ONDRALE_HOMEPAGE}")
# The libraries come from the binary itself; what it runs or loads by name
# does not: the engine.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "7zip")
# File type associations go through xdg-mime; theme icons in SVG need the SVG
# plugins.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, desktop-file-utils, libqt6svg6")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
