/*
 * Checks how an event name is turned into calls to the "design" and "event" SDKs. analytics::send
 * looks the name up in a catalogue whose row decides which SDKs get it and under what text; a name
 * without a row is logged, not sent and not counted. The tests read the recorded calls and the
 * per-row counts, which pile up until the engine is reset. The last test reads the game's sources
 * to see that senders go through this one route.
 */
#include "game/shared/EventReport.h"

#include "tests/game/EngineReset.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace game {
namespace {

using Sent = std::vector<std::pair<std::string, std::string>>;

// Keeps the order of the calls, so comparing with an expected list also checks that "design" comes
// first and that nothing extra was sent.
Sent sent() {
    Sent out;
    for (const auto& e : dw::Analytics::recorded()) out.emplace_back(e.sdk, e.name);
    return out;
}

class EventReportTest : public ::testing::Test {
protected:
    void SetUp() override { gametest::resetEngine(); }
};

TEST_F(EventReportTest, EachNameGoesToTheSdksOfItsRowDesignFirst) {
    // The text may differ per SDK: "OpenInventory" reaches "design" as "Open Inventory". "Gameplay
    // Launched" with a space is a name of its own that goes to "design" alone.
    struct Case {
        const char* name;
        Sent expected;
    } cases[] = {
        {"OpenInventory", {{"design", "Open Inventory"}, {"event", "OpenInventory"}}},
        {"GameplayLaunched", {{"design", "Gameplay Launched"}, {"event", "GameplayLaunched"}}},
        {"Gameplay Launched", {{"design", "Gameplay Launched"}}},
        {"GameLaunched", {{"event", "GameLaunched"}}},
        {"Item_Collected_Metal", {{"event", "Item_Collected_Metal"}}},
        {"QuestCompleted_2", {{"design", "QuestCompleted_2"}, {"event", "QuestCompleted_2"}}},
        {"QuestCompleted_10", {{"design", "QuestCompleted_10"}, {"event", "QuestCompleted_10"}}},
        {"QuestFailed_11", {{"design", "QuestFailed_11"}, {"event", "QuestFailed_11"}}},
        {"QuestLaunched_4", {{"design", "QuestLaunched_4"}, {"event", "QuestLaunched_4"}}},
    };
    for (const auto& c : cases) {
        gametest::resetEngine();
        analytics::send(c.name);
        EXPECT_EQ(sent(), c.expected) << c.name;
        for (const auto& line : dw::Log::lines())
            EXPECT_EQ(line.find("event catalogue"), std::string::npos) << c.name << ": " << line;
    }
}

TEST_F(EventReportTest, ANameThatIsNoRowIsNotSentAndTheLogSaysSo) {
    // Near misses: a text that is only what "design" receives, numbers outside the range, a
    // leading zero, a missing number, a trailing letter, wrong case and an empty name. The range
    // depends on the prefix: 11 is refused for QuestLaunched_ yet accepted for QuestFailed_.
    for (const char* name : {"Open Inventory", "QuestLaunched_0", "QuestLaunched_11", "QuestLaunched_04",
                             "QuestCompleted_", "QuestFailed_1x", "Lang_Fr", "gamelaunched", ""}) {
        gametest::resetEngine();
        analytics::send(name);
        EXPECT_TRUE(sent().empty()) << name;
        EXPECT_EQ(dw::Log::lines(), std::vector<std::string>{"analytics: \"" + std::string(name) +
                                                             "\" is not in the event catalogue; not sent"})
            << name;
        // The braces make an array of zeros, so no row at all may have been counted.
        EXPECT_EQ(analytics::sentCounts(), (std::array<int, events::kRows>{})) << name;
    }
}

TEST_F(EventReportTest, TheFixedQuestCompleted10RowWinsOverTheNumberedOne) {
    analytics::send("QuestCompleted_10");
    analytics::send("QuestCompleted_9");
    const auto& counts = analytics::sentCounts();
    // Each row must hold exactly 1; if both names landed in the same row, it would hold 2.
    EXPECT_EQ(counts[events::find("QuestCompleted_10")], 1);
    EXPECT_EQ(counts[events::find("QuestCompleted_9")], 1);
    EXPECT_NE(events::find("QuestCompleted_10"), events::find("QuestCompleted_9"));
}

// Only the helper hands names to the SDKs: a sender that calls them itself
// would bypass the catalogue.
TEST(EventSenders, NoGameFileCallsTheSdksDirectly) {
    // The variable must name the source root. Without it the test fails instead of passing with
    // nothing searched.
    const char* src = std::getenv("DW_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    namespace fs = std::filesystem;
    std::vector<std::string> offenders;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(src) / "game")) {
        if (!e.is_regular_file() || (e.path().extension() != ".cpp" && e.path().extension() != ".h")) continue;
        // The helper itself has to call the SDKs, so it is left out, by file name alone and in any
        // folder.
        if (e.path().filename() == "EventReport.cpp") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        // A plain text search up to the opening bracket, so a mention in a comment or string
        // counts as a call too.
        if (s.find("newDesignEvent(") != std::string::npos || s.find("logEvent(") != std::string::npos)
            offenders.push_back(fs::relative(e.path(), src).string());
    }
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

} // namespace
} // namespace game
