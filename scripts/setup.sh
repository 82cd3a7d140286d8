#!/usr/bin/env bash
# Prepares a Debian 12 machine (as root) to build the program and run it under Wine.
# Quick when everything is already in place.
set -euo pipefail
. "$(dirname "$0")/env.sh"

packages=(g++ cmake make googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
          g++-mingw-w64-i686 wine wine32:i386 wine64 xvfb xdotool x11-utils imagemagick
          locales attr python3 fonts-wine fonts-liberation)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
    LC_ALL=C apt-get update -q
    LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
    echo "setup: generating ru_RU.UTF-8"
    if grep -q '^# *ru_RU.UTF-8 UTF-8' /etc/locale.gen; then
        sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
    elif ! grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen; then
        echo 'ru_RU.UTF-8 UTF-8' >> /etc/locale.gen
    fi
    LC_ALL=C locale-gen >/dev/null
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "setup: creating the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi

# Wine's own fonts: without them the title-bar buttons draw as letters, and "MS Sans Serif"
# is not the bitmap font of 13 pixels that Windows has.
if [ ! -f "$WINEPREFIX/drive_c/windows/Fonts/sserifer.fon" ]; then
    echo "setup: installing Wine's fonts in the prefix"
    cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/"
fi

# Wine's virtual desktop draws the window frames (no window manager runs here) and spares
# every closing window a wait for a window manager that never answers.
if ! grep -q '"Default"="1024x768"' "$WINEPREFIX/user.reg"; then
    echo "setup: turning on Wine's virtual desktop"
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    wineserver -w
fi

# The Windows fonts the windows ask for, by metric-compatible free fonts.
if ! grep -q '"Courier New"="Liberation Mono"' "$WINEPREFIX/user.reg"; then
    echo "setup: mapping the Windows fonts"
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /d 'Liberation Serif' /f >/dev/null 2>&1
    wineserver -w
fi
