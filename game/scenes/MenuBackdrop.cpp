// Behind the menu: the open sea under a day sky, and a small raft riding the
// swell with a barrel and a crate aboard and a little debris drifting by.
#include "game/presentation/ItemMeshes.h"
#include "game/presentation/MirrorReflection.h"
#include "game/presentation/RaftMeshes.h"
#include "game/scenes/MenuHelpers.h"
#include "game/scenes/MenuScene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SeaSurface.h"

namespace game {

namespace {
dw::GameObject& mesh(dw::World& w, const std::string& name, dw::GameObject& parent, dw::MeshPtr m, dw::Vec3 pos,
                     dw::Vec3 euler = dw::Vec3(0)) {
    auto& o = w.createObject(name, &parent);
    o.addComponent<dw::MeshRenderer>(std::move(m));
    o.transform().setLocalPosition(pos);
    o.transform().setLocalEuler(euler);
    return o;
}
} // namespace

void buildMenuBackdrop(MenuScene& scene) {
    dw::World& w = *scene.world;
    dw::RenderSettings::applyLook(dw::Look::Day);
    dw::LookPreset day = dw::RenderSettings::preset(dw::Look::Day);

    auto& root = w.createObject("backdrop");
    scene.backdrop = &root;

    auto& cam = w.createObject("Main Camera", &root);
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<dw::Camera>();
    camera.fieldOfView = 50;
    cam.transform().setPosition(dw::Vec3(0.3f, 3.4f, -8.0f));
    cam.transform().lookAt(dw::Vec3(0, 0.3f, 0));

    auto& sun = w.createObject("Directional Light", &root);
    auto& light = sun.addComponent<dw::Light>();
    light.color = day.sunColor;
    light.intensity = day.sunIntensity;
    sun.transform().setLocalEuler(day.sunEuler);

    auto& water = w.createObject("water", &root);
    water.setLayer(4);
    auto& sea = water.addComponent<dw::SeaSurface>();
    water.addComponent<MirrorReflection>();
    scene.sea = &sea;
    scene.water64 = &water;
    // The cheap flat water of the smallest phones; the device tuning keeps it hidden.
    auto& flat = w.createObject("water32", &root);
    flat.setLayer(4);
    flat.addComponent<dw::MeshRenderer>(dw::Meshes::plane(400, 400, 1, 1, dw::Color(0.1f, 0.35f, 0.5f)));
    flat.setActive(false);
    scene.water32 = &flat;

    // The raft: four floor tiles, a low fence at the back, a barrel and a crate.
    auto& raft = w.createObject("Raft", &root);
    raft.transform().setLocalPosition(dw::Vec3(0, 0.05f, 0));
    raft.transform().setLocalEuler(dw::Vec3(0, 28, 0));
    raft.addComponent<menu::RideSwell>().sea = &sea;
    for (int i = 0; i < 4; ++i)
        mesh(w, "floor" + std::to_string(i), raft, RaftMeshes::floor(),
             dw::Vec3(i % 2 == 0 ? -1.0f : 1.0f, 0, i < 2 ? -1.0f : 1.0f));
    mesh(w, "fence", raft, RaftMeshes::fence(), dw::Vec3(-1, 0.15f, 2));
    mesh(w, "fence", raft, RaftMeshes::fence(), dw::Vec3(1, 0.15f, 2));
    mesh(w, "barrel", raft, ItemMeshes::get("barrel"), dw::Vec3(-1.1f, 0.2f, 0.9f));
    mesh(w, "crate", raft, ItemMeshes::get("crates"), dw::Vec3(0.9f, 0.2f, 0.6f), dw::Vec3(0, 20, 0));

    // Debris drifting past.
    struct Drift {
        const char* kind;
        dw::Vec3 at;
    };
    const Drift debris[] = {{"plank", {-4.5f, 0, 3}},
                            {"barrel", {5, 0, 6}},
                            {"Leaves", {-2.5f, 0, 7}},
                            {"crates", {6.5f, 0, 12}},
                            {"bottle", {3, 0, 2.5f}}};
    for (const auto& d : debris) {
        auto& item = mesh(w, std::string("drift_") + d.kind, root, ItemMeshes::get(d.kind), d.at, dw::Vec3(0, 40, 0));
        item.addComponent<menu::RideSwell>().sea = &sea;
    }
}

} // namespace game
