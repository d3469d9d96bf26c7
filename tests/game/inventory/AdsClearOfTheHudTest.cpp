// The banner and the medium rectangle stay on the screen on every phone
// shape, and the banner (up from the menu on and all through play) keeps off
// every button of the menu and every control of the HUD. The medium
// rectangle, which comes only with the pause and quit dialogs, keeps off
// their buttons, and so does the card framing it.
#include "game/presentation/CoveredLook.h"
#include "game/services/HomeScreen.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "tests/game/inventory/InventorySceneFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace inventorytest {
namespace {

class AdsClearOfTheHud : public InventoryScene, public ::testing::WithParamInterface<Shape> {};

bool overlap(const dw::AdNetwork::Box& a, const dw::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A round control: the disc inside its rect.
bool overlapDisc(const dw::AdNetwork::Box& a, const dw::Rect& b) {
    const float r = std::min(b.w, b.h) / 2, cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    const float nx = std::clamp(cx, a.x, a.x + a.w), ny = std::clamp(cy, a.y, a.y + a.h);
    return (nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) < r * r;
}

// Every button shown under `root` that the banner's box reaches.
std::vector<std::string> coveredButtons(dw::World& world, const dw::AdNetwork::Box& banner, const char* root) {
    std::vector<std::string> out;
    dw::GameObject* top = world.findIncludingInactive(root);
    if (!top) return {std::string("no ") + root};
    for (const auto& o : world.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || !o->getComponent<dw::Button>()) continue;
        bool under = false;
        for (const dw::GameObject* up = o.get(); up && !under; up = up->parent()) under = up == top;
        if (under && overlap(banner, o->getComponent<dw::UIRect>()->canvasRect())) out.push_back(o->name());
    }
    return out;
}

TEST_P(AdsClearOfTheHud, TheAdsLeaveEveryControlFreeAndStayOnScreen) {
    const Shape& s = GetParam();
    dw::UISystem& ui = dw::UISystem::of(world);
    ui.setScreenMatch(dw::ScreenMatch::Expand);
    ui.setScreenSize(s.w, s.h);
    dw::Prefs::setInt("init", 1);
    dw::Prefs::setInt("StartGameMain", 1);
    world.loadSceneNow(0); // the ads component comes with the menu and stays
    seconds(5);            // past the loading screen, to the menu's buttons
    const game::HomeScreen* ads = game::HomeScreen::instance();
    ASSERT_NE(ads, nullptr);
    const dw::Vec2 canvas = ui.canvasSize();
    const auto banner = dw::AdNetwork::viewBox(dw::AdNetwork::Format::Banner, ads->bannerPosition, canvas);
    const auto mrec = dw::AdNetwork::viewBox(dw::AdNetwork::Format::MRec, ads->recBannerPosition, canvas);
    for (const auto& box : {banner, mrec}) {
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.w, canvas.x + 0.01f);
        EXPECT_LE(box.y + box.h, canvas.y + 0.01f);
    }
    EXPECT_TRUE(obj("btnClaim").activeInHierarchy());
    EXPECT_EQ(coveredButtons(world, banner, "menuCanvas"), std::vector<std::string>{});
    // The card around the medium rectangle, as the ad component frames it.
    const float rim = game::HomeScreen::kMRecMargin * dw::AdNetwork::devicePoint(canvas);
    const dw::AdNetwork::Box mrecCard{mrec.x - rim, mrec.y - rim, mrec.w + 2 * rim, mrec.h + 2 * rim};
    obj("quitPanel").setActive(true);
    seconds(0.1);
    ASSERT_TRUE(obj("quitPanel/card/yes").activeInHierarchy());
    EXPECT_EQ(coveredButtons(world, mrecCard, "quitPanel"), std::vector<std::string>{});
    EXPECT_FALSE(overlap(mrecCard, obj("quitPanel/card").getComponent<dw::UIRect>()->canvasRect()));
    EXPECT_EQ(coveredButtons(world, banner, "quitPanel"), std::vector<std::string>{});
    obj("quitPanel").setActive(false);

