/*
 * Picks a clip from the flags and rules on each update and hands it to the ClipPlayer only when
 * its name differs from the current one, so a rule that stays true does not restart its clip. The
 * player is then advanced, which poses the object, and the due events fire last. Setting a flag
 * merely stores it; the switch waits for the next lateUpdate.
 */
#include "platform/anim/Animator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace dw {

Animator& Animator::addClip(AnimationClipPtr clip) {
    if (clip) clips.push_back(std::move(clip));
    return *this;
}

Animator& Animator::addRule(std::string flag, std::string clip, bool when) {
    rules.push_back({std::move(flag), std::move(clip), when});
    return *this;
}

bool Animator::getBool(const std::string& flag) const {
    auto it = flags_.find(flag);
    // A flag that was never set reads as false, so a rule with when = false matches it from the
    // start.
    return it != flags_.end() && it->second;
}

AnimationClipPtr Animator::findClip(const std::string& name) const {
    for (auto& c : clips)
        if (c->name == name) return c;
    return nullptr;
}

std::string Animator::chooseClip() const {
    for (auto& r : rules)
        if (getBool(r.flag) == r.when) return r.clip;
    return defaultClip;
}

void Animator::lateUpdate() {
    std::string want = chooseClip();
    // The current name outlasts the end of a non-looping clip, so a finished clip holds its last
    // pose until another is chosen.
    if (!want.empty() && want != currentClip()) {
        if (auto c = findClip(want)) {
            player_.play(std::move(c));
        } else if (reportedMissing_ != want) {
            reportedMissing_ = want; // once, not every frame
            log("the animator on " + gameObject().name() + " has no clip \"" + want + "\"");
        }
    }
    due_.clear();
    player_.advance(gameObject(), unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(), due_);
    fireAnimationEvents(gameObject(), due_);
}

} // namespace dw
