// Carrying transforms into the physics before a step (or a query), the forces
// of the step, and the poses of moving bodies back out after it.
#include "platform/physics/PhysicsImpl.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace dw::detail {

namespace {

// A member's local pose below its body's object, from the local transforms
// alone, so that the body's own motion never makes it look changed.
Mat4 relativeMatrix(const GameObject& member, const GameObject& bodyObject) {
    Mat4 m(1.0f);
    for (const GameObject* g = &member; g && g != &bodyObject; g = g->parent()) m = g->transform().localMatrix() * m;
    return m;
}

// The newest change along the object's parent chain: the same number while
// neither the object nor any of its parents has moved or been parented anew.
std::uint64_t movedAt(const GameObject& o) {
    std::uint64_t at = 0;
    for (const GameObject* g = &o; g; g = g->parent()) at = std::max(at, g->transform().stamp());
    return at;
}

int depthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* g = o.parent(); g; g = g->parent()) ++d;
    return d;
}

} // namespace

namespace {
// DW_PHYSICS_FULL_SYNC=1 takes the shortcut below away: every sync walks every
// collider. A seed played both ways must end the same (tests/scripts/same_seed.sh).
bool shortcutTaken() {
    static const bool taken = [] {
        const char* v = std::getenv("DW_PHYSICS_FULL_SYNC");
        return !(v && *v && std::string_view(v) != "0");
    }();
    return taken;
}
} // namespace

void PhysicsImpl::sync(bool forStep) {
    // Several queries a frame, and the step after them: most find nothing moved since the one before.
    if (shortcutTaken() && Transform::changes() == syncedMoves_ && edits_ == syncedEdits_) return;
    // 1. Where each collider belongs, and whether its shape must be rebuilt.
    for (auto& up : colliders_) {
        ColliderState& cs = *up;
        Collider& c = *cs.collider;
        Rigidbody* owner = findOwner(cs);
        const std::uint64_t moved = movedAt(c.gameObject());
        if (!cs.dirty && owner == cs.attached && moved == cs.seenShape) continue;
        cs.seenShape = moved;
        Vec3 scale = glm::abs(c.transform().lossyScale());
        if (!cs.dirty && owner == cs.attached && scale == cs.scale) {
            if (cs.member && &c.gameObject() != &owner->gameObject()) {
                Mat4 rel = relativeMatrix(c.gameObject(), owner->gameObject());
                if (rel != cs.rel) {
                    cs.rel = rel;
                    owner->state_.ptr->dirty = true;
                }
            }
            continue;
        }
        detach(cs);
        cs.attached = owner;
        cs.scale = scale;
        cs.dirty = false;
        if (wantsMembership(cs)) {
            cs.member = true;
            cs.rel = relativeMatrix(c.gameObject(), owner->gameObject());
            BodyState& bs = *owner->state_.ptr;
            bs.members.push_back(&cs);
            bs.dirty = true;
        } else {
            cs.own = buildSingle(cs);
        }
    }
    ownersDirty_ = false;

    // 2. Bodies whose colliders or settings changed.
    for (auto& bs : bodies_)
        if (bs->dirty) buildBody(*bs);

    // 3. Poses set by code since the last sync.
    for (auto& bs : bodies_) syncBody(*bs, forStep);
    for (auto& cs : colliders_)
        if (cs->own) syncSingle(*cs, forStep);
    syncedMoves_ = Transform::changes();
    syncedEdits_ = edits_;
}

void PhysicsImpl::placed(btCollisionObject& o, bool forStep) {
    // The step's collision pass bounds every awake object itself, from the same pose.
    if (forStep && o.isActive()) return;
    world.updateSingleAabb(&o);
}

