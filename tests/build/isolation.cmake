# The wrapper every test runs in (tests/support/isolated):
#   cmake -DISOLATED=<script> -DWORK_DIR=<dir> -P isolation.cmake
# A program gets a home, runtime folder (0700), config, data, cache and state
# folder and temporary folder of its own, all inside one new folder; the
# folder goes afterwards, whatever the program left in it; how the program
# ended is passed on, a signal as a signal.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(ENV{TMPDIR} ${WORK_DIR})
set(folders HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
    TMPDIR)

function(run_isolated script)
    execute_process(COMMAND ${ISOLATED} sh -c "${script}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(rc "${rc}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

# What the program sees. It leaves a folder closed to itself behind, and
# ends with a status of its own.
list(JOIN folders " " names)
set(script [[
for name in @names@; do echo "$name=$(printenv "$name")"; done
stat -c 'runtime mode %a' "$XDG_RUNTIME_DIR"
mkdir "$TMPDIR/closed" && touch "$TMPDIR/closed/file" && chmod 0 "$TMPDIR/closed"
exit 3
]])
string(CONFIGURE "${script}" script @ONLY)
set(bases)
foreach(run 1 2)
    run_isolated("${script}")
    if(NOT rc STREQUAL "3")
        message(FATAL_ERROR "run ${run}: status ${rc} (want 3)\n${out}${err}")
    endif()
    if(NOT out MATCHES "HOME=(${WORK_DIR}/ot\\.[^/\n]+)/home\n")
        message(FATAL_ERROR "run ${run}: no home of its own:\n${out}")
    endif()
    set(base ${CMAKE_MATCH_1})
    list(APPEND bases ${base})
    set(seen)
    foreach(name ${folders})
        if(NOT out MATCHES "(^|\n)${name}=${base}/([a-z]+)\n")
            message(FATAL_ERROR "run ${run}: ${name} is not a folder in ${base}:\n${out}")
        endif()
        list(APPEND seen ${CMAKE_MATCH_2})
    endforeach()
    list(REMOVE_DUPLICATES seen)
    list(LENGTH seen distinct)
    list(LENGTH folders wanted)
    if(NOT distinct EQUAL wanted)
        message(FATAL_ERROR "run ${run}: folders shared:\n${out}")
    endif()
    if(NOT out MATCHES "runtime mode 700\n")
        message(FATAL_ERROR "run ${run}: runtime folder not private:\n${out}")
    endif()
    if(EXISTS ${base})
        message(FATAL_ERROR "run ${run}: ${base} left behind")
    endif()
endforeach()
list(REMOVE_DUPLICATES bases)
list(LENGTH bases count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "two runs shared ${bases}")
endif()

# Killed by a signal: reported as that signal, the folder gone all the same.
run_isolated([[echo "$ONDRALE_TEST_ISOLATION"; kill -SEGV $$]])
string(STRIP "${out}" base)
if(NOT rc STREQUAL "Segmentation fault" OR base STREQUAL "" OR EXISTS ${base})
    message(FATAL_ERROR "killed: status '${rc}', folder '${base}'\n${err}")
endif()

file(GLOB left ${WORK_DIR}/*)
if(left)
    message(FATAL_ERROR "left in the temporary folder: ${left}")
endif()
