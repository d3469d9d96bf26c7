// The highlight on the floating debris: one item of each kind at a time, and
// the next one takes it over when that one is caught.
#include "game/inventory/ParticleforRequiredItems.h"
#include "platform/app/AppServices.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>

namespace inventorytest {
namespace {

class Highlight : public ::testing::Test {
protected:
    void SetUp() override {
        dw::Prefs::deleteAll();
        dw::installEngineSystems(world);
    }
    // A floating item with its highlight (child 0) and hint effect (child 1), both hidden.
    dw::GameObject& item(const char* tag) {
        dw::GameObject& o = world.createObject(tag);
        o.setTag(tag);
        world.createObject("highlight", &o).setActive(false);
        world.createObject("hint", &o).setActive(false);
        return o;
    }
    bool lit(dw::GameObject& o) { return o.children()[0]->activeSelf(); }
    void frame() { world.frame(1.0 / 60); }

    dw::World world;
};

TEST_F(Highlight, OneItemOfEachKindCarriesItAndTheNextTakesOver) {
    dw::GameObject& templates = world.createObject("templates");
    templates.setActive(false);
    dw::GameObject& tmpl = item("crates");
    tmpl.setParent(&templates, false);
    world.createObject("marker").addComponent<game::ParticleforRequiredItems>();
    frame();
    EXPECT_FALSE(lit(tmpl)); // a template is no floating item

    dw::GameObject& first = item("crates");
    dw::GameObject& second = item("crates");
    dw::GameObject& barrel = item("barrel");
    frame();
    EXPECT_TRUE(lit(first));
    EXPECT_FALSE(lit(second));
    EXPECT_TRUE(lit(barrel));

    world.destroy(first); // caught by the hook
    frame();
    frame();
    EXPECT_TRUE(lit(second));
}

TEST_F(Highlight, LeavesLoseTheirHintDuringTheFirstQuestOnly) {
    for (int quest : {0, 1}) {
        SCOPED_TRACE(quest);
        dw::Prefs::setInt("Quests", quest);
        dw::GameObject& leaf = item("Leaves");
        leaf.children()[1]->setActive(true);
        dw::GameObject& marker = world.createObject("marker");
        marker.addComponent<game::ParticleforRequiredItems>();
        frame();
        EXPECT_FALSE(lit(leaf));
        EXPECT_EQ(leaf.children()[1]->activeSelf(), quest != 0);
        world.destroy(leaf);
        world.destroy(marker);
        frame();
    }
}

} // namespace
} // namespace inventorytest
