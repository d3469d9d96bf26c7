/*
 * Synthesises short sound effects, each from a function that hands `render` a name, a length and a
 * lambda giving one sample at a time. The lambdas own copies of their noise, oscillators and
 * filters, which carry state from one sample to the next. Fixed noise seeds and fresh generators
 * on every call keep a sound the same whenever it is made. One table pairs names with makers, and
 * both public functions read it, so a new sound needs only a maker and a row.
 */
#include "game/presentation/Sounds.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Synth.h"

#include <cmath>

namespace game::Sounds {
namespace {

using dw::AudioClipPtr;
using namespace dw::Synth;

AudioClipPtr click() {
    Noise noise(11);
    Oscillator osc;
    return render("click", 0.06f, [=](float t, float) mutable {
        // A very short burst of noise gives the tick its edge, while the tone under it rings four
        // times as long.
        return osc.sine(1900) * decay(t, 0.008f) + 0.3f * noise.next() * decay(t, 0.002f);
    });
}

AudioClipPtr splash() {
    Noise noise(23);
    LowPass body, drops;
    Oscillator drip;
    return render("splash", 0.75f, [=](float t, float t01) mutable {
        // The filter's cutoff falls as the clip runs, so the crash grows duller while it fades.
        float wash = body.step(noise.next(), sweep(6000, 700, t01)) * attackDecay(t, 0.008f, 0.18f);
        // A few droplets falling back after the first crash.
        float dripT = std::fmod(t, 0.13f);
        // The remainder restarts the decay every 0.13, which makes separate drops from one
        // oscillator. The gate opens at 0.2, so the first whole drop falls at 0.26.
        float drop = t > 0.2f ? drip.sine(900 + 600 * std::sin(t * 40)) * decay(dripT, 0.015f) * 0.25f : 0.0f;
        return wash * 1.6f + drops.step(drop, 3000);
    });
}

AudioClipPtr emerge() {
    Noise noise(37);
    LowPass water;
    Oscillator bubble;
    return render("emerge", 0.6f, [=](float t, float t01) mutable {
        float wobble = 1.0f + 0.08f * std::sin(twoPi * 18 * t);
        // The half sine is zero at both ends of the clip, so the tone swells and dies without a
        // click.
        float rise = bubble.sine(sweep(180, 520, t01) * wobble) * std::sin(3.14159f * t01);
        // The last factor mutes the trickle up to 0.15, while the time given to `decay` is not yet
        // positive.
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
        // Subtracting the lower low-pass from the higher leaves a band around `centre`: 300 to 900
        // at the start. Both must be fed the same noise sample, hence `x`.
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
        // The second clack starts 0.14 after the first; until then its tone does not run.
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
            // Notes enter 0.1 apart, the last at 0.3, and overlap as they ring. Skipping a note
            // also keeps its oscillators still until it enters.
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
        // Taking the low-passed noise away from the noise itself leaves the high hiss.
        float swish = (x - low.step(x, 2500)) * attackDecay(t, 0.01f, 0.06f);
        float tone = whistle.sine(sweep(1200, 300, t01)) * attackDecay(t, 0.005f, 0.1f);
        return swish + 0.7f * tone;
    });
}

using Maker = AudioClipPtr (*)();
struct Sound {
    std::string_view name;
    Maker make;
};
// Each name repeats the one its maker gives `render`. The maker of "throw" is called `throwing`
// because `throw` is a C++ keyword.
constexpr Sound kSounds[] = {{"click", click},   {"splash", splash}, {"emerge", emerge}, {"throw", throwing},
                             {"reload", reload}, {"hammer", hammer}, {"reward", reward}, {"spear", spear}};

} // namespace

const std::vector<std::string_view>& names() {
    // Built once, on the first call, in table order; the views point at string literals and so
    // stay valid.
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> v;
        for (const Sound& s : kSounds) v.push_back(s.name);
        return v;
    }();
    return all;
}

void registerAll() {
    for (const Sound& s : kSounds) dw::Audio::addClip(std::string(s.name), s.make);
}

} // namespace game::Sounds
