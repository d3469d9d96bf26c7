#include "game/state/MainMenu.h"

#include "game/services/WatchVideoBehaviour.h"
#include "game/state/settings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "tests/game/state/MenuTestWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::eventCount;
using testing::MenuTestWorld;

class MainMenuTest : public MenuTestWorld {
protected:
    // Looked up at each call, since loading scene 0 again builds another menu. It dereferences the
    // result unchecked, so openMenu has to come first.
    MainMenu& menu() { return *world->findComponent<MainMenu>(); }
};

TEST_F(MainMenuTest, AFreshInstallSetsUpTheFirstRun) {
    openMenu();
    // SetUp emptied the store, so these values can only come from the menu's own first frame.
    EXPECT_EQ(dw::Prefs::getInt("init"), 1);
    EXPECT_EQ(dw::Prefs::getInt("sound"), 1);
    EXPECT_EQ(dw::Prefs::getInt("StartGameMain"), 1);
    for (const char* vital : {"health", "hunger", "thirst"}) EXPECT_FLOAT_EQ(dw::Prefs::getFloat(vital), 1.0f) << vital;
    EXPECT_TRUE(obj("languagescreen").activeSelf());
    EXPECT_FALSE(obj("continuebtn").activeSelf());
    EXPECT_FALSE(dw::Audio::paused());
    EXPECT_EQ(text("raftlevel"), "1");
    EXPECT_EQ(text("Shellsbar"), "0");
}

TEST_F(MainMenuTest, ALaterVisitLeavesTheStoreAsItWas) {
    // A stored init marks the first-run set-up as done. Sound 0 and health 0.25 differ from the
    // first-run values of 1, so a second set-up would show at once.
    dw::Prefs::setInt("init", 1);
    dw::Prefs::setInt("sound", 0);
    dw::Prefs::setInt("StartGameMain", 1);
    dw::Prefs::setFloat("health", 0.25f);
    dw::Prefs::setInt("gameplayed", 7); // only its presence counts
    dw::Prefs::setInt("Quests", 4);
    dw::Prefs::setInt("Shells", 37);
    openMenu();
    EXPECT_EQ(dw::Prefs::getInt("sound"), 0);
    EXPECT_FLOAT_EQ(dw::Prefs::getFloat("health"), 0.25f);
    EXPECT_FALSE(obj("languagescreen").activeSelf());
    EXPECT_TRUE(shown("continuebtn"));
    // The level shown is Quests plus one: 4 gives 5 here, and an empty store gives 1.
    EXPECT_EQ(text("raftlevel"), "5");
    EXPECT_EQ(text("Shellsbar"), "37");
    EXPECT_EQ(text("Shellsbar2"), "37");
}

TEST_F(MainMenuTest, ANewGameKeepsOnlyTheLanguageAndTheShells) {
    const char* wiped[] = {"Quests", "plank", "wood",       "Hammar",        "Torch", "HammarT",
                           "Fire3",  "Value", "gameplayed", "StartGameMain", "init",  "sound"};
    // A value other than 0 in every key makes a key that escapes the wipe visible.
    for (const char* key : wiped) dw::Prefs::setInt(key, 3);
    dw::Prefs::setFloat("health", 0.2f);
    dw::Prefs::setString("TimedRewardsTime", "2026-03-01T12:00:00.0000000+00:00");
    dw::Prefs::setInt("Language", 6);
    dw::Prefs::setInt("Shells", 120);
    openMenu();
    click("Startbtn");
    EXPECT_TRUE(shown("earsegamedata")) << "a saved game is not erased without asking";
    EXPECT_EQ(dw::Prefs::getInt("Quests"), 3);

    // Called directly, this erases without the scene change that the yes button also starts, so
    // the store can be examined while the menu is still up.
    menu().newgame();
    // hasKey tells a deleted key from one set back to 0; getInt returns 0 for both.
    for (const char* key : wiped) EXPECT_FALSE(dw::Prefs::hasKey(key)) << key;
    EXPECT_EQ(dw::Prefs::getInt("Language"), 6);
    EXPECT_EQ(dw::Prefs::getInt("Shells"), 120);
    EXPECT_EQ(dw::Prefs::getInt("StartGame"), 1);
    EXPECT_EQ(dw::Prefs::getInt("StartReward"), 2);
    // Health was 0.2 before, so the vitals are written again with full values, not kept.
    for (const char* vital : {"health", "hunger", "thirst"}) EXPECT_FLOAT_EQ(dw::Prefs::getFloat(vital), 1.0f) << vital;
    EXPECT_FALSE(obj("continuebtn").activeSelf());
    EXPECT_FALSE(obj("earsegamedata").activeSelf());
    // The next menu runs the first-run set-up again: sound on, the language screen once more.
    world->loadSceneNow(0);
    // The set-up happens in the new scene's first frame, not during the load itself.
    frames(1);
    EXPECT_EQ(dw::Prefs::getInt("sound"), 1);
    EXPECT_TRUE(obj("languagescreen").activeSelf());
}

