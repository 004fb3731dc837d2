#!/usr/bin/env bash
# The window on a 640 x 480 X11 screen whose window manager frames a window only once it is
# shown: the window, frame and all, opens inside the screen. Skipped (77) without Xvfb, openbox
# or xwininfo. Usage: window_frame_test.sh OHMIRA
set -uo pipefail
ohmira=$1
for tool in Xvfb openbox xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait; rm -rf "$work"' EXIT
# Never the user's settings, nor a display of someone else's.
export HOME=$work XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 LANGUAGE=
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# until SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds.
until_true() {
  local tenths=$(($1 * 10))
  shift
  for ((i = 0; i < tenths; ++i)); do "$@" && return 0; sleep 0.1; done
  return 1
}

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
until_true 10 test -s "$work/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
until_true 10 managed || { echo "FAIL: openbox did not start"; exit 1; }
"$ohmira" >"$work/log" 2>&1 &
pids+=($!)

window() { xwininfo -root -tree | awk '/"Ohmira - v1.3"/ {print $1; exit}'; }
shown() { [[ -n $(window) ]]; }
until_true 10 shown || { echo "FAIL: no window"; cat "$work/log"; exit 1; }
id=$(window)
framed() { xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '='; }
until_true 10 framed || { echo "FAIL: the window got no frame"; exit 1; }
# The frame's outer edges: the window's place and size with the frame's left, right, top and
# bottom widths.
frame_inside() {
  local extents
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r left right top bottom <<<"$extents"
  read -r x y width height < <(xwininfo -id "$id" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
         /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  outer="$((x - left)),$((y - top)) to $((x + width + right)),$((y + height + bottom))"
  ((x - left >= 0 && y - top >= 0 && x + width + right <= 640 && y + height + bottom <= 480))
}
until_true 5 frame_inside || { echo "FAIL: the framed window reaches $outer on 640 x 480"; exit 1; }
