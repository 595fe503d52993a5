# The built program on the command line, with no display at all:
#   cmake -DONDRALE=<program> -DVERSION=<x.y.z> -DWORK_DIR=<dir> -P cli.cmake
# help and version go to standard output with status 0 and never open a
# window; a refused option says why on standard error with status 2; a 7zz
# that does not answer delays --version only by the time allowed to it.

set(ENV{QT_QPA_PLATFORM} "")
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(expect case status out_regex err_regex)
    execute_process(COMMAND ${ONDRALE} ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
    if(NOT rc STREQUAL status OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
        message(FATAL_ERROR "${case}: status ${rc} (want ${status})\n"
            "stdout:\n${out}\nstderr:\n${err}")
    endif()
endfunction()

string(REPLACE "." "\\." version_re "${VERSION}")
expect("--help" 0 "^Usage: ondrale .*--version" "^$" --help)
expect("-h after a file" 0 "^Usage: ondrale" "^$" a.zip -h)
expect("--version" 0 "^Ondrale ${version_re}\n7-Zip .*Igor Pavlov" "^$" --version)
expect("--bogus" 2 "^$" "^ondrale: .*bogus.*\nTry 'ondrale --help'" --bogus)
expect("file named like an option" 2 "^$" "x\\.zip" -x.zip)

# An engine that hangs.
file(WRITE ${WORK_DIR}/7zz "#!/bin/sh\nexec sleep 60\n")
file(CHMOD ${WORK_DIR}/7zz PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{ONDRALE_7ZZ} ${WORK_DIR}/7zz)
string(TIMESTAMP start "%s")
expect("--version, engine hangs" 0 "^Ondrale ${version_re}\n7zz: no answer from .*/7zz\n$" "^$"
    --version)
string(TIMESTAMP end "%s")
math(EXPR took "${end} - ${start}")
if(took GREATER 10)
    message(FATAL_ERROR "--version waited ${took} s for an engine that hangs")
endif()
