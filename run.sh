#!/usr/bin/env bash
# Builds the client and runs it. Installs missing dependencies first.
# Arguments are passed to the client (for example: --seconds 20); the client serves the local
# network in-process on a free loopback port (--local-network).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
export CCACHE_BASEDIR="$PWD"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIENT_TESTS=OFF -DCLIENT_BENCH=ON >/dev/null
cmake --build build -j "$(nproc)" --target poker_client localnet_server
exec ./build/app/poker_client --local-network "$@"
