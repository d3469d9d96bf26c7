#!/usr/bin/env bash
# ./play works from any folder; its build messages stay off standard output (which
# is the game's); with no display what it suggests names files that are there and
# keeps the player's own data folder out of it; a picture that cannot be written
# says why. (A window in the test process itself would trip the leak checker on the
# display's libraries, so the picture is taken here, by the optimised build.)
set -u
root="$1"
elsewhere="$(mktemp -d)"
trap 'rm -rf "$elsewhere"' EXIT
cd "$elsewhere"

if ! "$root/play" --help > out.txt 2> err.txt; then
    echo "./play --help failed when started from $elsewhere:"
    cat out.txt err.txt
    exit 1
fi
if grep -q "Building" out.txt || ! grep -q "Building" err.txt; then
    echo "./play's build message is not on standard error alone:"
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
if grep "$root/play --" out.txt | grep -vq -- "--data-dir"; then
    echo "./play with no display suggests a run that writes into the player's data folder:"
    cat out.txt
    exit 1
fi

env -u DISPLAY -u WAYLAND_DISPLAY "$root/play" --autoplay > out.txt 2>&1
if ! grep -q -- "--autoplay --headless" out.txt; then
    echo "./play --autoplay with no display does not suggest --autoplay --headless:"
    cat out.txt
    exit 1
fi

"$root/play" --frames 1 --screenshot "$elsewhere/no-folder/shot.png" --data-dir "$elsewhere" > out.txt 2>&1
rc=$?
if [[ $rc -ne 1 ]] || ! grep -q "no-folder/shot.png: No such file or directory" out.txt; then
    echo "a --screenshot that cannot be written ended with $rc, and said:"
    cat out.txt
    exit 1
fi
