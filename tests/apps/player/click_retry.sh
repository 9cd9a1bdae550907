#!/usr/bin/env bash
# click_retry.sh LOG PLAYER...: runs the player in a window, with no server to answer it, and clicks the confirm button
# of its message box until it asks the server a second time.
log=$1
shift
"$@" >"$log" 2>&1 &
player=$!
trap 'kill $player; wait $player' EXIT
for _ in {1..300}; do
    sleep 0.2
    (($(grep -c 'ChannelVersion url' "$log") >= 2)) && exit 0
    xdotool search --onlyvisible --name Kavel mousemove --window %1 360 928 click 1
done
exit 1
