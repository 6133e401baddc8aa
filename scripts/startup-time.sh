#!/usr/bin/env bash
# Measures the client's start-up, from launch to the lobby view, and what an idle lobby costs.
# Runs the built client headless against the in-process local network: RUNS short runs, each
# timed from just before the launch to the log line of the first frame that showed the lobby
# view, then one idle run of IDLE seconds whose processor time is reported as a share of a core.
# With `window` the runs open the client's window on a virtual display (Xvfb, started once
# before the runs, so its own start-up is not counted), the lobby view's frame counts once it
# was drawn in the window, and the script also says which OpenGL libraries the client mapped.
#
#     scripts/startup-time.sh [client binary] [runs] [idle seconds] [headless|window]
#
# The client binary defaults to the one ./run.sh builds (build/app/poker_client); for figures use a
# build without sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
client=${1:-build/app/poker_client}
runs=${2:-10}
idle=${3:-20}
mode=${4:-headless}
if [[ ! -x "$client" ]]; then
  echo "no client at $client; build it first (./run.sh builds build/app/poker_client)" >&2
  exit 1
fi

screen=(--headless)
if [[ "$mode" == window ]]; then
  # The virtual display writes the number it took once it listens.
  exec {display_fd}< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
  read -r _ xvfb_pid <&"$display_fd"
  read -r display_number <&"$display_fd"
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  export DISPLAY=":$display_number"
  screen=()
fi

# A run lasts long enough for a slow start-up to show the lobby view; it ends at once after that
# in the headless case, where nothing else is drawn.
run_seconds=0.5
if [[ "$mode" == window ]]; then
  run_seconds=1.5
fi
times=()
opened=()
for ((run = 1; run <= runs; run++)); do
  launched=$(date +%s%6N)
  log=$("$client" "${screen[@]}" --local-network --seconds "$run_seconds" 2>&1)
  opened+=("$(sed -n 's/.*window: .* opened in \([0-9.]*\) ms.*/\1/p' <<<"$log" | head -n 1)")
  shown=$(sed -n 's/.*start-up: lobby view shown .* (unix time \([0-9]*\) us).*/\1/p' <<<"$log" | head -n 1)
  if [[ -z "$shown" ]]; then
    echo "run $run: the lobby view was not shown" >&2
    exit 1
  fi
  times+=("$(awk -v a="$launched" -v b="$shown" 'BEGIN { printf "%.1f", (b - a) / 1000 }')")
done
printf 'start-up to the lobby view (%s), ms from launch: %s\n' "$mode" "${times[*]}"
median() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "median %.1f ms, range %.1f-%.1f ms over %d runs\n", v[int((NR + 1) / 2)], v[1], v[NR], NR }'
}
median "${times[@]}"
if [[ "$mode" == window && -n "${opened[0]}" ]]; then
  printf 'of which opening the window (display connection, window and renderer): '
  median "${opened[@]}"
fi

if [[ "$mode" == window ]]; then
  "$client" --local-network --seconds 2 >/dev/null 2>&1 &
  client_pid=$!
  sleep 1.5
  gl=$(grep -oE '[^/ ]*(libGL|libEGL|libGLX|swrast|gallium|libLLVM|dri)[^/ ]*\.so[^/ ]*' "/proc/$client_pid/maps" 2>/dev/null | sort -u | tr '\n' ' ' || true)
  wait "$client_pid" || true
  printf 'OpenGL libraries mapped in the window: %s\n' "${gl:-none}"
fi

log=$("$client" "${screen[@]}" --local-network --seconds "$idle" 2>&1)
# Processor time and engine time after the lobby view showed, over the rest of the run.
at_lobby=$(sed -n 's/.*start-up: lobby view shown \([0-9.]*\) ms .*, \([0-9.]*\) s of processor time.*/\1 \2/p' <<<"$log" | head -n 1)
at_stop=$(sed -n 's/.*client stopped after \([0-9]*\) frames in \([0-9.]*\) s of engine time, \([0-9.]*\) s of processor time.*/\1 \2 \3/p' <<<"$log")
if [[ -z "$at_lobby" || -z "$at_stop" ]]; then
  echo "the idle run did not report its costs" >&2
  exit 1
fi
awk -v lobby="$at_lobby" -v stop="$at_stop" 'BEGIN {
  split(lobby, l, " "); split(stop, s, " ")
  seconds = s[2] - l[1] / 1000
  printf "idle lobby: %d frames in %.1f s; %.4f s of processor time after the lobby view showed, %.3f%% of a core\n", s[1], s[2], s[3] - l[2], 100 * (s[3] - l[2]) / seconds
}'
