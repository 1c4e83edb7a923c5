#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree a user's desktop reads: the programs
# in bin, the tour's data in share/zenfold, the desktop entries, icons, AppStream metadata and man
# pages. Then starts the installed tour headless, from the prefix and again after the whole tree has
# been moved, and watches it open its first pictures and narration.
#   check-install.sh BUILD_DIR PREFIX VERSION
set -uo pipefail
build=$1 prefix=$2 version=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

rm -rf "$prefix"
if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log"; echo "FAIL: cmake --install"; exit 1
fi
datadir=$prefix/share/zenfold

# Programs: plain executables in bin, answering --version without a display; nothing under lib.
for program in tabulo rovex; do
  if [ -f "$prefix/bin/$program" ] && [ ! -L "$prefix/bin/$program" ] && [ -x "$prefix/bin/$program" ]; then
    pass "bin/$program is the program"
  else
    fail "bin/$program is not an executable file"
  fi
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version 2>&1)
  [ "$out" = "$program $version" ] && pass "$program --version says '$out' without a display" \
    || fail "$program --version: '$out', expected '$program $version'"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --help 2>&1)
  grep -q "^Usage: $program" <<<"$out" && pass "$program --help prints its usage" || fail "$program --help: $out"
done
# Under lib only the worksheet program's private libraries, which it opens when it first prints or
# draws an icon at a size it has no pixels for.
for library in libappframeprint.so libappframesvg.so; do
  [ -f "$prefix/lib/zenfold/$library" ] && pass "lib/zenfold/$library" || fail "lib/zenfold/$library is missing"
done
inlib=$(cd "$prefix" && find lib -type f ! -path lib/zenfold/libappframeprint.so ! -path lib/zenfold/libappframesvg.so 2>/dev/null)
[ -z "$inlib" ] && pass "nothing else under lib" || fail "lib holds: $(head -5 <<<"$inlib")"

