// One frame of play in the real gameplay scene: every component of the scene,
// the physics, a hook always out and the hand-pickup ray, with 30 to 1000
// floating items kept afloat (and 1000 packed tight), also with the shark
// biting. And an hour of play at each quest index, to show that the sea and
// the frame cost level off.
#include "game/collect/Collideandgetobjectback.h"
#include "game/collect/InstantiateHook.h"
#include "game/presentation/Sounds.h"
#include "game/scenes/Scenes.h"
#include "game/sea/objectspawn.h"
#include "game/survival/BiteAttackShark.h"
#include "game/survival/PlayerHealth.h"
#include "platform/app/AppServices.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>

namespace {

void freshStore(int quest) {
    dw::Log::setEcho(false);
    dw::Prefs::deleteAll();
    for (const char* k : {"health", "hunger", "thirst"}) dw::Prefs::setFloat(k, 1);
    dw::Prefs::setInt("Quests", quest);
    dw::Random::seed(11);
    game::InstantiateHook::Fire = false;
    game::InstantiateHook::findoff = false;
}

int floatingItems(const dw::World& w) {
    int n = 0;
    for (const auto& o : w.objects())
        if (!o->isDestroyed() && o->activeInHierarchy() && o->getComponentByName("collisionobjectignore")) ++n;
    return n;
}

// Copies of the debris kinds, scattered over the sea around the raft: 80 m
// across and 56 m from behind the raft to ahead of it, where the spawner's
// rows (12 to 25 m ahead) drift. `spread` widens both sides by that factor.
void topUp(dw::World& w, int wanted, float spread = 1) {
    static const char* kinds[] = {"crates", "Wood1",  "barrel_1",    "leaves",  "Grass",   "metal piece",
                                  "cloth",  "oilcan", "waterbottle", "foodcan", "medikit", "Rope"};
    dw::GameObject& templates = *w.findIncludingInactive("templates");
    for (int n = floatingItems(w); n < wanted; ++n) {
        dw::Vec3 p(0.0f);
        do {
            p = dw::Vec3(dw::Random::range(-40.0f, 40.0f) * spread, 0.8f, dw::Random::range(-16.0f, 40.0f) * spread);
        } while (std::abs(p.x) < 6 && std::abs(p.z) < 4);
        dw::GameObject& t = *templates.child(kinds[dw::Random::range(0, 12)]);
        w.instantiate(t, p, t.transform().rotation());
    }
}

void keepAHookOut(dw::World& w) {
    if (w.findComponent<game::Collideandgetobjectback>()) return;
    auto* launcher = w.findComponent<game::InstantiateHook>();
    launcher->PressForceApply();
    launcher->ForceBar->fillAmount = 0.5f;
    launcher->UpForceApply();
}

// The game keeps about a hundred items afloat at most (92 to 97 at quest
// index 1, the busiest). Beyond a hundred the items keep the density of the
// hundred over a wider stretch of sea, so the frame shows what each item costs;
// the crowded frame packs them all onto the stretch of the hundred, ten times
// as dense, each item with ten times the neighbours to touch.
void gameplayFrame(benchmark::State& state, bool crowded) {
    const int items = int(state.range(0));
    const float spread = crowded ? 1.0f : std::sqrt(std::max(1.0f, float(items) / 100.0f));
    freshStore(10);
    dw::World world;
    dw::installEngineSystems(world);
    game::Sounds::registerAll();
    game::registerScenes();
    world.loadSceneNow(1);
    world.frame(1.0 / 60);
    world.findComponent<game::objectspawn>()->cancelInvoke(); // the bench keeps the count itself
    if (!world.findComponentByName("PlayerHealth")) game::PlayerHealth::grounded = true;
    topUp(world, items, spread);
    for (int i = 0; i < 120; ++i) world.frame(1.0 / 60); // dropped in and afloat

    long counted = 0, frames = 0;
    for (auto _ : state) {
        world.frame(1.0 / 60);
        state.PauseTiming();
        counted += floatingItems(world);
        ++frames;
        keepAHookOut(world);
        topUp(world, items, spread);
        state.ResumeTiming();
    }
    state.counters["items"] = double(counted) / double(frames);
}
void BM_GameplayFrame(benchmark::State& state) { gameplayFrame(state, false); }
void BM_GameplayFrameCrowded(benchmark::State& state) { gameplayFrame(state, true); }
BENCHMARK(BM_GameplayFrame)->Arg(30)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameplayFrameCrowded)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frame at the later raft with the shark at work: swimming in, biting
// (each physics step of a bite drains the bar and books its own swim-away, so
// up to 500 of them wait at once), swimming off and back; 100 items afloat.
// The shark is sent again as soon as it is back on its loop, and the bar is
// kept full so the run never fails. The second argument 0 keeps the shark on
// its loop, for the difference.
void BM_GameplayFrameWithShark(benchmark::State& state) {
    const int items = int(state.range(0));
    const bool attacking = state.range(1) != 0;
    freshStore(1);
    for (const char* k : {"Start", "HealthLevel", "Tgameplay", "speart", "RaftT"}) dw::Prefs::setInt(k, 1);
    dw::World world;
    dw::installEngineSystems(world);
    game::Sounds::registerAll();
    game::registerScenes();
    world.loadSceneNow(1);
    world.frame(1.0 / 60);
    world.findComponent<game::objectspawn>()->cancelInvoke();
    auto& shark = *world.findComponent<game::BiteAttackShark>();
    auto& health = *world.findIncludingInactive("healthSlider")->getComponent<dw::Image>();
    topUp(world, items);
    for (int i = 0; i < 120; ++i) world.frame(1.0 / 60);

    long frames = 0, biting = 0;
    for (auto _ : state) {
        world.frame(1.0 / 60);
        state.PauseTiming();
        ++frames;
        if (shark.BloodImage && shark.BloodImage->activeSelf()) ++biting;
        if (attacking && shark.timer < shark.attacktime && !shark.away) shark.attackNow();
        health.fillAmount = 1;
        topUp(world, items);
        state.ResumeTiming();
    }
    state.counters["biting"] = double(biting) / double(frames);
}
BENCHMARK(BM_GameplayFrameWithShark)->Args({100, 0})->Args({100, 1})->Unit(benchmark::kMicrosecond);

