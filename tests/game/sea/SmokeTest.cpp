/*
 * Runs quest 2 for a simulated minute and expects floating debris.
 */
#include "tests/game/sea/SeaSceneFixture.h"

namespace seatest {

TEST_F(GameplayScene, RunsAMinute) {
    load(2);
    seconds(60);
    EXPECT_GT(countTag("crates") + countTag("plank") + countTag("Leaves"), 0);
}

} // namespace seatest
