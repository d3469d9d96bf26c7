#!/usr/bin/env bash
# A windowed autoplay run that makes no progress ends non-zero, says where it
# is stuck, and leaves the state (autoplay-stuck.json) and a picture of the
# screen (autoplay-stuck.png) in its data folder. A short patience
# (DW_AUTOPLAY_STUCK_AFTER) makes the first menu's story the place it sticks.
set -u
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

DW_AUTOPLAY_STUCK_AFTER=8 "$bin" --autoplay --data-dir "$dir" > "$dir/out.txt" 2>&1
rc=$?
fail() {
    echo "$1"
    cat "$dir/out.txt"
    exit 1
}
[[ $rc -eq 1 ]] || fail "a stuck autoplay run ended with $rc, not 1:"
grep -q '^autoplay: stuck at quest -1: no quest progress for 0:00:08' "$dir/out.txt" || fail "it did not say where it was stuck:"
grep -q '^autoplay: the buttons in view: .*Startbtn' "$dir/out.txt" || fail "it did not list the buttons in view:"
[[ -s "$dir/autoplay-stuck.json" ]] || fail "no autoplay-stuck.json in the data folder:"
[[ -s "$dir/autoplay-stuck.png" ]] || fail "no autoplay-stuck.png in the data folder:"

python3 - "$dir/autoplay-stuck.json" "$dir/autoplay-stuck.png" <<'PY' || fail "the state or the picture is not what a stuck run leaves:"
import json, struct, sys, zlib

state = json.load(open(sys.argv[1]))
if not isinstance(state, dict) or not state:
    sys.exit("the state is empty")

data = open(sys.argv[2], "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("not a PNG")
pos, idat, width, height, kind = 8, b"", 0, 0, 0
while pos < len(data):
    size, tag = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + size]
    if tag == b"IHDR":
        width, height, depth, kind = struct.unpack(">IIBB", body[:10])
        if depth != 8 or kind not in (2, 6):
            sys.exit("an 8-bit RGB or RGBA picture was expected")
    elif tag == b"IDAT":
        idat += body
    pos += 12 + size
if width < 320 or height < 200:
    sys.exit(f"a {width}x{height} picture is no screen")
bpp = 4 if kind == 6 else 3
raw, stride = zlib.decompress(idat), width * bpp
rows, prev, colours = [], bytearray(stride), set()
for y in range(height):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    if y % 8 == 0:
        colours.update(bytes(line[x:x + 3]) for x in range(0, stride, bpp * 8))
    prev = line
# The story's sky, sea and words: a blank or one-colour frame has a handful at most.
if len(colours) < 64:
    sys.exit(f"the picture has {len(colours)} colours: a blank screen")
PY
