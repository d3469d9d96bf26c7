#!/usr/bin/env bash
# ./play works from any folder, and with no display what it suggests names
# files that are there. The build it runs is already up to date under ctest.
set -u
root="$1"
elsewhere="$(mktemp -d)"
trap 'rm -rf "$elsewhere"' EXIT
cd "$elsewhere"

if ! "$root/play" --help > out.txt 2>&1; then
    echo "./play --help failed when started from $elsewhere:"
    cat out.txt
    exit 1
fi

env -u DISPLAY -u WAYLAND_DISPLAY "$root/play" > out.txt 2>&1
rc=$?
if [[ $rc -ne 2 ]]; then
    echo "./play with no display ended with $rc, not 2:"
    cat out.txt
    exit 1
fi
named=0
for scn in $(grep -o '[^ ]*tests/scenarios/[^ ]*\.scn' out.txt); do
    named=1
    if [[ ! -f "$scn" ]]; then
        echo "./play with no display suggests $scn, which is not there (from $elsewhere):"
        cat out.txt
        exit 1
    fi
done
if [[ $named -eq 0 ]]; then
    echo "./play with no display names no scenario to run:"
    cat out.txt
    exit 1
fi
