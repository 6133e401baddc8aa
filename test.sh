#!/usr/bin/env bash
# Builds the client and its tests with AddressSanitizer and UndefinedBehaviorSanitizer, then runs
# every test. Installs missing dependencies first.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
bash scripts/check-folders.sh
jobs=${JOBS:-$(nproc)}
# Paths below the checkout are hashed relative to it, so clones in other folders share the cache.
export CCACHE_BASEDIR="$PWD"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLIENT_SANITIZE=ON -DCLIENT_TESTS=ON \
  -DCLIENT_BENCH=ON -DCLIENT_SHARED=ON >/dev/null
cmake --build build-test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 300
