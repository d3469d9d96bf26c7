#include "game/survival/RaftFootprint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Corners and edge points sit this far outside the kept-clear rectangle, so a
// way along an edge never counts as crossing it.
constexpr float kOutside = 0.05f;

struct Box {
    dw::Vec2 lo, hi;
    bool inside(dw::Vec2 p) const { return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y; }
    // Whether the segment a-b passes through the open box (slab test).
    bool crosses(dw::Vec2 a, dw::Vec2 b) const {
        float t0 = 0, t1 = 1;
        const dw::Vec2 d = b - a;
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(d[axis]) < 1e-7f) {
                if (a[axis] <= lo[axis] || a[axis] >= hi[axis]) return false;
                continue;
            }
            float ta = (lo[axis] - a[axis]) / d[axis], tb = (hi[axis] - a[axis]) / d[axis];
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            if (t0 >= t1) return false;
        }
        return true;
    }
    enum Edge { Left, Right, Back, Front };
    Edge nearestEdge(dw::Vec2 p) const {
        const float toLeft = p.x - lo.x, toRight = hi.x - p.x, toBack = p.y - lo.y, toFront = hi.y - p.y;
        const float nearest = std::min({toLeft, toRight, toBack, toFront});
        if (nearest == toFront) return Front;
        if (nearest == toBack) return Back;
        if (nearest == toRight) return Right;
        return Left;
    }
    // Straight out through the nearest edge, just past it.
    dw::Vec2 edgePoint(dw::Vec2 p) const {
        switch (nearestEdge(p)) {
        case Front:
            return {p.x, hi.y + kOutside};
        case Back:
            return {p.x, lo.y - kOutside};
        case Right:
            return {hi.x + kOutside, p.y};
        case Left:
            break;
        }
        return {lo.x - kOutside, p.y};
    }
};

dw::Vec2 flat(const dw::Vec3& p) { return {p.x, p.z}; }

} // namespace

dw::Vec3 RaftFootprint::nextWaypoint(const dw::Vec3& from, const dw::Vec3& to) const {
    if (half.x <= 0 || half.y <= 0) return to;
    const dw::Vec2 reach = half + dw::Vec2(margin);
    const Box keep{centre - reach, centre + reach};
    const dw::Vec2 a = flat(from), b = flat(to);
    auto at = [&](dw::Vec2 p) { return dw::Vec3(p.x, to.y, p.y); };

    // Inside the margin: along it only in front of the same edge, otherwise
    // straight out first.
    const bool fromInside = keep.inside(a), toInside = keep.inside(b);
    const dw::Vec2 goal = toInside ? keep.edgePoint(b) : b;
    if (fromInside) {
        if (toInside && keep.nearestEdge(a) == keep.nearestEdge(b)) return to;
        return at(keep.edgePoint(a));
    }
    if (glm::length(a - goal) < 1e-3f) return to; // at the edge in front of it: straight in
    if (!keep.crosses(a, goal)) return at(goal);

    // The shortest way round: from, the four corners, the goal.
    const dw::Vec2 out = reach + dw::Vec2(kOutside);
    const std::array<dw::Vec2, 6> node = {a,
                                          centre + dw::Vec2(-out.x, -out.y),
                                          centre + dw::Vec2(out.x, -out.y),
                                          centre + dw::Vec2(out.x, out.y),
                                          centre + dw::Vec2(-out.x, out.y),
                                          goal};
    constexpr std::size_t kGoal = node.size() - 1;
    std::array<float, node.size()> dist;
    std::array<std::size_t, node.size()> prev{};
    std::array<bool, node.size()> done{};
    dist.fill(std::numeric_limits<float>::infinity());
    dist[0] = 0;
    for (std::size_t round = 0; round < node.size(); ++round) {
        std::size_t u = node.size();
        for (std::size_t i = 0; i < node.size(); ++i)
            if (!done[i] && (u == node.size() || dist[i] < dist[u])) u = i;
        if (u == node.size() || std::isinf(dist[u])) break;
        done[u] = true;
        for (std::size_t v = 0; v < node.size(); ++v) {
            if (done[v] || keep.crosses(node[u], node[v])) continue;
            const float d = dist[u] + glm::length(node[v] - node[u]);
            if (d < dist[v]) {
                dist[v] = d;
                prev[v] = u;
            }
        }
    }
    if (std::isinf(dist[kGoal])) return to;
    std::size_t step = kGoal;
    while (prev[step] != 0) step = prev[step];
    return at(node[step]);
}

} // namespace game
