// The hit test walks the widgets topmost first and stops at the first that
// takes the touch: it must name the same widget as the last one hit in draw
// order, across canvases, children over parents, later siblings, labels that
// let touches through, groups that do or do not block, hidden and disabled
// widgets, a bare node holding widgets, and a rotated panel.
#include "UIFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UITree.h"

namespace {

using dw::Anchor;
using dw::Vec2;
using uitest::UIFixture;

class HitTestTest : public UIFixture {
protected:
    dw::Graphic* lastInDrawOrder(Vec2 p) {
        dw::Graphic* top = nullptr;
        dw::UITree::visit(ui, [&](const dw::UIVisit& v) {
            if (!v.graphic.raycastTarget || !v.group.blocksRaycasts) return;
            const Vec2 local = Vec2(glm::inverse(v.toCanvas) * glm::vec3(p, 1.0f));
            if (v.rect.contains(local)) top = &v.graphic;
        });
        return top;
    }
};

TEST_F(HitTestTest, NamesTheWidgetDrawnOnTopAsTheDrawOrderDoes) {
    auto& hud = canvas(0, "hud");
    auto& panel = image(hud, "panel", Anchor::TopLeft, {0, 0}, {400, 300});
    image(panel.gameObject(), "child", Anchor::TopLeft, {20, 20}, {100, 100});
    image(hud, "later", Anchor::TopLeft, {80, 80}, {100, 100});
    auto& label = node(hud, "label", Anchor::TopLeft, {0, 0}, {300, 60}).addComponent<dw::Label>();
    label.text = "over the panel, touches go through";
    auto& see = node(hud, "see-through", Anchor::TopLeft, {200, 0}, {200, 200});
    see.addComponent<dw::CanvasGroup>().blocksRaycasts = false;
    image(see, "under-a-group", Anchor::TopLeft, {0, 0}, {200, 200});
    auto& hidden = image(hud, "hidden", Anchor::TopLeft, {0, 150}, {100, 100});
    hidden.gameObject().setActive(false);
    image(hud, "disabled", Anchor::TopLeft, {100, 150}, {100, 100}).setEnabled(false);
    auto& bare = world.createObject("bare", &hud); // no rect of its own: lays out as its parent
    image(bare, "in-bare", Anchor::TopLeft, {300, 200}, {80, 80});
    auto& tilted = image(hud, "tilted", Anchor::TopLeft, {500, 100}, {200, 60});
    tilted.transform().setLocalRotation(glm::angleAxis(glm::radians(30.0f), dw::Vec3(0, 0, 1)));
    image(canvas(3, "popup"), "popup", Anchor::TopLeft, {350, 250}, {100, 100});
    image(canvas(-1, "back"), "back", Anchor::TopLeft, {0, 0}, {1280, 720});

    const struct {
        Vec2 at;
        const char* name;
    } spots[] = {{{50, 50}, "child"},    {{150, 150}, "later"},   {{250, 50}, "panel"}, {{50, 200}, "panel"},
                 {{150, 200}, "panel"},   {{320, 220}, "in-bare"}, {{360, 260}, "popup"}, {{700, 600}, "back"}};
    for (const auto& s : spots) {
        dw::Graphic* g = ui.hitTest(s.at);
        ASSERT_NE(g, nullptr) << s.name;
        EXPECT_EQ(g->gameObject().name(), s.name);
    }

    int hits = 0, named = 0;
    for (float y = 5; y < 400; y += 10)
        for (float x = 5; x < 800; x += 10) {
            const Vec2 p(x, y);
            dw::Graphic* want = lastInDrawOrder(p);
            ASSERT_EQ(ui.hitTest(p), want) << "at " << x << ", " << y;
            if (want && want->gameObject().name() != "back") ++hits;
            if (want) ++named;
        }
    EXPECT_GT(hits, 100); // the widgets were in the way of the points, not only the backdrop
    EXPECT_EQ(named, 40 * 80);
}

} // namespace
