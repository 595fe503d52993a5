# Configures a host project that embeds the source tree with add_subdirectory(),
# twice: with Ondrale's defaults (no tests, no benchmarks, install paths from
# GNUInstallDirs), then with tests and benchmarks on. Fails on any error.
#
# cmake -DONDRALE_SOURCE_DIR=… -DWORK_DIR=… -DGENERATOR=… -DMAKE_PROGRAM=…
#       -DCXX_COMPILER=… -DQT_DIR=… -P subproject.cmake

foreach(var ONDRALE_SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER)
    if(NOT ${var})
        message(FATAL_ERROR "subproject.cmake: ${var} is not set")
    endif()
endforeach()

set(host_dir ${WORK_DIR}/host)
set(build_dir ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${host_dir})

file(WRITE ${host_dir}/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.21)
project(OndraleHost LANGUAGES CXX)
add_subdirectory("${ONDRALE_SOURCE_DIR}" ondrale)

if(NOT TARGET ondrale)
    message(FATAL_ERROR "the embedded project made no 'ondrale' target")
endif()
if(EXPECT_EXTRAS)
    if(NOT TARGET core_tst_engineprocess OR NOT TARGET bench_panes_archive)
        message(FATAL_ERROR "tests or benchmarks missing although asked for")
    endif()
    # Linked by a deferred call of src/panes; it must run when embedded too.
    get_target_property(libs bench_panes_archive LINK_LIBRARIES)
    if(NOT "ondrale_panes" IN_LIST libs)
        message(FATAL_ERROR "bench_panes_archive is not linked to ondrale_panes: ${libs}")
    endif()
elseif(TARGET core_tst_engineprocess OR TARGET bench_listing)
    message(FATAL_ERROR "tests or benchmarks are built by default when embedded")
endif()
]=])

function(configure_host)
    set(args -S ${host_dir} -B ${build_dir} -G ${GENERATOR}
        -DONDRALE_SOURCE_DIR=${ONDRALE_SOURCE_DIR}
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        -DCMAKE_INSTALL_BINDIR=hostbin
        -DCMAKE_INSTALL_DATADIR=hostshare
        ${ARGN})
    if(MAKE_PROGRAM)
        list(APPEND args -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
    endif()
    if(QT_DIR)
        list(APPEND args -DQt6_DIR=${QT_DIR})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} ${args}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "configuring the host project failed (${result}):\n${out}")
    endif()
    if(out MATCHES "CMake (Error|Warning)")
        message(FATAL_ERROR "configuring the host project reported problems:\n${out}")
    endif()
endfunction()

configure_host(-DEXPECT_EXTRAS=OFF)

# Install rules follow the host's GNUInstallDirs choices.
file(READ ${build_dir}/ondrale/src/app/cmake_install.cmake install_script)
file(READ ${build_dir}/ondrale/data/cmake_install.cmake data_script)
string(APPEND install_script "${data_script}")
foreach(dest hostbin hostshare/applications hostshare/kio/servicemenus
        hostshare/ondrale/nautilus-scripts hostshare/icons/hicolor/scalable/apps
        hostshare/metainfo)
    if(NOT install_script MATCHES "/${dest}\"")
        message(FATAL_ERROR "no install rule to ${dest} in the embedded build")
    endif()
endforeach()

configure_host(-DEXPECT_EXTRAS=ON -DONDRALE_BUILD_TESTS=ON -DONDRALE_BUILD_BENCH=ON)
message(STATUS "Ondrale configures as a subproject")
