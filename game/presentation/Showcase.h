#pragma once
// A small scene of the game's look, shared by the rendering tests, the
// benchmark and look development: the sea, a raft, debris of every kind
// floating in front of the player's eye, the sun, a rope to the hook and a splash.
#include "platform/core/World.h"

#include <vector>

namespace dw {
class Camera;
class Light;
class SeaSurface;
class ParticleSystem;
} // namespace dw

namespace game {

struct Showcase {
    dw::Camera* camera = nullptr;
    dw::Light* sun = nullptr;
    dw::SeaSurface* sea = nullptr;
    dw::ParticleSystem* splash = nullptr;
    std::vector<dw::GameObject*> debris;

    // `debrisCount` items, every kind in turn, spread over the water ahead.
    static Showcase build(dw::World& world, int debrisCount = 0);
};

} // namespace game
