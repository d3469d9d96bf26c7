#include "platform/render/SeaSurface.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Layers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"

#include <cmath>

namespace dw {

WaveSet SeaSurface::waves(double time) const {
    // Directions spread about a prevailing wind; shorter waves are lower and
    // faster, as deep-water waves are (speed grows with the root of the length).
    struct Wave {
        float dirDeg, lengthScale, heightScale;
    };
    static constexpr Wave shape[4] = {{20, 1.0f, 0.5f}, {-35, 0.61f, 0.27f}, {75, 0.37f, 0.15f}, {-80, 0.23f, 0.08f}};
    WaveSet w{};
    for (int i = 0; i < 4; ++i) {
        float len = std::max(waveLength * shape[i].lengthScale, 0.1f);
        float k = 2 * math::pi / len;
        float omega = std::sqrt(9.81f * k) * waveSpeed;
        float a = glm::radians(shape[i].dirDeg);
        w.wave[i] = Vec4(std::cos(a), std::sin(a), k, omega);
        w.amplitude[i] = waveHeight * shape[i].heightScale;
        // The phase is wrapped in double precision: a float clock loses the waves after hours of play.
        w.phase[i] = float(std::fmod(time * double(omega), 2.0 * double(math::pi)));
    }
    return w;
}

float SeaSurface::heightAt(float x, float z, double time) const {
    WaveSet w = waves(time);
    float h = 0;
    for (int i = 0; i < 4; ++i)
        h += w.amplitude[i] * std::sin((w.wave[i].x * x + w.wave[i].y * z) * w.wave[i].z + w.phase[i]);
    return transform().position().y + h;
}

float SeaSurface::heightAt(float x, float z) const { return heightAt(x, z, Time::time()); }

void SeaSurface::awake() {
    if (gameObject().layer() == Layers::Default) gameObject().setLayer(Layers::Water);
    if (!gameObject().getComponent<MeshRenderer>()) {
        static MeshPtr grid = Meshes::seaGrid(); // one grid serves every sea
        auto& r = gameObject().addComponent<MeshRenderer>(grid, Materials::sea());
        r.castShadows = false;
    }
}

} // namespace dw
