// Pickup by hand: the reach of the hand button, the distance label and its
// switch-off, and what a press takes.
#include "game/collect/HandPickDetection.h"
#include "game/shared/ItemKinds.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "tests/game/collect/HookFixture.h"

namespace hooktest {

class HandPick : public Hook {
protected:
    dw::Vec3 eye() { return dw::Camera::main()->transform().position(); }
    float nearClip() { return dw::Camera::main()->nearClip; }
    // A still item straight ahead, its near face `along` the view ray (which
    // starts on the camera's near plane).
    dw::GameObject& itemAhead(float along, const char* tag = "crates", float depth = 0.2f) {
        dw::GameObject& o = world.createObject(std::string("test-") + tag);
        o.setTag(tag);
        o.addComponent<dw::BoxCollider>().setSize(dw::Vec3(0.5f, 0.5f, depth));
        o.transform().setPosition(eye() + dw::Vec3(0, 0, nearClip() + along + depth / 2));
        return o;
    }
    dw::GameObject& itemAtCentreDistance(float metres) {
        dw::GameObject& o = world.createObject("test-crate");
        o.setTag("crates");
        o.addComponent<dw::BoxCollider>().setSize(dw::Vec3(0.4f, 0.4f, 0.02f));
        o.transform().setPosition(eye() + dw::Vec3(0, 0, metres));
        return o;
    }
    bool handShown() { return obj("handBtn").activeSelf(); }
    dw::GameObject& distance() { return obj("distanceTxt"); }
};

TEST_F(HandPick, TheHandReachesFourAndAHalf) {
    struct Case {
        float along;
        bool hand;
        const char* label;
    };
    const Case cases[] = {
        {4.4f, true, "5 m."},
        {4.6f, false, "5 m."}, // out of reach, but still measured
        {1.0f, true, "1 m."},
        {30.0f, false, "30 m."},
    };
    for (const Case& c : cases) {
        dw::GameObject& item = itemAhead(c.along);
        frames(2);
        EXPECT_EQ(handShown(), c.hand) << c.along;
        EXPECT_TRUE(distance().activeSelf()) << c.along;
        EXPECT_EQ(label("distanceTxt").text, c.label) << c.along;
        world.destroy(item);
        frames(1);
    }
}

TEST_F(HandPick, TheDistanceRoundsHalvesToTheEvenMetre) {
    struct Case {
        float metres;
        const char* label;
    };
    const Case cases[] = {{12.5f, "12 m."}, {13.5f, "14 m."}, {12.49f, "12 m."}, {12.51f, "13 m."}, {7.0f, "7 m."}};
    for (const Case& c : cases) {
        dw::GameObject& item = itemAtCentreDistance(c.metres);
        frames(2);
        EXPECT_EQ(label("distanceTxt").text, c.label) << c.metres;
        world.destroy(item);
        frames(1);
    }
    for (const Case& c : cases) EXPECT_EQ(game::distanceLabel(c.metres), c.label) << c.metres;
    EXPECT_EQ(game::distanceLabel(0.5f), "0 m.");
    EXPECT_EQ(game::distanceLabel(49.5f), "50 m.");
}

TEST_F(HandPick, LookingAwayHidesTheHandAtOnceAndTheDistanceAfterAWhile) {
    dw::GameObject& item = itemAhead(3);
    frames(2);
    ASSERT_TRUE(handShown());
    ASSERT_TRUE(distance().activeSelf());

    struct Case {
        const char* what;
        dw::Vec3 eulerOfCamera; // pitch down to the raft, or up at the sky
    };
    const Case cases[] = {{"the raft", dw::Vec3(70, 0, 0)}, {"the sky", dw::Vec3(-60, 0, 0)}};
    for (const Case& c : cases) {
        // Back on the item first.
        quiet("FirstPersonController");
        dw::GameObject& cam = obj("Player/Camera");
        cam.transform().setLocalEuler(dw::Vec3(0));
        frames(2);
        ASSERT_TRUE(handShown()) << c.what;
        cam.transform().setLocalEuler(c.eulerOfCamera);
        frames(1);
        EXPECT_FALSE(handShown()) << c.what;
        seconds(1.1);
        EXPECT_TRUE(distance().activeSelf()) << c.what << ": still showing at 1.1 s";
        seconds(0.2);
        EXPECT_FALSE(distance().activeSelf()) << c.what << ": off after 1.2 s";
    }
    (void)item;
}

TEST_F(HandPick, APressTakesTheItemUnderTheCrosshair) {
    dw::Prefs::setInt("barrels", 2);
    dw::GameObject& barrel = itemAhead(2, "barrel");
    frames(2);
    ASSERT_TRUE(handShown());
    obj("handBtn").getComponent<dw::Button>()->click();
    EXPECT_EQ(dw::Prefs::getInt("barrels"), 3);
    EXPECT_EQ(label("barrelTxt").text, "barrel +1");
    EXPECT_TRUE(obj("barrelTxt").activeSelf());
    EXPECT_TRUE(obj("handanim").activeSelf());
    // A second press before the item is gone counts it again.
    frames(3);
    obj("handBtn").getComponent<dw::Button>()->click();
    EXPECT_EQ(dw::Prefs::getInt("barrels"), 4);
    seconds(0.25);
    EXPECT_TRUE(barrel.isDestroyed());
    EXPECT_EQ(game::Collideandgetobjectback::countbarrel, 0) << "the hook's counts are its own";
    seconds(1);
    EXPECT_FALSE(obj("handanim").activeSelf()) << "the hand goes 1 s after the press";
}

TEST_F(HandPick, EveryKindHasItsCounterAndText) {
    struct Case {
        const char* tag;
        const char* counter;
        const char* text;
    };
    const Case cases[] = {
        {"barrel", "barrels", "barrel +1"}, {"Leaves", "leaves", "Leaves +1"}, {"cloth", "cloth", "cloth +1"},
        {"plank", "plank", "plank +1"},     {"metal", "metal", "metal +1"},    {"Fish", "food", "food +1"},
        {"bottle", "bottle", "bottle +1"},  {"oil", "oil", "oil +1"},          {"medikit", "medic", "medikit +1"},
        {"crates", "crates", "crates +1"},  {"bush", "bush", "bush +1"},
    };
    for (const Case& c : cases) {
        itemAhead(2, c.tag);
        frames(2);
        ASSERT_TRUE(handShown()) << c.tag;
        world.findComponent<game::HandPickDetection>()->pickbyHand();
        EXPECT_EQ(dw::Prefs::getInt(c.counter), 1) << c.tag;
        EXPECT_EQ(label("barrelTxt").text, c.text) << c.tag;
        seconds(0.3);
    }
    // Not an item: the hand stays hidden, and a press takes nothing.
    dw::GameObject& rope = itemAhead(2, "Rope");
    frames(2);
    EXPECT_FALSE(handShown());
    world.findComponent<game::HandPickDetection>()->pickbyHand();
    seconds(0.3);
    EXPECT_FALSE(rope.isDestroyed());
}

// Looking at nothing with the clock stopped (a help panel, the pause menu)
// leaves one pending hide of the distance label, not one a frame.
TEST_F(HandPick, AStoppedClockDoesNotPileUpHides) {
    quiet("FirstPersonController");
    obj("Player/Camera").transform().setLocalEuler(dw::Vec3(-60, 0, 0));
    frames(2);
    const std::size_t before = world.pendingCallCount();
    world.setTimeScale(0);
    frames(600);
    EXPECT_LE(world.pendingCallCount(), before + 1);
    world.setTimeScale(1);
}

// A kind is one row: added there, the hand sees it, counts it and shows its line.
TEST_F(HandPick, ANewKindNeedsOnlyItsRow) {
    const std::size_t before = game::itemKindRows().size();
    game::addItemKind({.templateName = "driftbox",
                       .tag = "driftbox",
                       .counter = "driftbox",
                       .pickupLine = "driftbox +1",
                       .mesh = "crate"});
    itemAhead(2, "driftbox");
    frames(2);
    EXPECT_TRUE(handShown());
    world.findComponent<game::HandPickDetection>()->pickbyHand();
    EXPECT_EQ(dw::Prefs::getInt("driftbox"), 1);
    EXPECT_EQ(label("barrelTxt").text, "driftbox +1");
    game::itemKindRows().resize(before);
}

} // namespace hooktest
