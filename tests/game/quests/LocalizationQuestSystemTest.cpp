// The quest map, notice and pause texts in the eight languages.
#include "game/i18n/LocalizationQuestSystem.h"

#include "platform/core/World.h"
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>
#include <string>

namespace questtest {

namespace {
// Holds one LocalizationQuestSystem and the labels these tests read. A test picks a language by
// index and compares what the component wrote into them.
class QuestTexts : public ::testing::Test {
protected:
    void SetUp() override {
        dw::Prefs::deleteAll();
        auto& o = world.createObject("texts");
        loc = &o.addComponent<game::LocalizationQuestSystem>();
        // Begins with a text, because English is expected to leave this label alone; most others
        // begin empty, so a text found there was written by the component.
        loc->wasted = &labelWith("wasted", "Wasted!");
        loc->pausetext = &labelWith("pausetext", "");
        loc->raftupgradedto = &labelWith("raftupgradedto", "");
        // The empty slot in the middle checks that the label behind it is still written.
        loc->pleasew8 = {&labelWith("w8a", ""), nullptr, &labelWith("w8b", "")};
        loc->HeadingConvertable = {&labelWith("conv", "")};
        loc->Level10 = {&labelWith("level10", "")};
        loc->Level3 = {&labelWith("level3a", ""), &labelWith("level3b", "")};
    }
    dw::Label& labelWith(const std::string& name, const std::string& text) {
        auto& l = world.createObject(name).addComponent<dw::Label>();
        l.text = text;
        return l;
    }
    // The component takes the language from the store during a frame, so the new texts are there
    // once one frame has run.
    void language(int index) {
        dw::Prefs::setInt("Language", index);
        world.frame(1.0 / 60);
    }
    dw::World world;
    game::LocalizationQuestSystem* loc = nullptr;
};
} // namespace

TEST_F(QuestTexts, EnglishLeavesTheWastedNoticeAsBuiltAndOthersWriteIt) {
    language(0);
    EXPECT_EQ(loc->wasted->text, "Wasted!");
    EXPECT_EQ(loc->raftupgradedto->text, " Raft upgraded to");
    language(2);
    EXPECT_EQ(loc->wasted->text, "Terbuang");
    // Going back to English is what shows the difference: the notice keeps the Indonesian text,
    // since index 0 has no write for it.
    language(0);
    EXPECT_EQ(loc->wasted->text, "Terbuang") << "English never writes it";
}

TEST_F(QuestTexts, VietnameseLevelNamesAndPauseTitle) {
    language(7);
    EXPECT_EQ(loc->Level10[0]->text, "Cấp độ10");
    EXPECT_EQ(loc->Level3[0]->text, "Cấp độ3");
    EXPECT_EQ(loc->Level3[1]->text, "Cấp độ3");
    EXPECT_EQ(loc->pausetext->text, "Tạm dừng trò chơi");
}

TEST_F(QuestTexts, LevelNamesJoinTheWordAndTheNumber) {
    // The position in this array is the language index, from 0 for English to 7 for Vietnamese.
    // Word and number are joined without a space.
    const char* tenth[] = {"Level10", "水平10", "Tingkat10", "Nível10", "Уровень10", "ระดับ10", "Seviye10", "Cấp độ10"};
    for (int l = 0; l < 8; ++l) EXPECT_EQ(game::LocalizationQuestSystem::levelName(l, 10), tenth[l]);
    EXPECT_EQ(game::LocalizationQuestSystem::levelName(4, 1), "Уровень1");
    // Index 8 is one past the last language and gives an empty string.
    EXPECT_EQ(game::LocalizationQuestSystem::levelName(8, 1), "");
}

TEST_F(QuestTexts, ListsGetTheirOwnTextInEveryLabel) {
    language(1);
    EXPECT_EQ(loc->pleasew8[0]->text, "请稍候");
    EXPECT_EQ(loc->pleasew8[2]->text, "请稍候");
    EXPECT_EQ(loc->HeadingConvertable[0]->text, "可转换项目");
    // Unlike the wasted notice, these lists are written in English too, so switching back replaces
    // the Chinese text.
    language(0);
    EXPECT_EQ(loc->pleasew8[0]->text, "Please wait..");
    EXPECT_EQ(loc->HeadingConvertable[0]->text, "Convertible items");
}

TEST_F(QuestTexts, AnUnknownLanguageChangesNothing) {
    // Russian is set first so that the labels hold a known text. The indices 9 and -1 then lie on
    // either side of the range 0 to 7, and both must leave that text standing.
    language(4);
    language(9);
    EXPECT_EQ(loc->pausetext->text, "Пауза в игре");
    EXPECT_EQ(loc->Level10[0]->text, "Уровень10");
    language(-1);
    EXPECT_EQ(loc->Level10[0]->text, "Уровень10");
}

} // namespace questtest
