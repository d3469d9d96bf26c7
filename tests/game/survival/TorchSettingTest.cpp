// The fire spots: what each spot shows with and without a burning torch, what
// the fire button lights and spends, and when it can be pressed.
#include "game/survival/TorchSetting.h"

#include "platform/app/AppServices.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/game/FreshWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using game::TorchSetting;

// Every test gets its scene from start(), after writing the saved keys the spots depend on. The
// player and torch pointers are filled there and belong to the world of that moment, so a loop
// that calls fresh() has to call start() again before it touches either.
class Torches : public gametest::FreshWorld {
protected:
    // The scene after its first frame: the player far from the five spots,
    // which stand 10 m apart along x.
    TorchSetting& start() {
        player = &W().createObject("Player");
        player->setTag("Player");
        // Kinematic, so gravity and contacts leave the player alone and its place is decided by
        // standAt and walkAway.
        player->addComponent<dw::Rigidbody>().setKinematic(true);
        player->addComponent<dw::CapsuleCollider>();
        player->transform().setPosition({0, 0, -50});
        torch = &player->addComponent<TorchSetting>();
        torch->torchactive = &button("torchactive");
        torch->Firebtn = &button("Firebtn");
        // Arrays count from 0 while object names and saved keys count from 1: spot 3 is
        // "firespot3", sits at index 2 and stands at x = 20.
        for (int i = 0; i < TorchSetting::kSpots; ++i) {
            const auto k = std::size_t(i);
            dw::GameObject& spot = W().createObject("firespot" + std::to_string(i + 1));
            spot.transform().setPosition({10.0f * float(i), 0, 0});
            torch->ParticleOB[k] = &W().createObject("ParticleOB", &spot);
            torch->FireOB[k] = &W().createObject("FireOB", &spot);
            torch->TorchOB[k] = &W().createObject("TorchOB", &spot);
            // The zone's name is the bare spot number, because the fire button finds the spot to
            // light through the name of the trigger entered last. Renaming a zone breaks that
            // link.
            dw::GameObject& zone = W().createObject(std::to_string(i + 1), &spot);
            zone.setTag("Torch");
            auto& box = zone.addComponent<dw::BoxCollider>();
            // Each zone reaches 1 m either way from its spot, so spot 3 covers x from 19 to 21.
            // With 8 m between neighbouring zones, the player is never in two at once.
            box.setSize(dw::Vec3(2));
            box.setTrigger(true);
            torch->ColliderOB[k] = &zone;
        }
        play(0.1);
        return *torch;
    }
    dw::Button& button(const std::string& name) {
        dw::GameObject& o = W().createObject(name);
        o.addComponent<dw::Image>();
        return o.addComponent<dw::Button>();
    }
    void play(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a product just under a whole number
        // does not lose one: 0.1 s gives 6 frames and 0.05 s gives 3.
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) W().frame(1.0 / 60);
    }
    // Takes the spot number from 1, not the array index. The frames that follow let physics report
    // the trigger before the test looks.
    void standAt(int spot) {
        player->transform().setPosition({10.0f * float(spot - 1), 0, 0});
        play(0.1);
    }
    void walkAway() {
        player->transform().setPosition({0, 0, -50});
        play(0.1);
    }
    bool shown(const dw::Ref<dw::GameObject>& o) const { return o->activeSelf(); }
    // A press needs both switches: the button must accept it and its image must receive the touch.
    // A test that read only one could miss a half-closed button.
    bool fireUsable() const { return torch->Firebtn->interactable && torch->Firebtn->graphic()->raycastTarget; }

    dw::GameObject* player = nullptr;
    TorchSetting* torch = nullptr;
};

// Both torch states run in the same scene, so the spots must follow the change while playing and
// not only at the start. With lit = 2, index 1 shows flame and fixture in both passes, and the
// other four show their hint and zone only in the second.
TEST_F(Torches, ALitSpotShowsItsFlameAndFixtureFromTheFirstFrameAndNeverItsHint) {
    for (int lit = 1; lit <= TorchSetting::kSpots; ++lit) {
        SCOPED_TRACE("Fire" + std::to_string(lit));
        fresh();
        dw::Prefs::setInt(TorchSetting::fireKey(lit), 1);
        TorchSetting& t = start();
        for (int burning : {0, 1}) {
            t.firetorchactive = burning;
            play(0.05);
            for (int i = 1; i <= TorchSetting::kSpots; ++i) {
                const auto k = std::size_t(i - 1);
                const bool isLit = i == lit;
                EXPECT_EQ(shown(t.FireOB[k]), isLit) << "spot " << i;
                EXPECT_EQ(shown(t.TorchOB[k]), isLit) << "spot " << i;
                // Unlit spots open exactly while the torch burns; a lit one never.
                EXPECT_EQ(shown(t.ParticleOB[k]), !isLit && burning == 1) << "spot " << i;
                EXPECT_EQ(shown(t.ColliderOB[k]), !isLit && burning == 1) << "spot " << i;
            }
        }
    }
}

