// The first part of the gameplay scene: the sea, the raft, the player, the
// debris and what catches it, and the HUD that goes with them.
#include "game/scenes/GameplayScene.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace game {

void buildSeaAndCollecting(GameplayScene& scene) {
    sea::buildWorld(scene);
    sea::buildRaft(scene);
    sea::buildTemplates(scene);
    sea::buildPlayer(scene);
    sea::aimMarkers(scene);
    sea::buildHud(scene);
    sea::buildSpawner(scene);
}

namespace sea {

dw::GameObject& object(const std::string& name, dw::GameObject* parent, const dw::Vec3& localPos) {
    dw::GameObject& o = dw::Objects::create(name, parent);
    o.transform().setLocalPosition(localPos);
    return o;
}

void addMesh(dw::GameObject& o, dw::MeshPtr mesh) { o.addComponent<dw::MeshRenderer>(std::move(mesh)); }

} // namespace sea
} // namespace game
