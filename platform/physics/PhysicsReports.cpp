// Trigger and contact reports, worked out after each step from Bullet's
// contact manifolds and the dispatcher's trigger overlaps. Bullet keeps a
// manifold from the moment two bounds overlap, so a pair counts as touching
// only with a point at distance <= 0, or one the solver pushed on; once
// touching it stays so within kStayOffset.
#include "platform/physics/PhysicsImpl.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace dw::detail {

namespace {

enum class Phase { Exit = 0, Enter = 1, Stay = 2 }; // for one pair, an exit goes out before a new enter

struct Seen {
    PairKind kind;
    PairKey key;
    Collider* a;
    Collider* b;
    float depth;
    Vec3 point, normal;
    float impulse;
    std::size_t order; // as found: points of one pair keep it (their impulses are summed in it)
};

struct Report {
    PairKind kind;
    Phase phase;
    PairKey key;
    Collider *a, *b;
    GameObject *oa, *ob;
    Rigidbody *ra, *rb;
    Vec3 point, normal;
    float impulse;
    std::size_t order = 0;
};

// The step's scratch lists, kept between steps so that a step allocates none.
struct Scratch {
    std::vector<Seen> seen;
    std::vector<Report> reports, exits, merged;
};
Scratch& scratch() {
    static thread_local Scratch s;
    return s;
}

// Trigger reports go out before contact reports.
int rank(PairKind k) { return k == PairKind::Trigger ? 0 : 1; }

bool goesFirst(const Report& x, const Report& y) {
    if (rank(x.kind) != rank(y.kind)) return rank(x.kind) < rank(y.kind);
    if (x.key != y.key) return x.key < y.key;
    return std::tie(x.phase, x.order) < std::tie(y.phase, y.order);
}

PairKey keyOf(const Collider& x, const Collider& y, bool& swapped) {
    auto kx = std::tuple(x.gameObject().id(), x.serial());
    auto ky = std::tuple(y.gameObject().id(), y.serial());
    swapped = ky < kx;
    auto [o0, s0] = swapped ? ky : kx;
    auto [o1, s1] = swapped ? kx : ky;
    return {o0, o1, s0, s1};
}

PairEnd endOf(Collider& c, Rigidbody* rb) {
    return {c.shared_from_this(), c.gameObject().shared_from_this(), rb ? rb->shared_from_this() : nullptr};
}

Report reportOf(PairKind kind, Phase phase, const PairKey& key, const PairState& s) {
    auto body = [](const PairEnd& e) {
        auto* rb = static_cast<Rigidbody*>(e.body.get());
        return rb && !rb->isDestroyed() ? rb : nullptr; // a gone body is not handed out
    };
    return {kind,
            phase,
            key,
            static_cast<Collider*>(s.a.collider.get()),
            static_cast<Collider*>(s.b.collider.get()),
            s.a.object.get(),
            s.b.object.get(),
            body(s.a),
            body(s.b),
            s.point,
            s.normal,
            s.impulse};
}

// Only to the components whose class hears reports of that kind.
template <class Fn> void deliver(GameObject& o, unsigned hears, Fn&& fn) {
    if (o.isDestroyed() || !o.activeInHierarchy()) return;
    // By index: a report may add components (they hear the next report).
    const auto& comps = o.components();
    for (size_t i = 0, n = comps.size(); i < n && i < comps.size(); ++i)
        if (Component* c = comps[i].get(); !c->isDestroyed() && (c->hooks() & hears)) fn(*c);
}

// To the collider's object and, when it rides on a body elsewhere, to the body's object.
void send(const Report& r, bool toA) {
    Collider& other = toA ? *r.b : *r.a;
    GameObject* self = toA ? r.oa : r.ob;
    Rigidbody* selfBody = toA ? r.ra : r.rb;
    Contact contact{&other, toA ? r.ob : r.oa, toA ? r.rb : r.ra, r.point, toA ? r.normal : -r.normal, r.impulse};
    auto call = [&](Component& c) {
        if (r.kind == PairKind::Trigger) {
            if (r.phase == Phase::Enter)
                c.onTriggerEnter(other);
            else if (r.phase == Phase::Stay)
                c.onTriggerStay(other);
            else
                c.onTriggerExit(other);
        } else {
            if (r.phase == Phase::Enter)
                c.onCollisionEnter(contact);
            else if (r.phase == Phase::Stay)
                c.onCollisionStay(contact);
            else
                c.onCollisionExit(contact);
        }
    };
    const unsigned hears = r.kind == PairKind::Trigger ? HearsTriggers : HearsContacts;
    deliver(*self, hears, call);
    if (selfBody && &selfBody->gameObject() != self) deliver(selfBody->gameObject(), hears, call);
}

} // namespace

