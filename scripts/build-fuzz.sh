#!/usr/bin/env bash
# Builds the libFuzzer programs of fuzz/ with clang 14 (AddressSanitizer, UBSan and the fuzzer's
# coverage) in build-fuzz, installing clang first when it is missing. scripts/fuzz.sh runs them;
# ./test.sh builds them too, so a change that stops them building under clang fails there.
#
#     scripts/build-fuzz.sh [JOBS]     # parallel compiles, default 4
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --fuzz
jobs=${1:-4}
export CCACHE_BASEDIR="$PWD"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCLIENT_SANITIZE=ON -DCLIENT_FUZZ=ON -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
