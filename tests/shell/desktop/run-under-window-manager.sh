#!/usr/bin/env bash
# Runs a test program under a real window manager: a fresh Xvfb on a free display
# (800x600, so the game takes its smallest size class; QUENDAL_TEST_SCREEN=1600x1000 for
# another) with openbox on it, each with a private home, and always stops both. Without
# Xvfb or openbox it skips (status 77), or fails when QUENDAL_REQUIRE_WINDOW_MANAGER=1
# (scripts/test.sh, CI).
# --no-focus-new: openbox gives a new window no keyboard, as window managers that
# prevent focus stealing may: then only the game's own rules give it the keyboard.
#
#   run-under-window-manager.sh [--no-focus-new] program [argument ...]
set -euo pipefail

focusNew=yes
if [ "${1:-}" = --no-focus-new ]; then
    focusNew=no
    shift
fi

missing=()
command -v Xvfb > /dev/null || missing+=(xvfb)
command -v openbox > /dev/null || missing+=(openbox)
if ((${#missing[@]})); then
    echo "The window-manager tests need Xvfb and openbox: apt-get install ${missing[*]}" >&2
    [ "${QUENDAL_REQUIRE_WINDOW_MANAGER:-0}" = 1 ] && exit 1
    exit 77
fi

home=$(mktemp -d)
xvfb=""
wm=""
stop() {
    [ -n "$wm" ] && kill "$wm" 2> /dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
    wait 2> /dev/null
    rm -rf "$home"
}
trap stop EXIT
mkdir -m 700 "$home/run"
mkdir -p "$home/data" "$home/config"
if [ "$focusNew" = no ]; then
    # Openbox's own settings but focusNew, in the private home it reads them from.
    rc=/etc/xdg/openbox/rc.xml
    mkdir "$home/config/openbox"
    sed 's|<focusNew>yes</focusNew>|<focusNew>no</focusNew>|' "$rc" > "$home/config/openbox/rc.xml"
    if ! grep -q '<focusNew>no</focusNew>' "$home/config/openbox/rc.xml"; then
        echo "$rc has no <focusNew>yes</focusNew> to turn off" >&2
        exit 1
    fi
fi

# Xvfb picks a display no other server holds and writes its number once it listens.
screen=${QUENDAL_TEST_SCREEN:-800x600}
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3> "$home/display" > "$home/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    grep -q '^[0-9]' "$home/display" 2> /dev/null && break
    kill -0 "$xvfb" 2> /dev/null || break
    sleep 0.1
done
if ! grep -q '^[0-9]' "$home/display" 2> /dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$home/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$home/display")"
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
export XDG_CACHE_HOME=$home/cache
openbox --sm-disable > "$home/openbox.log" 2>&1 &
wm=$!

# The program waits until openbox manages the screen (and fails when it never does).
status=0
"$@" || status=$?
if ((status != 0)) && ! kill -0 "$wm" 2> /dev/null; then
    echo "openbox ended early:" >&2
    cat "$home/openbox.log" >&2
fi
exit "$status"