// An hour of play in frames of 1/20 s (the physics still steps at 0.02 s),
// the spawner on its own schedule. Reports the floating items at the end of
// the first and of the last ten minutes, and the mean frame cost over each.
void BM_HourOfPlay(benchmark::State& state) {
    const int quest = int(state.range(0));
    for (auto _ : state) {
        freshStore(quest);
        dw::World world;
        dw::installEngineSystems(world);
        game::Sounds::registerAll();
        game::registerScenes();
        world.loadSceneNow(1);
        if (!world.findComponentByName("PlayerHealth")) game::PlayerHealth::grounded = true;
        // The vitals would fail the run after a quarter of an hour and stop the
        // clock; held at 0.4 instead, which keeps the food and water spawners
        // going all hour as well.
        for (const auto& o : world.objects())
            if (dw::Component* vitals = o->getComponentByName("PlayerHealth")) vitals->setEnabled(false);
        dw::Prefs::setFloat("hunger", 0.4f);
        dw::Prefs::setFloat("thirst", 0.4f);
        auto tenMinutes = [&](double& usPerFrame, int& itemsAtEnd) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < 10 * 60 * 20; ++i) world.frame(1.0 / 20);
            const auto t1 = std::chrono::steady_clock::now();
            usPerFrame = std::chrono::duration<double, std::micro>(t1 - t0).count() / (10 * 60 * 20);
            itemsAtEnd = floatingItems(world);
        };
        double firstCost = 0, lastCost = 0, cost = 0;
        int firstItems = 0, lastItems = 0, n = 0;
        tenMinutes(firstCost, firstItems);
        for (int block = 1; block < 5; ++block) tenMinutes(cost, n);
        tenMinutes(lastCost, lastItems);
        state.counters["items_10min"] = firstItems;
        state.counters["items_60min"] = lastItems;
        state.counters["us_frame_first10"] = firstCost;
        state.counters["us_frame_last10"] = lastCost;
    }
}
BENCHMARK(BM_HourOfPlay)->DenseRange(0, 10)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
