#!/usr/bin/env bash
# The layer rule, read from the includes: the files of a room include only their own room
# and the rooms it stands on. Prints every include that runs the wrong way, or from a
# folder that has no rule yet, and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# A room (a folder, without its subfolders) and the rooms its files may include besides
# their own. resources/ holds the ids of the pictures and the icon, made at build time.
declare -A below=(
    [platform]=""
    [listing]="platform"
    [ui/controls]="platform"
    [ui/text_view]="ui/controls platform"
    [ui]="ui/text_view ui/controls listing platform resources"
    [app]="ui ui/text_view ui/controls listing platform resources"
)

wrong=0
while IFS= read -r file; do
    room=$(dirname "$file")
    if [ -z "${below[$room]+set}" ]; then
        echo "$file: its folder $room has no rule in $0"
        wrong=1
        continue
    fi
    while IFS= read -r hit; do
        included=${hit#*\"}
        included=${included%\"}
        target=$(dirname "$included")
        [ "$target" = "$room" ] && continue
        case " ${below[$room]} " in *" $target "*) continue ;; esac
        echo "$file:${hit%%:*}: includes $included, which $room may not"
        wrong=1
    done < <(grep -no '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' "$file" || true)
done < <(find app listing platform ui -name '*.h' -o -name '*.cpp' | sort)
[ "$wrong" = 0 ] && echo "layers: every include runs down"
exit "$wrong"