TEST_F(MainMenuTest, ConfirmingTheEraseStartsAFreshGame) {
    standInForGameplay();
    dw::Prefs::setInt("gameplayed", 1);
    dw::Prefs::setInt("Quests", 5);
    openMenu();
    click("Startbtn");
    click("earsegamedata/card/yes");
    EXPECT_EQ(dw::Prefs::getInt("Quests"), 0);
    EXPECT_TRUE(shown("loadingscreen"));
    // The click has already run one frame. These 174 make 175, about 2.92 s, just short of the 3 s
    // delay; the next 12 bring it to 187 frames, about 3.12 s.
    seconds(2.9);
    EXPECT_EQ(world->activeSceneIndex(), 0);
    seconds(0.2);
    EXPECT_EQ(world->activeSceneIndex(), 1);
    // The launch is reported once to each of the two SDKs, so a doubled call would fail here as
    // well as a missing one.
    EXPECT_EQ(eventCount("design", "Gameplay Launched"), 1);
    EXPECT_EQ(eventCount("event", "GameplayLaunched"), 1);
}

TEST_F(MainMenuTest, DecliningTheEraseKeepsTheGame) {
    dw::Prefs::setInt("gameplayed", 1);
    dw::Prefs::setInt("Quests", 5);
    openMenu();
    click("Startbtn");
    click("earsegamedata/card/no");
    EXPECT_FALSE(shown("earsegamedata"));
    EXPECT_EQ(dw::Prefs::getInt("Quests"), 5);
    // Longer than the 3 s loading delay, so a load wrongly started by the no button would have
    // happened by now.
    seconds(4);
    EXPECT_EQ(world->activeSceneIndex(), 0);
}

TEST_F(MainMenuTest, StartAndContinueLoadTheGameThreeSecondsLater) {
    struct Case {
        bool saved;
        const char* button;
        bool loadingScreen;
    } cases[] = {{false, "Startbtn", true}, {true, "continuebtn", false}};
    for (const auto& c : cases) {
        restart();
        standInForGameplay();
        if (c.saved) dw::Prefs::setInt("gameplayed", 1);
        openMenu();
        click(c.button);
        EXPECT_EQ(shown("loadingscreen"), c.loadingScreen) << c.button;
        // With the click's frame this is 178 frames, about 2.97 s; the 6 frames of the next wait
        // reach 184, about 3.07 s.
        seconds(2.95);
        EXPECT_EQ(world->activeSceneIndex(), 0) << c.button;
        seconds(0.1);
        EXPECT_EQ(world->activeSceneIndex(), 1) << c.button;
    }
}

TEST_F(MainMenuTest, OnlineTheAdNoticeShowsForASecondBeforeLeaving) {
    for (bool online : {true, false}) {
        restart();
        standInForGameplay();
        dw::Device::setTestNetwork(online);
        openMenu();
        click("Startbtn");
        EXPECT_EQ(shown("AdmightAppear"), online);
        // The notice lasts one second and the load takes three, so the menu and its notice object
        // still exist when this is checked.
        seconds(1.05);
        EXPECT_FALSE(shown("AdmightAppear"));
    }
}

