// The underwater volume and the small player volumes on their own: the damage
// switch and the stopped clock, the weapon buttons, the processor rule for the
// two normal effects, the fog, and the tutorial's two volumes.
#include "game/shared/Flags.h"
#include "game/survival/checkingplayer.h"
#include "game/survival/playerdamage.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/game/survival/VitalsFixture.h"

namespace {

// Adds the underwater volume to the vitals scene. SetUp already calls start(), so tests begin with
// a running PlayerHealth, full bars and the player on the raft.
class Water : public vitalstest::Vitals {
protected:
    void SetUp() override {
        // The base SetUp comes first because it resets the engine and installs the systems that
        // start() needs. Sounds and fog are cleared before the scene runs, so the counts and
        // densities checked later come from this test alone.
        Vitals::SetUp();
        dw::Audio::clearHistory();
        dw::RenderSettings::reset();
        start();
        game::PlayerHealth::grounded = true;
        dw::GameObject& volume = make("UnderWater");
        volume.addComponent<dw::AudioSource>();
        water = &volume.addComponent<game::playerdamage>();
        water->watersplash = dw::Audio::clip("splash");
        water->wateremergeout = dw::Audio::clip("emerge");
        for (auto [field, name] : {std::pair{&game::playerdamage::UnderwaterEffect, "UnderwaterEffect"},
                                   {&game::playerdamage::OriginalEffect1, "OriginalEffect1"},
                                   {&game::playerdamage::OriginalEffect2, "OriginalEffect2"},
                                   {&game::playerdamage::bubbles, "bubbles"},
                                   {&game::playerdamage::dropsonscreen, "dropsonscreen"}})
            water->*field = &make(name);
        // Effect and bubbles start hidden, so finding them active after an entry proves that the
        // entry switched them on.
        water->UnderwaterEffect->setActive(false);
        water->bubbles->setActive(false);
        dw::GameObject& b = make("spearattackbtn");
        b.addComponent<dw::Image>();
        weapon = &b.addComponent<dw::Button>();
        water->WeaponsBtn.push_back(weapon);
        // Sits on the object tagged Player and is handed straight to the trigger methods, so the
        // tests need no real overlap with a volume.
        playerZone = &playerObject->addComponent<dw::BoxCollider>();
        frame();
    }
    bool touchable() const { return weapon->interactable && weapon->graphic()->raycastTarget; }

