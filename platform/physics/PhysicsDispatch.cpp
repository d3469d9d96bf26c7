// The near phase for trigger pairs of convex shapes: an overlap test instead of contact points.
// A body of one collider off its center is a compound of one convex child: convex as well.
#include "platform/physics/PhysicsImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <algorithm>
#include <cmath>

namespace dw::detail {

namespace {

// How near a threshold an exact test leaves the answer to the general search,
// whose own rounding differs from the exact test's.
constexpr float kNearBand = 1e-3f;

// An object's shape as one convex shape where it is one, with its pose.
struct ConvexView {
    const btConvexShape* shape = nullptr;
    btTransform pose;
};

ConvexView convexView(const btCollisionObject& o) {
    const btCollisionShape* s = o.getCollisionShape();
    if (s->isConvex()) return {static_cast<const btConvexShape*>(s), o.getWorldTransform()};
    if (s->isCompound()) {
        auto* comp = static_cast<const btCompoundShape*>(s);
        if (comp->getNumChildShapes() == 1 && comp->getChildShape(0)->isConvex())
            return {static_cast<const btConvexShape*>(comp->getChildShape(0)),
                    o.getWorldTransform() * comp->getChildTransform(0)};
    }
    return {};
}

// Two boxes (without their margins) by the separating axes: the largest
// separation along any of the fifteen axes, which is at most their distance,
// and at most 0 exactly when they overlap. `axis` names the axis it is found
// on: 0-2 a's faces, 3-5 b's faces, 6 an edge against an edge.
float boxSeparation(const btBoxShape& a, const btTransform& ta, const btBoxShape& b, const btTransform& tb,
                   int& axis) {
    const btVector3 ea = a.getHalfExtentsWithoutMargin(), eb = b.getHalfExtentsWithoutMargin();
    const btMatrix3x3 r = ta.getBasis().transposeTimes(tb.getBasis());     // b's axes in a's frame
    const btVector3 t = (tb.getOrigin() - ta.getOrigin()) * ta.getBasis(); // b's centre in a's frame
    float ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ar[i][j] = std::abs(r[i][j]);
    float best = -BT_LARGE_FLOAT;
    auto keep = [&](float s, int on) {
        if (s > best) {
            best = s;
            axis = on;
        }
    };
    for (int i = 0; i < 3; ++i) // a's faces
        keep(std::abs(t[i]) - ea[i] - (eb[0] * ar[i][0] + eb[1] * ar[i][1] + eb[2] * ar[i][2]), i);
    for (int j = 0; j < 3; ++j) { // b's faces
        const float d = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        keep(std::abs(d) - eb[j] - (ea[0] * ar[0][j] + ea[1] * ar[1][j] + ea[2] * ar[2][j]), 3 + j);
    }
    for (int i = 0; i < 3; ++i) { // edge against edge
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const float len = std::sqrt(std::max(0.0f, 1 - r[i][j] * r[i][j]));
            if (len < 1e-4f) continue; // edges side by side: the face axes cover it
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float radii = ea[i1] * ar[i2][j] + ea[i2] * ar[i1][j] + eb[j1] * ar[i][j2] + eb[j2] * ar[i][j1];
            const float d = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            keep((d - radii) / len, 6);
        }
    }
    return best;
}

// Whether the separation along a's face `i` is the boxes' distance itself:
// so when b's corner nearest that face lies over it (the corner is then that
// far from the face, and no two points of the boxes are nearer).
bool overTheFace(const btBoxShape& a, const btTransform& ta, const btBoxShape& b, const btTransform& tb, int i) {
    const btVector3 ea = a.getHalfExtentsWithoutMargin(), eb = b.getHalfExtentsWithoutMargin();
    const btMatrix3x3 r = ta.getBasis().transposeTimes(tb.getBasis());
    btVector3 v = (tb.getOrigin() - ta.getOrigin()) * ta.getBasis(); // b's centre, then its corner, in a's frame
    const float side = v[i] >= 0 ? 1.0f : -1.0f;
    for (int j = 0; j < 3; ++j) v -= r.getColumn(j) * ((side * r[i][j] >= 0 ? 1.0f : -1.0f) * eb[j]);
    for (int k = 0; k < 3; ++k)
        if (k != i && std::abs(v[k]) > ea[k]) return false;
    return true;
}

// A sphere's core is its centre (its radius is its margin): the distance from
// that point to a box without its margin, and whether the point is inside.
float pointToBox(const btVector3& point, const btBoxShape& box, const btTransform& pose, bool& inside) {
    const btVector3 p = pose.invXform(point);
    const btVector3 e = box.getHalfExtentsWithoutMargin();
    float outside = 0, deepest = -BT_LARGE_FLOAT;
    for (int i = 0; i < 3; ++i) {
        const float q = std::abs(p[i]) - e[i];
        deepest = std::max(deepest, q);
        if (q > 0) outside += q * q;
    }
    inside = deepest < -kNearBand;
    return std::sqrt(outside);
}

// Margins are left out of the test and taken off the distance.
float gap(const ConvexView& a, const ConvexView& b) {
    const float margins = a.shape->getMargin() + b.shape->getMargin();
    const int ta = a.shape->getShapeType(), tb = b.shape->getShapeType();
    if ((ta == SPHERE_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE) ||
        (ta == BOX_SHAPE_PROXYTYPE && tb == SPHERE_SHAPE_PROXYTYPE)) {
        // A floating item in the large round zone about the raft: the point's
        // distance decides, except within a hair of touching or of leaving,
        // which is left to the general search. Only on which side of those two
        // the gap falls matters to the reports.
        const ConvexView& sphere = ta == SPHERE_SHAPE_PROXYTYPE ? a : b;
        const ConvexView& box = ta == SPHERE_SHAPE_PROXYTYPE ? b : a;
        bool inside = false;
        const float d = pointToBox(sphere.pose.getOrigin(), *static_cast<const btBoxShape*>(box.shape), box.pose,
                                   inside);
        if (inside) return -1;
        const float g = d - margins;
        if (std::abs(g) > kNearBand && std::abs(g - kStayOffset) > kNearBand) return g;
    }
    if (a.shape->getShapeType() == BOX_SHAPE_PROXYTYPE && b.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // The common case, a floating item in a zone, without the general
        // search: overlapping boxes are in (as a penetration below), boxes
        // apart by more than the gap are out; only the narrow band between
        // needs the distance itself.
        const auto& boxA = *static_cast<const btBoxShape*>(a.shape);
        const auto& boxB = *static_cast<const btBoxShape*>(b.shape);
        int axis = 0;
        const float s = boxSeparation(boxA, a.pose, boxB, b.pose, axis);
        if (s < -1e-4f) return -1;
        if (s > kStayOffset + margins + 1e-4f) return s - margins;
        // An item resting against a zone's face: face to face, the separation is
        // the distance, and only a hair either side of touching or of leaving
        // is left to the general search.
        const bool exact = s >= 0 && (axis < 3 ? overTheFace(boxA, a.pose, boxB, b.pose, axis)
                                      : axis < 6 ? overTheFace(boxB, b.pose, boxA, a.pose, axis - 3)
                                                 : false);
        const float g = s - margins;
        if (exact && std::abs(g) > kNearBand && std::abs(g - kStayOffset) > kNearBand) return g;
    }
    btGjkEpaSolver2::sResults r;
    btVector3 guess = b.pose.getOrigin() - a.pose.getOrigin();
    if (!btGjkEpaSolver2::Distance(a.shape, a.pose, b.shape, b.pose, guess, r)) return -1;
    return r.distance - margins;
}

void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const Proxy* p0 = proxyOf(o0);
    const Proxy* p1 = proxyOf(o1);
    ConvexView v0, v1;
    bool overlapOnly = p0 && p1 && (p0->trigger || p1->trigger);
    if (overlapOnly) {
        v0 = convexView(*o0);
        v1 = convexView(*o1);
        overlapOnly = v0.shape && v1.shape;
    }
    if (!overlapOnly) {
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
        return;
    }
    if (!d.needsCollision(o0, o1)) return;
    float distance = gap(v0, v1);
    if (distance <= kStayOffset) static_cast<Dispatcher&>(d).touches.push_back({p0, p1, distance});
}

} // namespace

Dispatcher::Dispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback(nearCallback);
}

} // namespace dw::detail
