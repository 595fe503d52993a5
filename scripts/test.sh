#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole
# test suite headless, the layout check included; then builds again with the
# sanitizers into build-asan and runs the suite once more there
# (ONDRALE_SKIP_SANITIZE=1 leaves that pass out). Arguments go to both ctest
# runs.
#
# Tests run side by side, about half as many as there are cores, at least 2
# and at most 8 (ONDRALE_TEST_JOBS=n says how many): each engine a test
# starts uses every core, so one test per core would overload a large
# machine, and a test waiting on a child or a window leaves a core free on a
# small one. No --test-load: the load of other programs on a shared machine
# would hold the suite back indefinitely.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh -DONDRALE_WERROR=ON -DONDRALE_FORMAT_CHECK=ON
export QT_QPA_PLATFORM=offscreen
jobs=$(($(nproc) / 2))
jobs=$((jobs < 2 ? 2 : jobs > 8 ? 8 : jobs))
jobs=${ONDRALE_TEST_JOBS:-$jobs}
(cd build && ctest --output-on-failure -j"$jobs" "$@")

[[ "${ONDRALE_SKIP_SANITIZE:-0}" == 1 ]] && exit 0

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (Debug, no benchmarks: about 11 minutes to build and 1.5 to run on two busy
# cores). Any report fails its test: ASan and UBSan stop at the first one,
# LeakSanitizer fails the program at exit. Leak detection stays on; the one
# suppression is fontconfig's font cache (see scripts/lsan.supp).
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DONDRALE_WERROR=ON -DONDRALE_SANITIZE=ON \
    -DONDRALE_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd build-asan && ctest --output-on-failure -j"$jobs" "$@")
