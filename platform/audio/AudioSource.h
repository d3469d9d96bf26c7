#pragma once
// A sound emitter on an object: one main clip played with play()/stop(), and
// any number of overlapping one-shots. Sound is not positional: every sound is
// heard at its own volume, as in a small scene near the listener.
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <vector>

namespace dw {

class AudioSource : public Component {
    DW_OPERATIONS(AudioSource, DW_OP(play), DW_OP(stop))
public:
    AudioSource() = default;
    // A copy (a template's clone) starts silent: the voices belong to the original.
    AudioSource(const AudioSource& o)
        : Component(o), clip(o.clip), volume(o.volume), loop(o.loop), playOnAwake(o.playOnAwake) {}

    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false; // starts the main clip when the component is enabled

    void play();
    void stop(); // the main clip; one-shots run to their end
    void playOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    bool isPlaying() const; // the main clip or any one-shot

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Audio::Voice main_;
    std::vector<Audio::Voice> oneShots_;
};

} // namespace dw
