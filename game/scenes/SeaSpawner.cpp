// The debris spawner: its three sets of spawn points upstream of the raft,
// its templates and random pool, the sea-clearing component and the item markers.
#include "game/collect/AvatarSystem.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "game/sea/DestroyClones.h"
#include "game/sea/objectspawn.h"

namespace game::sea {

namespace {
// A row of points across the current, `z` metres upstream, a little above the
// surface (a copy hangs there for a second, then drops in and drifts).
std::vector<dw::Ref<dw::GameObject>> pointRow(const std::string& name, float z, float halfWidth, int n) {
    dw::GameObject& set = object(name, nullptr);
    std::vector<dw::Ref<dw::GameObject>> points;
    for (int i = 0; i < n; ++i) {
        const float x = n == 1 ? 0 : -halfWidth + 2 * halfWidth * float(i) / float(n - 1);
        points.emplace_back(&object("point" + std::to_string(i + 1), &set, dw::Vec3(x, 0.8f, z + (i % 2) * 1.5f)));
    }
    return points;
}
} // namespace

void buildSpawner(GameplayScene& scene) {
    dw::GameObject& t = *scene.templates;
    dw::GameObject& host = object("Spawner", nullptr);

    auto& spawner = host.addComponent<objectspawn>();
    spawner.SpawnLeaf_obj = t.child("leaves");
    spawner.SpawnBushes_obj = t.child("Grass");
    spawner.SpawnCrate_obj = t.child("crates");
    spawner.SpawnWood_obj = t.child("Wood1");
    spawner.SpawnBarrel_obj = t.child("barrel_1");
    spawner.SpawnMetal_obj = t.child("metal piece");
    spawner.SpawnCloth_obj = t.child("cloth");
    spawner.SpawnIcebox_obj = t.child("IceBox");
    spawner.bottlespawn_obj = t.child("waterbottle");
    spawner.hungerspawn_obj = t.child("foodcan");
    for (const char* n : {"oilcan", "medikit", "waterbottle", "foodcan", "cloth", "Rope"})
        spawner.spawnobj.emplace_back(t.child(n));

    spawner.New_spawnpoints = pointRow("New_spawnpoints", 20, 13, 8);
    spawner.Quest1New_spawnpoints = pointRow("Quest1New_spawnpoints", 13, 6, 5);
    spawner.spawnpoints = pointRow("spawnpoints", 24, 15, 6);
    scene.spawner = &spawner;

    auto& cleaner = host.addComponent<DestroyClones>();
    cleaner.leaves = t.child("leaves");
    cleaner.bush = t.child("Grass");
    cleaner.crate = t.child("crates");
    cleaner.wood = t.child("Wood1");
    cleaner.barrel = t.child("barrel_1");
    cleaner.metal = t.child("metal piece");

    object("ItemMarkers", nullptr).addComponent<AvatarSystem>();
}

} // namespace game::sea
