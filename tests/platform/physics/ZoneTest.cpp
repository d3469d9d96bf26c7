// A zone hears a floating item (a body of one box off its centre) exactly
// while the two boxes overlap, whatever their turn: the overlap test of a
// zone against a box decides by the boxes' faces and edges, and only a gap
// of about a centimetre is left to the general search.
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
                                           ZoneCase{"five_centimetres_off", 1.3f, 0, false},
                                           ZoneCase{"a_corner_reaching_in", 1.30f, 45, true},
                                           ZoneCase{"a_corner_just_short", 1.41f, 45, false},
                                           ZoneCase{"turned_a_little_far_off", 2.0f, 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace phys
