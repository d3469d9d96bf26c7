/*
 * Throws one body on a pointer press and answers ray-cast requests with a ray fixed once in
 * `start` from the centre of the camera's view, so later camera movement does not turn it.
 */
#include "game/survival/test.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace game {

void test::start() {
    dw::Camera* cam = fpsCam.get();
    if (!cam) return;
    rayOrigin = cam->viewportToWorldPoint(dw::Vec3(0.5f, 0.5f, 0));
    ray = {rayOrigin, cam->transform().forward()};
}

void test::update() {
    if (!dw::Input::pointerHeld() || !thrown) return;
    dw::GameObject* tmpl = throwobj.get();
    dw::GameObject* at = spawnpoint.get();
    if (!tmpl || !at) return;
    dw::GameObject& body = dw::Objects::instantiate(*tmpl, at->transform().position(), tmpl->transform().rotation());
    if (auto* rb = body.getComponent<dw::Rigidbody>())
        rb->addForce(at->transform().forward() * kThrowImpulse, dw::ForceMode::Impulse);
    // Cleared only after the throw, so a press while the template or the spawn point is unset does
    // not use it up.
    thrown = false;
}

void test::RaycastHit() {
    if (!dw::Physics::raycast(ray.origin, ray.direction, kRayLength, hit)) return;
    dw::GameObject* o = hit.gameObject();
    // Only the last box is remembered: meeting A, then B, then A again logs three lines.
    if (!o || !o->compareTag("Box") || o == reported_.get()) return;
    reported_ = o;
    dw::log("The view ray meets the box " + o->name());
}

} // namespace game
