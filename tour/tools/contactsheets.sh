#!/usr/bin/env bash
# Contact sheets of the tour: for each menu group, the window every few seconds through the
# group's introduction and its first sub-topic, as docs/tour-groupNN.png. Plays the built tour
# (build/bin/rovex) on virtual X displays, one group per display, all groups at once.
# Needs: xvfb xdotool imagemagick. Usage: tour/tools/contactsheets.sh [GROUP...]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
rovex=build/bin/rovex
out=docs
every=4 # seconds between frames
[ -x "$rovex" ] || { echo "contactsheets: build the tour first (./run tests or cmake --build)" >&2; exit 1; }

# Per group: hot spot centre on the main menu, button 1 centre, introduction and sub-topic 1
# lengths in seconds (the last cue of each).
declare -A spot=([1]="157 193" [2]="158 241" [3]="470 347" [4]="468 399" [5]="156 295"
                 [6]="156 348" [7]="156 393" [8]="468 199" [9]="472 250" [10]="465 297")
declare -A button=([1]="74 137" [2]="74 137" [3]="74 107" [4]="74 194" [5]="74 137"
                   [6]="74 107" [7]="74 137" [8]="74 83" [9]="74 161" [10]="74 107")
declare -A intro=([1]=27 [2]=25 [3]=30 [4]=44 [5]=31 [6]=36 [7]=42 [8]=40 [9]=60 [10]=19)
declare -A sub=([1]=34 [2]=71 [3]=54 [4]=66 [5]=41 [6]=48 [7]=35 [8]=57 [9]=52 [10]=35)
declare -A title=([1]="Getting started" [2]="What's new" [3]="Professional tools" [4]="Online banking"
                  [5]="Sales and customers" [6]="Banking" [7]="Purchases" [8]="Payroll" [9]="Reports"
                  [10]="Taxes")

sheet() {
  local g=$1 display=$((70 + $1)) work
  work=$(mktemp -d)
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  sleep 1
  DISPLAY=":$display" XDG_RUNTIME_DIR="$work" "$rovex" >/dev/null 2>&1 &
  local tour=$!
  local wid=""
  for _ in $(seq 50); do
    wid=$(DISPLAY=":$display" xdotool search --name "Zenfold Overview" 2>/dev/null | head -1) && [ -n "$wid" ] && break
    sleep 0.2
  done
  local n=0
  grab() { # grab LABEL
    n=$((n + 1))
    DISPLAY=":$display" import -window "$wid" "$work/f$(printf %03d $n).png" 2>/dev/null || return 0
    convert "$work/f$(printf %03d $n).png" -resize 50% -gravity south -background '#1f4e79' -fill white \
      -font DejaVu-Sans -pointsize 12 -splice 0x18 -annotate +0+2 "$1" "$work/f$(printf %03d $n).png"
  }
  click() { DISPLAY=":$display" xdotool mousemove --window "$wid" $1 $2 click 1; }
  sleep 2
  click 320 420 # the opening is cut short: straight to the main menu
  sleep 2
  grab "main menu"
  click ${spot[$g]}
  local t
  for ((t = 0; t <= intro[$g] + 3; t += every)); do sleep "$every"; grab "introduction ${t}s"; done
  sleep 2
  grab "sub-topic buttons"
  click ${button[$g]}
  for ((t = 0; t <= sub[$g] + 2; t += every)); do sleep "$every"; grab "sub-topic 1 ${t}s"; done
  kill "$tour" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  montage "$work"/f*.png -tile 5x -geometry +3+3 -background '#f3ecdc' \
    -title "Group $g: ${title[$g]}" -pointsize 16 -depth 8 "$out/tour-group$(printf %02d "$g").png"
  rm -rf "$work"
  echo "contactsheets: $out/tour-group$(printf %02d "$g").png"
}

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(1 2 3 4 5 6 7 8 9 10)
for g in "${groups[@]}"; do sheet "$g" & done
wait
