#pragma once
// How the 1280x720 reference canvas is scaled to a screen of another shape.
namespace dw {

enum class ScreenMatch {
    // The geometric mean of the width and height ratios: the canvas comes out
    // narrower than the reference on a 4:3 screen and shorter on a tall one.
    Halfway,
    // The smaller ratio: the whole reference always fits on the screen, which
    // scales with its short side, and the extra room falls to the long side
    // (a wider canvas on 19.5:9 or 21:9, a taller one on 4:3).
    Expand,
};

} // namespace dw
