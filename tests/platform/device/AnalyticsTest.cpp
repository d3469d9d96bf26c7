/*
 * Checks the record of analytics events: what is stored for each event, how it survives a restart,
 * and when it counts as delivered. Events from the design and event SDKs go into one ordered list,
 * which is also kept in a database once a folder is opened. Game time, the scene and the answers
 * to dependency checks come from the world that was installed. The state is shared by the whole
 * process, so each test starts and ends with a reset, and a reset followed by open plays the part
 * of a new app run.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/store/Sqlite.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace dw::test {
namespace {

namespace fs = std::filesystem;
using Analytics::RecordedEvent;

// The folder name holds the test name and the process id, so tests running side by side do not
// share a database.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Analytics::resetForTests();
        Log::setEcho(false);
        Log::clear();
        dir = fs::temp_directory_path() /
              ("dw-analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Analytics, Prefs and the log echo outlive the fixture; anything left set here would show up
    // in the next test.
    void TearDown() override {
        Analytics::resetForTests();
        Prefs::close();
        Prefs::deleteAll();
        Log::setEcho(true);
        fs::remove_all(dir);
    }
    // A world whose frames deliver the dependency checks.
    struct Game {
        // Holds the installed world for as long as the Game lives. Once it is gone, events are
        // sent with no world, and their scene is -1.
        World world;
        Game() { Analytics::install(world); }
    };
    // Reduces the record to the pairs that show order and origin, leaving out the times, which
    // differ from run to run.
    static std::vector<std::pair<std::string, std::string>> sdkAndName() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : Analytics::recorded()) out.emplace_back(e.sdk, e.name);
        return out;
    }
    fs::path dir;
};

using Sent = std::vector<std::pair<std::string, std::string>>;

TEST_F(AnalyticsTest, EventsAreRecordedInOrderWithTheirSdkAndTimes) {
    ASSERT_TRUE(Analytics::open(dir.string()));
    Game game;
    // 30 frames of 1/60 s bring the game time to about 0.5 s. The sum of rounded steps ends a hair
    // below, which is why the JSON pattern further down expects 0.4999.
    for (int i = 0; i < 30; ++i) game.world.frame(1.0 / 60.0);
    DesignAnalytics::initialize();
    DesignAnalytics::newDesignEvent("Open Inventory");
    EventAnalytics::logEvent("OpenInventory");
    DesignAnalytics::newDesignEvent("QuestCompleted_2");
    EventAnalytics::logEvent("QuestCompleted_2");

    EXPECT_EQ(sdkAndName(), (Sent{{"design", "Open Inventory"},
                                  {"event", "OpenInventory"},
                                  {"design", "QuestCompleted_2"},
                                  {"event", "QuestCompleted_2"}}));
    const auto e = Analytics::recorded().front();
    EXPECT_NEAR(e.gameTime, 0.5, 1e-6);
    EXPECT_TRUE(std::regex_match(e.wallTime, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)"))) << e.wallTime;

    std::ostringstream printed, json;
    Analytics::print(printed);
    EXPECT_NE(printed.str().find("design  scene -  Open Inventory\n"), std::string::npos) << printed.str();
    Analytics::print(json, true);
    // JSON output has one object per line, so the text up to the first line break is the first
    // event. It is delivered because the design SDK was initialised before the event was sent.
    std::string first = json.str().substr(0, json.str().find('\n'));
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(\{"wallTime":"[^"]+","gameTime":0\.4999\d*,"sdk":"design",)"
                                                   R"("scene":-1,"name":"Open Inventory","delivered":true\})")))
        << first;
}

TEST_F(AnalyticsTest, EachEventCarriesTheSceneItWasSentIn) {
    ASSERT_TRUE(Analytics::open(dir.string()));
    World::registerScene(7, "analytics test scene", [](World&) {});
    {
        Game game;
        game.world.loadSceneNow(7);
        EventAnalytics::logEvent("GameLaunched");
    }
    EventAnalytics::logEvent("OpenInventory"); // no world runs
    // Drops the events in memory, so the scenes checked below have been read back from the
    // database.
    Analytics::resetForTests();
    ASSERT_TRUE(Analytics::open(dir.string()));
    const auto rec = Analytics::recorded();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].scene, 7);
    EXPECT_EQ(rec[1].scene, -1);
}

TEST_F(AnalyticsTest, ARecordFromBeforeScenesGainsTheColumnAndKeepsItsEvents) {
    {
        // Builds a table in the older layout, without a scene column. The block closes this
        // connection before Analytics opens the same file.
        sql::Database db;
        ASSERT_TRUE(db.open((dir / "events.db").string()));
        ASSERT_TRUE(db.exec("CREATE TABLE events(id INTEGER PRIMARY KEY AUTOINCREMENT, sdk TEXT NOT NULL, "
                            "name TEXT NOT NULL, game_time REAL NOT NULL, wall_time TEXT NOT NULL, "
                            "delivered INTEGER NOT NULL)"));
        ASSERT_TRUE(db.exec("INSERT INTO events(sdk, name, game_time, wall_time, delivered) "
                            "VALUES('event', 'GameLaunched', 1.5, '2026-01-01T00:00:00.000Z', 1)"));
    }
    ASSERT_TRUE(Analytics::open(dir.string()));
    EventAnalytics::logEvent("OpenInventory");
    const auto rec = Analytics::recorded();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].name, "GameLaunched");
    // The old row has no known scene and reads as -1, the same value as an event sent with no
    // world.
    EXPECT_EQ(rec[0].scene, -1);
    EXPECT_EQ(rec[1].name, "OpenInventory");
    // The older layout must be upgraded in place, not taken for a damaged file and set aside under
    // another name.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
}

TEST_F(AnalyticsTest, TheRecordSurvivesAReopenAndANewGamesDeleteAll) {
    ASSERT_TRUE(Prefs::open((dir / "settings.db").string()));
    ASSERT_TRUE(Analytics::open(dir.string()));
    DesignAnalytics::newDesignEvent("Gameplay Launched");
    EventAnalytics::logEvent("GameplayLaunched");
    Prefs::setInt("Quests", 4);
    Prefs::commit();

    // Preferences and events live in separate databases, so wiping the first must leave the second
    // alone.
    Prefs::deleteAll(); // the new-game reset
    Prefs::commit();
    Analytics::resetForTests(); // a new app run: nothing in memory
    ASSERT_TRUE(Analytics::recorded().empty());
    ASSERT_TRUE(Analytics::open(dir.string()));
    EventAnalytics::logEvent("GameLaunched");

    EXPECT_EQ(sdkAndName(),
              (Sent{{"design", "Gameplay Launched"}, {"event", "GameplayLaunched"}, {"event", "GameLaunched"}}));
    EXPECT_FALSE(Analytics::recorded()[0].delivered); // the design SDK was never initialised
}

// The answer must never arrive inside checkDependencies itself, since a caller may not be ready
// for it yet. The first check is asked after frame 1 and answered in frame 2.
TEST_F(AnalyticsTest, TheDependencyCheckAnswersOnALaterFrameOnTheMainThread) {
    Game game;
    struct Answer {
        bool available;
        std::uint64_t frame;
        std::thread::id thread;
    };
    std::vector<Answer> answers;
    // Captures the list and the game by reference, so both must live until the last pending answer
    // has come.
    auto onResult = [&](bool ok) { answers.push_back({ok, game.world.frameCount(), std::this_thread::get_id()}); };

    game.world.frame();
    EventAnalytics::checkDependencies(onResult);
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    game.world.frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].available);
    EXPECT_EQ(answers[0].frame, 2u);
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
    EXPECT_EQ(EventAnalytics::lastDependencyStatus(), 0);

    // A failing device, slow to answer.
    EventAnalytics::setTestDependencyCheck(2, 3);
    EventAnalytics::checkDependencies(onResult);
    game.world.frame();
    game.world.frame();
    EXPECT_EQ(answers.size(), 1u);
    game.world.frame();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].available);
    EXPECT_EQ(answers[1].frame, 5u);
    EXPECT_EQ(EventAnalytics::lastDependencyStatus(), 2);
}

// Whether an event is collected depends on the check and the collection switch;
// it is recorded either way, and a log line tells when it is not collected.
TEST_F(AnalyticsTest, EventsAreRecordedWhetherOrNotTheSdkCollectsThem) {
    struct Case {
        const char* name;
        std::optional<int> status; // nullopt: no check run
        bool collection;
        bool collected;
    };
    // Only a passed check together with collection switched on gives a collected event; each other
    // row breaks one of the two conditions.
    const Case cases[] = {
        {"before any check", std::nullopt, true, false},
        {"check failed, collection on", 1, true, false},
        {"check passed, collection off", 0, false, false},
        {"check passed, collection on", 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each row clears the status and the events of the
        // row before. No folder is opened here: the record works from memory alone.
        Analytics::resetForTests();
        Log::clear();
        Game game;
        if (c.status) {
            EventAnalytics::setTestDependencyCheck(*c.status);
            EventAnalytics::checkDependencies([](bool) {});
            game.world.frame();
        }
        EventAnalytics::setCollectionEnabled(c.collection);
        EventAnalytics::logEvent("Lang_Eng");
        ASSERT_EQ(Analytics::recorded().size(), 1u);
        EXPECT_EQ(Analytics::recorded()[0].delivered, c.collected);
        // The count covers everything logged since the row began, so a failed check must not add a
        // line of its own.
        EXPECT_EQ(Log::lines().size(), c.collected ? 0u : 1u);
    }
}

} // namespace
} // namespace dw::test
