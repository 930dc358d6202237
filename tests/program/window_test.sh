#!/usr/bin/env bash
# Runs the real programs in a window. Usage, under an X server: window_test.sh RIVETSTORM WITNESS PLAYTEST
set -euo pipefail
game=$1
witness=$2
playtest=$3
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

# Content that cannot be loaded whole ends the start of the game and of playtest, before the lobby, with its first
# error last. Usage: ends_start FILE CHANGE ERROR, with the file's new text or a sed script as the change.
ends_start() {
  rm -rf bad
  cp -rL "$(dirname "$game")/content" bad
  case "$2" in
    "{"*) echo "$2" >"bad/$1" ;;
    *) sed -i "$2" "bad/$1" ;;
  esac
  for program in "$game" "$playtest play" "$playtest check"; do
    local code=0 first last
    timeout 20 $program --data-dir bad-data --content bad >/dev/null 2>refusal.txt || code=$?
    [ "$code" = 1 ] && grep -qF -e "$3" refusal.txt || fail "$program on a bad $1 exits $code"
    first=$(grep -m 1 '^Error: ' refusal.txt | cut -c 8-)
    last=$(tail -n 1 refusal.txt)
    [ -n "$first" ] && { [ "$last" = "$first" ] || [ "$last" = "rivetstorm: $first" ]; } ||
      fail "$program on a bad $1 ends without its first error"
  done
}
ends_start pickups/HEAL.json '{ "base": "pickups/pickup.json", }' \
  'pickups/HEAL.json: [json.exception.parse_error.101] parse error at line 1'
ends_start pickups/HEAL.json \
  '{ "base": "pickups/pickup.json", "children": { "Model": { "components": { "MeshRenderer": { "Mesh": "no.json" } } } } }' \
  'pickups/HEAL.json at children.Model.components.MeshRenderer.Mesh: cannot load this Mesh (found "no.json")'
ends_start pickups/HEAL.json '{ "base": "pickups/no.json" }' 'pickups/HEAL.json at : cannot load the base "pickups/no.json"'
ends_start pickups/pickup.json '{ "base": "pickups/HEAL.json" }' \
  'leads back to itself: pickups/KILL_ALL_ENEMIES.json -> pickups/pickup.json -> pickups/HEAL.json -> pickups/pickup.json'
ends_start pickups/HEAL.json '{ "base": "pickups/pickup.json", "components": { "CircleCollider": { "Radus": 1 } } }' \
  'pickups/HEAL.json at components.CircleCollider.Radus: there is no such field (found 1)'
ends_start pickups/HEAL.json '{ "base": "pickups/pickup.json", "components": { "Glow": {} } }' \
  'pickups/HEAL.json at components.Glow: there is no such component'
ends_start locale/Locale_en.json '1s/^/,/' 'locale/Locale_en.json: [json.exception.parse_error.101] parse error at line 1'
ends_start locale/Locale_ru.json '0,/"LString"/s//"LStrng"/' 'locale/Locale_ru.json at Data[0].LStrng: there is no such field'
ends_start catalog.json '/Pickups/d' 'catalog.json: there is no entry for the address "Assets/_QUAX/Prefabs/Pickups/Pickup_'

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
