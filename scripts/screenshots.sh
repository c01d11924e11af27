#!/usr/bin/env bash
# Pictures of every built window as the player sees it: under Xvfb with the openbox
# window manager, in the three size classes, light and dark, English and German, all
# in one folder (<window>-<language>-<look>-<size class>.png).
#
#   scripts/screenshots.sh [-o folder] [-d :display] [-b build folder] [-f points]
#                          [-s WIDTHxHEIGHT ...] [window ...]
#
#   -o  where the pictures go (default: screenshots)
#   -d  the X display to start Xvfb on (default :99; pick a free one)
#   -b  the build folder of the picture taker (default: build/screenshots, a release
#       build; an existing folder such as build/asan keeps its own settings)
#   -f  the desktop's font size in points (default: Qt's)
#   -s  the screen's size, e.g. 800x600 (may be given more than once): the game then
#       takes the size class that screen gives it, and the pictures are named by the
#       size (<window>-<language>-<look>-800x600.png); default: a 1920x1200 screen
#       with each size class in turn
#   window ...  only these windows (default: every window the picture taker knows)
#   SETTLE=ms in the environment: how long a window may take to appear (default 1200)
#
# A new window adds one row to scripts/screenshots/Shots.cpp: its name and how the game
# opens it.
set -euo pipefail
cd "$(dirname "$0")/.."

out=screenshots
display=:99
build=build/screenshots
font=()
screens=()
while getopts "o:d:b:f:s:" option; do
    case $option in
        o) out=$OPTARG ;;
        d) display=$OPTARG ;;
        b) build=$OPTARG ;;
        f) font=(--font-size "$OPTARG") ;;
        s) [[ $OPTARG =~ ^[0-9]+x[0-9]+$ ]] || { echo "screenshots: -s WIDTHxHEIGHT" >&2; exit 2; }
           screens+=("$OPTARG") ;;
        *) sed -n '2,23p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

./scripts/deps.sh xvfb openbox
if [ -f "$build/CMakeCache.txt" ]; then
    # An existing build folder (a test build too) keeps its settings.
    cmake -S . -B "$build" -DQUENDAL_SCREENSHOTS=ON > /dev/null
else
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
          -DQUENDAL_TESTS=OFF -DQUENDAL_BENCH=OFF -DQUENDAL_SCREENSHOTS=ON > /dev/null
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target quendal_screenshots
taker=$build/bin/quendal_screenshots

windows=("$@")
if ((${#windows[@]} == 0)); then
    mapfile -t windows < <(QT_QPA_PLATFORM=offscreen "$taker" --list)
fi

# The game must not touch the player's own data folders.
home=$(mktemp -d)
mkdir -m 700 "$home/run"
xvfb=""
wm=""
trap 'kill ${wm:-} ${xvfb:-} 2> /dev/null || true; rm -rf "$home"' EXIT

# Starts Xvfb with a screen of that size and openbox on it (stopping any earlier pair).
start_screen() {
    if [ -n "$xvfb" ]; then
        kill "$wm" "$xvfb" 2> /dev/null || true
        wait "$wm" "$xvfb" 2> /dev/null || true
    fi
    Xvfb "$display" -screen 0 "$1x24" -nolisten tcp > /dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X${display#:}" ] && break
        sleep 0.1
    done
    DISPLAY=$display HOME=$home openbox > /dev/null 2>&1 &
    wm=$!
    sleep 1
}

# One picture: window, language, look, size argument, file name suffix.
shoot() {
    local file=$out/$1-$2-$3-$5.png
    DISPLAY=$display QT_QPA_PLATFORM=xcb HOME=$home XDG_DATA_HOME=$home/data \
        XDG_RUNTIME_DIR=$home/run \
        QUENDAL_LANG=$2 timeout 60 "$taker" --window "$1" --size "$4" \
        --look "$3" "${font[@]}" --settle "${SETTLE:-1200}" --out "$file" ||
        echo "screenshots: no picture of $1 ($2, $3, $5)" >&2
}

mkdir -p "$out"
if ((${#screens[@]} == 0)); then
    start_screen 1920x1200
    for language in english german; do
        for look in light dark; do
            for size in 0 1 2; do
                for window in "${windows[@]}"; do
                    shoot "$window" "$language" "$look" "$size" "$size"
                done
            done
        done
    done
else
    for screen in "${screens[@]}"; do
        start_screen "$screen"
        for language in english german; do
            for look in light dark; do
                for window in "${windows[@]}"; do
                    shoot "$window" "$language" "$look" screen "$screen"
                done
            done
        done
    done
fi
echo "Pictures in $out/"