# The tour's data: the generic folder and every picture, sound and caption generated beside the
# built tour; the narration compressed, the click a WAV file.
[ -f "$datadir/generic/clickt.wav" ] && ls "$datadir"/generic/*.bmp >/dev/null 2>&1 \
  && pass "generic/ holds the backgrounds and the click sound" || fail "generic/ is incomplete"
data_list() { (cd "$1" && find . -type f \( -name '*.png' -o -name '*.bmp' -o -name '*.wav' -o -name '*.ogg' -o -name '*.vtt' \) | sort); }
built=$(data_list "$build/bin")
installed=$(data_list "$datadir")
[ -n "$built" ] && [ "$built" = "$installed" ] \
  && pass "all $(wc -l <<<"$installed") pictures, sounds and captions of the built tour are installed" \
  || fail "the installed data differ from the built: $(diff <(echo "$built") <(echo "$installed") | head -5)"
stray=$(find "$datadir" -type f ! -name '*.png' ! -name '*.bmp' ! -name '*.wav' ! -name '*.ogg' ! -name '*.vtt')
[ -z "$stray" ] && pass "no build leftovers in share/zenfold" || fail "unexpected files: $stray"
narrations=$(find "$datadir" -name 'T*.ogg' | wc -l)
wavs=$(find "$datadir" -name '*.wav' | wc -l)
[ "$narrations" -gt 40 ] && [ "$wavs" -eq 1 ] && pass "$narrations narrations in Ogg Vorbis, one WAV (the click)" \
  || fail "$narrations Ogg narrations and $wavs WAV files"

# Desktop entries: valid, starting the installed programs, one action per worksheet.
apps=$prefix/share/applications
for id in org.zenfold.tabulo org.zenfold.rovex; do
  entry=$apps/$id.desktop
  if [ ! -f "$entry" ]; then fail "$id.desktop is missing"; continue; fi
  out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] && pass "$id.desktop is valid" \
    || fail "$id.desktop: $out"
  grep -q "^Icon=$id\$" "$entry" || fail "$id.desktop names another icon"
  while read -r exec; do
    command=${exec#Exec=}; command=${command%% *}
    [ -x "$command" ] && [ "${command#"$prefix"/bin/}" != "$command" ] \
      || fail "$id.desktop starts $command, not a program in $prefix/bin"
  done < <(grep '^Exec=' "$entry")
done
grep -q '^Name=Zenfold Worksheets$' "$apps/org.zenfold.tabulo.desktop" \
  && grep -q '^Name=Zenfold Overview$' "$apps/org.zenfold.rovex.desktop" \
  && pass "entries named Zenfold Worksheets and Zenfold Overview" || fail "entry names"
actions=$(awk -F= '/^\[Desktop Action /{a=$0} /^Name=/{n=$2} /^Exec=/{if (a) print n "|" $2; a=""}' \
  "$apps/org.zenfold.tabulo.desktop" | sed "s|$prefix/bin/||" | tr '\n' ';')
expected="Growth|tabulo growth;Discounting|tabulo discounting;Car expense|tabulo auto;"
expected+="Income splitting|tabulo splitting;Break-even|tabulo breakeven;All|tabulo all;"
[ "$actions" = "$expected" ] && pass "one desktop action per worksheet" || fail "actions: $actions"

before=$failures
# Icons: the SVG source and every PNG size at its own size.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for id in org.zenfold.tabulo org.zenfold.rovex; do
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "scalable icon $id.svg is missing"
  for size in 16 22 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then fail "$png is missing"; continue; fi
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
    # An icon drawn into nothing would be one transparent colour: its PNG would be tiny.
    [ "$size" -lt 48 ] || [ "$(stat -c %s "$png")" -gt 500 ] || fail "$png looks empty"
  done
done
[ $failures -eq $before ] && pass "icons in every size"

# AppStream metadata.
for id in org.zenfold.tabulo org.zenfold.rovex; do
  meta=$prefix/share/metainfo/$id.metainfo.xml
  out=$(appstreamcli validate --pedantic --no-net "$meta" 2>&1) && pass "$id.metainfo.xml is valid" \
    || fail "$id.metainfo.xml: $out"
done

before=$failures
# Man pages: render without warnings and carry their sections.
for page in tabulo rovex; do
  file=$prefix/share/man/man1/$page.1.gz
  if [ ! -f "$file" ]; then fail "man page $page.1.gz is missing"; continue; fi
  text=$(MANWIDTH=80 man --warnings -l "$file" 2>"$prefix.man.err")
  if [ -s "$prefix.man.err" ]; then fail "man $page: $(cat "$prefix.man.err")"; fi
  for section in NAME SYNOPSIS DESCRIPTION FILES ENVIRONMENT; do
    grep -q "^$section" <<<"$text" || fail "man $page has no $section section"
  done
done
for word in growth discounting auto splitting breakeven all about; do
  MANWIDTH=80 man -l "$prefix/share/man/man1/tabulo.1.gz" 2>/dev/null | grep -q "^       $word" \
    || fail "man tabulo does not describe the word $word"
done
[ $failures -eq $before ] && pass "man pages render"

# The installed tour, started with a display of its own, must open its first background and the
# first picture (and, with a sound device, the opening narration) from share/zenfold; and so again
# after the whole installed tree has been moved elsewhere.
runtime=$(mktemp -d)
chmod 700 "$runtime"
watch_tour() { # PREFIX TAG LABEL
  local root=$1 label=$3 data=$1/share/zenfold watchlog=$runtime/opened-$2.log watcher tour pattern
  inotifywait -q -m -r -e open --format '%w%f' "$data" >"$watchlog" 2>/dev/null &
  watcher=$!
  sleep 0.5
  XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen "$root/bin/rovex" >"$runtime/rovex.out" 2>&1 &
  tour=$!
  for _ in $(seq 1 40); do
    grep -qi 'generic/.*\.bmp$' "$watchlog" && grep -qi 'Topic1/T01S1P01\.png$' "$watchlog" \
      && grep -qi 'Topic1/T1\.ogg$' "$watchlog" && break
    sleep 0.25
  done
  if kill -0 $tour 2>/dev/null; then pass "$label: the installed tour runs"; else fail "$label: the installed tour ended"; fi
  kill $tour 2>/dev/null; wait $tour 2>/dev/null
  kill $watcher 2>/dev/null; wait $watcher 2>/dev/null
  for pattern in 'generic/.*\.bmp$' 'Topic1/T01S1P01\.png$'; do
    grep -qi "^$data/$pattern" "$watchlog" && pass "$label: the tour opened $(grep -i "$pattern" "$watchlog" | head -1 | sed "s|$data/||")" \
      || fail "$label: the installed tour did not open $pattern from $data"
  done
  # The narration is read by the sound output, which a machine without a sound device may not open.
  grep -qi "^$data/Topic1/T1\.ogg$" "$watchlog" && pass "$label: the tour opened Topic1/T1.ogg" \
    || echo "note: $label: the tour did not open its narration (no sound device?)"
  if grep -q 'cannot read' "$runtime/rovex.out"; then fail "$label: the tour: $(cat "$runtime/rovex.out")"; fi
}
watch_tour "$prefix" installed "in $prefix"
moved=$prefix.moved
rm -rf "$moved"
mv "$prefix" "$moved"
watch_tour "$moved" moved "moved to $moved"
mv "$moved" "$prefix"

# The installed worksheet program runs its dialog until it is ended.
XDG_CONFIG_HOME=$runtime QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/tabulo" growth >"$runtime/tabulo.out" 2>&1
[ $? -eq 124 ] && pass "the installed worksheet program shows its dialog" \
  || fail "the installed tabulo ended early: $(cat "$runtime/tabulo.out")"
rm -rf "$runtime"

echo "$failures failures"
[ $failures -eq 0 ]
