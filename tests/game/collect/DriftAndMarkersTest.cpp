// What rides on floating items: their drift and its end, the marker on one item
// of each kind, and the hint on items the player still lacks.
#include "game/collect/AvatarSystem.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "tests/game/collect/HookFixture.h"

namespace hooktest {

class Afloat : public Hook {
protected:
    dw::GameObject& drop(const char* templ, dw::Vec3 at, float yaw = 0) {
        dw::GameObject& t = obj(std::string("templates/") + templ);
        return world.instantiate(t, at, dw::math::euler(0, yaw, 0) * t.transform().rotation());
    }
    static bool shown(dw::GameObject& item, int child) { return item.children()[std::size_t(child)]->activeSelf(); }
};

TEST_F(Afloat, AnItemHangsForASecondThenDriftsAlongItsOwnBack) {
    struct Case {
        float yaw;
        dw::Vec3 direction; // its own -z in the world
    };
    const Case cases[] = {{0, {0, 0, -1}}, {90, {-1, 0, 0}}, {180, {0, 0, 1}}};
    for (const Case& c : cases) {
        const dw::Vec3 start(30, 0.8f, 10);
        dw::GameObject& item = drop("crates", start, c.yaw);
        frames(1);
        seconds(0.8);
        const dw::Vec3 p = item.transform().position();
        EXPECT_NEAR(p.y, start.y, 1e-3) << "still hanging at yaw " << c.yaw;
        const dw::Vec3 before = item.transform().position();
        seconds(5);
        const dw::Vec3 moved = item.transform().position() - before;
        const dw::Vec3 flat(moved.x, 0, moved.z);
        EXPECT_NEAR(glm::length(flat), 0.8f * 5, 0.05f) << "yaw " << c.yaw;
        EXPECT_GT(glm::dot(glm::normalize(flat), c.direction), 0.999f) << "yaw " << c.yaw;
        EXPECT_LT(item.transform().position().y, 0.3f) << "dropped into the sea";
        world.destroy(item);
        frames(1);
    }
}

TEST_F(Afloat, AnItemLeavesAtTheDestroyZoneAtOnce) {
    dw::GameObject& item = drop("Wood1", dw::Vec3(30, 0.8f, -19.2f));
    bool gone = false;
    double left = 0;
    for (int i = 0; i < 300 && !gone; ++i) {
        frames(1);
        gone = item.isDestroyed();
        if (!gone) left = item.transform().position().z;
    }
    ASSERT_TRUE(gone);
    EXPECT_GT(left, -20.05) << "gone as it reached the zone, not later";
}

namespace {
// Notes when its object first touches the raft.
class RaftTouch : public dw::Component {
    DW_COMPONENT(RaftTouch)
public:
    double at = -1;
    void onCollisionEnter(const dw::Contact& c) override {
        if (at < 0 && c.gameObject && c.gameObject->compareTag("Raft")) at = dw::Time::time();
    }
};
} // namespace

TEST_F(Afloat, AnItemThatBumpsIntoTheRaftGoesTwoSecondsLater) {
    // Upstream of the deck's front edge (z = 2), drifting towards it.
    dw::GameObject& item = drop("barrel_1", dw::Vec3(1, 0.8f, 4.5f));
    auto& touch = item.addComponent<RaftTouch>();
    dw::Ref<dw::GameObject> ref = &item;
    for (int i = 0; i < 600 && ref; ++i) frames(1);
    ASSERT_FALSE(ref) << "gone";
    ASSERT_GE(touch.at, 0) << "it touched the raft";
    EXPECT_NEAR(world.time(), touch.at + 2, 2.0 / 60);
}

TEST_F(Afloat, TheRaftTakesAnItemEvenOnceItIsHooked) {
    dw::GameObject& item = drop("crates", dw::Vec3(1, 0.8f, 4.5f));
    auto& touch = item.addComponent<RaftTouch>();
    dw::Ref<dw::GameObject> ref = &item;
    while (touch.at < 0 && world.time() < 20) frames(1);
    ASSERT_GE(touch.at, 0);
    const double touched = touch.at;
    // Hooked right after: it hangs from the hook and no longer touches anything.
    throwHook(1);
    frames(1);
    item.setParent(&hook()->gameObject());
    item.getComponent<dw::Collider>()->setTrigger(true);
    while (ref && world.time() < touched + 2.5) frames(1);
    EXPECT_FALSE(ref);
    EXPECT_NEAR(world.time(), touched + 2, 2.0 / 60);
}

TEST_F(Afloat, ItemsPassThroughTheKindsTheyIgnore) {
    dw::GameObject& crate = drop("crates", dw::Vec3(30, 0.8f, 10));
    dw::GameObject& barrel = drop("barrel_1", dw::Vec3(34, 0.8f, 10));
    dw::GameObject& food = drop("foodcan", dw::Vec3(38, 0.8f, 10));
    dw::GameObject& crate2 = drop("crates", dw::Vec3(42, 0.8f, 10));
    frames(2);
    auto* c = crate.getComponent<dw::Collider>();
    EXPECT_TRUE(dw::Physics::isIgnoringCollision(*c, *barrel.getComponent<dw::Collider>()));
    EXPECT_TRUE(dw::Physics::isIgnoringCollision(*c, *food.getComponent<dw::Collider>()));
    EXPECT_FALSE(dw::Physics::isIgnoringCollision(*c, *crate2.getComponent<dw::Collider>()));
    // One made later is ignored from the next frame on.
    dw::GameObject& barrel2 = drop("barrel_1", dw::Vec3(46, 0.8f, 10));
    frames(1);
    EXPECT_TRUE(dw::Physics::isIgnoringCollision(*c, *barrel2.getComponent<dw::Collider>()));
}

TEST_F(Afloat, OneItemOfAKindCarriesTheMarkerAndPassesItOn) {
    dw::GameObject& first = drop("barrel_1", dw::Vec3(20, 0.8f, 10));
    dw::GameObject& second = drop("barrel_1", dw::Vec3(26, 0.8f, 10));
    dw::GameObject& kit = drop("medikit", dw::Vec3(32, 0.8f, 10));
    frames(2);
    EXPECT_NE(shown(first, 0), shown(second, 0)) << "exactly one barrel is marked";
    EXPECT_FALSE(shown(kit, 0)) << "tool kits are never marked";
    dw::GameObject& marked = shown(first, 0) ? first : second;
    dw::GameObject& other = &marked == &first ? second : first;
    // The marker looks at the player.
    dw::GameObject& marker = *marked.children()[0];
    const dw::Vec3 toPlayer = glm::normalize(obj("Player").transform().position() - marker.transform().position());
    EXPECT_GT(glm::dot(marker.transform().forward(), toPlayer), 0.99f);

    world.destroy(marked);
    frames(2);
    EXPECT_TRUE(shown(other, 0));
}

TEST_F(Afloat, AHintLightsOnlyOnAKindThePlayerLackedWhenTheItemWasMade) {
    struct Case {
        const char* templ;
        const char* counter; // nullptr: lights whatever is held
        int held;            // the counter when the item is made
        int quest;
        bool lit;
    };
    const Case cases[] = {
        {"crates", "crates", 0, 10, true},     {"crates", "crates", 2, 10, false},
        {"Wood1", "plank", 0, 10, true},       {"Grass", "bush", 1, 10, false},
        {"metal piece", "metal", 0, 10, true}, {"leaves", nullptr, 5, 10, true},
        {"barrel_1", "barrels", 0, 0, true},   {"barrel_1", "barrels", 1, 0, false},
        {"barrel_1", "barrels", 0, 1, false}, // barrels hint only in the tutorial
        {"oilcan", nullptr, 0, 10, false},    // no hint at all
    };
    for (const Case& c : cases) {
        load(c.quest);
        spawner().cancelInvoke();
        // Out of the tutorial's phases, which would take a held barrel off the sea.
        spawner().partA = spawner().PartB = false;
        if (c.counter)
            dw::Prefs::setInt(c.counter, c.held);
        else
            dw::Prefs::setInt("leaves", c.held);
        dw::GameObject& item = drop(c.templ, dw::Vec3(30, 0.8f, 4)); // outside the hint zone
        dw::Ref<dw::GameObject> alive = &item;
        frames(2);
        // Collecting the kind after the item was made does not put its hint out
        // (from quest 1 to 7 a held kind would leave the sea instead).
        if (c.counter && c.held == 0 && (c.quest == 0 || c.quest > 7)) dw::Prefs::setInt(c.counter, 3);
        item.transform().setPosition(dw::Vec3(6, 0.8f, 4)); // inside it now
        frames(2);
        ASSERT_TRUE(alive) << c.templ << " at quest " << c.quest;
        EXPECT_EQ(shown(item, 1), c.lit) << c.templ << " holding " << c.held << " at quest " << c.quest;
        for (const char* k : {"crates", "plank", "bush", "metal", "leaves", "barrels"}) dw::Prefs::setInt(k, 0);
    }
}

} // namespace hooktest
