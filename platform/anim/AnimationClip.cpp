/*
 * Builds clips from keyed tracks and timed events, and turns a clip time into a pose. Keys and
 * events are put in time order as they are added, and valueAt relies on that order for its binary
 * search. sample evaluates the tracks at the given time and writes the results to the targets,
 * keeping no playback state, so several players can share a clip. Events are only stored here;
 * whoever runs the clock reads them.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/anim/AlphaHandOff.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace dw {

Vec3 AnimTrack::valueAt(float t) const {
    if (keys.empty()) return Vec3(0);
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The early returns leave t strictly between the first and last key times, so hi is neither
    // the first key nor the end, and hi - 1 is valid. With keys at 0, 1 and 3, t = 2 picks the
    // keys at 1 and 3 and gives f = 0.5.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimKey& k) { return v < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float f = span > 0 ? (t - lo->time) / span : 1.0f;
    return math::lerpUnclamped(lo->value, hi->value, f);
}

AnimationClip& AnimationClip::add(AnimChannel c, std::vector<AnimKey> keys, std::string path) {
    // Stable, so two keys given for the same time keep their order. In mid-track such a pair makes
    // a jump: the value runs up to the first key, then continues from the second.
    std::stable_sort(keys.begin(), keys.end(), [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    tracks_.push_back({std::move(path), c, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::position(std::vector<AnimKey> keys, std::string path) {
    return add(AnimChannel::Position, std::move(keys), std::move(path));
}
AnimationClip& AnimationClip::rotation(std::vector<AnimKey> keys, std::string path) {
    return add(AnimChannel::Rotation, std::move(keys), std::move(path));
}
AnimationClip& AnimationClip::scale(std::vector<AnimKey> keys, std::string path) {
    return add(AnimChannel::Scale, std::move(keys), std::move(path));
}
AnimationClip& AnimationClip::alpha(const std::vector<std::pair<float, float>>& keys, std::string path) {
    std::vector<AnimKey> k;
    for (auto& [t, a] : keys) k.push_back({t, Vec3(a, 0, 0)});
    return add(AnimChannel::Alpha, std::move(k), std::move(path));
}

AnimationClip& AnimationClip::event(float time, std::string operation) {
    AnimEvent e{time, std::move(operation)};
    // Inserting after events of equal time makes simultaneous operations fire in the order they
    // were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float v, const AnimEvent& ev) { return v < ev.time; });
    events_.insert(at, std::move(e));
    return *this;
}

float AnimationClip::duration() const {
    // A set length wins even over later keys: with length 1, an event at 2 is never reached.
    if (length > 0) return length;
    float d = 0;
    for (auto& tr : tracks_)
        if (!tr.keys.empty()) d = std::max(d, tr.keys.back().time);
    for (auto& e : events_) d = std::max(d, e.time);
    return d;
}

void AnimationClip::sample(GameObject& root, float t) const {
    for (auto& tr : tracks_) {
        // A child the clip names but the object lacks is skipped, like a missing bone.
        GameObject* target = tr.path.empty() ? &root : root.findPath(tr.path);
        if (!target) continue;
        Vec3 v = tr.valueAt(t);
        Transform& xf = target->transform();
        switch (tr.channel) {
        case AnimChannel::Position:
            xf.setLocalPosition(v);
            break;
        case AnimChannel::Rotation:
            xf.setLocalEuler(v);
            break;
        case AnimChannel::Scale:
            xf.setLocalScale(v);
            break;
        case AnimChannel::Alpha:
            detail::setAlpha(*target, math::clamp01(v.x));
            break;
        }
    }
}

} // namespace dw