TEST_F(MainMenuTest, QuitAsksFirstAndEndsTheAppOnYes) {
    for (bool online : {false, true}) {
        restart();
        dw::Device::setTestNetwork(online);
        dw::AdNetwork::testSettings().fillRate = 0; // the question alone, no interstitial over it
        openMenu();
        click("Exitbtn");
        EXPECT_EQ(shown("quitPanel"), !online) << "offline the question comes at once";
        // Online the question comes only after the one-second notice. The same wait offline shows
        // that the panel stays open.
        seconds(1.05);
        EXPECT_TRUE(shown("quitPanel"));
        click("quitPanel/card/no");
        EXPECT_FALSE(shown("quitPanel"));
        EXPECT_FALSE(world->quitRequested());
    }
    // The menu from the last round, which was online, is still open, hence the wait before the
    // question can be answered.
    click("Exitbtn");
    seconds(1.05);
    click("quitPanel/card/yes");
    EXPECT_TRUE(world->quitRequested());
}

TEST_F(MainMenuTest, PacksNeedOneShellMoreThanTheirPrice) {
    struct Case {
        const char* pack;
        int shells;
        bool bought;
    } cases[] = {{"survivalpack", 50, false}, {"survivalpack", 51, true}, {"basicpack", 100, false},
                 {"basicpack", 101, true},    {"survivalpack", 0, false}, {"basicpack", 250, true}};
    for (const auto& c : cases) {
        restart();
        dw::Prefs::setInt("Shells", c.shells);
        openMenu();
        click(std::string(c.pack) + "/purchasebtn");
        // Compared as std::string, because == on two const char pointers would compare addresses.
        bool survival = std::string(c.pack) == "survivalpack";
        int price = survival ? 50 : 100;
        EXPECT_EQ(dw::Prefs::getInt("Shells"), c.bought ? c.shells - price : c.shells) << c.pack << c.shells;
        EXPECT_EQ(shown("notenoughobjects"), !c.bought) << c.pack << c.shells;
        // A refusal vibrates once and plays no click; a purchase clicks once and does not vibrate.
        EXPECT_EQ(dw::Device::vibrationCount(), c.bought ? 0 : 1) << c.pack << c.shells;
        EXPECT_EQ(dw::Audio::playedCount("click"), c.bought ? 1 : 0) << c.pack << c.shells;
        struct Gain {
            const char* key;
            int survival, basic;
        } gains[] = {{"medic", 2, 0}, {"food", 2, 0},  {"bottle", 2, 0}, {"leaves", 0, 10}, {"bush", 0, 10},
                     {"wood", 0, 5},  {"grass", 0, 5}, {"metal", 0, 2},  {"crates", 0, 5},  {"cloth", 0, 2}};
        // The other pack's items are checked too and have to stay at 0, as does every item after a
        // refusal.
        for (const auto& g : gains)
            EXPECT_EQ(dw::Prefs::getInt(g.key), c.bought ? (survival ? g.survival : g.basic) : 0) << g.key;
        seconds(2.05);
        EXPECT_FALSE(shown("notenoughobjects")) << "the notice closes after 2 s";
    }
}

TEST_F(MainMenuTest, AWatchedVideoPaysThroughTheReceiver) {
    struct Case {
        const char* receiver; // nullptr: no receiver; "" with hidden: on a hidden object
        bool hidden;
        const char* counter;
        // The 5 shells are the payment when no active receiver exists. An active receiver with an
        // unknown name, such as Metal with a capital, pays neither shells nor an item.
        int shells;
    } cases[] = {
        {nullptr, false, nullptr, 5},  {"metal", false, "metal", 0}, {"firstaid", false, "medic", 0},
        {"leave", false, "leaves", 0}, {"Metal", false, nullptr, 0}, {"metal", true, nullptr, 5},
    };
    for (const auto& c : cases) {
        restart();
        openMenu();
        if (c.receiver) {
            auto& o = world->createObject("receiver");
            o.addComponent<WatchVideoBehaviour>().videoName = c.receiver;
            // Hiding the object leaves its component in place, so this row shows that a receiver
            // counts only while active.
            o.setActive(!c.hidden);
        }
        menu().giveReward();
        EXPECT_EQ(dw::Prefs::getInt("Shells"), c.shells) << (c.receiver ? c.receiver : "none");
        int items = 0;
        // Summing the counters catches a payment into the wrong one or into two at once: firstaid
        // has to add 1 to medic and nothing elsewhere.
        for (const char* key : {"metal", "medic", "leaves", "wood", "bottle"}) items += dw::Prefs::getInt(key);
        EXPECT_EQ(items, c.counter ? 1 : 0) << (c.receiver ? c.receiver : "none");
        if (c.counter) {
            EXPECT_EQ(dw::Prefs::getInt(c.counter), 1);
        }
        for (const auto& e : dw::Analytics::recorded())
            EXPECT_NE(e.name.rfind("Item_Collected", 0), 0u) << "the menu's reward sends no event: " << e.name;
    }
}

