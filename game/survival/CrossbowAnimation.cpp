#include "game/survival/CrossbowAnimation.h"

#include "game/shared/Flags.h"
#include "game/survival/BiteAttackShark.h"
#include "platform/anim/Animation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Layers.h"

namespace game {

bool CrossbowAnimation::manned() const {
    const dw::GameObject* who = user.get();
    if (!who || !flags::grounded) return false;
    dw::Vec3 apart = who->transform().position() - transform().position();
    apart.y = 0;
    return glm::length(apart) <= kUseDistance;
}

void CrossbowAnimation::update() {
    const bool at = manned();
    dw::setShown(shootbtn, at);
    // The crossbow swings round on its rack to where the player looks.
    if (dw::GameObject* eye = aim.get(); at && eye) {
        const dw::Vec3 target = eye->transform().position() + eye->transform().forward() * kReach;
        if (glm::length(target - transform().position()) > 1e-3f) transform().lookAt(target);
    }
}

void CrossbowAnimation::animtionshoot() {
    // One bolt at a time: the next is in the groove once the reload has played.
    if (isInvoking("animtiongetiem")) return;
    play(shoot);
    invoke("animtiongetiem", kReloadDelay);
    if (manned()) loose();
}

void CrossbowAnimation::animtiongetiem() { play(getitem); }

void CrossbowAnimation::loose() {
    dw::GameObject* eye = aim.get();
    if (!eye) return;
    dw::RaycastHit hit;
    // As the spear's ray: past the raft's zones and the player's own body.
    const int mask = int(~dw::Layers::bit(dw::Layers::IgnoreRaycast));
    if (!dw::Physics::raycast(eye->transform().position(), eye->transform().forward(), kReach, hit,
                              dw::QueryTriggers::Collide, mask))
        return;
    if (dw::Collider* c = hit.collider.get())
        if (auto* shark = c->gameObject().getComponent<BiteAttackShark>()) shark->hit();
}

void CrossbowAnimation::play(const dw::AnimationClipPtr& clip) {
    dw::Animation* a = anim.get();
    if (!a || !clip) return;
    if (!a->getClip(clip->name)) a->addClip(clip);
    a->play(clip->name);
}

} // namespace game
