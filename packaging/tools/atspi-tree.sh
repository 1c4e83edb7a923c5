#!/usr/bin/env bash
# atspi-tree: what a screen reader finds of a program: its AT-SPI tree (roles, names, states, texts
# and descriptions), read under a virtual X server on a session bus of its own.
#   packaging/tools/atspi-tree.sh [--wait S] PROGRAM [ARG...]     e.g. build/bin/tabulo growth
# Needs the Debian packages xvfb xauth dbus at-spi2-core python3-pyatspi.
set -euo pipefail
wait=3
[ "${1:-}" = --wait ] && { wait=$2; shift 2; }
[ $# -ge 1 ] || { sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export ATSPI_WAIT=$wait ATSPI_HERE=$here XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$runtime/config}
chmod 700 "$runtime"
xvfb-run -a -s "-screen 0 1600x1100x24" dbus-run-session -- bash -c '
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
  sleep 1
  "$@" & program=$!
  sleep "$ATSPI_WAIT"
  /usr/bin/python3 "$ATSPI_HERE/atspi-tree.py" "$(basename "$1")"
  kill $program $launcher 2>/dev/null
' atspi-tree "$@" 2>&1 | grep -v '^dbus-daemon\|SpiRegistry\|Activating'
