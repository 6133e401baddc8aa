#!/usr/bin/env bash
# Builds the client and its tests with AddressSanitizer and UndefinedBehaviorSanitizer, and the
# libFuzzer programs with clang as scripts/fuzz.sh builds them, then runs every test. Installs
# missing dependencies first.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh --fuzz
bash scripts/check-folders.sh
jobs=${JOBS:-$(nproc)}
# Paths below the checkout are hashed relative to it, so clones in other folders share the cache.
export CCACHE_BASEDIR="$PWD"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLIENT_SANITIZE=ON -DCLIENT_TESTS=ON \
  -DCLIENT_BENCH=ON -DCLIENT_SHARED=ON >/dev/null
cmake --build build-test -j "$jobs"
# The test build replays the fuzz targets' corpora with the default compiler; the fuzzing itself
# builds the whole client with clang, whose language support and code generation differ, so a
# change that stops that build is caught here rather than when somebody next fuzzes.
bash scripts/build-fuzz.sh "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 300
