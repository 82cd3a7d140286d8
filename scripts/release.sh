#!/usr/bin/env bash
# Makes the release a Windows user takes: build/release/Quorvel-VERSION-win32.zip with
# Quorvel.exe, the user guide ПРОЧТИ.txt and SHA256SUMS (the same files lie unpacked beside
# it). Sets the machine up when needed and runs every test first; refuses a tree with
# uncommitted changes, as the release is named after its commit. The same commit gives the
# same bytes, wherever and whenever it is built.
# Usage: release.sh [--no-tests]   (--no-tests: for a caller that has just run them)
set -euo pipefail
cd "$(dirname "$0")/.."

run_tests=1
case ${1:-} in
    "") ;;
    --no-tests) run_tests= ;;
    *) echo "usage: $0 [--no-tests]" >&2; exit 2 ;;
esac

# Untracked files count too: a picture's source, for one, is built whether tracked or not.
changes=$(git status --porcelain --untracked-files=all)
if [ -n "$changes" ]; then
    printf 'release: the tree has uncommitted changes; commit or remove them first:\n%s\n' "$changes" >&2
    exit 1
fi

bash scripts/setup.sh
if [ -n "$run_tests" ]; then bash scripts/test.sh; fi
. scripts/env.sh

version_part() { sed -n "s/^#define QUORVEL_VERSION_$1 \([0-9][0-9]*\)\$/\1/p" resources/version.h; }
major=$(version_part MAJOR)
minor=$(version_part MINOR)
if [ -z "$major" ] || [ -z "$minor" ]; then
    echo "release: no version in resources/version.h" >&2
    exit 1
fi
name=Quorvel-$major.$minor-win32

# A build of its own, from scratch, so that nothing of an earlier configuration gets in.
build=$QUORVEL_BUILD/release-build
rm -rf "$build"
(QUORVEL_BUILD=$build && quorvel_build windows -- Quorvel >/dev/null)

out=$QUORVEL_BUILD/release
rm -rf "$out"
mkdir -p "$out/$name"
cp "$build/win/Quorvel.exe" docs/ПРОЧТИ.txt "$out/$name/"
files=(Quorvel.exe ПРОЧТИ.txt)
(cd "$out/$name" && sha256sum "${files[@]}" > SHA256SUMS)
files+=(SHA256SUMS)
# Every entry carries the commit's time.
python3 scripts/make_zip.py "$out/$name.zip" "$(git log -1 --format=%ct)" "${files[@]/#/$out/$name/}"

echo "release: $out/$name.zip"
(cd "$out" && sha256sum "$name.zip" "$name/Quorvel.exe")
