// The hook launcher: charging, the throw, the dead button while a hook is out,
// the reload when it is home, and what leaving the raft does.
#include "platform/audio/Audio.h"
#include "tests/game/collect/HookFixture.h"

namespace hooktest {

// The four rows fix the rule from hold time to throw: force grows by 1000 a second and stops at
// 1000, and the label shows a twentieth of it in metres. Six frames at 60 a second are 0.1 s, so
// 100 and "5.0m"; 180 frames would give 3000 but stay at 1000 and "50.0m".
TEST_F(Hook, TheChargeSetsTheForceAndTheLabel) {
    struct Case {
        int holdFrames;
        float force;
        const char* label; // just before the release
    };
    const Case cases[] = {
        {24, 400, "20.0m"},   // 0.4 s
        {60, 1000, "50.0m"},  // a full bar
        {180, 1000, "50.0m"}, // 3 s throws as hard as 1 s
        {6, 100, "5.0m"},
    };
    for (const Case& c : cases) {
        launcher().PressForceApply();
        frames(c.holdFrames);
        EXPECT_TRUE(label("distanceText").gameObject().activeInHierarchy());
        // Read before the release, because the label is hidden again by the next frame.
        EXPECT_EQ(label("distanceText").text, c.label) << c.holdFrames << " frames";
        launcher().UpForceApply();
        ASSERT_NE(hook(), nullptr);
        EXPECT_NEAR(hook()->Forceget, c.force, 0.5) << c.holdFrames << " frames";
        EXPECT_EQ(launcher().ForceBar->fillAmount, 0);
        frames(1);
        EXPECT_FALSE(label("distanceText").gameObject().activeInHierarchy());
        // The button is dead while a hook is out, so the next row can only charge once this one is
        // gone.
        ASSERT_TRUE(untilHookGone());
    }
}

// No frame runs between press and release, so the charge has no time to grow and the throw still
// happens, with force 0.
TEST_F(Hook, AReleaseInThePressFrameThrowsWithNoForce) {
    launcher().PressForceApply();
    launcher().UpForceApply();
    ASSERT_NE(hook(), nullptr);
    EXPECT_EQ(hook()->Forceget, 0);
    frames(20);
    // Only the upward push: it rises above the launcher, barely moving forward.
    const dw::Vec3 p = hook()->transform().position();
    EXPECT_GT(p.y, launcher().transform().position().y + 0.5f);
    EXPECT_NEAR(p.z, launcher().transform().position().z, 0.2f);
}

TEST_F(Hook, WhileAHookIsOutTheButtonIsDead) {
    throwHook(24);
    frames(1);
    EXPECT_TRUE(game::InstantiateHook::Fire);
    EXPECT_FALSE(game::InstantiateHook::findoff);
    EXPECT_FALSE(fireButton().interactable);
    EXPECT_FALSE(fireButton().graphic()->raycastTarget);
    EXPECT_FALSE(obj("hooktoshowoff").activeSelf());

    // Taken before the dead press, so the later check sees only reloads that this press would
    // cause.
    const int reloads = dw::Audio::playedCount("reload");
    launcher().PressForceApply();
    frames(30);
    EXPECT_FALSE(launcher().enter);
    EXPECT_EQ(launcher().ForceBar->fillAmount, 0);
    EXPECT_EQ(dw::Audio::playedCount("reload"), reloads);
    // Letting go after a refused press must not throw either: the hook from the first throw stays
    // the only one.
    launcher().UpForceApply();
    EXPECT_EQ(world.findComponents<game::Collideandgetobjectback>().size(), 1u);
}

TEST_F(Hook, HomeAgainTheLauncherReloadsOnce) {
    throwHook(24);
    EXPECT_EQ(dw::Audio::playedCount("throw"), 1);
    const int reloads = dw::Audio::playedCount("reload");
    ASSERT_TRUE(untilHookGone());
    frames(3);
    EXPECT_EQ(dw::Audio::playedCount("reload"), reloads + 1);
    EXPECT_TRUE(obj("hooktoshowoff").activeSelf());
    EXPECT_FALSE(game::InstantiateHook::Fire);
    EXPECT_TRUE(game::InstantiateHook::findoff);
    EXPECT_TRUE(fireButton().interactable);
    EXPECT_TRUE(fireButton().graphic()->raycastTarget);
    // One more second of frames shows that the reload sounds once per return and not again while
    // the launcher stands ready.
    frames(60);
    EXPECT_EQ(dw::Audio::playedCount("reload"), reloads + 1);
}

TEST_F(Hook, LeavingTheRaftTakesTheHookAndCountsNothing) {
    throwHook(24);
    seconds(2.5);
    placeAtHook({"crates"});
    // Long enough for the hook to start home and take the crate, short enough for it to be still
    // out; the two asserts below confirm both before the player leaves.
    seconds(0.6); // reeling, the crate on board
    ASSERT_NE(hook(), nullptr);
    ASSERT_EQ(game::Collideandgetobjectback::countcrate, 1);
    leaveRaft();
    seconds(1);
    EXPECT_EQ(hook(), nullptr);
    EXPECT_EQ(countTag("crates"), 0) << "the crate went with the hook";
    // The crate was already in countcrate, yet the stored count must still read 0.
    EXPECT_EQ(dw::Prefs::getInt("crates"), 0);
    EXPECT_FALSE(game::InstantiateHook::Fire);
    EXPECT_TRUE(game::InstantiateHook::findoff);
    EXPECT_FALSE(fireButton().interactable) << "not while off the raft";

    obj("Player").transform().setPosition(dw::Vec3(0, 1.2f, 0.6f));
    standOnRaft();
    seconds(0.5);
    EXPECT_TRUE(fireButton().interactable);
}

} // namespace hooktest
