#!/usr/bin/env bash
# Photographs the main window (with "help" or "help-scrolled", the help window over it) as
# a user sees it, inside Wine's virtual desktop. Usage: screenshot.sh [DPI [OUT.png [help]]].
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/env.sh
quorvel_display
dpi=${1:-96}
out=${2:-$QUORVEL_BUILD/screenshot-$dpi.png}
quorvel_build windows -- Quorvel open_help >/dev/null

set_dpi() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -w
}
set_dpi "$dpi"
trap 'set_dpi 96' EXIT

sample="$QUORVEL_BUILD/sample/Документы"
mkdir -p "$sample/Архив" "$sample/Отчёты"
printf 'Привет\r\n' > "$sample/письмо.txt"
head -c 12345 /dev/zero > "$sample/Report 2026.pdf"
: > "$sample/README"
truncate -s 5G "$sample/backup.iso"
(cd "$sample" && wine "$QUORVEL_BUILD/win/Quorvel.exe" >/dev/null 2>&1 &)
sleep 3
case "${3:-}" in
    help) wine "$QUORVEL_BUILD/win/tests/wine/open_help.exe" ;;
    help-scrolled) wine "$QUORVEL_BUILD/win/tests/wine/open_help.exe" scrolled ;;
esac
sleep 1
import -window root "$out"
wineserver -k
echo "$out"
