#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing;
# further packages may be named on the command line (scripts/deps.sh xvfb openbox).
set -euo pipefail
# libclang-rt-14-dev: clang's sanitizer and libFuzzer runtimes (the test build and the
# fuzz target of the file readers); desktop-file-utils and shared-mime-info: the install
# test validates the desktop entry and builds the MIME database of the saved-game type;
# qt6-translations-l10n: Qt's own texts (file dialogs, standard buttons, context menus) in
# the game's language, loaded at start-up and tested; libxcb1-dev and pkg-config: the
# windows' window-manager hints that Qt does not write are written on X11 through xcb;
# xvfb, openbox and libxcb-xtest0-dev: the window-manager tests run the game on an X
# server of their own under a real window manager and type through the server (XTEST);
# x11-xkb-utils: they set the server's keyboard to a German layout (setxkbmap);
# qt6-base-private-dev: the window system's event queue, where input waits while one
# modal window gives way to the next (platform/widgets/InputGate.h), and where tests queue it.
packages=(cmake clang g++ make qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core libclang-rt-14-dev desktop-file-utils shared-mime-info
          qt6-translations-l10n libxcb1-dev pkg-config xvfb openbox libxcb-xtest0-dev x11-xkb-utils
          qt6-base-private-dev "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
