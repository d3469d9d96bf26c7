// The tutorial's instruction cards that come up together lie apart on every
// phone shape, each whole on the screen, and clear of the guidance panel at
// the right and of the bars: none hides another's words or button.
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "tests/game/inventory/InventorySceneFixture.h"

#include <string>
#include <vector>

namespace inventorytest {
namespace {

struct Together {
    const char* what;
    int quest;
    std::vector<const char*> cards; // in the order they come up
    const char* side = nullptr;     // a guidance panel up at the same time
};

bool overlap(const dw::Rect& a, const dw::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class StepCardsApart : public InventoryScene, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StepCardsApart, CardsUpTogetherDoNotOverlap) {
    const auto [w, h] = GetParam();
    dw::UISystem& ui = dw::UISystem::of(world);
    ui.setScreenMatch(dw::ScreenMatch::Expand);
    ui.setScreenSize(w, h);
    const Together cases[] = {
        {"the rope's step and the next catch", 0, {"Step3", "Stepcrate4"}},
        {"the wooden plank's step and the next catch", 0, {"Step7", "Stepmetal8"}, "HammerCrafingPanel"},
        {"press build and the floor's panel", 0, {"Step12", "quest1meshpanel"}},
        {"the hammer hint over a step", 0, {"Stepcrate4", "HammarT", "Step3"}, "HammerCrafingPanel"},
        {"a wall's place panel and its guide", 3, {"wallstep14", "wallGuidePanel", "plankcraftquest3"}},
        {"the fence's hint and build", 1, {"plankcraftquest2", "Step15"}, "quest1guidepanel"},
    };
    for (const Together& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.quest, {{"Start", 1}, {"Tgameplay", 1}});
        float top = -1; // where the first card up stands alone
        for (const char* card : c.cards) {
            obj(card).setActive(true);
            frame();
            if (top < 0) top = obj(card).getComponent<dw::UIRect>()->canvasRect().y;
        }
        if (c.side) obj(c.side).setActive(true);
        frame();
        const dw::Vec2 canvas = ui.canvasSize();
        std::vector<dw::Rect> rects;
        for (const char* card : c.cards) {
            const dw::Rect r = obj(card).getComponent<dw::UIRect>()->canvasRect();
            EXPECT_GE(r.x, 0) << card;
            EXPECT_GE(r.y, 0) << card;
            EXPECT_LE(r.x + r.w, canvas.x + 0.01f) << card;
            EXPECT_LE(r.y + r.h, canvas.y + 0.01f) << card;
            for (std::size_t i = 0; i < rects.size(); ++i)
                EXPECT_FALSE(overlap(r, rects[i])) << card << " lies over " << c.cards[i];
            if (c.side) {
                EXPECT_FALSE(overlap(r, obj(c.side).getComponent<dw::UIRect>()->canvasRect()))
                    << card << " lies under " << c.side;
            }
            // Nor over the bars at the top left.
            for (const char* bar : {"healthSliderTrack", "HungerObjectTrack", "ThirstObjectTrack"})
                EXPECT_FALSE(overlap(r, obj(bar).getComponent<dw::UIRect>()->canvasRect())) << card << " hides " << bar;
            rects.push_back(r);
        }
        // Gone again, a card goes back to the top: the next one up is where the first was.
        for (const char* card : c.cards) obj(card).setActive(false);
        if (c.side) obj(c.side).setActive(false);
        frame();
        obj(c.cards.back()).setActive(true);
        frame();
        const dw::Rect again = obj(c.cards.back()).getComponent<dw::UIRect>()->canvasRect();
        if (std::string(c.cards.back()) != "HammarT") {
            EXPECT_NEAR(again.y, top, 0.5f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, StepCardsApart,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2340, 1080}));

} // namespace
} // namespace inventorytest
