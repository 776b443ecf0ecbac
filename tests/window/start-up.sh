#!/usr/bin/env bash
# The game itself: it starts from any folder and ends cleanly, and says why when it cannot start.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

refuses() {
  local said
  if said=$(timeout 60 "${@:2}" 2>&1) || [[ $said != "Error: "*"$1"* ]]; then
    echo "Expected to fail with '$1', but got: $said"
    return 1
  fi
}

refuses "no display" env -u DISPLAY "$game"
mkdir bin
cp "$game" bin/alone
refuses "assets are missing" bin/alone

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
