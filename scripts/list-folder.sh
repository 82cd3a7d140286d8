#!/usr/bin/env bash
# The main job: lists a folder into a file with the real program under Wine and shows
# the file. Usage: list-folder.sh [FOLDER [OUTFILE [n]]] (Linux paths; a sample folder
# when none is given; "n" leaves the sizes out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/env.sh
quorvel_display
quorvel_build windows -- Quorvel >/dev/null

folder=${1:-}
if [ -z "$folder" ]; then
    folder="$QUORVEL_BUILD/sample/Документы"
    mkdir -p "$folder/Архив"
    printf 'Привет\r\n' > "$folder/письмо.txt"
    head -c 12345 /dev/zero > "$folder/Report 2026.pdf"
    : > "$folder/README"
    truncate -s 5G "$folder/backup.iso"
fi
out=${2:-$QUORVEL_BUILD/list.txt}
mkdir -p "$(dirname "$out")"
status=0
wine "$QUORVEL_BUILD/win/Quorvel.exe" "$(winepath -w "$folder")" "$(winepath -w "$out")" ${3:+"$3"} || status=$?
wineserver -w
echo "exit code $status; $out (Windows-1251) reads:"
iconv -f cp1251 -t utf-8 "$out"
exit $status
