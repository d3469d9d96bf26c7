/*
 * Checks and stores collider settings, and hands changes to the physics through the state pointer.
 * While that pointer is null a setter only stores its value. Enabling adds the collider to its
 * world's physics, disabling removes it. Bad sizes and centers are logged and refused, whereas a
 * compound loses just its bad boxes and a bad mesh is emptied whole.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"

#include <atomic>
#include <cmath>

namespace dw {

namespace {
using math::finite;
// Infinity would pass the comparisons with 0, so finiteness is tested too.
bool positive(const Vec3& v) { return finite(v) && v.x > 0 && v.y > 0 && v.z > 0; }
} // namespace

std::uint64_t detail::nextColliderSerial() {
    static std::atomic<std::uint64_t> next{0};
    // Counts up before returning, so the first serial is 1.
    return ++next;
}

Collider::~Collider() {
    if (auto* cs = state_.ptr) cs->impl->removeCollider(*this);
}

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    reshape();
}

void Collider::setCenter(const Vec3& c) {
    if (!finite(c)) {
        log(gameObject().name() + ": a collider center must be a finite point; it stays where it was");
        return;
    }
    center_ = c;
    reshape();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (isDestroyed()) return nullptr; // heard in an exit: its body may be gone
    // The stored body counts only while the state is not dirty; otherwise the search below starts
    // at the collider's own object and climbs, passing over disabled bodies.
    if (const auto* cs = state_.ptr; cs && !cs->dirty) return cs->attached;
    // Not placed yet, or out of the world: the body it joins when it is in.
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        for (auto* rb : g->getComponents<Rigidbody>())
            if (rb->enabled()) return rb;
    return nullptr;
}

void Collider::onEnable() { PhysicsWorld::of(gameObject().world()).impl().addCollider(*this); }

void Collider::onDisable() {
    if (auto* cs = state_.ptr) cs->impl->removeCollider(*this);
}

void Collider::onDestroy() {
    // Ignored pairs are kept by serial and outlast a disable; they are dropped only here, or they
    // would pile up after their colliders are gone.
    if (auto* pw = gameObject().world().system<PhysicsWorld>()) pw->impl().forgetIgnores(serial());
}

void Collider::setCollisionFilter(std::uint32_t groups, std::uint32_t mask) {
    if (groups == groups_ && mask == mask_) return;
    groups_ = groups;
    mask_ = mask;
    // The shape is unchanged, so only the pairs are looked at again, with no rebuild.
    if (auto* cs = state_.ptr) cs->impl->refilter(*this);
}

void Collider::reshape() {
    if (auto* cs = state_.ptr) cs->impl->reshape(*this);
}

float Collider::checkedLength(float v, const char* what) const {
    if (std::isfinite(v) && v > 0) return v;
    log(gameObject().name() + ": a collider " + what + " must be above 0, not " + std::to_string(v) +
        "; it stays as it was");
    // No accepted length is negative, so callers can take a result below 0 as a refusal.
    return -1;
}

void BoxCollider::setSize(const Vec3& s) {
    if (!positive(s)) {
        log(gameObject().name() + ": a box collider's size must be above 0 on every axis; it stays as it was");
        return;
    }
    size_ = s;
    reshape();
}

void SphereCollider::setRadius(float r) {
    if (checkedLength(r, "radius") < 0) return;
    radius_ = r;
    reshape();
}

void CapsuleCollider::setRadius(float r) {
    if (checkedLength(r, "radius") < 0) return;
    radius_ = r;
    reshape();
}

void CapsuleCollider::setHeight(float h) {
    if (checkedLength(h, "height") < 0) return;
    height_ = h;
    reshape();
}

void CapsuleCollider::setDirection(Axis a) {
    direction_ = a;
    reshape();
}

void CompoundCollider::setBoxes(std::vector<Box> boxes) {
    std::erase_if(boxes, [this](const Box& b) {
        bool bad = !positive(b.size) || !finite(b.center);
        if (bad)
            log(gameObject().name() + ": a compound collider box needs a size above 0 and a finite center; "
                                      "it is left out");
        return bad;
    });
    boxes_ = std::move(boxes);
    reshape();
}

void CompoundCollider::addBox(const Box& box) {
    // Runs the whole list through setBoxes for the same check, so each call copies it and
    // reshapes; for many boxes, one setBoxes call does this once.
    auto boxes = boxes_;
    boxes.push_back(box);
    setBoxes(std::move(boxes));
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    bool ok = indices.size() % 3 == 0;
    // With 4 vertices the highest good index is 3. An empty mesh passes every check.
    for (auto i : indices) ok = ok && i < vertices.size();
    for (const auto& v : vertices) ok = ok && finite(v);
    if (!ok) {
        // Logged before the clearing, since the message gives the vertex count.
        log(gameObject().name() + ": a mesh collider needs three indices per triangle, each naming one of its " +
            std::to_string(vertices.size()) + " finite vertices; the collider is left empty");
        vertices.clear();
        indices.clear();
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    reshape();
}

void MeshCollider::setConvex(bool on) {
    if (convex_ == on) return;
    convex_ = on;
    reshape();
}

} // namespace dw
