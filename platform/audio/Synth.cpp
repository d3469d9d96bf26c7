#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace dw::Synth {
namespace {

constexpr int kRate = 44100;
constexpr float kTwoPi = 6.28318530718f;

// xorshift: the sounds must not consume the game's seeded draws.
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
        float a = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate);
        y += a * (x - y);
        return y;
    }
};

// A sine whose frequency may change per sample without clicks.
struct Oscillator {
    float phase = 0;
    float sine(float hz) {
        phase += kTwoPi * hz / kRate;
        if (phase > kTwoPi) phase -= kTwoPi;
        return std::sin(phase);
    }
    float triangle(float hz) {
        sine(hz);
        float p = phase / kTwoPi;
        return 4.0f * std::abs(p - 0.5f) - 1.0f;
    }
};

float decay(float t, float tau) { return t < 0 ? 0.0f : std::exp(-t / tau); }
float attackDecay(float t, float attack, float tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return decay(t - attack, tau);
}
float sweep(float from, float to, float t01) { return from * std::pow(to / from, std::clamp(t01, 0.0f, 1.0f)); }

using Voice = std::function<float(float t, float t01)>;

AudioClipPtr render(std::string_view name, float seconds, const Voice& voice) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    clip->sampleRate = kRate;
    const int n = int(seconds * kRate);
    clip->samples.resize(n);
    float peak = 0;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / kRate;
        clip->samples[i] = voice(t, t / seconds);
        peak = std::max(peak, std::abs(clip->samples[i]));
    }
    // Even loudness across clips, and short fades so no clip starts or ends with a pop.
    const float gain = peak > 0 ? 0.8f / peak : 0.0f;
    const int fadeIn = kRate / 1000, fadeOut = kRate / 200;
    for (int i = 0; i < n; ++i) {
        float g = gain;
        if (i < fadeIn) g *= float(i) / fadeIn;
        if (i > n - fadeOut) g *= float(n - i) / fadeOut;
        clip->samples[i] *= g;
    }
    return clip;
}

AudioClipPtr click() {
    Noise noise(11);
    Oscillator osc;
    return render("click", 0.06f, [=](float t, float) mutable {
        return osc.sine(1900) * decay(t, 0.008f) + 0.3f * noise.next() * decay(t, 0.002f);
    });
}

AudioClipPtr splash() {
    Noise noise(23);
    LowPass body, drops;
    Oscillator drip;
    return render("splash", 0.75f, [=](float t, float t01) mutable {
        float wash = body.step(noise.next(), sweep(6000, 700, t01)) * attackDecay(t, 0.008f, 0.18f);
        // A few droplets falling back after the first crash.
        float dripT = std::fmod(t, 0.13f);
        float drop = t > 0.2f ? drip.sine(900 + 600 * std::sin(t * 40)) * decay(dripT, 0.015f) * 0.25f : 0.0f;
        return wash * 1.6f + drops.step(drop, 3000);
    });
}

AudioClipPtr emerge() {
    Noise noise(37);
    LowPass water;
    Oscillator bubble;
    return render("emerge", 0.6f, [=](float t, float t01) mutable {
        float wobble = 1.0f + 0.08f * std::sin(kTwoPi * 18 * t);
        float rise = bubble.sine(sweep(180, 520, t01) * wobble) * std::sin(3.14159f * t01);
        float trickle = water.step(noise.next(), 1800) * decay(t - 0.15f, 0.2f) * (t > 0.15f ? 1.0f : 0.0f);
        return 0.6f * rise + 1.2f * trickle;
    });
}

AudioClipPtr throwing() {
    Noise noise(41);
    LowPass low, lower;
    return render("throw", 0.35f, [=](float, float t01) mutable {
        float x = noise.next();
        float centre = sweep(600, 2400, t01);
        float band = low.step(x, centre * 1.5f) - lower.step(x, centre * 0.5f);
        float s = std::sin(3.14159f * t01);
        return band * s * s;
    });
}

AudioClipPtr reload() {
    Noise noise(53);
    Oscillator pingA, pingB;
    return render("reload", 0.3f, [=](float t, float) mutable {
        float first = noise.next() * decay(t, 0.004f) + pingA.sine(3200) * decay(t, 0.02f);
        float t2 = t - 0.14f;
        float second = t2 < 0 ? 0.0f : noise.next() * decay(t2, 0.005f) + pingB.sine(2300) * decay(t2, 0.03f);
        return 0.8f * first + second;
    });
}

AudioClipPtr hammer() {
    Noise noise(67);
    Oscillator thump, knock;
    return render("hammer", 0.3f, [=](float t, float t01) mutable {
        float body = thump.sine(sweep(160, 90, t01 * 3)) * decay(t, 0.07f);
        float wood = knock.triangle(620) * decay(t, 0.03f) * 0.5f;
        float hit = noise.next() * decay(t, 0.003f) * 0.6f;
        return body + wood + hit;
    });
}

AudioClipPtr reward() {
    static constexpr float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    Oscillator osc[4], over[4];
    return render("reward", 0.85f, [=](float t, float) mutable {
        float s = 0;
        for (int k = 0; k < 4; ++k) {
            float tk = t - 0.1f * k;
            if (tk < 0) continue;
            float env = attackDecay(tk, 0.005f, 0.25f);
            s += (osc[k].sine(notes[k]) + 0.3f * over[k].sine(notes[k] * 2)) * env;
        }
        return s;
    });
}

AudioClipPtr spear() {
    Noise noise(79);
    LowPass low;
    Oscillator whistle;
    return render("spear", 0.3f, [=](float t, float t01) mutable {
        float x = noise.next();
        float swish = (x - low.step(x, 2500)) * attackDecay(t, 0.01f, 0.06f);
        float tone = whistle.sine(sweep(1200, 300, t01)) * attackDecay(t, 0.005f, 0.1f);
        return swish + 0.7f * tone;
    });
}

} // namespace

const std::vector<std::string_view>& clipNames() {
    static const std::vector<std::string_view> names = {"click",  "splash", "emerge", "throw",
                                                        "reload", "hammer", "reward", "spear"};
    return names;
}

AudioClipPtr make(std::string_view name) {
    if (name == "click") return click();
    if (name == "splash") return splash();
    if (name == "emerge") return emerge();
    if (name == "throw") return throwing();
    if (name == "reload") return reload();
    if (name == "hammer") return hammer();
    if (name == "reward") return reward();
    if (name == "spear") return spear();
    return nullptr;
}

} // namespace dw::Synth
