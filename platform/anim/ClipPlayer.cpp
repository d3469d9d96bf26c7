#include "platform/anim/ClipPlayer.h"

#include "platform/core/GameObject.h"

#include <cmath>

namespace dw {
namespace {
// A tiny looping clip in a long frame would otherwise fire its events thousands of times.
constexpr int kMaxPassesPerAdvance = 8;
} // namespace

void ClipPlayer::play(AnimationClipPtr clip) {
    clip_ = std::move(clip);
    time_ = 0;
    playing_ = clip_ != nullptr;
    fresh_ = true;
}

void ClipPlayer::advance(GameObject& root, float dt, std::vector<std::string>& due) {
    if (!playing_ || !clip_) return;
    const float len = clip_->duration();
    const auto& events = clip_->events();
    auto collect = [&](float from, float to, bool includeFrom) {
        for (auto& e : events)
            if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) due.push_back(e.operation);
    };

    if (len <= 0) { // a pose, not a motion
        clip_->sample(root, 0);
        collect(0, 0, fresh_);
        fresh_ = false;
        if (!clip_->loop) playing_ = false;
        return;
    }

    float end = time_ + std::max(dt, 0.0f);
    if (!clip_->loop) {
        bool finished = end >= len;
        if (finished) end = len;
        collect(time_, end, fresh_);
        time_ = end;
        clip_->sample(root, time_);
        if (finished) playing_ = false;
    } else {
        float from = time_;
        bool includeFrom = fresh_;
        int passes = 0;
        while (end >= len && passes < kMaxPassesPerAdvance) {
            collect(from, len, includeFrom);
            end -= len;
            from = 0;
            includeFrom = false;
            ++passes;
            // The event at 0 of the next pass is the same moment as the end of this one.
            for (auto& e : events)
                if (e.time == 0 && len > 0) due.push_back(e.operation);
        }
        if (end >= len) end = std::fmod(end, len);
        collect(from, end, includeFrom);
        time_ = end;
        clip_->sample(root, time_);
    }
    fresh_ = false;
}

void fireAnimationEvents(GameObject& target, const std::vector<std::string>& due) {
    for (auto& op : due) {
        if (target.isDestroyed()) return;
        target.sendOperation(op);
    }
}

} // namespace dw
