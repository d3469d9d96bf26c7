// The item marker's size by distance and the look of a button that cannot be
// used, each on a small world of its own.
#include "game/presentation/DisabledLook.h"
#include "game/presentation/MarkerSize.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/game/FreshWorld.h"

#include <gtest/gtest.h>

namespace {

class MarkersAndButtons : public gametest::FreshWorld {};

// A barrel-sized item (largest 0.5 m for the marker), seen from near to far.
TEST_F(MarkersAndButtons, AMarkerKeepsItsScreenSizeButNeverOutgrowsItsItem) {
    struct Case {
        float distance, size;
    } cases[] = {
        {0, 0.12f},  // close by it keeps a readable least size
        {2, 0.12f},  //
        {10, 0.3f},  // further out it grows with the distance: the same size on screen
        {16, 0.48f}, //
        {17, 0.5f},  // and stops at the item's share
        {400, 0.5f}, //
    };
    dw::GameObject& eye = W().createObject("eye");
    dw::GameObject& marker = W().createObject("marker");
    auto& size = marker.addComponent<game::MarkerSize>();
    size.viewer = &eye;
    size.largest = 0.5f;
    marker.transform().setLocalScale(dw::Vec3(1, 1, 3)); // the depth belongs to the pulse
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(size.sizeAt(c.distance), c.size, 1e-4f);
        marker.transform().setPosition(dw::Vec3(0, 0, c.distance));
        W().frame(1.0 / 60);
        const dw::Vec3 s = marker.transform().localScale();
        EXPECT_NEAR(s.x, c.size, 1e-4f);
        EXPECT_NEAR(s.y, c.size, 1e-4f);
        EXPECT_FLOAT_EQ(s.z, 3);
    }
    // An item smaller than the least size: the item's share wins.
    size.largest = 0.05f;
    EXPECT_FLOAT_EQ(size.sizeAt(0), 0.05f);
    EXPECT_FLOAT_EQ(size.sizeAt(100), 0.05f);
}

TEST_F(MarkersAndButtons, AButtonsPicturesGreyWhileItCannotBeUsedAndComeBackAfter) {
    dw::GameObject& o = W().createObject("build");
    o.addComponent<dw::Image>();
    auto& button = o.addComponent<dw::Button>();
    dw::GameObject& icon = W().createObject("icon", &o);
    auto& picture = icon.addComponent<dw::Image>();
    picture.color = dw::Color(1, 0.8f, 0.6f, 1);
    auto& look = o.addComponent<game::DisabledLook>();
    look.button = &button;
    look.takeFaces();

    struct Step {
        bool usable;
        dw::Color shown;
    } steps[] = {
        {true, {1, 0.8f, 0.6f, 1}},
        {false, {0.45f, 0.36f, 0.27f, 0.55f}},
        {false, {0.45f, 0.36f, 0.27f, 0.55f}}, // it fades once, not again every frame
        {true, {1, 0.8f, 0.6f, 1}},
    };
    for (const Step& s : steps) {
        button.interactable = s.usable;
        W().frame(1.0 / 60);
        EXPECT_NEAR(picture.color.r, s.shown.r, 1e-4f);
        EXPECT_NEAR(picture.color.g, s.shown.g, 1e-4f);
        EXPECT_NEAR(picture.color.b, s.shown.b, 1e-4f);
        EXPECT_NEAR(picture.color.a, s.shown.a, 1e-4f);
    }
    // The button's own background is its disabled colour's business, not this.
    EXPECT_EQ(o.getComponent<dw::Image>()->color.a, 1);
}

} // namespace
