#!/usr/bin/env bash
# The window's cost in the hair salon under Xvfb: process CPU per frame over 10 s (300 frames),
# peak resident memory, and the time from starting the program to its first frame on screen.
# Five runs, one after the other; the medians are printed last.
# usage: bench/window-cost.sh [BINARY] [RUNS]
set -euo pipefail
bin=$(readlink -f "${1:-build/velvetmeadow}")
runs=${2:-5}
for tool in Xvfb xdotool; do command -v $tool > /dev/null || { echo "needs $tool" >&2; exit 2; }; done
work=$(mktemp -d)
trap 'kill $xvfb 2> /dev/null || true; rm -rf "$work"' EXIT
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 2> /dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
hz=$(getconf CLK_TCK)
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for run in $(seq "$runs"); do
  rm -rf "$work/data"
  start=$(date +%s.%N)
  "$bin" --verbose --data-dir "$work/data" --trace "$work/trace" 2> "$work/log" &
  game=$!
  id=$(xdotool search --sync --name 'Velvet Meadow' | head -1)
  sleep 6; xdotool mousemove --window "$id" 480 530 click 1     # play
  sleep 6; xdotool mousemove --window "$id" 205 465 click 1     # the hair salon
  sleep 3
  cpu0=$(awk '{print $14 + $15}' /proc/$game/stat)
  sleep 10
  cpu1=$(awk '{print $14 + $15}' /proc/$game/stat)
  hwm=$(awk '/VmHWM/ {print $2}' /proc/$game/status)
  kill $game; wait $game 2> /dev/null || true
  shown=$(sed -n 's/.*first frame shown at \([0-9.]*\) s.*/\1/p' "$work/log" | head -1)
  how=$(sed -n 's/.*presenting through //p' "$work/log" | head -1)
  grep -q '"entered","class":"GamePlaySceneHairStyle"' "$work/trace" || { echo "run $run: never reached the hair salon" >&2; exit 1; }
  echo "run $run: $(echo "($cpu1 - $cpu0) * 1000 / $hz / 300" | bc -l | xargs printf '%.2f') ms CPU/frame," \
       "$(echo "$hwm / 1024" | bc -l | xargs printf '%.1f') MiB peak," \
       "first frame $(echo "($shown - $start) * 1000" | bc -l | xargs printf '%.0f') ms ($how)" | tee -a "$work/runs"
done
echo "median: $(sed 's/.*: \([0-9.]*\) ms CPU.*/\1/' "$work/runs" | median) ms CPU/frame," \
     "$(sed 's/.*, \([0-9.]*\) MiB.*/\1/' "$work/runs" | median) MiB peak," \
     "first frame $(sed 's/.*first frame \([0-9]*\) ms.*/\1/' "$work/runs" | median) ms"