    load(6);
    // The controls of play, as the player meets them at quest 6.
    EXPECT_TRUE(obj("FireButton").activeInHierarchy());
    EXPECT_EQ(coveredButtons(world, banner, "playscreen"), std::vector<std::string>{});
    EXPECT_FALSE(overlapDisc(banner, obj("Joystick").getComponent<dw::UIRect>()->canvasRect()));
    EXPECT_FALSE(overlap(banner, obj("JumpButton").getComponent<dw::UIRect>()->canvasRect()));

    // The pause menu beside its medium rectangle: Resume, Restart and Menu take a finger.
    obj("pausePanel").setActive(true);
    frame();
    ASSERT_TRUE(obj("pauseMenu/resumebtn").activeInHierarchy());
    EXPECT_EQ(coveredButtons(world, mrecCard, "pauseMenu"), std::vector<std::string>{});
    EXPECT_FALSE(overlap(mrecCard, obj("pauseMenu").getComponent<dw::UIRect>()->canvasRect()));
    EXPECT_EQ(coveredButtons(world, banner, "pauseMenu"), std::vector<std::string>{});
    obj("pausePanel").setActive(false);
    dw::Time::setTimeScale(1);
    frame();

    // The counts of what the player holds stay in sight above the banner, and
    // clear of the torch's buttons; the spear, once in hand, brings its thrust
    // button up clear of the jump button, the build button and the banner.
    obj("SpearActiveininventory").setActive(true);
    obj("torchburning").setActive(true);
    seconds(0.1);
    const auto rectOf = [&](const char* path) { return obj(path).getComponent<dw::UIRect>()->canvasRect(); };
    const auto box = [](const dw::Rect& r) { return dw::AdNetwork::Box{r.x, r.y, r.w, r.h}; };
    ASSERT_TRUE(shown("spearattackbtn"));
    const dw::Rect counts = rectOf("heldCounts");
    EXPECT_FALSE(overlap(banner, counts));
    const dw::Rect spear = rectOf("spearattackbtn");
    EXPECT_FALSE(overlap(banner, spear));
    for (const char* other : {"JumpButton", "Hammarbtn", "handBtn", "FireButton", "ForceBarBack", "distanceText"})
        EXPECT_FALSE(overlap(box(spear), rectOf(other))) << "the spear button covers " << other;
    for (const char* other : {"torchactive", "torchoff", "Firebtn", "findSpot", "Joystick", "FireButton"})
        EXPECT_FALSE(overlap(box(counts), rectOf(other))) << "the held counts run under " << other;
    for (const char* torch : {"torchactive", "Firebtn"}) EXPECT_FALSE(overlap(box(rectOf("findSpot")), rectOf(torch)));
}

// A gap of `margin` canvas pixels at least between two rects.
bool apart(const dw::Rect& a, const dw::Rect& b, float margin = 0) {
    return a.x + a.w + margin <= b.x || b.x + b.w + margin <= a.x || a.y + a.h + margin <= b.y ||
           b.y + b.h + margin <= a.y;
}

