#pragma once
// A clip: keyed tweens of local position, rotation (Euler degrees, so a key
// can spin past 180), scale and alpha, for the object itself or a child by
// path ("arm/hand"), plus events that call an operation by name at a time.
// Clips are built in code by the scenes and shared between players.
#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace dw {

class GameObject;

enum class AnimChannel { Position, Rotation, Scale, Alpha };

struct AnimKey {
    float time;
    Vec3 value; // alpha keys use x
};

struct AnimTrack {
    std::string path; // "" for the animated object itself
    AnimChannel channel;
    std::vector<AnimKey> keys; // sorted by time
    Vec3 valueAt(float t) const;
};

struct AnimEvent {
    float time;
    std::string operation;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, bool loop = false) : name(std::move(name)), loop(loop) {}

    std::string name;
    bool loop;
    float length = 0; // 0: the last key's or event's time

    AnimationClip& position(std::vector<AnimKey> keys, std::string path = {});
    AnimationClip& rotation(std::vector<AnimKey> keys, std::string path = {});
    AnimationClip& scale(std::vector<AnimKey> keys, std::string path = {});
    AnimationClip& alpha(const std::vector<std::pair<float, float>>& keys, std::string path = {});
    AnimationClip& event(float time, std::string operation);

    float duration() const;
    const std::vector<AnimTrack>& tracks() const { return tracks_; }
    const std::vector<AnimEvent>& events() const { return events_; }

    // Poses `root` (and the children the tracks name) at clip time t.
    void sample(GameObject& root, float t) const;

private:
    AnimationClip& add(AnimChannel c, std::vector<AnimKey> keys, std::string path);
    std::vector<AnimTrack> tracks_;
    std::vector<AnimEvent> events_; // sorted by time
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace dw
