// A zone hears a floating item (a body of one box off its centre) exactly
// while the two boxes overlap, whatever their turn: the overlap test of a
// zone against a box decides by the boxes' faces and edges, and only a gap
// of about a centimetre (face to face, only a millimetre about touching and
// about leaving) is left to the general search. The same for a round
// zone and a box (by the distance from the centre), either way round.
#include "PhysicsFixture.h"

#include <string>

namespace phys {
namespace {

struct ZoneCase {
    const char* name;
    float x;   // where the item's box centre lies along the zone's +x face (at x = 1)
    float yaw; // the item's turn about y, degrees
    bool heard;
};

class ZoneTest : public PhysicsTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneTest, HearsAnItemWhileTheBoxesOverlap) {
    const ZoneCase& c = GetParam();
    staticBox("zone", Vec3(0), Vec3(2), true);
    auto& item = object("item", Vec3(0));
    body(item).setConstraints(dw::FreezeAll);
    box(item, Vec3(0.5f)).setCenter(Vec3(0.3f, 0, 0)); // a compound of one child
    item.addComponent<Recorder>();
    item.transform().setEuler(Vec3(0, c.yaw, 0));
    item.transform().setPosition(Vec3(c.x, 0, 0) - item.transform().rotation() * Vec3(0.3f, 0, 0));
    step(2);
    EXPECT_EQ(heardBy("zone").empty(), !c.heard) << c.name;
    if (c.heard) {
        EXPECT_EQ(heardBy("zone").front(), "zone: trigger enter item") << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoneTest,
                         ::testing::Values(ZoneCase{"deep_inside", 0.0f, 0, true},
                                           ZoneCase{"across_the_face", 1.1f, 0, true},
                                           ZoneCase{"resting_a_centimetre_in", 1.24f, 0, true},
                                           ZoneCase{"two_centimetres_off", 1.27f, 0, false},
                                           ZoneCase{"five_centimetres_off", 1.3f, 0, false},
                                           ZoneCase{"turned_a_little_two_centimetres_in", 1.263f, 10, true},
                                           ZoneCase{"turned_a_little_three_centimetres_off", 1.313f, 10, false},
                                           ZoneCase{"a_corner_reaching_in", 1.30f, 45, true},
                                           ZoneCase{"a_corner_just_short", 1.41f, 45, false},
                                           ZoneCase{"turned_a_little_far_off", 2.0f, 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RoundCase {
    const char* name;
    bool roundZone; // a round zone (radius 3) and a box item, or a box zone (2 m) and a ball (radius 0.5)
    Vec3 at;        // the item's centre (its near face or corner 0.25 or 0.34 m closer)
    float yaw;
    bool heard;
};

class RoundZoneTest : public PhysicsTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundZoneTest, HearsAnItemWhileItReachesIn) {
    const RoundCase& c = GetParam();
    auto& zone = object("zone", Vec3(0));
    zone.addComponent<Recorder>();
    auto& item = object("item", Vec3(0));
    body(item).setConstraints(dw::FreezeAll);
    item.addComponent<Recorder>();
    if (c.roundZone) {
        sphere(zone, 3).setTrigger(true);
        box(item, Vec3(0.5f)).setCenter(Vec3(0.3f, 0, 0));
    } else {
        box(zone, Vec3(2)).setTrigger(true);
        sphere(item, 0.5f);
    }
    item.transform().setEuler(Vec3(0, c.yaw, 0));
    const Vec3 offset = c.roundZone ? Vec3(0.3f, 0, 0) : Vec3(0);
    item.transform().setPosition(c.at - item.transform().rotation() * offset);
    step(2);
    EXPECT_EQ(heardBy("zone").empty(), !c.heard) << c.name;
    if (c.heard) {
        EXPECT_EQ(heardBy("zone").front(), "zone: trigger enter item") << c.name;
    }
}

// The box's size takes in its margin of 4 cm, which rounds its corners; a
// ball's radius is its margin.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundZoneTest,
    ::testing::Values(RoundCase{"box_deep_inside", true, Vec3(1, 0, 0), 0, true},
                      RoundCase{"box_face_two_centimetres_in", true, Vec3(3.23f, 0, 0), 0, true},
                      RoundCase{"box_face_three_centimetres_off", true, Vec3(3.28f, 0, 0), 0, false},
                      RoundCase{"box_corner_reaching_in", true, Vec3(0, 0, -3.23f), 45, true},
                      RoundCase{"box_corner_short", true, Vec3(0, 0, -3.44f), 45, false},
                      RoundCase{"box_far_off", true, Vec3(5, 1, 5), 30, false},
                      RoundCase{"ball_deep_inside", false, Vec3(0.2f, 0, 0), 0, true},
                      RoundCase{"ball_across_the_face", false, Vec3(1.45f, 0, 0), 0, true},
                      RoundCase{"ball_three_centimetres_off", false, Vec3(1.53f, 0, 0), 0, false},
                      RoundCase{"ball_at_an_edge", false, Vec3(1.3f, 1.3f, 0), 0, true},
                      RoundCase{"ball_short_of_an_edge", false, Vec3(1.4f, 1.4f, 0), 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace phys
