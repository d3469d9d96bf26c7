#pragma once
// The raft seen from above, as the shark keeps round it. Off its path the
// shark never crosses the deck: it swims round the corners of a rectangle
// that holds the deck and a margin wide enough to keep its body clear of the
// boards along the edge. A point inside the margin (a bite point, a metre out
// from the front edge) is reached straight from the margin's edge in front of
// it, and left the same way.
#include "platform/core/Math.h"

namespace game {

struct RaftFootprint {
    dw::Vec2 centre{0, 0}; // world x and z of the deck's middle
    dw::Vec2 half{0, 0};   // half the deck's width (x) and depth (z); zero: no raft to go round
    float margin = 0;      // the clear water kept round the deck

    // The point to head for next on the way from `from` to `to`: `to` itself
    // when the straight way is clear, else the first corner (or edge point)
    // of the shortest way round.
    dw::Vec3 nextWaypoint(const dw::Vec3& from, const dw::Vec3& to) const;
};

} // namespace game
