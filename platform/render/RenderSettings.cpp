/*
 * Holds the global look in a single State that the static accessors read and write. It is built on
 * first use from the day preset, and reset() builds it again. The fog density and range setters
 * refuse bad values and keep the old ones, while the other setters store what they are given.
 * applyLook() copies a preset's colours over the state.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Log.h"

#include <cmath>
#include <string>

namespace dw {

namespace {
// The fog defaults are set here; the colours come from makeDefault().
struct State {
    bool fog = true;
    FogMode mode = FogMode::ExponentialSquared;
    Color fogColor;
    float density = 0.002f;
    float start = 0, end = 300;
    Color ambient, skyTop, skyHorizon, skyGround, seaDeep, seaShallow;
};

// Runs while the static in state() is still being initialised, so neither this nor preset() may
// call state().
State makeDefault() {
    State s;
    LookPreset p = RenderSettings::preset(Look::Day);
    s.fogColor = p.fogColor;
    s.ambient = p.ambient;
    s.skyTop = p.skyTop;
    s.skyHorizon = p.skyHorizon;
    s.skyGround = p.skyGround;
    s.seaDeep = p.seaDeep;
    s.seaShallow = p.seaShallow;
    return s;
}

State& state() {
    // A local static is built on the first call, so other static initialisers can use these
    // settings whatever order they run in.
    static State s = makeDefault();
    return s;
}
} // namespace

bool RenderSettings::fog() { return state().fog; }
void RenderSettings::setFog(bool on) { state().fog = on; }
FogMode RenderSettings::fogMode() { return state().mode; }
void RenderSettings::setFogMode(FogMode mode) { state().mode = mode; }
Color RenderSettings::fogColor() { return state().fogColor; }
void RenderSettings::setFogColor(const Color& c) { state().fogColor = c; }
float RenderSettings::fogDensity() { return state().density; }
void RenderSettings::setFogDensity(float density) {
    // The negated comparison also catches NaN, for which every ordering test is false; isfinite()
    // then stops infinity. Zero is accepted.
    if (!(density >= 0) || !std::isfinite(density)) {
        log("fog density " + std::to_string(density) + " is not a density; it stays " +
            std::to_string(state().density));
        return;
    }
    state().density = density;
}
float RenderSettings::fogStart() { return state().start; }
float RenderSettings::fogEnd() { return state().end; }
void RenderSettings::setFogRange(float start, float end) {
    // Written as a negation so that NaN at either end is refused too. Equal ends, such as 50 and
    // 50, are also refused, so the range always has a width above zero.
    if (!(end > start)) {
        log("linear fog must end after it starts; the range stays as it was");
        return;
    }
    state().start = start;
    state().end = end;
}

Color RenderSettings::ambientLight() { return state().ambient; }
void RenderSettings::setAmbientLight(const Color& c) { state().ambient = c; }

Color RenderSettings::skyTop() { return state().skyTop; }
Color RenderSettings::skyHorizon() { return state().skyHorizon; }
Color RenderSettings::skyGround() { return state().skyGround; }
void RenderSettings::setSkyColors(const Color& top, const Color& horizon, const Color& ground) {
    state().skyTop = top;
    state().skyHorizon = horizon;
    state().skyGround = ground;
}

Color RenderSettings::seaDeep() { return state().seaDeep; }
Color RenderSettings::seaShallow() { return state().seaShallow; }
void RenderSettings::setSeaColors(const Color& deep, const Color& shallow) {
    state().seaDeep = deep;
    state().seaShallow = shallow;
}

// Any look other than Dusk gets the day values. The named initialisers must keep the order in
// which LookPreset declares its fields.
LookPreset RenderSettings::preset(Look look) {
    if (look == Look::Dusk)
        return {
            .skyTop = {0.20f, 0.22f, 0.45f},
            .skyHorizon = {0.98f, 0.62f, 0.38f},
            .skyGround = {0.35f, 0.30f, 0.38f},
            .seaDeep = {0.08f, 0.16f, 0.30f},
            .seaShallow = {0.30f, 0.38f, 0.50f},
            .fogColor = {0.80f, 0.55f, 0.45f},
            .ambient = {0.40f, 0.34f, 0.42f},
            .sunColor = {1.0f, 0.70f, 0.45f},
            .sunIntensity = 0.9f,
            .sunEuler = {12, -35, 0},
        };
    // makeDefault() reads these values too, so changing them also changes the starting look and
    // what reset() restores.
    return {
        .skyTop = {0.30f, 0.56f, 0.90f},
        .skyHorizon = {0.80f, 0.90f, 0.97f},
        .skyGround = {0.55f, 0.68f, 0.78f},
        .seaDeep = {0.05f, 0.32f, 0.48f},
        .seaShallow = {0.18f, 0.62f, 0.70f},
        .fogColor = {0.78f, 0.88f, 0.95f},
        .ambient = {0.46f, 0.52f, 0.60f},
        .sunColor = {1.0f, 0.96f, 0.88f},
        .sunIntensity = 1.0f,
        .sunEuler = {50, -30, 0},
    };
}

// The fog switch, mode, density and range stay as they were. State has no place for the sun, so a
// caller that wants it must read it from preset(). A colour added to LookPreset and State has to
// be copied both here and in makeDefault().
void RenderSettings::applyLook(Look look) {
    LookPreset p = preset(look);
    State& s = state();
    s.skyTop = p.skyTop;
    s.skyHorizon = p.skyHorizon;
    s.skyGround = p.skyGround;
    s.seaDeep = p.seaDeep;
    s.seaShallow = p.seaShallow;
    s.fogColor = p.fogColor;
    s.ambient = p.ambient;
}

// Goes further than applyLook(Look::Day), since it also restores the fog switch, mode, density and
// range.
void RenderSettings::reset() { state() = makeDefault(); }

} // namespace dw