TEST_F(MainMenuTest, TheSoundSwitchPausesEverySoundAndTheMenuRemembersIt) {
    openMenu();
    auto* image = obj("soundImage").getComponent<dw::Image>();
    auto* sw = world->findComponent<settings>();
    click("soundImage");
    // Silence is applied before the click sound would play, which is why the count below stays at
    // 0. Switching back on works the other way round, and that click is heard.
    EXPECT_EQ(dw::Prefs::getInt("sound"), 0);
    EXPECT_TRUE(dw::Audio::paused());
    EXPECT_EQ(image->sprite, sw->soundSpriteOff);
    EXPECT_EQ(dw::Audio::playedCount("click"), 0) << "the switch's own click is already silent";
    // The next scene keeps the silence; the menu built again shows the switch off.
    standInForGameplay();
    world->loadSceneNow(1);
    frames(1);
    EXPECT_TRUE(dw::Audio::paused());
    world->loadSceneNow(0);
    frames(1);
    EXPECT_TRUE(dw::Audio::paused());
    // Image and switch are looked up again, as the pointers taken above belonged to the first menu
    // scene.
    EXPECT_EQ(obj("soundImage").getComponent<dw::Image>()->sprite, world->findComponent<settings>()->soundSpriteOff);
    click("soundImage");
    EXPECT_EQ(dw::Prefs::getInt("sound"), 1);
    EXPECT_FALSE(dw::Audio::paused());
    EXPECT_EQ(dw::Audio::playedCount("click"), 1);
}

TEST_F(MainMenuTest, AfterANewGameTheSwitchAndTheSoundAgree) {
    dw::Prefs::setInt("init", 1);
    dw::Prefs::setInt("sound", 0);
    openMenu();
    EXPECT_TRUE(dw::Audio::paused());
    // This deletes both init and sound, so the next menu repeats the first-run set-up and stores
    // sound 1. The pause flag outlives the scene and has to be lifted along with it.
    menu().newgame();
    world->loadSceneNow(0);
    frames(1);
    EXPECT_EQ(dw::Prefs::getInt("sound"), 1);
    EXPECT_FALSE(dw::Audio::paused()) << "the switch shows sound on, so sound is on";
}

TEST_F(MainMenuTest, ThePrivacyButtonOpensTheConfiguredPage) {
    openMenu();
    click("privacyPolicy");
    auto urls = dw::Device::openedUrls();
    // An assertion that ends the test, since the next lines read the first element.
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], settings::privacyPolicyUrl());
    EXPECT_EQ(urls[0].rfind("https://", 0), 0u);
}

TEST_F(MainMenuTest, StartingTheMenuRunsTheClockAndTheDesignSdk) {
    // Set before the menu opens, so the scale of 1 below must come from the menu's start.
    dw::Time::setTimeScale(0);
    openMenu();
    EXPECT_FLOAT_EQ(dw::Time::timeScale(), 1);
    EXPECT_TRUE(dw::DesignAnalytics::initialized());
    EXPECT_FALSE(obj("quitPanel").activeSelf());
    EXPECT_FALSE(obj("loadingscreen").activeSelf());
}

TEST_F(MainMenuTest, TheJKeyLogsItsAdRequest) {
    openMenu();
    dw::Input::injectKey("j", true);
    frames(1);
    // The count is taken after both a pressed and a released frame, so one press has to log
    // exactly one line.
    dw::Input::injectKey("j", false);
    frames(1);
    EXPECT_EQ(testing::logCount("adsssssssssss"), 1);
}

} // namespace
} // namespace game
