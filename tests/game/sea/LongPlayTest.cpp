// Long play stays bounded: debris leaves downstream (or hits the raft), so
// after the first minute the number of floating items levels off at every
// quest index, and so does the number of objects in the scene.
#include "tests/game/sea/SeaSceneFixture.h"

namespace seatest {

namespace {
int floatingItems(const dw::World& w) {
    int n = 0;
    for (const auto& o : w.objects())
        if (!o->isDestroyed() && o->activeInHierarchy() && o->getComponentByName("collisionobjectignore")) ++n;
    return n;
}
} // namespace

class LongPlay : public SeaScene, public ::testing::WithParamInterface<int> {};

TEST_P(LongPlay, TheSeaLevelsOff) {
    const int quest = GetParam();
    load(quest);
    // A frame of 1/20 s keeps the test short; the physics still steps at 0.02 s.
    auto run = [&](double s) {
        for (int i = 0; i < int(s * 20); ++i) world.frame(1.0 / 20);
    };
    run(65); // every item made in the first few seconds has left by now
    int most = 0, least = 1 << 30;
    std::size_t mostObjects = 0, leastObjects = ~std::size_t(0);
    for (int i = 0; i < 6; ++i) {
        run(10);
        const int n = floatingItems(world);
        most = std::max(most, n);
        least = std::min(least, n);
        mostObjects = std::max(mostObjects, world.objects().size());
        leastObjects = std::min(leastObjects, world.objects().size());
    }
    // An item lives about a minute; the busiest schedule sends under two a
    // second, so well under 150 float at once, and the count only wobbles.
    EXPECT_LT(most, 150) << "quest " << quest;
    EXPECT_LE(most - least, std::max(12, least / 4)) << "quest " << quest;
    EXPECT_LE(mostObjects - leastObjects, std::size_t(std::max(40, int(leastObjects) / 4))) << "quest " << quest;
}

INSTANTIATE_TEST_SUITE_P(EveryQuest, LongPlay, ::testing::Range(0, 11),
                         [](const auto& info) { return "quest" + std::to_string(info.param); });

} // namespace seatest
