#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and UBSan) in build-fuzz
# (scripts/build-fuzz.sh, BUILD_JOBS compiles at once, default 4) and runs each for SECONDS
# (default 60), at most JOBS (default 4) at once. Each target starts from its corpus in
# fuzz/corpus/<target> (seeds made from localnet/scenarios, plus every input that once failed)
# and keeps what it learns in build-fuzz/corpus/<target>. A finding is written to
# build-fuzz/findings/<target>/ and makes the script fail; the log is build-fuzz/logs/<target>.log.
#
#     scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if [ $# -gt 0 ]; then
  shift
fi
jobs=${JOBS:-4}
build_jobs=${BUILD_JOBS:-4}

bash scripts/build-fuzz.sh "$build_jobs"

# The seeds follow the scenarios; inputs that once failed stay beside them.
build-fuzz/fuzz/fuzz_seeds localnet/scenarios fuzz/corpus >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/logs
run_one() {
  local name=$1
  mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
  # A unit slower than the time-out counts as a finding too.
  "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=25 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$name/" "build-fuzz/corpus/$name" "fuzz/corpus/$name" \
    >"build-fuzz/logs/$name.log" 2>&1
}

declare -A pids=()
failed=()
for name in "${targets[@]}"; do
  if [ ! -x "build-fuzz/fuzz/fuzz_$name" ]; then
    echo "no fuzz target $name" >&2
    exit 2
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  echo "fuzzing $name for $seconds s"
  run_one "$name" &
  pids[$name]=$!
done
for name in "${!pids[@]}"; do
  if ! wait "${pids[$name]}"; then
    failed+=("$name")
  fi
done

for name in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$name.log" | grep -o '[0-9]*$' || echo "?")
  echo "$name: $runs runs"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "findings in: ${failed[*]} (see build-fuzz/findings/ and build-fuzz/logs/)" >&2
  exit 1
fi
echo "no findings"
