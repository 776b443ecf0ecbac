#!/usr/bin/env bash
# The game itself: it starts from any folder and ends cleanly, and says why when it cannot start.
set -euo pipefail
game=$1 drive=$2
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

# It plays only on a data folder that it can use.
mkdir -p taken
touch taken/odds-and-words
XDG_DATA_HOME=$scratch/taken refuses "something else is in the way" "$game"
# What stands where the lock belongs is named, with what to do about it.
mkdir -p locked/odds-and-words/.lock
XDG_DATA_HOME=$scratch/locked refuses "a folder named .lock is in the way there. Move it away" "$game"
rmdir locked/odds-and-words/.lock
ln -s elsewhere locked/odds-and-words/.lock
XDG_DATA_HOME=$scratch/locked refuses "a link named .lock is in the way there. Move it away" "$game"
# An empty or relative XDG_DATA_HOME counts as unset.
log=home/.local/share/odds-and-words/log.txt
starts HOME="$scratch/home" XDG_DATA_HOME=
starts HOME="$scratch/home" XDG_DATA_HOME=relative
[[ ! -e relative ]]
# A folder may be denied to an ordinary user, never to root.
if [[ $(id -u) != 0 ]]; then
  as_user=()
elif setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod 755 "$scratch"
  if [[ -n ${XAUTHORITY:-} ]]; then cp "$XAUTHORITY" xauthority && chmod 644 xauthority; fi
  export XAUTHORITY=$scratch/xauthority
else
  as_user=skip
fi
if [[ ${as_user[*]} == skip ]]; then
  echo "skipped: a folder that may not be used, since root cannot act as an ordinary user here"
else
  mkdir -p denied/odds-and-words
  [[ -n ${as_user[*]} ]] && chown nobody:nogroup denied/odds-and-words
  chmod 000 denied/odds-and-words
  XDG_DATA_HOME=$scratch/denied refuses "the game may not write there" "${as_user[@]}" "$game"
  chmod 700 denied/odds-and-words
  # In a folder of the player's own, only the lock may not be opened.
  mkdir -p theirs/odds-and-words
  [[ -n ${as_user[*]} ]] && chown nobody:nogroup theirs/odds-and-words
  touch theirs/odds-and-words/.lock
  chmod 000 theirs/odds-and-words/.lock
  XDG_DATA_HOME=$scratch/theirs refuses "the game may not open the file .lock there. Move it away" "${as_user[@]}" \
    "$game"
fi

# One copy of the game at a time plays on a data folder, and a copy that is killed lets go of it.
log=data/odds-and-words/log.txt
"$game" &
first=$!
timeout 60 xdotool search --sync --onlyvisible --name "Odds & Words" sleep 1
refuses "already running" "$game"
if said=$("$drive" --data data/odds-and-words /dev/null 2>&1) || [[ $said != *"already running"* ]]; then
  echo "Expected drive to find the game running, but got: $said"
  exit 1
fi
kill -KILL $first
wait $first || true
starts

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