void PhysicsImpl::syncBody(BodyState& bs, bool forStep) {
    Proxy* p = bs.proxy.get();
    if (!p) return;
    const std::uint64_t moved = movedAt(bs.rb->gameObject());
    if (moved == bs.seenPose) return;
    bs.seenPose = moved;
    const Transform& t = bs.rb->transform();
    Vec3 pos = t.position();
    Quat rot = t.rotation();
    if (pos == p->pos && rot == p->rot) return;
    p->pos = pos;
    p->rot = rot;
    btRigidBody& o = *p->object;
    btTransform tr = bt(pos, rot);
    o.setWorldTransform(tr);
    // A moving body is teleported; a kinematic one keeps its last pose here so
    // that Bullet reads its velocity from the move.
    if (p->dynamic) o.setInterpolationWorldTransform(tr);
    placed(o, forStep);
}

void PhysicsImpl::syncSingle(ColliderState& cs, bool forStep) {
    Proxy& p = *cs.own;
    const std::uint64_t moved = movedAt(cs.collider->gameObject());
    if (moved == cs.seenPose) return;
    cs.seenPose = moved;
    const Transform& t = cs.collider->transform();
    Vec3 pos = t.position();
    Quat rot = t.rotation();
    if (pos == p.pos && rot == p.rot) return;
    p.pos = pos;
    p.rot = rot;
    btTransform tr = bt(pos + rot * scaledCenter(*cs.collider, cs.scale), rot);
    p.object->setWorldTransform(tr);
    if (!p.body) p.object->setInterpolationWorldTransform(tr);
    placed(*p.object, forStep);
}

void PhysicsImpl::applyForces(float dt) {
    for (auto& bs : bodies_) {
        Rigidbody& rb = *bs->rb;
        Proxy* p = bs->proxy.get();
        if (p && p->dynamic) {
            btRigidBody& o = *p->object;
            if (rb.torqueImpulse_ != Vec3(0.0f)) o.applyTorqueImpulse(bt(rb.torqueImpulse_));
            // Drag as v / (1 + drag * dt) after this step's forces: scaling the
            // velocity and every force of the step by the same factor gives it.
            float k = 1.0f / (1.0f + rb.drag() * dt);
            float ka = 1.0f / (1.0f + rb.angularDrag() * dt);
            o.setLinearVelocity(o.getLinearVelocity() * k);
            o.setAngularVelocity(o.getAngularVelocity() * ka);
            o.setGravity(rb.useGravity() ? bt(gravity * k) : btVector3(0, 0, 0));
            if (rb.force_ != Vec3(0.0f)) o.applyCentralForce(bt(rb.force_ * k));
            if (rb.torque_ != Vec3(0.0f)) o.applyTorque(bt(rb.torque_ * ka));
        }
        rb.force_ = Vec3(0.0f);
        rb.torque_ = Vec3(0.0f);
        rb.torqueImpulse_ = Vec3(0.0f);
    }
}

void PhysicsImpl::writeBack() {
    // Parents first: a child's local pose is worked out from its parent's new pose.
    std::vector<std::pair<int, BodyState*>> moving;
    moving.reserve(bodies_.size());
    bool nested = false;
    for (auto& bs : bodies_) {
        if (!bs->proxy || !bs->proxy->dynamic) continue;
        int d = depthOf(bs->rb->gameObject());
        nested = nested || d > 0;
        moving.emplace_back(d, bs.get());
    }
    if (nested)
        std::stable_sort(moving.begin(), moving.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, bs] : moving) {
        Proxy& p = *bs->proxy;
        const btTransform& tr = p.object->getWorldTransform();
        Transform& t = bs->rb->transform();
        t.setPosition(toVec(tr.getOrigin()));
        t.setRotation(toQuat(tr.getRotation()));
        // Read back what the transform holds, so the next sync sees no change.
        p.pos = t.position();
        p.rot = t.rotation();
        bs->seenPose = movedAt(bs->rb->gameObject());
    }
}

void PhysicsImpl::step(float dt) {
    if (!(dt > 0)) return;
    sync(true);
    applyForces(dt);
    dispatcher.touches.clear();
    world.stepSimulation(dt, 0); // exactly one step of dt
    ++steps;
    writeBack();
    report();
}

void PhysicsImpl::setGravity(const Vec3& g) {
    gravity = g;
    world.setGravity(bt(g));
}

} // namespace dw::detail
