#!/usr/bin/env bash
# Measures what a table with nothing moving costs, beside an idle lobby in the same run.
# Runs the built client headless against the in-process local network twice for each screen: a
# short run that ends once the screen has settled (SETTLE seconds), and a run IDLE seconds longer.
# The processor time of the idle seconds is read from the kernel's count of the long run's
# threads (/proc/PID/task/*/schedstat, in nanoseconds) at the end of the settling and IDLE
# seconds later, so the start-up, the sign-in and the opening of the tables are left out; the
# frames of the idle seconds are the long run's less the short run's.
#
#     scripts/table-idle.sh [client binary] [idle seconds] [settle seconds]
#
# The table is the first of the four that localnet/scenarios/tables.json opens: about 3 s after
# it opened the server asks the player to act, so the seat's turn timer counts down for 15 s
# (a wake-up a second), and then the hand ends with the winner's chips flying; the default idle
# window (8 to 23 s) ends before that. The lobby is the default scenario's home view. For figures
# use a build without sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
client=${1:-build/app/poker_client}
idle=${2:-15}
settle=${3:-8}
if [[ ! -x "$client" ]]; then
  echo "no client at $client; build it first (./run.sh builds build/app/poker_client)" >&2
  exit 1
fi

# Prints the frames a run of this many seconds reported.
frames_of() {
  local seconds=$1
  shift
  "$client" --headless --local-network --user demo --seconds "$seconds" "$@" 2>&1 \
    | sed -n 's/.*client stopped after \([0-9]*\) frames in .*/\1/p'
}

# The processor time, in nanoseconds, of every thread of a process so far.
cpu_of() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'
}

# Prints the idle costs of one screen on the error stream and its share of a core, as a fraction,
# on the output.
idle_share() {
  local name=$1
  shift
  local short long pid before after
  short=$(frames_of "$settle" "$@")
  local log
  log=$(mktemp)
  "$client" --headless --local-network --user demo --seconds "$((settle + idle + 1))" "$@" >"$log" 2>&1 &
  pid=$!
  sleep "$settle"
  before=$(cpu_of "$pid")
  sleep "$idle"
  after=$(cpu_of "$pid")
  wait "$pid"
  # The long run's frames up to the end of the idle seconds: its last second is one more idle one.
  long=$(sed -n 's/.*client stopped after \([0-9]*\) frames in .*/\1/p' "$log")
  rm -f "$log"
  if [[ -z "$short" || -z "$long" ]]; then
    echo "$name: a run did not report its frames" >&2
    exit 1
  fi
  awk -v name="$name" -v s="$short" -v l="$long" -v b="$before" -v a="$after" -v idle="$idle" 'BEGIN {
    frames = (l - s) * idle / (idle + 1); cpu = (a - b) / 1e9
    printf "%s: about %d frames in %d idle s (%.1f a second), %.4f s of processor time, %.3f%% of a core\n", name, frames, idle, frames / idle, cpu, 100 * cpu / idle > "/dev/stderr"
    printf "%.6f\n", cpu / idle
  }'
}

lobby=$(idle_share "idle lobby")
table=$(idle_share "idle table" --scenario localnet/scenarios/tables.json)
awk -v lobby="$lobby" -v table="$table" 'BEGIN {
  if (lobby > 0) printf "the idle table costs %.2f times the idle lobby\n", table / lobby
}'
