/*
 * Plays the shot clip and queues the reload by its operation name; both go through play, which
 * adds a clip the player lacks before starting it.
 */
#include "game/survival/CrossbowAnimation.h"

#include "platform/anim/Animation.h"

namespace game {

void CrossbowAnimation::animtionshoot() {
    play(shoot);
    invoke("animtiongetiem", kReloadDelay);
}

void CrossbowAnimation::animtiongetiem() { play(getitem); }

void CrossbowAnimation::play(const dw::AnimationClipPtr& clip) {
    dw::Animation* a = anim.get();
    if (!a || !clip) return;
    if (!a->getClip(clip->name)) a->addClip(clip);
    a->play(clip->name);
}

} // namespace game
