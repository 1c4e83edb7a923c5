#!/usr/bin/env bash
# Installs the Debian packages into a fresh Debian 12 system made by debootstrap, starts both programs
# there under a virtual X server, and removes the packages again, listing what they left behind.
#   check-deb-in-chroot.sh PACKAGE.deb... ROOT   (as root; ROOT is made with debootstrap when missing)
# Screenshots of both programs are saved as ROOT.tabulo.xwd and ROOT.rovex.xwd.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: check-deb-in-chroot.sh PACKAGE.deb... ROOT"; exit 2; }
debs=()
while [ $# -gt 1 ]; do debs+=("$(readlink -f "$1")"); shift; done
root=$(readlink -m "$1")
[ "$(id -u)" -eq 0 ] || { echo "check-deb-in-chroot: run as root"; exit 2; }
if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
# The host's Debian sources (its updates and security suites too); others need keys the new system lacks.
for list in $(grep -l 'deb.debian.org' /etc/apt/sources.list.d/*.sources 2>/dev/null); do
  cp "$list" "$root/etc/apt/sources.list.d/"
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
mounted=()
for fs in proc sys dev dev/pts; do
  mountpoint -q "$root/$fs" || { mount --bind "/$fs" "$root/$fs"; mounted=("$root/$fs" "${mounted[@]}"); }
done
cleanup() { for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done; }
trap cleanup EXIT
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

# Tools of the check itself (a display, a screenshot, a file watcher), installed before the package
# so that its own dependencies are what the package pulls in.
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb xauth x11-apps inotify-tools procps >/dev/null
in_root find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /var/cache \
  -o -path /var/lib/apt/lists -o -path /var/log -o -path /run \) -prune -o -print | sort >"$root.before"

inside=()
for deb in "${debs[@]}"; do cp "$deb" "$root/tmp/"; inside+=("/tmp/$(basename "$deb")"); done
echo "== apt install ${inside[*]}"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "${inside[@]}"

echo "== both programs, started from a terminal under a virtual X server"
cat >"$root/tmp/start.sh" <<'EOF'
set -u
export XDG_RUNTIME_DIR=/tmp/runtime HOME=/tmp/home
mkdir -p -m 700 $XDG_RUNTIME_DIR $HOME
inotifywait -q -m -r -e open --format '%w%f' /usr/share/zenfold >/tmp/opened.log 2>/dev/null &
watcher=$!
sleep 0.5
tabulo growth >/tmp/tabulo.out 2>&1 & t=$!
sleep 3
xwd -root -silent >/tmp/tabulo.xwd
kill -0 $t && echo "tabulo growth: running" || echo "tabulo growth: ENDED"
kill $t
rovex >/tmp/rovex.out 2>&1 & r=$!
sleep 4
xwd -root -silent >/tmp/rovex.xwd
kill -0 $r && echo "rovex: running" || echo "rovex: ENDED"
kill $r; kill $watcher
echo "tour files opened: $(wc -l </tmp/opened.log), first ones:"; head -4 /tmp/opened.log
echo "narration opened: $(grep -c '\.ogg$' /tmp/opened.log)"
echo "versions: $(tabulo --version) / $(rovex --version)"
echo "programs: $(command -v tabulo) $(command -v rovex)"
echo "tabulo said: $(cat /tmp/tabulo.out)"; echo "rovex said: $(cat /tmp/rovex.out)"
EOF
in_root xvfb-run -a -s "-screen 0 1024x768x24" bash /tmp/start.sh
cp "$root/tmp/tabulo.xwd" "$root.tabulo.xwd"; cp "$root/tmp/rovex.xwd" "$root.rovex.xwd"
echo "== desktop entries and man pages as installed"
in_root sh -c 'grep -H "^Exec=" /usr/share/applications/org.zenfold.*.desktop | head -3; man -w tabulo rovex 2>&1 || ls /usr/share/man/man1/tabulo.1.gz /usr/share/man/man1/rovex.1.gz'

echo "== apt purge zenfold-addons zenfold-addons-data"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y zenfold-addons zenfold-addons-data
in_root env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -qq >/dev/null
rm -rf "$root/tmp/"*
echo "== left behind after purge: paths of the package that remain (other than folders that other"
echo "   packages own), then files that are new since before the install and that no package owns:"
for deb in "${debs[@]}"; do dpkg-deb -c "$deb"; done | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | grep -v '^$' | while read -r path; do
  if [ -L "$root$path" ] || [ -f "$root$path" ]; then echo "$path"
  elif [ -d "$root$path" ] && ! in_root dpkg -S "$path" >/dev/null 2>&1; then echo "$path/"; fi
done
in_root find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /var/cache \
  -o -path /var/lib/apt/lists -o -path /var/log -o -path /run \) -prune -o -print | sort >"$root.after"
comm -13 "$root.before" "$root.after" | { grep -v '^/var/lib/apt/' || true; } | while read -r path; do
  in_root dpkg -S "$path" >/dev/null 2>&1 || echo "$path (no package)"
done
echo "== done"