// Owning a torch is enough to enable the torch button, but a zone opens only while the torch is in
// hand. The player stays at spot 3 while the zone is switched on and off around it, so entry has
// to be noticed without any movement.
TEST_F(Torches, WithoutABurningTorchAnUnlitSpotCannotBeReached) {
    dw::Prefs::setInt("Torch", 1);
    TorchSetting& t = start();
    EXPECT_TRUE(t.torchactive->interactable);
    standAt(3);
    EXPECT_FALSE(fireUsable());
    EXPECT_FALSE(shown(t.ColliderOB[2]));
    // Taken in hand right there, the spot opens round the player.
    t.FireTorchActive();
    play(0.1);
    EXPECT_TRUE(shown(t.ColliderOB[2]));
    EXPECT_TRUE(fireUsable());
    // Put out there, it closes again, and walking away and back changes nothing.
    t.noFireTorchActive();
    play(0.1);
    EXPECT_FALSE(fireUsable());
    walkAway();
    standAt(3);
    EXPECT_FALSE(fireUsable());
}

TEST_F(Torches, OneTorchLightsOneSpotAndGoesOut) {
    dw::Prefs::setInt("Torch", 2);
    TorchSetting& t = start();
    t.FireTorchActive();
    standAt(2);
    ASSERT_TRUE(fireUsable());
    t.FirebtnCall();
    EXPECT_EQ(dw::Prefs::getInt("Fire2"), 1);
    EXPECT_EQ(dw::Prefs::getInt("Torch"), 0); // both torches, as a lit fire takes all
    EXPECT_EQ(t.firetorchactive, 0);
    // Checked before another frame runs, so the press itself has to close the button. The torch
    // button below is given a few frames to follow the new count.
    EXPECT_FALSE(fireUsable());
    play(0.1);
    EXPECT_FALSE(t.torchactive->interactable);
    for (int i : {1, 3, 4, 5}) {
        EXPECT_FALSE(shown(t.ParticleOB[std::size_t(i - 1)])) << "spot " << i;
        // Asks for the key itself, since a stored 0 would read the same as no entry through
        // getInt.
        EXPECT_FALSE(dw::Prefs::hasKey(TorchSetting::fireKey(i))) << "spot " << i;
    }
    standAt(4);
    EXPECT_FALSE(fireUsable());
}

TEST_F(Torches, TheFireButtonLightsTheSpotNamedByTheTriggerEnteredLast) {
    struct Case {
        const char* name;
        int lights; // 0: none
    };
    // Names that match no spot light nothing, yet the press still spends all three torches.
    const Case cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 0}, {"0", 0}, {"Torch", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("trigger \"") + c.name + "\"");
        fresh();
        dw::Prefs::setInt("Torch", 3);
        TorchSetting& t = start();
        // The trigger is set by hand, with no walking and no burning torch, so the choice by name
        // is tested apart from physics.
        t.getCollider = &W().createObject(c.name);
        t.FirebtnCall();
        EXPECT_EQ(dw::Prefs::getInt("Torch"), 0);
        for (int i = 1; i <= TorchSetting::kSpots; ++i)
            EXPECT_EQ(dw::Prefs::getInt(TorchSetting::fireKey(i)), i == c.lights ? 1 : 0) << "spot " << i;
    }
}

TEST_F(Torches, LeavingASpotClosesTheFireButton) {
    dw::Prefs::setInt("Torch", 1);
    TorchSetting& t = start();
    t.FireTorchActive();
    standAt(5);
    EXPECT_TRUE(fireUsable());
    EXPECT_EQ(t.getCollider->name(), "5");
    walkAway();
    EXPECT_FALSE(fireUsable());
    // Walking off costs nothing; the torch is spent only by pressing the fire button.
    EXPECT_EQ(dw::Prefs::getInt("Torch"), 1);
}

} // namespace
