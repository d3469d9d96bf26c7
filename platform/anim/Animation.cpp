/*
 * Feeds one ClipPlayer from a list of named clips. The play and stop calls decide what the player
 * runs, and lateUpdate advances it, poses the object and only then fires the events that fell due.
 * An automatic start that finds no clips is remembered in autoPending_ and retried from
 * lateUpdate; a stop or a successful play cancels it.
 */
#include "platform/anim/Animation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace dw {

Animation& Animation::addClip(AnimationClipPtr clip) {
    if (clip) clips.push_back(std::move(clip));
    return *this;
}

AnimationClipPtr Animation::getClip(std::string_view name) const {
    for (auto& c : clips)
        if (c->name == name) return c;
    return nullptr;
}

bool Animation::play() {
    if (!defaultClip.empty()) return play(defaultClip);
    if (clips.empty()) {
        log("the animation on " + gameObject().name() + " has no clip to play");
        return false;
    }
    autoPending_ = false;
    player_.play(clips.front());
    return true;
}

bool Animation::play(std::string_view name) {
    auto c = getClip(name);
    if (!c) {
        log("the animation on " + gameObject().name() + " has no clip \"" + std::string(name) + "\"");
        return false;
    }
    autoPending_ = false;
    player_.play(std::move(c));
    return true;
}

void Animation::stop() {
    autoPending_ = false;
    player_.stop();
}

bool Animation::isPlaying(std::string_view name) const {
    // The player keeps its clip after stopping or finishing, so the name alone would not prove
    // that the clip is running.
    return player_.playing() && player_.clip() && player_.clip()->name == name;
}

std::string Animation::currentClip() const { return player_.clip() ? player_.clip()->name : std::string(); }

void Animation::onEnable() {
    autoPending_ = false;
    if (!playAutomatically) return;
    if (clips.empty())
        autoPending_ = true;
    else
        play();
}

void Animation::lateUpdate() {
    if (autoPending_ && playAutomatically && !clips.empty()) play();
    // advance only appends, so without this the last frame's operations would fire again.
    due_.clear();
    player_.advance(gameObject(), unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(), due_);
    fireAnimationEvents(gameObject(), due_);
}

} // namespace dw
