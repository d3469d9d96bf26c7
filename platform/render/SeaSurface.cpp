#include "platform/render/SeaSurface.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/SeaWaves.h"

#include <algorithm>
#include <cmath>

namespace dw {

namespace {
// Directions spread about a prevailing wind; shorter waves are lower and
// faster, as deep-water waves are (speed grows with the root of the length).
// Heights add up to 1: waveHeight is the highest crest the trains can build.
// A long swell carries most of the height; the two short trains give the
// surface its life. No train is near the length (4 to 10 m) whose period a
// floating item's own bob matches, so items ride the swell instead of rocking
// up on it.
struct Train {
    float dirDeg, lengthScale, heightScale;
};
constexpr Train kTrains[4] = {{20, 1.0f, 0.56f}, {-30, 0.62f, 0.2f}, {65, 0.15f, 0.14f}, {-70, 0.095f, 0.1f}};
// A train calms from this many of its own wavelengths away from the viewer.
constexpr float kFadeWavelengths = 6;
constexpr float kGravity = 9.81f;
} // namespace

WaveSet SeaSurface::waves(double time) const {
    // The trains' directions, wave numbers, speeds, heights and fades follow from
    // the three fields alone: worked out again only when one of them changes, not
    // for every floating thing at every step.
    if (!trains_.valid || trains_.length != waveLength || trains_.height != waveHeight || trains_.speed != waveSpeed) {
        WaveSet& w = trains_.set;
        for (int i = 0; i < 4; ++i) {
            float len = std::max(waveLength * kTrains[i].lengthScale, 0.1f);
            float k = 2 * math::pi / len;
            float omega = std::sqrt(kGravity * k) * waveSpeed;
            float a = glm::radians(kTrains[i].dirDeg);
            w.wave[i] = Vec4(std::cos(a), std::sin(a), k, omega);
            w.amplitude[i] = waveHeight * kTrains[i].heightScale;
            w.fade[i] = len * kFadeWavelengths;
        }
        trains_.length = waveLength;
        trains_.height = waveHeight;
        trains_.speed = waveSpeed;
        trains_.valid = true;
        phaseCount_ = 0;
    }
    WaveSet w = trains_.set;
    for (int n = 0; n < phaseCount_; ++n)
        if (phases_[n].time == time) {
            w.phase = phases_[n].phase;
            return w;
        }
    // The phase is wrapped in double precision: a float clock loses the waves after hours of play.
    for (int i = 0; i < 4; ++i) w.phase[i] = float(std::fmod(time * double(w.wave[i].w), 2.0 * double(math::pi)));
    phases_[phaseNext_] = {time, w.phase};
    phaseNext_ = (phaseNext_ + 1) % kPhaseMemo;
    phaseCount_ = std::min(phaseCount_ + 1, kPhaseMemo);
    return w;
}

float SeaSurface::heightAt(float x, float z, double time) const {
    WaveSet w = waves(time);
    return transform().position().y +
           seawaves::seaWaveHeight(w.wave, w.amplitude, w.phase, w.fade, Vec2(x, z), viewer_);
}

float SeaSurface::heightAt(float x, float z) const { return heightAt(x, z, Time::time()); }

SeaSurface::Heave SeaSurface::heaveAt(float x, float z) const { return swellAt(x, z).heave; }

SeaSurface::Swell SeaSurface::swellAt(float x, float z) const {
    // The heave: differences of the one wave function, a short step either side
    // of now. The three moments share each train's calm and its place along the
    // train, so the sum is seaWaveHeight's term by term (the same floats), with
    // the per-place parts worked out once.
    constexpr double kStep = 0.02; // seconds
    const double t = Time::time();
    const WaveSet w[3] = {waves(t - kStep), waves(t), waves(t + kStep)};
    const Vec2 xz(x, z);
    const float dist = glm::distance(xz, viewer_);
    float h[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        const Vec4& wave = w[1].wave[i];
        const float a = w[1].amplitude[i] * seawaves::seaTrainCalm(w[1].fade[i], dist);
        const float along = glm::dot(Vec2(wave.x, wave.y), xz) * wave.z;
        for (int k = 0; k < 3; ++k) h[k] += a * std::sin(along + w[k].phase[i]);
    }
    const float y = transform().position().y;
    const float before = y + h[0], now = y + h[1], after = y + h[2];
    const float step = float(kStep);
    return {now, {(after - before) / (2 * step), (after - 2 * now + before) / (step * step)}};
}

Vec3 SeaSurface::normalAt(float x, float z, double time) const {
    WaveSet w = waves(time);
    Vec2 s = seawaves::seaWaveSlope(w.wave, w.amplitude, w.phase, w.fade, Vec2(x, z), viewer_);
    return glm::normalize(Vec3(-s.x, 1, -s.y));
}

void SeaSurface::awake() {
    if (gameObject().layer() == Layers::Default) gameObject().setLayer(Layers::Water);
    if (!gameObject().getComponent<MeshRenderer>()) {
        static MeshPtr grid = Meshes::seaGrid(); // one grid serves every sea
        auto& r = gameObject().addComponent<MeshRenderer>(grid, Materials::sea());
        r.castShadows = false;
    }
    if (Camera* cam = Camera::main()) viewer_ = Vec2(cam->transform().position().x, cam->transform().position().z);
}

void SeaSurface::lateUpdate() {
    if (Camera* cam = Camera::main()) viewer_ = Vec2(cam->transform().position().x, cam->transform().position().z);
}

} // namespace dw
