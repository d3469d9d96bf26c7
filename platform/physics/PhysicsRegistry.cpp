// The physics world's records of colliders and bodies, and the Bullet objects built for them.
#include "platform/physics/PhysicsImpl.h"

#include <algorithm>

namespace dw::detail {

namespace {
// Bullet multiplies the friction of both sides by default, so two of these objects meet with 0.6 *
// 0.6 = 0.36.
constexpr float kFriction = 0.6f;
// A floor for very flat shapes: a motion threshold of 0 would switch Bullet's continuous detection
// off.
constexpr float kMinCcd = 0.01f;

// Serials are unique, so two different colliders never tie and the sorted order is fully
// determined.
bool memberOrder(const ColliderState* a, const ColliderState* b) {
    auto ka = std::pair(a->collider->gameObject().id(), a->collider->serial());
    auto kb = std::pair(b->collider->gameObject().id(), b->collider->serial());
    return ka < kb;
}

// Multiplies local rotations from the member upwards and stops before the body's own, so a
// collider on the body's object gets the identity. Working from rotations keeps scale out of the
// result, which a Bullet transform could not hold.
Quat relativeRotation(const GameObject& member, const GameObject& bodyObject) {
    Quat r(1, 0, 0, 0);
    for (const GameObject* g = &member; g && g != &bodyObject; g = g->parent()) r = g->transform().localRotation() * r;
    return r;
}
} // namespace

PhysicsImpl::PhysicsImpl() {
    world.setGravity(bt(gravity));
    // Static colliders keep their bounds until code moves them (sync updates them then).
    world.setForceUpdateAllAabbs(false);
    // The pair cache stores just a raw pointer, so filter_ owns the callback. It is installed
    // before any object is added, because Bullet consults it as new overlaps appear.
    filter_ = makeOverlapFilter(*this);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
}

// Objects leave the Bullet world while it still exists, before their proxies free them. Clearing
// the state pointers keeps components that outlive this world from reaching freed records.
PhysicsImpl::~PhysicsImpl() {
    for (auto& bs : bodies_) {
        if (bs->proxy) removeFromWorld(*bs->proxy);
        bs->rb->state_.ptr = nullptr;
    }
    for (auto& cs : colliders_) {
        if (cs->own) removeFromWorld(*cs->own);
        cs->collider->state_.ptr = nullptr;
    }
}

// Only makes a record, which starts dirty; the Bullet object is built later, when the collider is
// placed. A second call for a registered collider does nothing.
void PhysicsImpl::addCollider(Collider& c) {
    if (c.state_.ptr) return;
    auto cs = std::make_unique<ColliderState>();
    cs->impl = this;
    cs->collider = &c;
    c.state_.ptr = cs.get();
    colliders_.push_back(std::move(cs));
    ++edits_;
}

// The open pairs are ended and the collider is taken out of its body or the world first. Erasing
// the record comes last because it frees `cs`.
void PhysicsImpl::removeCollider(Collider& c) {
    ColliderState* cs = c.state_.ptr;
    if (!cs) return;
    ++edits_;
    endPairs(c.serial());
    detach(*cs);
    c.state_.ptr = nullptr;
    std::erase_if(colliders_, [cs](const std::unique_ptr<ColliderState>& p) { return p.get() == cs; });
}

// Nothing is rebuilt here. The dirty mark makes proxyOf answer null until the collider is placed
// again, and the edit count keeps the next sync from being skipped.
void PhysicsImpl::reshape(Collider& c) {
    if (ColliderState* cs = c.state_.ptr) cs->dirty = true;
    ++edits_;
}

void PhysicsImpl::addBody(Rigidbody& rb) {
    if (rb.state_.ptr) return;
    auto bs = std::make_unique<BodyState>();
    bs->impl = this;
    bs->rb = &rb;
    // findOwner accepts a Rigidbody only if this pointer is set, so from here on the body can own
    // colliders.
    rb.state_.ptr = bs.get();
    bodies_.push_back(std::move(bs));
    ownersDirty_ = true; // colliders below it now belong to it
    ++edits_;
}

void PhysicsImpl::removeBody(Rigidbody& rb) {
    BodyState* bs = rb.state_.ptr;
    if (!bs) return;
    ++edits_;
    if (bs->proxy) {
        // While a body is dynamic its current velocity lives in Bullet. Copying it back lets
        // buildBody start from it if the component is registered again.
        if (bs->proxy->dynamic) {
            rb.velocity_ = toVec(bs->proxy->object->getLinearVelocity());
            rb.angularVelocity_ = toVec(bs->proxy->object->getAngularVelocity());
        }
        removeFromWorld(*bs->proxy);
    }
    // Its colliders find their owner again at the next sync; nothing may keep pointing at it.
    for (auto& cs : colliders_) {
        // The body's proxy is freed with its record below, so members must stop resolving to it. A
        // collider with its own object stays in the world, but with a null body the pair filter no
        // longer treats it as part of one.
        if (cs->attached != &rb) continue;
        cs->attached = nullptr;
        cs->member = false;
        cs->dirty = true;
        if (cs->own) cs->own->body = nullptr;
    }
    ownersDirty_ = true;
    rb.state_.ptr = nullptr;
    std::erase_if(bodies_, [bs](const std::unique_ptr<BodyState>& p) { return p.get() == bs; });
}

void PhysicsImpl::rebuildBody(Rigidbody& rb) {
    BodyState* bs = rb.state_.ptr;
    if (!bs) return;
    ++edits_;
    bs->dirty = true;
    // Kinematic or not decides where some colliders go (exact meshes), so place them again.
    for (auto& cs : colliders_)
        if (cs->attached == &rb) cs->dirty = true;
}

// A dirty collider answers null, since its present proxy may have the wrong shape or be of the
// wrong kind. Callers such as setIgnore can then skip it, because the filter is asked again when
// the new object goes in. Members share their body's proxy; a single with an empty shape has none.
Proxy* PhysicsImpl::proxyOf(const Collider& c) const {
    const ColliderState* cs = c.state_.ptr;
    if (!cs || cs->dirty) return nullptr;
    if (cs->member) return cs->attached && cs->attached->state_.ptr ? cs->attached->state_.ptr->proxy.get() : nullptr;
    return cs->own.get();
}

// Null until the body is first built. A rebuild destroys the object, so the pointer must not be
// kept across one.
btRigidBody* PhysicsImpl::bodyOf(const Rigidbody& rb) const {
    const BodyState* bs = rb.state_.ptr;
    return bs && bs->proxy ? bs->proxy->object.get() : nullptr;
}

Rigidbody* PhysicsImpl::attachedOf(const Collider& c) const {
    const ColliderState* cs = c.state_.ptr;
    return cs ? cs->attached : nullptr;
}

// Finds the nearest registered Rigidbody on the collider's object or above it. The result is
// returned but not stored in `attached`, which is left to the caller.
Rigidbody* PhysicsImpl::findOwner(ColliderState& cs) {
    const GameObject* self = &cs.collider->gameObject();
    if (!ownersDirty_ && !cs.chain.empty()) {
        // The same ancestors as last time: the same owner.
        size_t i = 0;
        const GameObject* g = self;
        for (; g && i < cs.chain.size() && cs.chain[i] == g; g = g->parent()) ++i;
        if (i == cs.chain.size()) {
            // A cached chain ends at the owner, or at the root if there was none. For a collider C
            // under P under body B, all three must still match. Without an owner, `g` must also be
            // null, or a new parent above the old root could bring a body unnoticed.
            if (cs.attached && cs.chain.back() == &cs.attached->gameObject()) return cs.attached;
            if (!cs.attached && g == nullptr) return nullptr;
        }
    }
    cs.chain.clear();
    for (const GameObject* g = self; g; g = g->parent()) {
        cs.chain.push_back(g);
        // A Rigidbody that is not registered is passed over, and the search goes on to the objects
        // above.
        for (const auto& comp : g->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->state_.ptr) return rb;
    }
    return nullptr;
}

// Decides between joining the body's compound and having an object of its own. Triggers stay
// single even below a body, so they can report without becoming part of its solid shape.
bool PhysicsImpl::wantsMembership(const ColliderState& cs) const {
    if (!cs.attached || cs.collider->isTrigger()) return false;
    // An exact mesh cannot be part of a compound that moves; on a kinematic body
    // it rides along as a collider of its own.
    const Collider& c = *cs.collider;
    // The shape test comes first because the cast is valid only for a mesh collider.
    bool exactMesh = c.shape() == Collider::Shape::Mesh && !static_cast<const MeshCollider&>(c).convex();
    return !(exactMesh && cs.attached->isKinematic());
}

void PhysicsImpl::detach(ColliderState& cs) {
    if (cs.member) {
        if (cs.attached && cs.attached->state_.ptr) {
            BodyState& bs = *cs.attached->state_.ptr;
            std::erase(bs.members, &cs);
            bs.dirty = true;
            // Until the body is rebuilt, its proxy must not name the collider.
            if (bs.proxy) {
                // The entry is nulled and not erased, because positions here must match the
                // compound's children. With {A, B, C}, removing B leaves {A, null, C}, and child 2
                // still finds C. The colliders list is not looked up by index, so there the entry
                // can go.
                for (auto*& ch : bs.proxy->children)
                    if (ch == cs.collider) ch = nullptr;
                std::erase(bs.proxy->colliders, cs.collider);
            }
        }
        cs.member = false;
    }
    if (cs.own) {
        removeFromWorld(*cs.own);
        cs.own.reset();
    }
}

void PhysicsImpl::addToWorld(Proxy& p) {
    // The user pointer and the proxy's collider list must be ready before the object is added:
    // adding it can create pairs at once, and the overlap filter refuses objects it cannot trace
    // to colliders. The pointer is raw, so the proxy must keep its address.
    p.object->setUserPointer(&p);
    // Which pairs meet is decided by the overlap filter, not by groups.
    world.addRigidBody(p.object.get(), 1, -1);
}

void PhysicsImpl::removeFromWorld(Proxy& p) {
    // This also drops the object's pairs in Bullet; the proxy still owns the object itself.
    if (p.object) world.removeRigidBody(p.object.get());
}

std::unique_ptr<Proxy> PhysicsImpl::buildSingle(ColliderState& cs) {
    Collider& c = *cs.collider;
    auto p = std::make_unique<Proxy>();
    p->kind = Proxy::Kind::Single;
    p->trigger = c.isTrigger();
    p->body = cs.attached;
    p->root = buildShape(*p, c, cs.scale, false);
    if (!p->root) return nullptr; // an empty compound or mesh: nothing to collide with
    // One entry is enough even if the shape has several boxes, as colliderAt then returns this
    // collider for any child index.
    p->children = {&c};
    p->colliders = {&c};
    const Transform& t = c.transform();
    p->pos = t.position();
    p->rot = t.rotation();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, p->root);
    // The center offset goes into the Bullet pose, while pos keeps the object's own. At (1,0,0),
    // turned 90 degrees about Z, a scaled center of (0,2,0) becomes (-2,0,0), so the Bullet object
    // starts at (-1,0,0).
    info.m_startWorldTransform = bt(p->pos + p->rot * scaledCenter(c, cs.scale), p->rot);
    info.m_friction = kFriction;
    p->object = std::make_unique<btRigidBody>(info);
    int flags = p->object->getCollisionFlags();
    if (p->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Mass 0 made the object static. One that rides on a body gets moved, so it is marked
    // kinematic instead, and below it is kept from going to sleep.
    if (p->body) flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    p->object->setCollisionFlags(flags);
    if (p->body) p->object->setActivationState(DISABLE_DEACTIVATION);
    addToWorld(*p);
    return p;
}

void PhysicsImpl::buildBody(BodyState& bs) {
    Rigidbody& rb = *bs.rb;
    if (bs.proxy) {
        // The old object holds the live velocity and is about to be destroyed, so it is read first
        // and given to the new object further down.
        if (bs.proxy->dynamic) {
            rb.velocity_ = toVec(bs.proxy->object->getLinearVelocity());
            rb.angularVelocity_ = toVec(bs.proxy->object->getAngularVelocity());
        }
        removeFromWorld(*bs.proxy);
        bs.proxy.reset();
    }
    // The same compound whatever order the colliders joined in.
    std::sort(bs.members.begin(), bs.members.end(), memberOrder);

    auto p = std::make_unique<Proxy>();
    p->kind = Proxy::Kind::Body;
    p->dynamic = !rb.isKinematic();
    p->body = &rb;
    const Transform& t = rb.transform();
    p->pos = t.position();
    p->rot = t.rotation();
    Vec3 bodyScale = glm::abs(t.lossyScale());

    // A lone shape can serve as the root without a compound only if its pose equals the body's:
    // same object and no center offset, since nothing else would carry the difference.
    const ColliderState* only = bs.members.size() == 1 ? bs.members[0] : nullptr;
    bool plain = only && &only->collider->gameObject() == &rb.gameObject() && only->collider->center() == Vec3(0.0f) &&
                 only->collider->shape() != Collider::Shape::Compound;
    if (plain) {
        p->root = buildShape(*p, *only->collider, only->scale, true);
        if (p->root) p->children = {only->collider};
    } else if (!bs.members.empty()) {
        auto* comp = new btCompoundShape();
        p->shapes.emplace_back(comp);
        for (ColliderState* cs : bs.members) {
            Collider& c = *cs->collider;
            // Bullet transforms have no scale, so the body's scale is applied to the offset here.
            // With scale 2, a local offset of (1,0,0) becomes (2,0,0), and a scaled center of
            // (0,1,0) on an unturned member puts the child at (2,1,0).
            Vec3 relPos = bodyScale * Vec3(cs->rel[3]);
            Quat relRot = relativeRotation(c.gameObject(), rb.gameObject());
            btTransform local(bt(relRot), bt(relPos + relRot * scaledCenter(c, cs->scale)));
            addChildShapes(*p, *comp, c, local, cs->scale);
        }
        if (comp->getNumChildShapes() > 0) p->root = comp;
    }
    if (!p->root) {
        // A body without solid colliders still moves; it meets nothing.
        p->root = new btEmptyShape();
        p->shapes.emplace_back(p->root);
        // With no children the colliders list stays empty too, which is what makes the pair filter
        // and the queries pass this body over.
        p->children.clear();
    }
    // A compound collider appears once per box among the children: {A, A, B} gives colliders {A,
    // B}, so pair checks do not repeat A.
    for (Collider* c : p->children)
        if (std::find(p->colliders.begin(), p->colliders.end(), c) == p->colliders.end()) p->colliders.push_back(c);

    float mass = p->dynamic ? rb.mass() : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (p->dynamic) {
        if (p->children.empty())
            inertia = btVector3(1, 1, 1) * (0.1f * mass); // a ball of radius 0.5
        else
            p->root->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, p->root, inertia);
    info.m_startWorldTransform = bt(p->pos, p->rot);
    info.m_friction = kFriction;
    p->object = std::make_unique<btRigidBody>(info);
    btRigidBody& o = *p->object;
    // The flag has to be set before addToWorld, because Bullet hands the world's gravity to a body
    // as it is added.
    o.setFlags(o.getFlags() | BT_DISABLE_WORLD_GRAVITY); // gravity is set per body every step
    if (!p->dynamic)
        o.setCollisionFlags((o.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bodies never sleep: a floating item must answer every force at once.
    o.setActivationState(DISABLE_DEACTIVATION);
    if (p->dynamic) {
        Vec3 lf = rb.linearFactor(), af = rb.angularFactor();
        o.setLinearFactor(bt(lf));
        o.setAngularFactor(bt(af));
        // Carried velocity is cut to the free axes, or a newly locked axis would keep its old
        // motion: (3,4,0) with factor (1,0,1) starts as (3,0,0).
        o.setLinearVelocity(bt(rb.velocity_ * lf));
        o.setAngularVelocity(bt(rb.angularVelocity_ * af));
        if (!p->children.empty()) {
            // Continuous collision detection for bodies that move more than their own thickness in a step.
            btVector3 mn, mx;
            p->root->getAabb(btTransform::getIdentity(), mn, mx);
            btVector3 half = (mx - mn) * 0.5f;
            // The smallest half extent sets the limit. Bounds of 2 by 0.4 by 1 give 0.2, so the
            // sweep starts once a step moves the body more than 0.2, using a sphere of radius
            // 0.18.
            float thin = std::max(std::min({half.x(), half.y(), half.z()}), kMinCcd);
            o.setCcdMotionThreshold(thin);
            o.setCcdSweptSphereRadius(thin * 0.9f);
        }
    }
    // Added last, with flags, velocities and colliders in place. Moving the unique_ptr afterwards
    // does not move the proxy, so the object's user pointer stays valid.
    addToWorld(*p);
    bs.proxy = std::move(p);
    bs.dirty = false;
}

} // namespace dw::detail
