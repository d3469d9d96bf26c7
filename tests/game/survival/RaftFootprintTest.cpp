// The way round the raft: straight where the water is clear, round the
// corners where the deck is in the way, and straight in and out at a point
// inside the kept-clear margin.
#include "game/survival/RaftFootprint.h"

#include <gtest/gtest.h>

namespace {

// A 4 x 2 m deck round the origin with 1 m of water kept clear: the way
// round runs at |x| = 3.05, |z| = 2.05.
const game::RaftFootprint deck{.centre = {0, 0}, .half = {2, 1}, .margin = 1};

TEST(RaftFootprint, HeadsForTheNextPointOfTheShortestWayRound) {
    struct Case {
        const char* what;
        dw::Vec3 from, to, next;
    };
    const Case cases[] = {
        {"clear water: straight", {-5, 0, 5}, {5, 0, 5}, {5, 0, 5}},
        {"deck in the way: the nearer corner", {0, 0, -6}, {0.5f, 0, 6}, {3.05f, 0, -2.05f}},
        {"at a corner: along the side", {3.05f, 0, -2.05f}, {0.5f, 0, 6}, {3.05f, 0, 2.05f}},
        {"to a point in the margin: the edge in front of it", {6, 0, 6}, {1, 0, 1.5f}, {1, 0, 2.05f}},
        {"at that edge: straight in", {1, 0, 2.05f}, {1, 0, 1.5f}, {1, 0, 1.5f}},
        {"from a point in the margin: straight out first", {1, 0, 1.5f}, {8, 0, -7}, {1, 0, 2.05f}},
        {"along the margin in front of one edge", {1, 0, 1.5f}, {-1, 0, 1.2f}, {-1, 0, 1.2f}},
    };
    for (const Case& c : cases) {
        const dw::Vec3 next = deck.nextWaypoint(c.from, c.to);
        EXPECT_NEAR(next.x, c.next.x, 1e-4f) << c.what;
        EXPECT_NEAR(next.z, c.next.z, 1e-4f) << c.what;
    }
}

TEST(RaftFootprint, WithNoDeckEveryWayIsStraight) {
    const game::RaftFootprint none;
    const dw::Vec3 to{5, 0, 0};
    EXPECT_EQ(none.nextWaypoint({-5, 0, 0}, to), to);
}

} // namespace