    game::playerdamage* water = nullptr;
    dw::Button* weapon = nullptr;
    dw::BoxCollider* playerZone = nullptr;
};

// Damage is 0.1 a frame, so five frames take 0.5 from the bar. With the clock stopped the same
// five frames take nothing, even with the switch on.
TEST_F(Water, HurtsEveryFrameWhileSetAndNeverWhileTheClockIsStopped) {
    struct Case {
        bool damage;
        float timeScale;
        float lostInFiveFrames;
    };
    for (Case c : {Case{false, 1, 0}, Case{true, 1, 0.5f}, Case{true, 0, 0}}) {
        // Refilled for each case, so the loss from the one before cannot run the bar down.
        vitals->healthSlider->fillAmount = 1;
        water->damage = c.damage;
        world.setTimeScale(c.timeScale);
        const float before = fill(vitals->healthSlider);
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_NEAR(before - fill(vitals->healthSlider), c.lostInFiveFrames, 1e-4f)
            << "damage " << c.damage << ", time scale " << c.timeScale;
    }
    world.setTimeScale(1);
}

TEST_F(Water, WeaponButtonsWorkOnlyOnTheRaftWithNoHookOut) {
    struct Case {
        bool grounded, hookOut, before, after;
    };
    const Case cases[] = {
        {true, false, false, true},                              // back on the raft: usable again
        {false, false, true, false}, {false, true, true, false}, // in the water: never
        {true, true, false, false},  {true, true, true, true},   // a hook out: left as it was
    };
    for (const Case& c : cases) {
        // Puts both halves of the button in the same known state, since touchable() needs both.
        // The hook cases run from either state to show that the button is left alone and not
        // forced one way.
        weapon->interactable = weapon->graphic()->raycastTarget = c.before;
        game::PlayerHealth::grounded = c.grounded;
        game::flags::Fire = c.hookOut;
        // Called directly, so exactly one update separates the setup from the check and no other
        // component can change the flags in between.
        water->update();
        EXPECT_EQ(touchable(), c.after) << c.grounded << c.hookOut << c.before;
    }
}

// On an ARM name, in capitals or small letters, one normal effect is hidden under water: the
// second on a 64-bit device, the first otherwise. Any other processor in the table keeps both.
// Leaving brings both back in each case.
TEST_F(Water, OnArmDevicesTheNormalEffectGivesWayToTheUnderwaterOne) {
    struct Case {
        const char* cpu;
        bool is64;
        bool effect1Under, effect2Under; // shown while under water
    };
    const Case cases[] = {
        {"ARMv8 Processor rev 4", true, true, false},
        {"arm cortex-a53", false, false, true},
        {"AMD EPYC 7B13", true, true, true},
    };
    for (const Case& c : cases) {
        // Set before the entry, and changed for each case on the same volume, so the processor has
        // to be looked up anew and not kept from the first entry.
        dw::Device::setTestProcessor(c.cpu, c.is64);
        water->onTriggerEnter(*playerZone);
        EXPECT_TRUE(water->UnderwaterEffect->activeSelf());
        EXPECT_TRUE(water->bubbles->activeSelf());
        // No frame has run since the entry, so the entry itself must close the weapon buttons
        // without waiting for update().
        EXPECT_FALSE(touchable());
        EXPECT_EQ(water->OriginalEffect1->activeSelf(), c.effect1Under) << c.cpu;
        EXPECT_EQ(water->OriginalEffect2->activeSelf(), c.effect2Under) << c.cpu;
        EXPECT_EQ(dw::RenderSettings::fogDensity(), game::kUnderwaterFogDensity);
        water->onTriggerExit(*playerZone);
        EXPECT_TRUE(water->OriginalEffect1->activeSelf() && water->OriginalEffect2->activeSelf()) << c.cpu;
        EXPECT_FALSE(water->UnderwaterEffect->activeSelf());
        EXPECT_EQ(dw::RenderSettings::fogDensity(), game::kNormalFogDensity);
        EXPECT_EQ(dw::RenderSettings::fogColor().b, game::kNormalFog.b);
    }
    // One entry and one exit for each of the three cases, so each sound plays once per crossing.
    EXPECT_EQ(dw::Audio::playedCount("splash"), 3);
    EXPECT_EQ(dw::Audio::playedCount("emerge"), 3);
}

// The log carries no Player tag. Its entry must change nothing: no effect and no splash.
TEST_F(Water, OnlyThePlayerCounts) {
    dw::GameObject& log = make("log");
    auto& other = log.addComponent<dw::BoxCollider>();
    water->onTriggerEnter(other);
    EXPECT_FALSE(water->UnderwaterEffect->activeSelf());
    EXPECT_EQ(dw::Audio::playedCount("splash"), 0);
}

// The two checks stand on either side of the limit, at 1.9 s and 2.1 s. The time is played in
// steps of 0.1 s, so narrower margins would depend on rounding.
TEST_F(Water, TheDropsGoTwoSecondsAfterClimbingOut) {
    water->onTriggerEnter(*playerZone);
    water->onTriggerExit(*playerZone);
    EXPECT_TRUE(water->dropsonscreen->activeSelf());
    play(1.9);
    EXPECT_TRUE(water->dropsonscreen->activeSelf());
    play(0.2);
    EXPECT_FALSE(water->dropsonscreen->activeSelf());
}

// The flag runs opposite to what its name suggests: false before any visit and while the player is
// inside, true once the player has left. Code that reads it through the link must expect this
// order.
TEST_F(Water, ThePlayerZoneReadsInOnlyAfterLeaving) {
    auto& zone = make("checkingplayer").addComponent<game::checkingplayer>();
    frame();
    EXPECT_EQ(game::checkingplayer::instance(), &zone);
    // The link is the other way to reach the same flag, without naming the checkingplayer type; it
    // has to exist once the zone has run a frame.
    game::PlayerZoneLink* link = game::playerZoneLink();
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->readPlayerIN()); // never entered
    zone.onTriggerEnter(*playerZone);
    EXPECT_FALSE(zone.playerIN);
    zone.onTriggerExit(*playerZone);
    EXPECT_TRUE(link->readPlayerIN());
    zone.onTriggerEnter(*playerZone);
    EXPECT_FALSE(zone.playerIN);
}

TEST_F(Water, TheTutorialVolumeSwapsTheControlsForItsPanel) {
    auto& finder = make("findPlayer").addComponent<game::findPlayer>();
    finder.m_Tuttorial = &make("m_Tuttorial");
    finder.Justjoystick = &make("Justjoystick");
    finder.touchControls = &make("TouchControls");
    finder.m_Tuttorial->setActive(false);
    finder.onTriggerEnter(*playerZone);
    EXPECT_TRUE(finder.m_Tuttorial->activeSelf());
    EXPECT_FALSE(finder.Justjoystick->activeSelf());
    EXPECT_FALSE(finder.touchControls->activeSelf());
    finder.onTriggerExit(*playerZone);
    EXPECT_FALSE(finder.m_Tuttorial->activeSelf());
    // Leaving closes the panel but does not bring the touch controls back, so something else has
    // to show them again.
    EXPECT_FALSE(finder.touchControls->activeSelf());
}

} // namespace
