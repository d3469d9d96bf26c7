/*
 * Computes a light's brightness from the game time alone, and finds the usable lights of the
 * running world. Nothing is cached: both searches scan the world's Light components on each call,
 * so a light that was just disabled is already left out.
 */
#include "platform/render/Light.h"

#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

namespace dw {

float Light::intensityAt(double t) const {
    const float amount = std::clamp(flicker, 0.0f, 1.0f);
    if (type != Type::Point || amount <= 0) return intensity;
    // Three unrelated sines read as a flame's unsteady breath; the phase
    // comes from the object so two fires never beat together.
    const double phase = double(gameObject().id() % 97) * 1.37;
    const double x = t * double(flickerSpeed) + phase;
    // The weights 0.5, 0.3 and 0.2 add up to 1, so wobble stays within -1..1 and flicker only
    // dims: intensity 2 with flicker 0.25 moves between 1.5 and 2.
    const double wobble = 0.5 * std::sin(x) + 0.3 * std::sin(x * 2.31 + 1.7) + 0.2 * std::sin(x * 5.13 + 0.4);
    const float down = float(0.5 + 0.5 * wobble); // 0..1
    return intensity * (1.0f - amount * down);
}

Light* Light::main() {
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    for (Light* l : w->findComponents<Light>())
        if (l->isActiveAndEnabled() && l->type == Type::Directional) return l;
    return nullptr;
}

std::vector<Light*> Light::pointLights(const Vec3& from, int max) {
    std::vector<Light*> out;
    World* w = World::currentOrNull();
    if (!w || max <= 0) return out;
    for (Light* l : w->findComponents<Light>())
        if (l->isActiveAndEnabled() && l->type == Type::Point && l->range > 0) out.push_back(l);
    auto dist = [&](const Light* l) { return glm::distance(l->transform().position(), from); };
    std::sort(out.begin(), out.end(), [&](Light* a, Light* b) { return dist(a) < dist(b); });
    // Cut only after sorting, so the lights dropped are the farthest.
    if (int(out.size()) > max) out.resize(std::size_t(max));
    return out;
}

} // namespace dw
