# `cmake --install` into a system prefix and into a user's ~/.local:
#   cmake -DBUILD_DIR=… -DWORK_DIR=… -DAPP_ID=… -DDESKTOP_FILE_VALIDATE=…
#         -DAPPSTREAMCLI=… -P install.cmake
# Every integration file lands where the desktops look for it, the desktop
# entry and the metainfo pass their validators, and the Nautilus scripts go
# where GNOME Files reads them only for the user's own prefix.

file(REMOVE_RECURSE ${WORK_DIR})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}: status ${rc}\n${out}")
    endif()
endfunction()

function(install_to prefix home)
    set(ENV{HOME} ${home})
    set(ENV{XDG_DATA_HOME} "")
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
endfunction()

function(expect_files prefix)
    foreach(file IN LISTS ARGN)
        if(NOT EXISTS ${prefix}/${file})
            message(FATAL_ERROR "not installed: ${prefix}/${file}")
        endif()
    endforeach()
endfunction()

set(script "share/nautilus/scripts/Ondrale：压缩为 .7z")
set(integration
    bin/ondrale
    share/applications/ondrale.desktop
    share/icons/hicolor/scalable/apps/ondrale.svg
    share/icons/hicolor/16x16/apps/ondrale.png
    share/icons/hicolor/256x256/apps/ondrale.png
    share/metainfo/${APP_ID}.metainfo.xml
    share/kio/servicemenus/ondrale-services.desktop
    "share/ondrale/nautilus-scripts/Ondrale：压缩为 .7z")

# A system prefix: the scripts stay a copy for the settings window.
set(system ${WORK_DIR}/usr)
install_to(${system} ${WORK_DIR}/home)
expect_files(${system} ${integration})
if(EXISTS "${system}/${script}")
    message(FATAL_ERROR "a system install put Nautilus scripts in ${system}/share/nautilus")
endif()
run(${DESKTOP_FILE_VALIDATE} ${system}/share/applications/ondrale.desktop)
run(${APPSTREAMCLI} validate --no-net ${system}/share/metainfo/${APP_ID}.metainfo.xml)
# The metainfo together with the entry and the icon it names.
run(${APPSTREAMCLI} validate-tree --no-net ${system})

# The user's own prefix: the scripts where GNOME Files runs them from.
set(home ${WORK_DIR}/user)
install_to(${home}/.local ${home})
expect_files(${home}/.local ${integration} "${script}")
run(test -x "${home}/.local/${script}")
file(READ "${home}/.local/${script}" text)
if(NOT text MATCHES "exec ondrale --service 7z -- ")
    message(FATAL_ERROR "unexpected script:\n${text}")
endif()
