#!/usr/bin/env bash
# Situations the command-line tests need from the Linux side: a tiny disk that fills up, a
# disk without a free file entry, a network share, a folder that refuses entry to a server
# without root's override, and files to save over that only Linux can make: a symbolic
# link, a hard link (with execute rights), owner-only rights, execute rights, another
# user's file, a file in a read-only folder. They live under QUORVEL_FIXTURES, one folder
# per build, so that two builds can run their tests side by side (each with a Wine prefix
# of its own). A folder of a million files lives beside, under QUORVEL_MILLION: it is made
# once and kept.
set -euo pipefail
root=${QUORVEL_FIXTURES:-}
small=$root/small-disk
no_entry=$root/no-entry-disk
targets=$root/save-targets
share=$root/share
denied=$root/denied
drive_q=$root/drive-q
links=$root/links
long=$root/long
million=${QUORVEL_MILLION:-}

case "$1" in
setup)
    [ -n "$root" ] || { echo "QUORVEL_FIXTURES is not set: run through ctest" >&2; exit 1; }
    mkdir -p "$small" "$share" "$denied/locked"
    mountpoint -q "$small" || mount -t tmpfs -o size=64k tmpfs "$small"
    # Emptied at each start: a file left by a run that failed would take the room the
    # tests count on.
    find "$small" -mindepth 1 -delete
    # Room for the root folder and one file, which may take the list of a million files.
    mkdir -p "$no_entry"
    if mountpoint -q "$no_entry"; then
        mount -o remount,size=64m "$no_entry"
    else
        mount -t tmpfs -o size=64m,nr_inodes=2 tmpfs "$no_entry"
    fi
    [ -e "$no_entry/list.txt" ] || : > "$no_entry/list.txt"
    # Each target is list.txt in a folder of its own; the tests write its previous content.
    rm -rf "$targets"
    mkdir -p "$targets"/{link,link-target,hard,hard-other,private,mode-755,others,locked}
    for folder in link-target hard private mode-755 others locked; do : > "$targets/$folder/list.txt"; done
    ln -s ../link-target/list.txt "$targets/link/list.txt"
    ln "$targets/hard/list.txt" "$targets/hard-other/list.txt"
    chmod 755 "$targets/hard/list.txt"
    chmod 600 "$targets/private/list.txt"
    chmod 755 "$targets/mode-755/list.txt"
    chown 65534:65534 "$targets/others/list.txt"
    chmod 666 "$targets/others/list.txt"
    chmod 555 "$targets/locked"
    mkdir -p "$WINEPREFIX/dosdevices/unc/quorvel-server"
    ln -sfn "$share" "$WINEPREFIX/dosdevices/unc/quorvel-server/share"
    chmod 000 "$denied/locked"
    # A second drive to choose in the drive list.
    mkdir -p "$drive_q"
    printf 'qqqq' > "$drive_q/on-q.txt"
    ln -sfn "$drive_q" "$WINEPREFIX/dosdevices/q:"
    # A folder of 70,000 files, more lines than a 16-bit scroll position reaches. Wine makes
    # files in a large folder slowly, so they are made here.
    if [ ! -d "$long/Many" ]; then
        mkdir -p "$long/Many"
        for ((i = 100000; i < 170000; i++)); do : > "$long/Many/file $i.txt"; done
        printf 's' > "$long/small.txt"
    fi
    # A folder of 300,000 files, whose list keeps the window at work long enough to be
    # seen at it; made whole under another name first.
    if [ ! -d "$long/Huge" ]; then
        rm -rf "$long/Huge.part"
        mkdir -p "$long/Huge.part"
        seq -f "$long/Huge.part/file %06g.txt" 100000 399999 | xargs -d '\n' touch
        mv "$long/Huge.part" "$long/Huge"
    fi
    # A folder of a million files: its list (47 MB) takes long enough to write that a save
    # killed as soon as it begins to write over a file is killed in the middle. Making it
    # takes about 20 seconds, so it is kept from run to run once complete.
    [ -n "$million" ] || { echo "QUORVEL_MILLION is not set: run through ctest" >&2; exit 1; }
    if [ ! -e "$million/complete" ]; then
        rm -rf "$million"
        mkdir -p "$million/files"
        (cd "$million/files" && for ((i = 1000000; i < 2000000; i++)); do : > "file $i.txt"; done)
        : > "$million/complete"
    fi
    # Web and mail addresses handed to the system end up in a file.
    mkdir -p "$links"
    : > "$links/addresses.txt"
    printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> %s/addresses.txt\n' "$links" > "$links/record"
    chmod +x "$links/record"
    wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$links/record" /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineBrowser' /v Mailers /d "$links/record" /f >/dev/null 2>&1
    ;;
cleanup)
    [ -n "$root" ] || exit 0
    mountpoint -q "$small" && umount "$small"
    mountpoint -q "$no_entry" && umount "$no_entry"
    chmod 755 "$denied/locked" "$targets/locked" 2>/dev/null || true
    rm -f "$WINEPREFIX/dosdevices/q:"
    rm -rf "$root"
    ;;
without-override)
    shift
    # The server must start without the capabilities too, so it goes down first.
    wineserver -k 2>/dev/null || true
    wineserver -w
    status=0
    setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search "$@" || status=$?
    wineserver -k 2>/dev/null || true
    wineserver -w
    exit $status
    ;;
esac
