#!/usr/bin/env bash
# The game itself: it starts from any folder and ends cleanly, and says why when it cannot start.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

# refuses [--no-box] TEXT COMMAND...: it ends in failure and says why, on the terminal and also in a box for a
# player who started it from a menu. Here the box is closed as a player would, with Return.
refuses() {
  local box=yes
  [[ $1 == --no-box ]] && box= && shift
  local said=$scratch/said closed=
  timeout 60 "${@:2}" >"$said" 2>&1 &
  local pid=$!
  while kill -0 $pid 2>/dev/null; do
    # Unlike the game's window, the box has no class.
    for window in $(xwininfo -root -children 2>/dev/null | awk '/"Odds & Words": \(\)/ { print $1 }'); do
      xdotool key --window "$window" Return 2>/dev/null && closed=yes
    done
    sleep 0.2
  done
  if wait $pid || [[ $(<"$said") != "Error: "*"$1"* ]]; then
    echo "Expected to fail with '$1', but got: $(<"$said")"
    return 1
  fi
  if [[ $closed != "$box" ]]; then
    echo "Failing with '$1', it showed a box: ${closed:-no}; expected: ${box:-no}"
    return 1
  fi
}

# installed NAME...: a copy of the game whose assets lack those, which the caller may then put back changed.
installed() {
  rm -rf installed
  mkdir -p installed/bin installed/assets
  cp "$game" installed/bin/
  for asset in "$(dirname "$game")"/../assets/*; do ln -s "$(readlink -f "$asset")" installed/assets/; done
  for name in "$@"; do rm installed/assets/"$name"; done
}

refuses --no-box "no display" env -u DISPLAY "$game"
mkdir bin
cp "$game" bin/alone
refuses "assets are missing" bin/alone
XDG_DATA_HOME=/dev/null refuses "Cannot make a folder" "$game"
installed advanced-dictionary.txt
printf 'CAT\tnoun\t\nDOG\tnoun\t\n' >installed/assets/advanced-dictionary.txt
refuses "word list holds no words" installed/bin/"$(basename "$game")"
installed Fonts
mkdir installed/assets/Fonts
refuses "Cannot read" installed/bin/"$(basename "$game")"

# starts ENV...: the window opens, the game ends cleanly when told to, and its log holds no error.
log=data/odds-and-words/log.txt
starts() {
  rm -f $log
  env "$@" "$game" &
  timeout 60 xdotool search --sync --onlyvisible --name "Odds & Words" sleep 1
  kill $!
  wait $!
  [[ -f $log ]] && ! grep "^Error" $log
}

starts
# Without a sound device it plays silently.
starts ALSOFT_DRIVERS=none
grep -q "no sound device" $log

# A pipe in place of the log, where the old log cannot be moved aside, holds up nothing: the game says on the
# terminal that it goes on without a log, and plays.
rm -f $log data/odds-and-words/log.old.txt
mkdir -p data/odds-and-words/log.old.txt/kept
mkfifo $log
"$game" 2>"$scratch/said" &
timeout 60 xdotool search --sync --onlyvisible --name "Odds & Words" sleep 1
kill $!
wait $!
grep -q "goes on without it" "$scratch/said"
[[ -p $log ]]
