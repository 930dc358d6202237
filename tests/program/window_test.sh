#!/usr/bin/env bash
# Runs the real programs in a window. Usage, under an X server: window_test.sh RIVETSTORM WITNESS
set -euo pipefail
game=$1
witness=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work

fail() {
  echo "FAILED: $1"
  tail -n 30 ./*.txt
  exit 1
}

await() {
  for _ in $(seq 600); do
    "$@" >/dev/null && return
    sleep 0.1
  done
  fail "it never came true: $*"
}

window_named() { xdotool search --onlyvisible --name "^$1\$"; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
said() { [ "$(tail -n 1 witness.txt)" = "$1" ]; }

# Usage: refuses EXIT_CODE TEXT COMMAND...
refuses() {
  local code=0
  "${@:3}" 2>refusal.txt || code=$?
  [ "$code" = "$1" ] && grep -q -e "$2" refusal.txt || fail "${*:3} exits $code"
}

refuses 2 "Usage:" "$game" --fast
refuses 1 "content" "$game" --data-dir data --content nowhere
refuses 1 "no display" env -u DISPLAY "$game" --data-dir data
refuses 1 "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$game" --data-dir data

# The game, from a folder that is not its own: it takes clicks, keeps its data folder to itself, and ends on SIGTERM.
"$game" --data-dir data 2>game.txt &
game_process=$!
await window_named Rivetstorm
await test -e data/prefs.db
refuses 1 "data" "$game" --data-dir data
game_window=$(window_named Rivetstorm)
# The first lobby's start button, pressed until the lobby takes touches: the run begins, as the analytics record.
for _ in $(seq 60); do
  click "$game_window" 270 845
  grep -qs '"event":"combat_start"' data/analytics.jsonl && break
  sleep 0.5
done
grep -qs '"event":"combat_start"' data/analytics.jsonl || fail "the start button begins no run"
click "$game_window" 270 480

# In a wide window the picture is 300 x 400, behind a bar of 250.
"$witness" --data-dir other --content "$here/content" --size 800x400 >witness.txt 2>&1 &
witness_process=$!
await said started
window=$(window_named Witness)
xdotool windowfocus --sync "$window"
click "$window" 260 30
await said "click 10 369"

xdotool windowfocus --sync "$game_window"
await said paused
xdotool windowsize --sync "$window" 300 600
click "$window" 100 500
await said "click 100 99"

kill -INT "$witness_process"
wait "$witness_process" || fail "the witness exits $? on SIGINT"
said paused || fail "the end sends no pause hook"

kill -TERM "$game_process"
wait "$game_process" || fail "the game exits $? on SIGTERM"
[ ! -s game.txt ] || fail "the game logged errors"
