#pragma once
// The pieces of the gameplay scene's first part (the sea, the raft, the
// player, the debris and the HUD), one file each, and the small helpers they
// share. The Sea*.cpp files include this, and the later parts that stand on
// the raft (the fire spots, fishing) for its deck height and helpers.
#include "game/scenes/GameplayScene.h"
#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRect.h"

#include <string>

namespace dw {
class Image;
class Button;
} // namespace dw

namespace game::sea {

// The sea surface is at height 0; the deck of the raft at deckHeight.
inline constexpr float deckHeight = 0.3f;
// How far the sea reaches for the trigger zones (metres from the raft).
inline constexpr float seaExtent = 300;
// Where debris leaves the scene, downstream of the raft (it drifts along -z).
inline constexpr float destroyLineZ = -22;

void buildWorld(GameplayScene& scene);     // light, sea, water and destroy zones
void buildRaft(GameplayScene& scene);      // base raft, ground zone, ten stages
void buildPlayer(GameplayScene& scene);    // player, camera, launcher, markers of the throw
void buildTemplates(GameplayScene& scene); // debris kinds, the random pool, the hook, the splash
void aimMarkers(GameplayScene& scene);     // the item markers face and size by the player's camera
void buildSpawner(GameplayScene& scene);   // spawn point sets, objectspawn, DestroyClones, AvatarSystem
void buildHud(GameplayScene& scene);       // HUD, touch controls, button wiring

// --- small helpers
dw::GameObject& object(const std::string& name, dw::GameObject* parent, const dw::Vec3& localPos = dw::Vec3(0.0f));
void addMesh(dw::GameObject& o, dw::MeshPtr mesh);

} // namespace game::sea
