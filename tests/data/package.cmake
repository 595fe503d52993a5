# The Debian package, built by cpack from the build folder and read back:
#   cmake -DBUILD_DIR=… -DWORK_DIR=… -DAPP_ID=… -DVERSION=… -DCPACK=…
#         -DLINTIAN=… -P package.cmake
# Its control fields, its payload under /usr, and no lintian error.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run out_var)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
        WORKING_DIRECTORY ${WORK_DIR})
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}: status ${rc}\n${out}\n${err}")
    endif()
    set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run(ignored ${CPACK} -G DEB -B ${WORK_DIR} --config ${BUILD_DIR}/CPackConfig.cmake)
file(GLOB debs ${WORK_DIR}/ondrale_${VERSION}_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "want one ondrale_${VERSION}_<arch>.deb in ${WORK_DIR}, got: ${debs}")
endif()

run(control dpkg-deb --field ${debs})
foreach(field IN ITEMS "Package: ondrale\n" "Version: ${VERSION}\n" "Section: utils\n"
        "Maintainer: [^\n]+<[^\n]+@[^\n]+>\n" "Description: [^\n]+\n .+")
    if(NOT control MATCHES "${field}")
        message(FATAL_ERROR "control lacks ${field}:\n${control}")
    endif()
endforeach()
# The engine, and Qt's libraries as read from the binary.
if(NOT control MATCHES "Depends: [^\n]*7zip" OR NOT control MATCHES "Depends: [^\n]*libqt6widgets6")
    message(FATAL_ERROR "dependencies missing:\n${control}")
endif()

run(ignored dpkg-deb -x ${debs} ${WORK_DIR}/root)
foreach(file IN ITEMS
        usr/bin/ondrale
        usr/share/applications/ondrale.desktop
        usr/share/icons/hicolor/scalable/apps/ondrale.svg
        usr/share/icons/hicolor/48x48/apps/ondrale.png
        usr/share/metainfo/${APP_ID}.metainfo.xml
        usr/share/kio/servicemenus/ondrale-services.desktop
        "usr/share/ondrale/nautilus-scripts/Ondrale：解压到当前位置"
        usr/share/doc/ondrale/copyright
        usr/share/doc/ondrale/changelog.gz)
    if(NOT EXISTS "${WORK_DIR}/root/${file}")
        message(FATAL_ERROR "not in the package: /${file}")
    endif()
endforeach()
file(GLOB top RELATIVE ${WORK_DIR}/root ${WORK_DIR}/root/*)
if(NOT top STREQUAL "usr")
    message(FATAL_ERROR "files outside /usr: ${top}")
endif()

# Warnings are fine; an error is not.
execute_process(COMMAND ${LINTIAN} --tag-display-limit 0 ${debs}
    RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(report MATCHES "(^|\n)E: ")
    message(FATAL_ERROR "lintian reports errors:\n${report}")
endif()
message(STATUS "lintian:\n${report}")
