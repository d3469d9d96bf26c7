#!/usr/bin/env bash
# The same seed plays the same game: the player bot plays one seed three times side
# by side, twice as it is and once with the physics sync's shortcut taken away
# (DW_PHYSICS_FULL_SYNC=1). Every quest line, the summary and the state hash of
# the three must agree; only the real seconds may differ. The second run keeps its
# data in a folder of a longer name and has a longer environment, which moves where
# the heap puts things: an order taken from addresses shows as another game.
# Usage: same_seed.sh DRIFTWOOD SEED
set -u
game="$1"
seed="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
play() { # NAME DATA-FOLDER [ENV...]
    local name="$1" data="$2"
    shift 2
    mkdir -p "$data"
    env "$@" "$game" --autoplay --headless --seed "$seed" --data-dir "$data" > "$work/$name.out" 2>&1
    echo $? > "$work/$name.rc"
}
play first "$work/1" &
play again "$work/a-folder-with-a-much-longer-name/and/deeper/still" DW_PADDING="$(printf '%0300d' 0)" &
play full-sync "$work/3" DW_PHYSICS_FULL_SYNC=1 &
wait
# What a run played: its autoplay lines without the real seconds (and the files it names).
played() { grep '^autoplay:' "$work/$1.out" | grep -v ' is in ' | sed -E 's/, [0-9.]+ s real\)/)/; s/, real [0-9.]+ s,/,/'; }
status=0
for run in first again full-sync; do
    if [[ "$(cat "$work/$run.rc")" != 0 ]]; then
        echo "seed $seed, run '$run' ended with $(cat "$work/$run.rc"):"
        tail -n 20 "$work/$run.out"
        status=1
    fi
done
if ! grep -q '^autoplay: state hash ' "$work/first.out"; then
    echo "seed $seed: the run printed no state hash"
    status=1
fi
for run in again full-sync; do
    if ! diff <(played first) <(played "$run") > "$work/diff"; then
        echo "seed $seed: run '$run' played another game than the first (< first, > $run):"
        cat "$work/diff"
        status=1
    fi
done
[[ $status -eq 0 ]] && played first | tail -n 2
exit $status
