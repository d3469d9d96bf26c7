#pragma once
// Playback of one clip: its clock, its end or its loop, and which events fall
// due. Shared by the Animation and the Animator components.
#include "platform/anim/AnimationClip.h"

#include <string>
#include <vector>

namespace dw {

class ClipPlayer {
public:
    void play(AnimationClipPtr clip); // from the start
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    const AnimationClipPtr& clip() const { return clip_; }
    float time() const { return time_; } // within the clip, 0..duration

    // Moves the clock on by dt, poses `root`, and appends the operations of the
    // events passed on the way (each once per pass of a loop) to `due`.
    void advance(GameObject& root, float dt, std::vector<std::string>& due);

private:
    AnimationClipPtr clip_;
    float time_ = 0;
    bool playing_ = false;
    bool fresh_ = false; // nothing played since play(): events at time 0 are still due
};

// Calls the due operations on the object, as clip events do.
void fireAnimationEvents(GameObject& target, const std::vector<std::string>& due);

} // namespace dw
