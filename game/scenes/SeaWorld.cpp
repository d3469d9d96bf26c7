// The sea, its zones, the sun and the raft with its ten hidden stages.
#include "game/presentation/ItemMeshes.h"
#include "game/presentation/MirrorReflection.h"
#include "game/presentation/RaftMeshes.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "game/sea/SeaDrag.h"
#include "platform/physics/Physics.h"
#include "platform/render/Layers.h"
#include "platform/render/Light.h"
#include "platform/render/Meshes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SeaSurface.h"

namespace game::sea {

namespace {
dw::GameObject& triggerBox(const std::string& name, const char* tag, dw::GameObject* parent, const dw::Vec3& pos,
                           const dw::Vec3& size) {
    dw::GameObject& o = object(name, parent, pos);
    o.setTag(tag);
    o.setLayer(dw::Layers::IgnoreRaycast);
    auto& box = o.addComponent<dw::BoxCollider>();
    box.setSize(size);
    box.setTrigger(true);
    return o;
}

// A piece of raft whose mesh sits with its bottom at `bottom` (local height).
dw::GameObject& piece(const std::string& name, dw::GameObject* parent, dw::MeshPtr mesh, dw::Vec3 pos,
                      float yawDegrees = 0) {
    const dw::Bounds b = mesh->bounds();
    dw::GameObject& o = object(name, parent, pos - dw::Vec3(0, b.min.y, 0));
    o.transform().setLocalEuler(dw::Vec3(0, yawDegrees, 0));
    addMesh(o, std::move(mesh));
    return o;
}

// Solid floor tiles, tagged "Raft": debris that bumps into them goes.
void floorTiles(dw::GameObject& parent, const std::vector<dw::Vec2>& centres, const std::string& prefix) {
    dw::MeshPtr tile = RaftMeshes::floor();
    const dw::Bounds b = tile->bounds();
    const float thick = b.size().y;
    dw::GameObject& solid = object(prefix + "Floor", &parent);
    solid.setTag("Raft");
    auto& boxes = solid.addComponent<dw::CompoundCollider>();
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const dw::Vec2 c = centres[i];
        piece(prefix + "Tile" + std::to_string(i + 1), &solid, tile, dw::Vec3(c.x, deckHeight - thick, c.y));
        boxes.addBox({dw::Vec3(c.x, deckHeight - thick * 0.5f, c.y), dw::Vec3(b.size().x, thick, b.size().z)});
    }
}
} // namespace

void buildWorld(GameplayScene& scene) {
    dw::RenderSettings::applyLook(dw::Look::Day);
    const dw::LookPreset look = dw::RenderSettings::preset(dw::Look::Day);
    dw::GameObject& sun = object("Sun", nullptr);
    auto& light = sun.addComponent<dw::Light>();
    light.color = look.sunColor;
    light.intensity = look.sunIntensity;
    sun.transform().setEuler(look.sunEuler);

    dw::GameObject& surface = object("Sea", nullptr);
    surface.addComponent<dw::SeaSurface>();
    surface.addComponent<MirrorReflection>();
    scene.sea = &surface;

    // The hook splashes when it reaches this, a little under the surface
    // (floating debris rides with its middle at the surface, above it).
    scene.water =
        &triggerBox("water", "water", nullptr, dw::Vec3(0, -2.2f, 0), dw::Vec3(2 * seaExtent, 4, 2 * seaExtent));
    scene.water->addComponent<SeaDrag>();

    // Debris drifts along -z past the raft and leaves here; anything that sinks
    // leaves through the deep one.
    triggerBox("destroyDownstream", "destroy", nullptr, dw::Vec3(0, 0, destroyLineZ), dw::Vec3(2 * seaExtent, 40, 4));
    triggerBox("destroyDeep", "destroy", nullptr, dw::Vec3(0, -40, 0), dw::Vec3(2 * seaExtent, 4, 2 * seaExtent));
}

