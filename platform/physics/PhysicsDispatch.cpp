// The near phase for trigger pairs of convex shapes: an overlap test instead of contact points.
#include "platform/physics/PhysicsImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace dw::detail {

namespace {

// Margins are left out of the test and taken off the distance.
float gap(const btCollisionObject& a, const btCollisionObject& b) {
    auto* sa = static_cast<const btConvexShape*>(a.getCollisionShape());
    auto* sb = static_cast<const btConvexShape*>(b.getCollisionShape());
    btGjkEpaSolver2::sResults r;
    btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
    if (!btGjkEpaSolver2::Distance(sa, a.getWorldTransform(), sb, b.getWorldTransform(), guess, r)) return -1;
    return r.distance - sa->getMargin() - sb->getMargin();
}

void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const Proxy* p0 = proxyOf(o0);
    const Proxy* p1 = proxyOf(o1);
    bool overlapOnly = p0 && p1 && (p0->trigger || p1->trigger) && o0->getCollisionShape()->isConvex() &&
                       o1->getCollisionShape()->isConvex();
    if (!overlapOnly) {
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
        return;
    }
    if (!d.needsCollision(o0, o1)) return;
    float distance = gap(*o0, *o1);
    if (distance <= kStayOffset) static_cast<Dispatcher&>(d).touches.push_back({p0, p1, distance});
}

} // namespace

Dispatcher::Dispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback(nearCallback);
}

} // namespace dw::detail
