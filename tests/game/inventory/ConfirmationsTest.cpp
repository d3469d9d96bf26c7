// What the player sees after a press: two seconds of the loading wheel, then
// two seconds of the confirmation in their language; and the uses of water,
// food and tool kits, which fill their bar at once.
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/ParticleSystem.h"
#include "tests/game/inventory/InventorySceneFixture.h"

namespace inventorytest {
namespace {

// Language 5 is Thai, and two each of metal, wood and grass are enough for this craft at quest 2.
TEST_F(InventoryScene, ACraftConfirmsInThePlayersLanguageAfterTheLoadingWheel) {
    load(2, {{"Language", 5}, {"metal", 2}, {"wood", 2}, {"grass", 2}});
    inv().Hammarcraft();
    EXPECT_TRUE(shown("LoadingObjectCraft"));
    EXPECT_FALSE(shown("CraftMessageDisplay"));
    EXPECT_EQ(dw::Prefs::getInt("Hammar"), 1); // the counters change at the press
    // The waits of 1.9 s and then 0.2 s bracket the change at two seconds: the wheel is still up
    // at 1.9 and has given way to the message at 2.1.
    seconds(1.9);
    EXPECT_TRUE(shown("LoadingObjectCraft"));
    seconds(0.2);
    EXPECT_FALSE(shown("LoadingObjectCraft"));
    EXPECT_TRUE(shown("CraftMessageDisplay"));
    EXPECT_TRUE(shown("craftdone"));
    EXPECT_EQ(text("CraftMessageDisplay"), "ค้อนพร้อมใช้งาน");
    EXPECT_TRUE(inv().craftparticle->isPlaying());
    // This is 4.1 s after the press, just past the end of the message's own two seconds.
    seconds(2);
    EXPECT_FALSE(shown("CraftMessageDisplay"));
    EXPECT_FALSE(shown("notificationpanel"));
}

TEST_F(InventoryScene, ConfirmationsOfOurOwnComeInEveryLanguage) {
    load(2);
    std::vector<std::string> seen;
    // Languages are numbered 0 to 7. The stock is set again on each pass, so what one pass uses up
    // can't make the next one fail.
    for (int language = 0; language < 8; ++language) {
        dw::Prefs::setInt("Language", language);
        set({{"metal", 1}, {"crates", 1}, {"plank", 1}, {"barrels", 1}});
        inv().NailsConvert();
        // Read right after the call with no frame between, so the words must be in place at the
        // press, even though the player sees them only after the wheel.
        const std::string nails = text("ConvertMessageDisplay");
        inv().RaftPieceConvert();
        const std::string piece = text("ConvertMessageDisplay");
        EXPECT_FALSE(nails.empty()) << language;
        EXPECT_FALSE(piece.empty()) << language;
        EXPECT_NE(nails, piece) << language;
        seen.push_back(nails);
    }
    // Index 0 is the first pass, English.
    EXPECT_EQ(seen[0], "nails +20");
    // A language outside the eight leaves the last confirmation as it was.
    dw::Prefs::setInt("Language", 8);
    set({{"bush", 1}, {"leaves", 1}});
    inv().GrassConvert();
    // These are the words of language 7 from the last raft piece in the loop. Had the grass
    // conversion written anything, even an empty text, they would be gone.
    EXPECT_EQ(text("ConvertMessageDisplay"), "mảnh bè +1");
}

TEST_F(InventoryScene, WaterWithNoBottleIsRefusedAndChangesNothing) {
    load(2, {{"bottle", 0}});
    vitals().ThirstObject->fillAmount = 0.5f;
    const int buzzes = dw::Device::vibrationCount();
    inv().UseofWaterbottle();
    EXPECT_TRUE(shown("notenoughobjects"));
    EXPECT_EQ(dw::Device::vibrationCount(), buzzes + 1);
    // No frame has run since the bar was set, so it can be compared exactly. The count below must
    // stay at 0 and not drop to -1.
    EXPECT_EQ(vitals().ThirstObject->fillAmount, 0.5f);
    EXPECT_EQ(dw::Prefs::getInt("bottle"), 0);
    EXPECT_EQ(dw::Prefs::getInt("HealthLevel"), 0);
    EXPECT_FALSE(shown("LoadingObjectUse"));
}

TEST_F(InventoryScene, TheLastBottleFillsThirstClosesTheHelpAndConfirmsTwoSecondsLater) {
    load(2, {{"bottle", 1}});
    // The help is open and has stopped the clock.
    vitals().ThirstObject->fillAmount = 0.15f;
    // The help opens during a frame, not when the bar is written. With one bottle held and thirst
    // at 0.15, one frame is enough.
    frame();
    ASSERT_TRUE(shown("UseAbblePanel"));
    ASSERT_EQ(dw::Time::timeScale(), 0.0f);
    // Old words are planted here so the checks below can tell when the label appears from when its
    // text changes.
    inv().ConsumeMessageDisplay->text = "hunger refill !"; // the confirmation before

    // Marked after the help has opened, so only the events of the press itself are compared.
    markEvents();
    inv().UseofWaterbottle();
    EXPECT_EQ(dw::Prefs::getInt("bottle"), 0);
    EXPECT_EQ(vitals().ThirstObject->fillAmount, 1.0f);
    EXPECT_EQ(dw::Prefs::getFloat("thirst"), 1.0f);
    EXPECT_EQ(dw::Prefs::getInt("HealthLevel"), 1);
    EXPECT_FALSE(shown("UseAbblePanel"));
    EXPECT_EQ(dw::Time::timeScale(), 1.0f);
    EXPECT_EQ(eventsSinceMark(), (std::vector<std::string>{"design:Useable_Waterbottle", "event:Useable_Waterbottle"}));
    // The label is up at once, still with the old words.
    EXPECT_TRUE(shown("ConsumeMessageDisplay"));
    EXPECT_EQ(text("ConsumeMessageDisplay"), "hunger refill !");
    // This wait only passes because the press set the clock running again; the confirmation counts
    // game time.
    seconds(2.05);
    EXPECT_EQ(text("ConsumeMessageDisplay"), "thirst refill !");
    EXPECT_FALSE(shown("LoadingObjectUse"));
    EXPECT_TRUE(shown("notificationpanel"));
    seconds(2);
    EXPECT_FALSE(shown("ConsumeMessageDisplay"));
    EXPECT_FALSE(shown("notificationpanel"));
}

TEST_F(InventoryScene, AToolKitFillsHealthReportsNothingAndWaitsForTheClock) {
    load(2, {{"medic", 1}, {"Language", 3}});
    vitals().healthSlider->fillAmount = 0.3f;
    // The clock is stopped before the press to separate what happens at once, the full bar and the
    // used kit, from the confirmation that has to wait.
    dw::Time::setTimeScale(0);
    markEvents();
    inv().Useofhealthkit();
    EXPECT_EQ(vitals().healthSlider->fillAmount, 1.0f);
    EXPECT_EQ(dw::Prefs::getFloat("health"), 1.0f);
    EXPECT_EQ(dw::Prefs::getInt("medic"), 0);
    EXPECT_TRUE(eventsSinceMark().empty());
    seconds(3); // the clock stands still: the confirmation waits
    EXPECT_TRUE(shown("LoadingObjectUse"));
    dw::Time::setTimeScale(1);
    // None of the two seconds passed while the clock stood still, so the whole wait is still to
    // come.
    seconds(2.05);
    EXPECT_EQ(text("ConsumeMessageDisplay"), "conserto de jangada !");
}

// Unlike water, food keeps the confirmation label hidden until the wheel is done. One of two packs
// is used, so the count ends at 1.
TEST_F(InventoryScene, FoodFillsHungerWithoutShowingTheLabelAtThePress) {
    load(2, {{"food", 2}});
    vitals().HungerObject->fillAmount = 0.4f;
    inv().Useoffoodpack();
    EXPECT_EQ(dw::Prefs::getInt("food"), 1);
    EXPECT_EQ(vitals().HungerObject->fillAmount, 1.0f);
    EXPECT_FALSE(shown("ConsumeMessageDisplay"));
    EXPECT_EQ(dw::Prefs::getInt("HealthLevel"), 1);
    seconds(2.05);
    EXPECT_EQ(text("ConsumeMessageDisplay"), "hunger refill !");
}

} // namespace
} // namespace inventorytest