// What shows together on the play screen lies apart, each readable: the
// tips above the banner, the quest tile off the bars, the first-refill help
// off the take-torch button, the introduction between the bars and the
// banner, the held counts clear of the resting hook, the spear's button away
// from the jump button.
TEST_P(AdsClearOfTheHud, WhatShowsTogetherOnThePlayScreenLiesApart) {
    const Shape& s = GetParam();
    dw::UISystem& ui = dw::UISystem::of(world);
    ui.setScreenMatch(dw::ScreenMatch::Expand);
    ui.setScreenSize(s.w, s.h);
    dw::Display::setSize(s.w, s.h);
    load(6);
    const dw::Vec2 canvas = ui.canvasSize();
    const auto b = dw::AdNetwork::viewBox(dw::AdNetwork::Format::Banner, dw::AdNetwork::BottomCenter, canvas);
    const dw::Rect banner{b.x, b.y, b.w, b.h};
    const auto rectOf = [&](const std::string& path) { return obj(path).getComponent<dw::UIRect>()->canvasRect(); };

    std::vector<std::string> bars;
    for (const char* bar : {"healthSlider", "HungerObject", "ThirstObject"})
        for (const char* part : {"Icon", "Track"}) bars.push_back(std::string(bar) + part);
    struct Apart {
        std::string a;
        std::vector<std::string> b;
        float margin = 0;
    };
    const Apart cases[] = {
        {"tip1", {"heldCounts", "torchactive", "Joystick", "FireButton"}},
        {"QuestBtn1", bars},
        {"QuestBtn2", bars},
        {"QuestBtn1", {"questMapBtn", "InventoryButton", "PauseButton"}},
        {"UseAbblePanel", {"torchactive", "hungermsg", "thirstmsg", "healthSliderTrack"}},
        {"NewTutorial", bars},
        {"NewTutorial", {"questMapBtn", "QuestBtn1"}},
        {"heldCounts", {"torchactive", "Joystick"}},
        {"spearattackbtn", {"JumpButton", "Hammarbtn", "handBtn", "FireButton", "Questtwo"}, 20},
    };
    for (const Apart& c : cases)
        for (const std::string& other : c.b)
            EXPECT_TRUE(apart(rectOf(c.a), rectOf(other), c.margin)) << c.a << " runs into " << other;
    for (const char* wide : {"tip1", "NewTutorial", "heldCounts", "UseAbblePanel"})
        EXPECT_TRUE(apart(rectOf(wide), banner)) << "the banner covers " << wide;

    // The resting hook, as the camera draws it, leaves the metal count in sight.
    dw::GameObject& hook = obj("hooktoshowoff");
    const auto* eye = obj("Player/Camera").getComponent<dw::Camera>();
    float x0 = canvas.x, y0 = canvas.y, x1 = 0, y1 = 0;
    for (const dw::Vec3& p : hook.getComponent<dw::MeshRenderer>()->mesh->positions) {
        const dw::Vec3 v = eye->worldToViewportPoint(hook.transform().transformPoint(p));
        x0 = std::min(x0, v.x * canvas.x), x1 = std::max(x1, v.x * canvas.x);
        y0 = std::min(y0, (1 - v.y) * canvas.y), y1 = std::max(y1, (1 - v.y) * canvas.y);
    }
    const dw::Rect drawn{x0, y0, x1 - x0, y1 - y0};
    for (const char* count : {"Metaltxt", "metalIcon"})
        EXPECT_TRUE(apart(rectOf(count), drawn)) << "the resting hook hides " << count;
    dw::Display::setSize(1280, 720);
}

// The throw and jump buttons go grey while a panel over them keeps the
// finger off, and come back as they were once it goes; a panel elsewhere
// leaves them be.
TEST_F(InventoryScene, ThrowAndJumpLookBlockedUnderAPanel) {
    load(6);
    frame();
    struct Control {
        const char* name;
        dw::Image* face;
        dw::Color normal;
    };
    std::vector<Control> controls;
    for (const char* name : {"FireButton", "JumpButton"}) {
        auto* face = obj(name).getComponent<dw::Image>();
        controls.push_back({name, face, face->color});
    }
    const auto expectLook = [&](bool covered, const char* when) {
        for (const Control& c : controls) {
            EXPECT_EQ(obj(c.name).getComponent<game::CoveredLook>()->covered(), covered) << c.name << " " << when;
            EXPECT_EQ(c.face->color.a < c.normal.a, covered) << c.name << " " << when;
        }
    };
    expectLook(false, "on a clear screen");
    obj("HungerT").setActive(true); // a hint in the middle
    frame();
    expectLook(false, "beside a hint");
    obj("HungerT").setActive(false);
    obj("raftBlock").setActive(true); // the introduction's cover over the whole screen
    frame();
    expectLook(true, "under the cover");
    obj("raftBlock").setActive(false);
    frame();
    expectLook(false, "once it is gone");
    for (const Control& c : controls) EXPECT_EQ(c.face->color, c.normal) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Phones, AdsClearOfTheHud,
                         ::testing::Values(Shape{"4:3", 1024, 768}, Shape{"16:9", 1280, 720},
                                           Shape{"19.5:9", 2340, 1080}, Shape{"21:9", 2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

} // namespace
} // namespace inventorytest
