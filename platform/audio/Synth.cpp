/*
 * Computes envelope levels and turns a voice function into a clip. render() calls the voice once
 * per sample in time order, so a voice may carry state such as a phase, then scales the whole clip
 * by its peak.
 */
#include "platform/audio/Synth.h"

#include <algorithm>

namespace dw::Synth {

float decay(float t, float tau) { return t < 0 ? 0.0f : std::exp(-t / tau); }

float attackDecay(float t, float attack, float tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return decay(t - attack, tau);
}

// Moves by equal ratios, not equal steps: from 200 to 800, halfway gives 400. Neither end may be
// zero.
float sweep(float from, float to, float t01) { return from * std::pow(to / from, std::clamp(t01, 0.0f, 1.0f)); }

AudioClipPtr render(std::string_view name, float seconds, const Voice& voice) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    clip->sampleRate = sampleRate;
    const int n = int(seconds * sampleRate);
    clip->samples.resize(n);
    float peak = 0;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / sampleRate;
        clip->samples[i] = voice(t, t / seconds);
        peak = std::max(peak, std::abs(clip->samples[i]));
    }
    // A peak of 0.5 gives a gain of 1.6, bringing it to 0.8; an all-silent clip keeps gain 0
    // instead of dividing by zero.
    const float gain = peak > 0 ? 0.8f / peak : 0.0f;
    // At 44100 Hz these are 44 and 220 samples.
    const int fadeIn = sampleRate / 1000, fadeOut = sampleRate / 200;
    for (int i = 0; i < n; ++i) {
        float g = gain;
        if (i < fadeIn) g *= float(i) / fadeIn;
        if (i > n - fadeOut) g *= float(n - i) / fadeOut;
        clip->samples[i] *= g;
    }
    return clip;
}

} // namespace dw::Synth
