#pragma once
// A picture of one mesh alone, drawn offscreen on a clear background: what
// thumbnails and inventory icons are made from. The caller frames it (where
// the mesh sits, the camera, one key light); the renderer draws it lit, with
// no shadows, texture or fog, at twice the size and filters it down, so the
// edges come out smooth. Ask for one through Graphics::snapshotMesh.
#include "platform/core/Math.h"

#include <vector>

namespace dw {

struct SnapshotView {
    int size = 128; // output pixels per side
    Mat4 model{1.0f};
    Mat4 viewProj{1.0f};
    Vec3 towardsLight{0, 1, 0}; // unit
    Vec3 lightColor{1, 1, 1};
    Vec3 ambient{0.5f, 0.5f, 0.5f};
};

// Top row first. Colour is straight (not scaled by coverage) and the coverage
// is in alpha, all in 0..1, so a caller can still blend or outline it exactly.
struct Snapshot {
    int size = 0;
    std::vector<float> rgba;
};

} // namespace dw