void PhysicsImpl::report() {
    // 1. Every touching point, named by its pair of colliders.
    Scratch& lists = scratch();
    std::vector<Seen>& seen = lists.seen;
    std::vector<Report>& reports = lists.reports;
    seen.clear();
    reports.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const Proxy* p0 = detail::proxyOf(m->getBody0());
        const Proxy* p1 = detail::proxyOf(m->getBody1());
        if (!p0 || !p1) continue;
        PairKind kind = (p0->trigger || p1->trigger) ? PairKind::Trigger : PairKind::Contact;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > kStayOffset && pt.getAppliedImpulse() <= 0) continue;
            Collider* c0 = p0->colliderAt(pt.m_index0);
            Collider* c1 = p1->colliderAt(pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || keptApart(*c0, *c1)) continue;
            bool swapped = false;
            PairKey key = keyOf(*c0, *c1, swapped);
            Vec3 normal = toVec(pt.m_normalWorldOnB); // from c1 towards c0
            Vec3 point = (toVec(pt.getPositionWorldOnA()) + toVec(pt.getPositionWorldOnB())) * 0.5f;
            // A point the solver pushed on is a contact even short of touching (a fast body's predicted contact).
            float depth = pt.getAppliedImpulse() > 0 ? std::min(pt.getDistance(), 0.0f) : pt.getDistance();
            seen.push_back({kind, key, swapped ? c1 : c0, swapped ? c0 : c1, depth, point, swapped ? -normal : normal,
                            pt.getAppliedImpulse(), seen.size()});
        }
    }
    for (const TriggerTouch& t : dispatcher.touches) {
        Collider* c0 = t.a->colliderAt(0);
        Collider* c1 = t.b->colliderAt(0);
        if (!c0 || !c1 || keptApart(*c0, *c1)) continue;
        bool swapped = false;
        PairKey key = keyOf(*c0, *c1, swapped);
        seen.push_back({PairKind::Trigger, key, swapped ? c1 : c0, swapped ? c0 : c1, t.distance, Vec3(0.0f),
                        Vec3(0.0f), 0, seen.size()});
    }
    dispatcher.touches.clear();
    // By pair, triggers first (the order reports go out in), in the order found
    // within one pair (a stable sort, without its buffer).
    std::sort(seen.begin(), seen.end(), [](const Seen& x, const Seen& y) {
        if (rank(x.kind) != rank(y.kind)) return rank(x.kind) < rank(y.kind);
        if (x.key != y.key) return x.key < y.key;
        return x.order < y.order;
    });

    // 2. One entry per pair (the deepest point, the summed impulse), compared with the last step.
    std::map<PairKey, PairState> now[2];
    for (size_t i = 0; i < seen.size();) {
        Seen best = seen[i];
        float impulse = 0;
        size_t j = i;
        for (; j < seen.size() && seen[j].kind == best.kind && seen[j].key == best.key; ++j) {
            impulse += seen[j].impulse;
            if (seen[j].depth < best.depth) best = seen[j];
        }
        i = j;
        auto& before = pairs_[int(best.kind)];
        auto it = before.find(best.key);
        bool was = it != before.end();
        if (best.depth > 0 && !was) continue;
        auto fill = [&](PairState& s) {
            s.point = best.point;
            s.normal = best.normal;
            s.impulse = impulse;
        };
        if (was) {
            auto node = before.extract(it);
            fill(node.mapped());
            reports.push_back(reportOf(best.kind, Phase::Stay, best.key, node.mapped()));
            now[int(best.kind)].insert(now[int(best.kind)].end(), std::move(node)); // keys come in order
        } else {
            PairState s{endOf(*best.a, attachedOf(*best.a)), endOf(*best.b, attachedOf(*best.b))};
            fill(s);
            auto at = now[int(best.kind)].emplace_hint(now[int(best.kind)].end(), best.key, std::move(s));
            reports.push_back(reportOf(best.kind, Phase::Enter, best.key, at->second));
        }
    }

    // 3. Pairs that stopped touching, and those whose collider left the world.
    // `gone` keeps both sides readable while their exits go out.
    std::vector<Ended> gone = std::move(ended_);
    ended_.clear();
    for (int k = 0; k < 2; ++k) {
        for (auto& [key, s] : pairs_[k]) gone.push_back({PairKind(k), key, std::move(s), {}});
        pairs_[k] = std::move(now[k]);
    }
    std::vector<Report>& exits = lists.exits;
    exits.clear();
    for (const Ended& e : gone) {
        exits.push_back(reportOf(e.kind, Phase::Exit, e.key, e.state));
        exits.back().order = exits.size();
    }

    // 4. Triggers first, then contacts; by pair; both sides of a pair in turn.
    // The enters and stays are in that order already (one per pair), the exits
    // are put in it, and the two are merged.
    std::sort(exits.begin(), exits.end(), goesFirst);
    // A report may step the physics again (a component's hook): this step's list is its own.
    std::vector<Report> out;
    out.swap(lists.merged);
    out.clear();
    out.reserve(reports.size() + exits.size());
    std::merge(exits.begin(), exits.end(), reports.begin(), reports.end(), std::back_inserter(out), goesFirst);
    for (const Report& r : out) {
        send(r, true);
        send(r, false);
    }
    out.clear();
    if (out.capacity() > lists.merged.capacity()) out.swap(lists.merged);
}

void PhysicsImpl::endPairs(std::uint64_t serial) {
    for (int k = 0; k < 2; ++k) {
        auto& pairs = pairs_[k];
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->first.serial0 == serial || it->first.serial1 == serial) {
                Ended e{PairKind(k), it->first, std::move(it->second), {}};
                for (const PairEnd* end : {&e.state.a, &e.state.b})
                    for (GameObject* g = end->object->parent(); g; g = g->parent())
                        e.keep.push_back(g->shared_from_this());
                ended_.push_back(std::move(e));
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
    }
}

} // namespace dw::detail
