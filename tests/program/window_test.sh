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
refuses 2 "E_GRUNT is none" "$playtest" play --unit E_GRUNT
# A tour keeps each leg's fresh profile in a folder of its own under the data folder.
"$playtest" tour pictures --only lobby --data-dir tour >/dev/null || fail "the tour takes no data folder"
[ -s tour/lobby/prefs.db ] || fail "the tour keeps no profile in its data folder"
refuses 2 "not empty" "$playtest" tour pictures --only lobby --data-dir tour

# A copy of the content with one file changed. Usage: broken FILE CHANGE, with "rm", the file's new text or a sed script
# as the change.
broken() {
  rm -rf bad bad-data
  cp -rL "$(dirname "$game")/content" bad
  case "$2" in
    rm) rm "bad/$1" ;;
    "{"*) echo "$2" >"bad/$1" ;;
    *) sed -i "$2" "bad/$1" ;;
  esac
}

# A broken scene or configuration ends the start of the game and of playtest, before the lobby, with its first error
# last. Usage: ends_start FILE CHANGE ERROR.
ends_start() {
  broken "$1" "$2"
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
ends_start ui/lobby/upgrades.json '1s/^/,/' 'ui/lobby/upgrades.json: [json.exception.parse_error.101] parse error at line 1'
ends_start ui/lobby/start_button.json '{ "base": "ui/lobby/start_button.json" }' \
  'ui/lobby/start_button.json: leads back to itself: scenes/game.json -> ui/game_ui.json -> ui/lobby/lobby.json'
ends_start ui/combat/pause.json '{ "base": "ui/kit/nowhere.json" }' \
  'ui/combat/pause.json at : cannot load the base "ui/kit/nowhere.json"'
ends_start config/combat.json 's/"StageTime"/"StageTme"/' 'config/combat.json at StageTme: there is no such field (found 300)'
ends_start config/pickups.json rm 'config/pickups.json: there is no such file in the content'
ends_start pickups/XP.json 's#"models/pickups/gem.json"#"no.json"#' \
  'pickups/XP.json at components.MeshRenderer.Mesh: cannot load this Mesh (found "no.json")'
ends_start pickups/XP.json 's/"PoolObject"/"Glow"/' 'pickups/XP.json at components.Glow: there is no such component'
ends_start locale/Locale_en.json '1s/^/,/' 'locale/Locale_en.json: [json.exception.parse_error.101] parse error at line 1'
ends_start catalog.json '/Scenes\/Game/d' 'catalog.json: there is no entry for the address "Scenes/Game"'

# What the game can do without, missing or broken, is logged as an error, and the game goes on: the window shows the
# lobby and begins a run, and playtest plays a whole one. The check still names the file. Usage: survives FILE CHANGE
# ERROR, with an empty error for a file that the game never reads.
survives() {
  broken "$1" "$2"
  local code=0 process window
  "$game" --data-dir bad-data --content bad 2>refusal.txt &
  process=$!
  await window_named Rivetstorm
  window=$(window_named Rivetstorm) || fail "the game without a whole $1 ends"
  for _ in $(seq 60); do
    kill -0 "$process" 2>/dev/null && click "$window" 270 845 2>/dev/null || fail "the game without a whole $1 ends"
    grep -qs '"event":"combat_start"' bad-data/analytics.jsonl && break
    sleep 0.5
  done
  grep -qs '"event":"combat_start"' bad-data/analytics.jsonl || fail "the game without a whole $1 begins no run"
  kill -TERM "$process"
  wait "$process" || fail "the game without a whole $1 exits $? on SIGTERM"
  if [ -n "$3" ]; then grep -qF -e "$3" refusal.txt || fail "the game without a whole $1 logs no error"; fi
  [ -n "$3" ] || [ ! -s refusal.txt ] || fail "the game without a whole $1 logs errors"

  rm -rf bad-data
  "$playtest" play --data-dir bad-data --content bad >run.txt 2>refusal.txt || code=$?
  [ "$(grep -c '^{"seed"' run.txt)" = 1 ] || fail "playtest without a whole $1 plays no whole run"
  if [ -n "$3" ]; then
    [ "$code" = 1 ] && grep -qF -e "$3" refusal.txt || fail "playtest without a whole $1 exits $code"
  else
    [ "$code" = 0 ] || fail "playtest without a whole $1 exits $code"
  fi

  code=0
  "$playtest" check --content bad >/dev/null 2>refusal.txt || code=$?
  [ "$code" = 1 ] && grep -qF -e "$1" refusal.txt || fail "playtest check without a whole $1 exits $code"
}
survives pickups/HEAL.json rm 'pickups/HEAL.json: there is no such file in the content'
survives pickups/HEAL.json '{ "base": "pickups/pickup.json", "components": { "Glow": {} } }' \
  'pickups/HEAL.json at components.Glow: there is no such component'
survives pickups/RES_SOFT.json 's#"base": "pickups/pickup.json"#"base": "pickups/RES_SOFT.json"#' \
  'pickups/RES_SOFT.json: leads back to itself: pickups/RES_SOFT.json -> pickups/RES_SOFT.json'
survives catalog.json '/Pickups/d' 'catalog.json: there is no entry for the address "Assets/_QUAX/Prefabs/Pickups/Pickup_'
survives sprites/abilities/AB_DAMAGE.svg rm 'sprites/abilities/AB_DAMAGE.svg: there is no such file in the content'
survives ui/info_popup.json rm 'ui/info_popup.json: there is no such file in the content'
survives locale/Locale_en.json rm "[ERROR] Can't load Language Data with Lang = en"
survives locale/Locale_ru.json rm ''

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
