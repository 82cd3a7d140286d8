#!/usr/bin/env bash
# Makes the release of the commit checked out twice, from two fresh clones in folders of
# different names, one after the other, and fails unless Quorvel.exe and the zip come out
# the same byte for byte, and unless the zip holds what it should: Quorvel.exe, the guide
# as docs/ holds it, and SHA256SUMS that the two agree with. Slow: two builds of the
# program from scratch (a few minutes). The releases skip their own test run (--no-tests):
# .ci/run has just run the tests.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d /tmp/quorvel-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT

made=()
for place in first "second, a longer folder/quorvel"; do
    clone=$work/$place
    mkdir -p "$(dirname "$clone")"
    git clone --quiet --no-hardlinks . "$clone"
    # Each clone builds into its own build/, whatever the caller's environment says.
    if ! (cd "$clone" && env -u QUORVEL_BUILD bash scripts/release.sh --no-tests) > "$work/log" 2>&1; then
        cat "$work/log"
        echo "reproducible: the release failed in $clone" >&2
        exit 1
    fi
    made+=("$clone/build/release")
done

zip=$(cd "${made[0]}" && ls -- *.zip)
status=0
for file in "$zip" "${zip%.zip}/Quorvel.exe"; do
    if cmp -s "${made[0]}/$file" "${made[1]}/$file"; then
        echo "reproducible: $file the same in both: $(sha256sum < "${made[0]}/$file" | cut -d' ' -f1)"
    else
        echo "reproducible: $file differs: $(sha256sum "${made[0]}/$file" "${made[1]}/$file")" >&2
        status=1
    fi
done

python3 - "${made[0]}/$zip" docs/ПРОЧТИ.txt <<'EOF' || status=1
import hashlib, sys, zipfile
archive, guide = zipfile.ZipFile(sys.argv[1]), open(sys.argv[2], "rb").read()
# Names without the UTF-8 flag come back as code page 437; they were stored as 866.
files = {i.filename.encode("cp437").decode("cp866"): archive.read(i) for i in archive.infolist()}
faults = []
if list(files) != ["Quorvel.exe", "ПРОЧТИ.txt", "SHA256SUMS"]:
    faults.append(f"the zip holds {list(files)}")
elif files["ПРОЧТИ.txt"] != guide:
    faults.append("the guide in the zip is not docs/ПРОЧТИ.txt")
else:
    sums = dict(reversed(line.split("  ", 1)) for line in files["SHA256SUMS"].decode().splitlines())
    for name in ("Quorvel.exe", "ПРОЧТИ.txt"):
        if sums.get(name) != hashlib.sha256(files[name]).hexdigest():
            faults.append(f"SHA256SUMS does not match {name}")
for fault in faults:
    print("reproducible:", fault, file=sys.stderr)
sys.exit(1 if faults else 0)
EOF
exit $status
