// The menu in eight languages: the language buttons, the selector marks, the
// main menu's labels and the story's captions.
#include "game/i18n/Localization.h"
#include "game/i18n/LocalizeStory.h"
#include "tests/game/state/MenuTestWorld.h"

#include <gtest/gtest.h>
#include <map>

namespace game {
namespace {

using testing::eventCount;
using testing::logCount;
using testing::MenuTestWorld;

// The name selects a field and labels the failure messages. The label pointers are borrowed from
// the scene and are valid only until it is replaced.
struct Field {
    const char* name;
    std::vector<dw::Label*> labels;
};

// Null entries are passed on, not skipped, so that a test can assert on them.
std::vector<dw::Label*> all(const Localization::Labels& list) {
    std::vector<dw::Label*> out;
    for (const auto& l : list) out.push_back(l.get());
    return out;
}

class MenuLanguageTest : public MenuTestWorld {
protected:
    Localization& loc() { return *world->findComponent<Localization>(); }
    LocalizeStory& story() { return *world->findComponent<LocalizeStory>(); }

    // Every label the two localizers write, by field.
    std::vector<Field> fields() {
        // Gathered afresh at every call, because a reloaded menu has new labels.
        Localization& l = loc();
        LocalizeStory& s = story();
        // A label added to either localizer needs a row here too; otherwise mark and the checks
        // that loop over fields pass it by.
        return {
            {"Languagetext", {l.Languagetext.get()}},
            {"selectlanguage", {l.selectlanguage.get()}},
            {"selectbtn", {l.selectbtn.get()}},
            {"pleasewait", {l.pleasewait.get()}},
            {"areyousure", {l.areyousure.get()}},
            {"deletesavedata", {l.deletesavedata.get()}},
            {"Loading", all(l.Loading)},
            {"loadingresources", {l.loadingresources.get()}},
            {"calculatingresources", {l.calculatingresources.get()}},
            {"connectingtowifi", {l.connectingtowifi.get()}},
            {"connected", {l.connected.get()}},
            {"notconnected", {l.notconnected.get()}},
            {"Startbtn", all(l.Startbtn)},
            {"continuebtn", all(l.continuebtn)},
            {"Exitbtn", all(l.Exitbtn)},
            {"ExitDlable", {l.ExitDlable.get()}},
            {"LevelNumber", all(l.LevelNumber)},
            {"reward", all(l.reward)},
            {"Taptocollectreward", all(l.Taptocollectreward)},
            {"collectreward", all(l.collectreward)},
            {"purchasebtn", all(l.purchasebtn)},
            {"survivalbtn", all(l.survivalbtn)},
            {"basicbtn", all(l.basicbtn)},
            {"Limitedoffer", all(l.Limitedoffer)},
            {"story1a", {s.story1a.get()}},
            {"story1b", {s.story1b.get()}},
            {"story2a", {s.story2a.get()}},
            {"story2b", {s.story2b.get()}},
            {"story3a", {s.story3a.get()}},
            {"story3b", {s.story3b.get()}},
            {"story4a", {s.story4a.get()}},
            {"story4b", {s.story4b.get()}},
            {"story4c", {s.story4c.get()}},
            {"story5a", {s.story5a.get()}},
            {"story6a", {s.story6a.get()}},
            {"notenoughresources", {s.notenoughresources.get()}},
            {"nointernet", {s.nointernet.get()}},
        };
    }
    // Overwrites every label with a text no language uses, so that a label left alone can be told
    // from one written again with the same words.
    void mark(const std::string& sentinel) {
        for (auto& f : fields())
            for (auto* l : f.labels) l->text = sentinel;
    }
};

// The four shop fields that language 0 does not write; the other languages do.
bool shopField(const std::string& name) {
    return name == "purchasebtn" || name == "survivalbtn" || name == "basicbtn" || name == "Limitedoffer";
}

TEST_F(MenuLanguageTest, EveryLabelTakesTheChosenLanguageOnTheNextFrame) {
    openMenu(); // the first visit: the language screen is up, the first reward claimable
    std::map<std::string, std::string> english;
    for (int language = 0; language < 8; ++language) {
        // Marked before the click, whose own frame is the one in which the labels have to change.
        mark("?");
        click("lang" + std::to_string(language));
        EXPECT_EQ(dw::Prefs::getInt("Language"), language);
        for (auto& f : fields()) {
            // Stops the test on an empty list, as the code below reads its first label.
            ASSERT_FALSE(f.labels.empty()) << f.name;
            for (auto* l : f.labels) {
                ASSERT_NE(l, nullptr) << f.name;
                if (language == 0 && shopField(f.name)) {
                    EXPECT_EQ(l->text, "?") << f.name << ": English keeps the text it was built with";
                    continue;
                }
                EXPECT_NE(l->text, "?") << f.name << " in language " << language;
                EXPECT_EQ(l->text, f.labels[0]->text) << f.name << ": a list shows one text";
            }
            // English comes first in the loop, so its texts are there when languages 1 to 7 are
            // compared with them. The comparison is limited to three fields, so words that happen
            // to be the same in two languages cannot fail the test.
            if (language == 0) {
                english[f.name] = f.labels[0]->text;
            } else if (f.name == std::string("Startbtn") || f.name == std::string("story1b") ||
                       f.name == std::string("nointernet")) {
                EXPECT_NE(f.labels[0]->text, english[f.name]) << f.name << " in language " << language;
            }
        }
    }
}

TEST_F(MenuLanguageTest, TextsAreTheGamesOwnLetterForLetter) {
    struct Case {
        int language;
        const char* field;
        const char* text;
    } cases[] = {
        {0, "Startbtn", "Start"},
        {0, "story2a", "let me check from top floor "},
        {0, "ExitDlable", "Do you want to quit the game"},
        {1, "Loading", "\t装货"},
        {1, "continuebtn", "\t继续"},
        {1, "story1a", "祝你生日快乐"},
        {1, "story6a", "繁荣"},
        {4, "ExitDlable", "ты хочешь выйти из игры?"},
        {5, "Startbtn", "เริ่มต้น"},
        {5, "Limitedoffer", "ข้อเสนอที่ จำกัด"},
        {6, "Loading", "\tYükleniyor"},
        {7, "pleasewait", "\tvui lòng đợi"},
        {7, "Limitedoffer", "\tđề nghị hạn chế"},
        {7, "notenoughresources", "Không đủ tài nguyên!"},
    };
    openMenu();
    for (const auto& c : cases) {
        loc().LanguageSwitch(c.language);
        // The switch chooses the language and the labels follow in the next frame, so the texts
        // are read after it.
        frames(1);
        for (auto& f : fields()) {
            // The first label is enough, since the test above shows that a list holds one text.
            // The field in a case has to be spelled as in fields, or its text is not compared.
            if (f.name == std::string(c.field)) {
                EXPECT_EQ(f.labels[0]->text, c.text) << c.field << " " << c.language;
            }
        }
    }
}

TEST_F(MenuLanguageTest, ExactlyTheChosenLanguageIsMarked) {
    openMenu();
    // 7 comes before 8 so that a mark is on when the index leaves the range. For 8 and -1 no i
    // matches, so all eight marks have to go off.
    for (int language : {0, 3, 7, 8, -1}) {
        loc().LanguageSwitch(language);
        frames(1);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(loc().languageselector[size_t(i)]->activeSelf(), i == language) << language << " mark " << i;
            EXPECT_EQ(loc().bgselectorloading[size_t(i)]->activeSelf(), i == language) << language << " tick " << i;
        }
    }
}

TEST_F(MenuLanguageTest, AnIndexOutsideTheEightChangesNoLabel) {
    openMenu();
    for (int language : {8, -1, 42}) {
        mark("as it was");
        // Written straight to the store, because the labels are refreshed from the stored index in
        // each frame. Both frames have to leave the sentinel in place.
        dw::Prefs::setInt("Language", language);
        frames(2);
        for (auto& f : fields())
            for (auto* l : f.labels) EXPECT_EQ(l->text, "as it was") << f.name << " at index " << language;
    }
}

TEST_F(MenuLanguageTest, EnglishLeavesTheShopButtonsAsTheyAre) {
    openMenu();
    EXPECT_EQ(text("survivalpack/purchasebtn"), "Purchase");
    EXPECT_EQ(text("survivalpack/survivalbtn"), "Survival pack");
    // Going to Chinese and back shows what skipping English means: Start returns to English, while
    // the shop buttons keep their Chinese until the menu is built again.
    loc().LanguageSwitch(1);
    frames(1);
    loc().LanguageSwitch(0);
    frames(1);
    EXPECT_EQ(text("Startbtn"), "Start");
    EXPECT_EQ(text("survivalpack/purchasebtn"), "采购");
    EXPECT_EQ(text("basicpack/basicbtn"), "\t基本包装");
    EXPECT_EQ(text("survivalpack/Limitedoffer"), "限量优惠");
    // The menu built again starts from its English.
    world->loadSceneNow(0);
    frames(1);
    // The rebuilt labels start with English text, and language 0 does not overwrite it.
    EXPECT_EQ(text("survivalpack/purchasebtn"), "Purchase");
}

TEST_F(MenuLanguageTest, CollectIsWrittenOnlyWhileTheRewardCanBeClaimed) {
    dw::Prefs::setInt("StartReward", 2);
    // A claim 3599 s old leaves 1 s of the 3600 s period, so the menu opens with the reward not
    // yet claimable.
    dw::Prefs::setString("TimedRewardsTime", RoundTripTime::formatLocal(clock - RoundTripTime::fromSeconds(3599)));
    openMenu();
    loc().LanguageSwitch(3);
    // Only these labels are marked, and after the language switch, so a change can come only from
    // a later frame.
    for (auto* l : all(loc().collectreward)) l->text = "waiting";
    frames(1);
    for (auto* l : all(loc().collectreward)) EXPECT_EQ(l->text, "waiting");
    // With the two frames already run this makes 74, about 1.23 s, which is past the last second
    // of the countdown.
    seconds(1.2);
    for (auto* l : all(loc().collectreward)) EXPECT_EQ(l->text, "recolher");
}

TEST_F(MenuLanguageTest, TheLanguageEventIsLoggedAndSentToBothSdks) {
    struct Case {
        int language;
        const char* line;
        const char* event;
    } cases[] = {
        {0, "Eng language selected", "Lang_Eng"},
        {1, "Chi language selected", "Lang_Chi"},
        {2, "Indo language selected", "Lang_Indo"},
        {3, "Port language selected", "Lang_Port"},
        {4, "Rus language selected", "Lang_Rus"},
        {5, "Thai language selected", "Lang_Thai"},
        {6, "Turk language selected", "Lang_Turk"},
        {7, "Viet language selected", "Lang_Viet"},
        {8, nullptr, nullptr},
        {9, nullptr, nullptr},
        {-1, nullptr, nullptr},
    };
    // The restart empties the log and the event record, so each count below belongs to one
    // language alone.
    for (const auto& c : cases) {
        restart();
        openMenu();
        // Set in the store instead of by a language button, since there is no button for 8, 9 or
        // -1.
        dw::Prefs::setInt("Language", c.language);
        click("languagescreen/card/selectbtn");
        // The select button closes the screen even when the stored index names no language.
        EXPECT_FALSE(shown("languagescreen")) << c.language;
        // Only the language events: the analytics start-up sends its own.
        std::vector<dw::Analytics::RecordedEvent> rec;
        // rfind with position 0 matches only at the start of the name, so this is a prefix test.
        for (const auto& e : dw::Analytics::recorded())
            if (e.name.rfind("Lang_", 0) == 0) rec.push_back(e);
        long languageEvents = long(rec.size());
        if (!c.event) {
            EXPECT_EQ(languageEvents, 0) << c.language;
            continue;
        }
        EXPECT_EQ(logCount(c.line), 1) << c.language;
        EXPECT_EQ(eventCount("design", c.event), 1) << c.language;
        EXPECT_EQ(eventCount("event", c.event), 1) << c.language;
        // One event in each SDK and two in total leave no room for an event of another language.
        EXPECT_EQ(languageEvents, 2) << c.language;
        // Guards the indexing below: size is unsigned, so subtracting 2 from a shorter list would
        // wrap to a huge index.
        ASSERT_GE(rec.size(), 2u);
        // The design event goes first.
        EXPECT_EQ(rec[rec.size() - 2].sdk, "design");
        EXPECT_EQ(rec[rec.size() - 1].sdk, "event");
    }
}

} // namespace
} // namespace game