void buildRaft(GameplayScene& scene) {
    dw::GameObject& raft = object("Raft", nullptr);
    scene.raft = &raft;

    // The starting raft: four tiles, 4 x 4 m.
    floorTiles(raft, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, "Raft");
    // One zone over the whole deck as it will grow (8 x 4 m with the side
    // floors): the player is on the raft while standing in it, and a single
    // zone has no seams to step across. Off the deck the player drops out of
    // it within half a second.
    scene.ground = &triggerBox("Ground", "Ground", &raft, dw::Vec3(0, deckHeight + 1, 0), dw::Vec3(8, 2, 4));

    // Floating items that come this close light their hint if the player lacks them.
    dw::GameObject& bolter = object("bolter", &raft);
    bolter.setTag("bolter");
    bolter.setLayer(dw::Layers::IgnoreRaycast);
    auto& zone = bolter.addComponent<dw::SphereCollider>();
    zone.setRadius(9);
    zone.setTrigger(true);

    // The ten stages the quests grow, hidden until built.
    dw::GameObject& stages = object("Stages", &raft);
    const float top = deckHeight;
    const char* names[10] = {"floors",     "fences", "storage",  "walls", "rooftops",
                             "rooffences", "mast",   "topwalls", "sail",  "flag"};
    for (int k = 0; k < 10; ++k) {
        dw::GameObject& s = object(names[k], &stages);
        scene.raftStages[std::size_t(k)] = &s;
    }
    auto stage = [&](int k) { return scene.raftStages[std::size_t(k)]; };

    // 0: four more tiles, two on each side: the deck becomes 8 x 4 m.
    floorTiles(*stage(0), {{-3, -1}, {-3, 1}, {3, -1}, {3, 1}}, "Side");
    // 1: a fence round the back and the sides.
    for (int i = 0; i < 4; ++i)
        piece("backFence" + std::to_string(i + 1), stage(1), RaftMeshes::fence(), {-3.0f + 2 * i, top, -2});
    for (float x : {-4.0f, 4.0f})
        for (float z : {-1.0f, 1.0f})
            piece(std::string(x < 0 ? "left" : "right") + "Fence" + (z < 0 ? "1" : "2"), stage(1), RaftMeshes::fence(),
                  {x, top, z}, 90);
    // 2: stores lashed to the front corners.
    piece("storeLeft", stage(2), ItemMeshes::get("crates"), {-3.4f, top, 1.4f});
    piece("storeRight", stage(2), ItemMeshes::get("barrel"), {3.4f, top, 1.4f});
    // 3: three walls across the back.
    for (int i = 0; i < 3; ++i)
        piece("wall" + std::to_string(i + 1), stage(3), RaftMeshes::wall(), {-2.0f + 2 * i, top, -1.8f});
    // 4: a roof over the back half.
    const float roofY = top + RaftMeshes::wall()->bounds().size().y;
    for (int i = 0; i < 3; ++i)
        piece("roof" + std::to_string(i + 1), stage(4), RaftMeshes::roof(), {-2.0f + 2 * i, roofY, -1});
    // 5: fences round the roof.
    const float roofTop = roofY + RaftMeshes::roof()->bounds().size().y;
    for (int i = 0; i < 4; ++i)
        piece("roofFence" + std::to_string(i + 1), stage(5), RaftMeshes::fence(), {-3.0f + 2 * i, roofTop, 0});
    // 6: a mast at the front right.
    dw::GameObject& mast = object("mastPole", stage(6), {3.4f, top + 2.5f, 0});
    addMesh(mast, dw::Meshes::cylinder(0.08f, 5, 8, dw::Color(0.45f, 0.32f, 0.2f)));
    // 7: walls on the upper level.
    for (int i = 0; i < 4; ++i)
        piece("topWall" + std::to_string(i + 1), stage(7), RaftMeshes::wall(), {-3.0f + 2 * i, roofTop, -1.8f});
    // 8: a sail on the mast.
    dw::GameObject& sail = object("sailCloth", stage(8), {3.4f, top + 3.2f, 0.6f});
    addMesh(sail, dw::Meshes::box({0.05f, 2.2f, 1.1f}, dw::Color(0.93f, 0.9f, 0.8f)));
    // 9: a flag at the top.
    dw::GameObject& flag = object("flagCloth", stage(9), {3.4f, top + 4.8f, 0.3f});
    addMesh(flag, dw::Meshes::box({0.03f, 0.35f, 0.55f}, dw::Color(0.85f, 0.2f, 0.15f)));

    for (auto* s : scene.raftStages) s->setActive(false);
}

} // namespace game::sea
