#pragma once
// The fire spots, the crossbow and fishing, one file each, and what they share.
// Only TorchScene.cpp and FishingScene.cpp include this.
#include "game/scenes/GameplayScene.h"
#include "platform/render/ParticleSystem.h"

namespace game {
class LocalizeTorchAndFishing;
}

namespace game::torchfishing {

void buildFireSpots(GameplayScene& scene, LocalizeTorchAndFishing& texts); // TorchScene.cpp
void buildCrossbow(GameplayScene& scene, LocalizeTorchAndFishing& texts);  // TorchScene.cpp
void buildFishing(GameplayScene& scene, LocalizeTorchAndFishing& texts);   // FishingScene.cpp

// A flame: additive sparks rising in a narrow cone, bright at the root and
// going red and clear as they rise, and a flickering light over it.
void addFlame(dw::GameObject& o, float scale, float lightRange, float lightIntensity);

} // namespace game::torchfishing
