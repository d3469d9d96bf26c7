/*
 * Fills a world with one fixed scene and hands back plain pointers to the parts a caller may want
 * to drive. The sea has to be made before the debris, because each item asks it for the water
 * height at its own spot. Placement uses no random numbers: an item's ring, angle and turn all
 * follow from its index. The objects are created through the world, so the returned struct must
 * not be used after they are gone.
 */
#include "game/presentation/Showcase.h"

#include "game/presentation/CreatureMeshes.h"
#include "game/presentation/ItemMeshes.h"
#include "game/presentation/MirrorReflection.h"
#include "game/presentation/RaftMeshes.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SeaSurface.h"

#include <cmath>

namespace game {

using namespace dw;

Showcase Showcase::build(World& world, int debrisCount) {
    Showcase s;
    LookPreset look = RenderSettings::preset(Look::Day);

    auto& sunObj = world.createObject("Sun");
    sunObj.transform().setEuler(look.sunEuler);
    s.sun = &sunObj.addComponent<Light>();
    s.sun->color = look.sunColor;
    s.sun->intensity = look.sunIntensity;

    auto& seaObj = world.createObject("Sea");
    s.sea = &seaObj.addComponent<SeaSurface>();
    seaObj.addComponent<MirrorReflection>();

    auto& raft = world.createObject("Raft");
    raft.setTag("Raft");
    raft.transform().setPosition({0, 0.25f, 0});
    for (int i = 0; i < 4; ++i) {
        auto& floor = world.createObject("Floor" + std::to_string(i + 1), &raft);
        // The remainder picks the column and the quotient the row, so the four floors centre on
        // (-1,-1), (1,-1), (-1,1) and (1,1) around the raft's origin.
        floor.transform().setLocalPosition({float(i % 2) * 2 - 1, 0, float(i / 2) * 2 - 1});
        floor.addComponent<MeshRenderer>(RaftMeshes::floor());
    }
    auto& fence = world.createObject("Fence", &raft);
    fence.transform().setLocalPosition({0, 0.05f, -1.95f});
    fence.addComponent<MeshRenderer>(RaftMeshes::fence());
    auto& wall = world.createObject("Wall", &raft);
    wall.transform().setLocalPosition({-1.95f, 0.05f, 0});
    wall.transform().setLocalEuler({0, 90, 0});
    wall.addComponent<MeshRenderer>(RaftMeshes::wall());

    auto& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0.3f, 1.95f, -0.6f});
    cam.transform().setEuler({14, 0, 0});
    s.camera = &cam.addComponent<Camera>();
    s.camera->fieldOfView = 60;

    const auto& kinds = ItemMeshes::kinds();
    for (int i = 0; i < debrisCount; ++i) {
        // The list of kinds must not be empty once `debrisCount` is above zero, since its size is
        // the divisor here.
        const std::string& kind = kinds[std::size_t(i) % kinds.size()];
        auto& item = world.createObject(kind);
        item.setTag(kind);
        // Rings ahead of the raft, nearer ones first, like the spawner's points.
        int ring = i / 12, slot = i % 12;
        // Twelve items fill a ring before the next one starts: item 13 gets ring 1, slot 1 and a
        // distance of 3.5 + 2.8 = 6.3.
        float dist = 3.5f + 2.8f * float(ring);
        // Slots 0 to 11 of an even ring fan from -50 to 50 degrees. Odd rings shift by half a
        // slot, about 4.5 degrees, so their items don't hide straight behind the ring before.
        float angle = glm::radians(-50.0f + 100.0f * (float(slot) + 0.5f * float(ring % 2)) / 11.0f);
        Vec3 pos(std::sin(angle) * dist, 0, std::cos(angle) * dist + 1.5f);
        // Needs x and z settled first, as the height is sampled at that point.
        pos.y = s.sea->heightAt(pos.x, pos.z, 0) + 0.05f;
        item.transform().setPosition(pos);
        // Varies items by index so that they don't look lined up: item 8 turns 376 % 360 = 16
        // degrees and tilts 2 * 8 = 16.
        item.transform().setEuler({0, float(i * 47 % 360), float(i % 3) * 8.0f});
        item.addComponent<MeshRenderer>(ItemMeshes::get(kind));
        s.debris.push_back(&item);
    }

    auto& hook = world.createObject("Hook");
    hook.transform().setPosition({-1.2f, 0.1f, 5.5f});
    hook.transform().setEuler({25, 0, 15});
    hook.addComponent<MeshRenderer>(CreatureMeshes::hook());
    auto& rope = hook.addComponent<LineRenderer>();
    rope.setPosition(0, {0.4f, 1.3f, 0.4f});
    // Repeats the hook's x and z, 0.2 above its origin. The splash repeats them too, so moving the
    // hook means changing all three.
    rope.setPosition(1, {-1.2f, 0.3f, 5.5f});
    rope.setWidth(0.025f);

    auto& splash = world.createObject("Splash");
    splash.transform().setPosition({-1.2f, 0.05f, 5.5f});
    s.splash = &splash.addComponent<ParticleSystem>();
    s.splash->emissionRate = 30;
    s.splash->speedMin = 1.5f;
    s.splash->speedMax = 2.5f;
    s.splash->gravity = 0.6f;
    s.splash->sizeMin = 0.06f;
    s.splash->sizeMax = 0.12f;
    s.splash->startColor = {0.9f, 0.96f, 1.0f, 0.9f};
    // Same colour as the start with alpha 0, so drops fade without changing hue.
    s.splash->endColor = {0.9f, 0.96f, 1.0f, 0.0f};
    s.splash->lifetimeMin = 0.5f;
    s.splash->lifetimeMax = 0.8f;
    return s;
}

} // namespace game
