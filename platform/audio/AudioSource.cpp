/*
 * Starts and stops the voices of one object: a single main voice that play() replaces, and a list
 * of one-shots that may overlap. Volume is read when a sound starts, so later changes do not reach
 * running voices. Disabling or destroying the component ends them all.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace dw {

void AudioSource::play() {
    if (!clip) {
        log("the audio source on " + gameObject().name() + " has no clip to play");
        return;
    }
    Audio::stop(main_);
    main_ = Audio::start(clip, volume, loop);
}

void AudioSource::stop() { Audio::stop(main_); }

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) {
        log("the audio source on " + gameObject().name() + " was asked to play a missing clip");
        return;
    }
    // Finished one-shots are cleared out here, which keeps the list from growing with every play.
    std::erase_if(oneShots_, [](const Audio::Voice& v) { return !Audio::isPlaying(v); });
    auto v = Audio::start(oneShot, volume * volumeScale, false);
    // A one-shot asked for in silence comes back inactive and is not kept.
    if (v.active) oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const {
    return Audio::isPlaying(main_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [](const Audio::Voice& v) { return Audio::isPlaying(v); });
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    Audio::stop(main_);
    for (auto& v : oneShots_) Audio::stop(v);
    oneShots_.clear();
}

void AudioSource::onDestroy() { onDisable(); }

} // namespace dw
