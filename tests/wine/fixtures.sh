#!/usr/bin/env bash
# Situations the command-line tests need from the Linux side: a tiny disk that fills up,
# a network share, and a folder that refuses entry to a server without root's override.
set -euo pipefail
small=/tmp/quorvel-small-disk
share=/tmp/quorvel-share
denied=/tmp/quorvel-denied

case "$1" in
setup)
    mkdir -p "$small" "$share" "$denied/locked"
    mountpoint -q "$small" || mount -t tmpfs -o size=64k tmpfs "$small"
    mkdir -p "$WINEPREFIX/dosdevices/unc/quorvel-server"
    ln -sfn "$share" "$WINEPREFIX/dosdevices/unc/quorvel-server/share"
    chmod 000 "$denied/locked"
    ;;
cleanup)
    mountpoint -q "$small" && umount "$small"
    chmod 755 "$denied/locked" 2>/dev/null || true
    rm -rf "$small" "$share" "$denied"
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
