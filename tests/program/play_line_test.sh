#!/usr/bin/env bash
# Plays a whole run from the lobby back to the lobby, and reads its line. Usage: play_line_test.sh PLAYTEST
set -euo pipefail
playtest=$1

fail() {
  echo "FAILED: $1"
  echo "$line"
  exit 1
}

line=$("$playtest" play)
echo "$line"
[ "$(printf '%s\n' "$line" | wc -l)" = 1 ] || fail "not one line for one run"

# The enemy kinds met, in the order in which they first came: the first rows of the spawn table hold swarmers alone.
enemies=$(printf '%s\n' "$line" | sed -n 's/.*"enemies":\[\([^]]*\)\].*/\1/p' | tr -d '"' | tr ',' '\n')
[ "$(printf '%s\n' "$enemies" | head -n 1)" = E_SWARMER ] || fail "the swarmers did not come first"
[ "$(printf '%s\n' "$enemies" | sort | uniq -d)" = "" ] || fail "a kind is listed twice"
[ "$(printf '%s\n' "$enemies" | wc -l)" -ge 2 ] || fail "no kind is listed after the first"
case $line in
  *'"boss_seconds":null'*) ;;
  *) printf '%s\n' "$enemies" | grep -qx 'EB_[A-Z]*' || fail "a boss came and is not listed" ;;
esac
echo "The run's line lists the $(printf '%s\n' "$enemies" | wc -l) kinds that it met"
