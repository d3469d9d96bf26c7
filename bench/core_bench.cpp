// The engine core's per-frame costs: ticking many small components, timed
// calls, and finding objects by tag.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"

namespace {

// DW_OPERATIONS lists ping so that the timed calls below can reach it by the name "ping".
class Spinner : public dw::Component {
    DW_OPERATIONS(Spinner, DW_OP(ping))
public:
    // Scaled by the frame's length: at 1/60 s a frame turns it by 30 / 60 = 0.5.
    void update() override { transform().rotate(dw::Vec3(0, 30.0f * dw::Time::deltaTime(), 0)); }
    void ping() { ++pings; }
    int pings = 0;
};

class Idle : public dw::Component {
    DW_COMPONENT(Idle)
};

void FrameOf1000Objects(benchmark::State& state) {
    dw::World world;
    for (int i = 0; i < 1000; ++i) {
        auto& o = world.createObject("item");
        o.addComponent<Spinner>();
        o.addComponent<Idle>(); // does not tick: costs nothing per frame
    }
    // One frame before the timed loop keeps first-frame work out of the figures.
    world.frame(1.0 / 60);
    for (auto _ : state) world.frame(1.0 / 60);
    // An item is one object with both its components, so 1000 a frame, not 2000.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

void ScheduleAndFire1000TimedCalls(benchmark::State& state) {
    dw::World world;
    std::vector<Spinner*> targets;
    for (int i = 0; i < 100; ++i) targets.push_back(&world.createObject("t").addComponent<Spinner>());
    world.frame(1.0 / 60);
    for (auto _ : state) {
        // With 100 targets, i % 100 gives each Spinner ten calls per iteration. The timing covers
        // both booking the calls and firing them.
        for (int i = 0; i < 1000; ++i) targets[i % 100]->invoke("ping", 0.0f);
        world.frame(1.0 / 60); // every call is due this frame
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ScheduleAndFire1000TimedCalls)->Unit(benchmark::kMicrosecond);

void FindByTagAmong1000(benchmark::State& state) {
    dw::World world;
    // Every tenth object is a barrel, so a search returns 100 of the 1000.
    for (int i = 0; i < 1000; ++i) world.createObject("item").setTag(i % 10 == 0 ? "barrel" : "plank");
    for (auto _ : state) {
        auto all = world.findAllWithTag("barrel");
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(FindByTagAmong1000)->Unit(benchmark::kMicrosecond);

} // namespace
