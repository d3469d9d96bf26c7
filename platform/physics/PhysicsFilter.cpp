// Which pairs of Bullet objects may meet: collision groups, and contact ignoring between two colliders.
//
// The filter sits on the broadphase's pair cache. Bullet asks it when a new
// pair of bounds starts to overlap, and its continuous collision sweep asks it
// too, so an ignored pair is passed through also by a fast body. Changing the
// ignore state of a pair that already overlaps removes or re-adds that pair.
#include "platform/physics/PhysicsImpl.h"

#include <algorithm>

namespace dw::detail {

namespace {

struct OverlapFilter : btOverlapFilterCallback {
    explicit OverlapFilter(const PhysicsImpl& i) : impl(i) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Proxy* a = proxyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const Proxy* b = proxyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a && b && impl.pairAllowed(*a, *b);
    }
    const PhysicsImpl& impl;
};

} // namespace

std::unique_ptr<btOverlapFilterCallback> makeOverlapFilter(const PhysicsImpl& impl) {
    return std::make_unique<OverlapFilter>(impl);
}

bool PhysicsImpl::pairAllowed(const Proxy& a, const Proxy& b) const {
    if (&a == &b || a.colliders.empty() || b.colliders.empty()) return false;
    if (a.body && a.body == b.body) return false; // a body's own colliders never meet
    if (a.trigger || b.trigger) {
        // A trigger hears only what comes with a body, kinematic or not.
        if (!a.body && !b.body) return false;
    } else if (!a.dynamic && !b.dynamic) {
        return false; // static and kinematic colliders do not push each other
    }
    return !keptApartObjects(a, b);
}

bool PhysicsImpl::keptApartObjects(const Proxy& a, const Proxy& b) const {
    // Bullet meets whole objects: they are kept apart only when every pair of
    // their colliders is. Reports check single pairs as well.
    for (const Collider* ca : a.colliders)
        for (const Collider* cb : b.colliders)
            if (!keptApart(*ca, *cb)) return false;
    return true;
}

void PhysicsImpl::refilter(Collider& c) {
    Proxy* p = proxyOf(c);
    if (!p || !p->object) return; // not in the world yet: it is filtered when it goes in
    btBroadphaseProxy* h = p->object->getBroadphaseHandle();
    if (!h) return;
    // Its pairs now, which may have to go, and what its bounds overlap, which may have to come.
    std::vector<Proxy*> others;
    const btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphaseProxy* o = pairs[i].m_pProxy0 == h   ? pairs[i].m_pProxy1
                               : pairs[i].m_pProxy1 == h ? pairs[i].m_pProxy0
                                                         : nullptr;
        if (Proxy* q = o ? detail::proxyOf(static_cast<const btCollisionObject*>(o->m_clientObject)) : nullptr)
            others.push_back(q);
    }
    struct Near : btBroadphaseAabbCallback {
        std::vector<Proxy*>* out;
        bool process(const btBroadphaseProxy* o) override {
            if (Proxy* q = detail::proxyOf(static_cast<const btCollisionObject*>(o->m_clientObject))) out->push_back(q);
            return true;
        }
    } near;
    near.out = &others;
    broadphase.aabbTest(h->m_aabbMin, h->m_aabbMax, near);
    // In the order of the objects' ids, never of their addresses: the pairs come and go
    // in that order, and with them the order the solver meets the contacts in.
    auto order = [](const Proxy* q) {
        const Collider* c = q->colliders.empty() ? nullptr : q->colliders.front();
        return c ? std::pair(c->gameObject().id(), c->serial()) : std::pair(std::uint64_t(0), std::uint64_t(0));
    };
    std::sort(others.begin(), others.end(), [&](const Proxy* a, const Proxy* b) { return order(a) < order(b); });
    others.erase(std::unique(others.begin(), others.end()), others.end());
    for (Proxy* q : others)
        if (q != p) refreshPair(*p, *q);
}

void PhysicsImpl::setIgnore(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    std::pair ab(a.serial(), b.serial()), ba(b.serial(), a.serial());
    if ((ignored_.count(ab) != 0) == ignore) return;
    if (ignore) {
        ignored_.insert(ab);
        ignored_.insert(ba);
    } else {
        ignored_.erase(ab);
        ignored_.erase(ba);
    }
    Proxy* pa = proxyOf(a);
    Proxy* pb = proxyOf(b);
    if (pa && pb && pa != pb) refreshPair(*pa, *pb);
}

void PhysicsImpl::refreshPair(Proxy& a, Proxy& b) {
    btBroadphaseProxy* ha = a.object->getBroadphaseHandle();
    btBroadphaseProxy* hb = b.object->getBroadphaseHandle();
    if (!ha || !hb) return;
    btOverlappingPairCache* cache = broadphase.getOverlappingPairCache();
    if (!pairAllowed(a, b)) {
        // Dropping the pair drops its contact points too: none linger into the next step.
        cache->removeOverlappingPair(ha, hb, &dispatcher);
    } else if (TestAabbAgainstAabb2(ha->m_aabbMin, ha->m_aabbMax, hb->m_aabbMin, hb->m_aabbMax)) {
        // The broadphase reports only new overlaps; one that went on meanwhile is added here.
        cache->addOverlappingPair(ha, hb);
    }
}

void PhysicsImpl::forgetIgnores(std::uint64_t serial) {
    auto it = ignored_.lower_bound({serial, 0});
    while (it != ignored_.end() && it->first == serial) {
        ignored_.erase({it->second, serial});
        it = ignored_.erase(it);
    }
}

} // namespace dw::detail
