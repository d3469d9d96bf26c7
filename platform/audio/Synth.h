#pragma once
// Sounds made in code: noise, filters, oscillators and envelopes, and a
// renderer that turns a voice into a clip. Deterministic (its own noise
// generator), so a game's seeded random draws are left untouched.
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>

namespace dw::Synth {

inline constexpr int sampleRate = 44100;
inline constexpr float twoPi = 6.28318530718f;

// xorshift: white noise from -1 to 1.
struct Noise {
    std::uint32_t s;
    explicit Noise(std::uint32_t seed) : s(seed ? seed : 1) {}
    float next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return float(s) / 2147483648.0f - 1.0f;
    }
};

// One-pole low-pass; the cut-off may change per sample for sweeps.
struct LowPass {
    float y = 0;
    float step(float x, float cutoffHz) {
        float a = 1.0f - std::exp(-twoPi * cutoffHz / sampleRate);
        y += a * (x - y);
        return y;
    }
};

// A sine (or triangle) whose frequency may change per sample without clicks.
struct Oscillator {
    float phase = 0;
    float sine(float hz) {
        phase += twoPi * hz / sampleRate;
        if (phase > twoPi) phase -= twoPi;
        return std::sin(phase);
    }
    float triangle(float hz) {
        sine(hz);
        float p = phase / twoPi;
        return 4.0f * std::abs(p - 0.5f) - 1.0f;
    }
};

// Envelopes and sweeps, by the time `t` in seconds (or `t01`, 0 to 1 over the clip).
float decay(float t, float tau);
float attackDecay(float t, float attack, float tau);
float sweep(float from, float to, float t01);

// A sample at time t (seconds, and 0..1 over the clip).
using Voice = std::function<float(float t, float t01)>;
// Renders `seconds` of `voice`, brought to an even loudness, with short fades
// so that no clip starts or ends with a pop.
AudioClipPtr render(std::string_view name, float seconds, const Voice& voice);

} // namespace dw::Synth
