/*
 * Sends events through the design and event SDK front ends and checks what reaches memory, the log
 * and the events.db record on disk. Analytics::recorded() shows the events of the current run,
 * while kept() reads the file back, and resetForTests() followed by open() plays the part of a new
 * app run. A Game ties Analytics to a world, whose frames supply the game time, answer the
 * dependency checks and bring on the retry of a failed write. Trimming and the integrity check run
 * beside the test, so tests that depend on them poll Analytics::trimmed() first.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/store/Sqlite.h"
#include "tests/platform/store/FaultyDisk.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace dw::test {
namespace {

namespace fs = std::filesystem;
using Analytics::RecordedEvent;

class AnalyticsTest : public ::testing::Test {
protected:
    // Analytics, Prefs and Log are global, so each test starts from a reset state whatever ran
    // before it.
    void SetUp() override {
        Analytics::resetForTests();
        Log::setEcho(false);
        Log::clear();
        // The test name and process id keep test processes running side by side out of each
        // other's directories. Anything left under the same name is removed first.
        dir = fs::temp_directory_path() /
              ("dw-analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Analytics is reset and Prefs closed before the directory goes, because tests open both
    // databases inside it.
    void TearDown() override {
        Analytics::resetForTests();
        Prefs::close();
        Prefs::deleteAll();
        Log::setEcho(true);
        fs::remove_all(dir);
    }
    // A world whose frames deliver the dependency checks.
    struct Game {
        World world;
        // Events sent while a Game lives take their game time and scene from its world; once it is
        // gone they are recorded with scene -1.
        Game() { Analytics::install(world); }
    };
    // Reads this run's events from memory, so it works without an open record; kept() is the one
    // that shows what reached the file.
    static std::vector<std::pair<std::string, std::string>> sdkAndName() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : Analytics::recorded()) out.emplace_back(e.sdk, e.name);
        return out;
    }
    // Every kept event, read back from the file.
    static std::vector<RecordedEvent> kept() {
        std::vector<RecordedEvent> out;
        Analytics::eachEvent([&out](const RecordedEvent& e) { out.push_back(e); });
        return out;
    }
    fs::path dir;
};

using Sent = std::vector<std::pair<std::string, std::string>>;

TEST_F(AnalyticsTest, EventsAreRecordedInOrderWithTheirSdkAndTimes) {
    ASSERT_TRUE(Analytics::open(dir.string()));
    Game game;
    // Thirty frames of 1/60 s bring the game time to half a second, the value expected of the
    // first event below.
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
    // The text form shows a missing scene as "-", where the JSON form below writes -1.
    EXPECT_NE(printed.str().find("design  scene -  Open Inventory\n"), std::string::npos) << printed.str();
    Analytics::print(json, true);
    // The JSON form puts one event on each line, so the first line is the first event.
    std::string first = json.str().substr(0, json.str().find('\n'));
    // Adding 1/60 thirty times in floating point ends just under 0.5, hence 0.4999 with any
    // further digits. The event counts as delivered because initialize() ran before it was sent.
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
    // Drops the events in memory, so what is read back after the reopen can only come from the
    // file.
    Analytics::resetForTests();
    ASSERT_TRUE(Analytics::open(dir.string()));
    EXPECT_TRUE(Analytics::recorded().empty()) << "nothing of the past is loaded at start";
    const auto rec = kept();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].scene, 7);
    EXPECT_EQ(rec[1].scene, -1);
}

TEST_F(AnalyticsTest, ARecordFromBeforeScenesGainsTheColumnAndKeepsItsEvents) {
    {
        // The inner block closes this hand-made database before Analytics opens the same file.
        sql::Database db;
        ASSERT_TRUE(db.open((dir / "events.db").string()));
        // The older table layout, without the scene column; opening the record has to add it.
        ASSERT_TRUE(db.exec("CREATE TABLE events(id INTEGER PRIMARY KEY AUTOINCREMENT, sdk TEXT NOT NULL, "
                            "name TEXT NOT NULL, game_time REAL NOT NULL, wall_time TEXT NOT NULL, "
                            "delivered INTEGER NOT NULL)"));
        // Stamped with the current time, since an event older than kMaxDays would be trimmed away.
        ASSERT_TRUE(db.exec("INSERT INTO events(sdk, name, game_time, wall_time, delivered) "
                            "VALUES('event', 'GameLaunched', 1.5, strftime('%Y-%m-%dT%H:%M:%fZ', 'now'), 1)"));
    }
    ASSERT_TRUE(Analytics::open(dir.string()));
    EventAnalytics::logEvent("OpenInventory");
    const auto rec = kept();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].name, "GameLaunched");
    // An event written before the column existed reads as having no scene, the same -1 as one sent
    // without a world.
    EXPECT_EQ(rec[0].scene, -1);
    EXPECT_EQ(rec[1].name, "OpenInventory");
    // The old layout must be upgraded in place and not mistaken for damage, which would put the
    // file aside under a name with "corrupt" in it.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
}

TEST_F(AnalyticsTest, TheRecordSurvivesAReopenAndANewGamesDeleteAll) {
    // Settings and events share the directory but not the file, so wiping the settings must leave
    // the events alone.
    ASSERT_TRUE(Prefs::open((dir / "settings.db").string()));
    ASSERT_TRUE(Analytics::open(dir.string()));
    DesignAnalytics::newDesignEvent("Gameplay Launched");
    EventAnalytics::logEvent("GameplayLaunched");
    // Gives the reset below something to delete.
    Prefs::setInt("Quests", 4);
    Prefs::commit();

    Prefs::deleteAll(); // the new-game reset
    Prefs::commit();
    Analytics::resetForTests(); // a new app run: nothing in memory
    ASSERT_TRUE(Analytics::recorded().empty());
    ASSERT_TRUE(Analytics::open(dir.string()));
    EventAnalytics::logEvent("GameLaunched");

    Sent all;
    for (const auto& e : kept()) all.emplace_back(e.sdk, e.name);
    EXPECT_EQ(all, (Sent{{"design", "Gameplay Launched"}, {"event", "GameplayLaunched"}, {"event", "GameLaunched"}}));
    EXPECT_FALSE(kept()[0].delivered); // the design SDK was never initialised
}

TEST_F(AnalyticsTest, TheDependencyCheckAnswersOnALaterFrameOnTheMainThread) {
    Game game;
    // Frame number and thread are taken inside the callback, so they tell when and where the
    // answer came, not when the test looked at it.
    struct Answer {
        bool available;
        std::uint64_t frame;
        std::thread::id thread;
    };
    std::vector<Answer> answers;
    auto onResult = [&](bool ok) { answers.push_back({ok, game.world.frameCount(), std::this_thread::get_id()}); };

    // Moves the world to frame 1, so that an answer one frame after the request carries the number
    // 2.
    game.world.frame();
    EventAnalytics::checkDependencies(onResult);
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    game.world.frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].available);
    EXPECT_EQ(answers[0].frame, 2u);
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
    // Zero is the status of a passed check; the failing check further down leaves its own number
    // here.
    EXPECT_EQ(EventAnalytics::lastDependencyStatus(), 0);

    // A failing device, slow to answer.
    EventAnalytics::setTestDependencyCheck(2, 3);
    // The set-up check reports status 2 after three frames. Asked at frame 2, it stays silent in
    // frames 3 and 4 and answers in frame 5.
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
    const Case cases[] = {
        {"before any check", std::nullopt, true, false},
        {"check failed, collection on", 1, true, false},
        {"check passed, collection off", 0, false, false},
        {"check passed, collection on", 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the check result and the event of the case before, so every case begins as if no
        // check had run.
        Analytics::resetForTests();
        Log::clear();
        Game game;
        if (c.status) {
            EventAnalytics::setTestDependencyCheck(*c.status);
            EventAnalytics::checkDependencies([](bool) {});
            // The callback is delivered by a frame, so without this one the event would be sent
            // with the check still unanswered.
            game.world.frame();
        }
        EventAnalytics::setCollectionEnabled(c.collection);
        EventAnalytics::logEvent("Lang_Eng");
        // No record is opened in this test: the event is looked up in memory, and it must be there
        // in all four cases.
        ASSERT_EQ(Analytics::recorded().size(), 1u);
        EXPECT_EQ(Analytics::recorded()[0].delivered, c.collected);
        EXPECT_EQ(Log::lines().size(), c.collected ? 0u : 1u);
    }
}

// An event whose write fails once is kept in memory and written at the next
// try, a second later, with the events that came meanwhile, in order.
TEST_F(AnalyticsTest, AnEventWhoseWriteFailsIsKeptAndWrittenLater) {
    FaultyDisk disk;
    ASSERT_TRUE(Analytics::open(dir.string()));
    while (!Analytics::trimmed()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Game game;
    // The wait above lets the trimming finish first, so that the single fault hits the write of
    // the event and not one made by the worker.
    disk.failOnce(FaultyDisk::Call::Write);
    EventAnalytics::logEvent("GameLaunched");
    EXPECT_EQ(disk.pending(), 0) << "the write was tried";
    EventAnalytics::logEvent("OpenInventory");
    // In order: "GameLaunched" not collected, its failed write, "OpenInventory" not collected. The
    // second event adds no failure line of its own.
    ASSERT_EQ(Log::lines().size(), 3u); // two "not collected" lines and one of the failed write
    EXPECT_NE(Log::lines()[1].find("could not write"), std::string::npos) << Log::lines()[1];
    // Sixty-one frames of 1/60 s are about 1.02 s, just past the second after which the write is
    // tried again.
    for (int frame = 0; frame < 61; ++frame) game.world.frame(1.0 / 60.0);
    EXPECT_NE(Log::lines().back().find("works again"), std::string::npos) << Log::lines().back();
    // Reopening shows that both events are in the file and not merely in memory, the one that
    // failed still first.
    Analytics::resetForTests();
    ASSERT_TRUE(Analytics::open(dir.string()));
    Sent all;
    for (const auto& e : kept()) all.emplace_back(e.sdk, e.name);
    EXPECT_EQ(all, (Sent{{"event", "GameLaunched"}, {"event", "OpenInventory"}}));
}

// The record keeps the newest kMaxEvents events and none older than kMaxDays;
// nothing of it is loaded at start, and the trimming leaves the newest whole.
TEST_F(AnalyticsTest, TheRecordIsTrimmedToItsBoundAndNothingIsLoadedAtStart) {
    struct Case {
        const char* name;
        long total, old; // events, of which the first `old` are older than the bound's days
        long kept;
    };
    // Sizes the first case from the constant, so that it exceeds the bound whatever the bound is
    // set to.
    const long most = long(Analytics::kMaxEvents);
    const Case cases[] = {
        {"more than the bound", most + 700, 0, most},
        {"old ones among the newest", 1000, 400, 600},
        {"within the bound", 50, 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Analytics::resetForTests();
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            sql::Database db;
            ASSERT_TRUE(db.open((dir / "events.db").string()));
            ASSERT_TRUE(db.exec("CREATE TABLE events(id INTEGER PRIMARY KEY AUTOINCREMENT, sdk TEXT NOT NULL, "
                                "name TEXT NOT NULL, game_time REAL NOT NULL, wall_time TEXT NOT NULL, "
                                "delivered INTEGER NOT NULL, scene INTEGER NOT NULL)"));
            // Makes rows e1 to e<total> in one statement. Names follow the ids, so the name of the
            // first row left tells how many were trimmed; rows numbered up to `old` get a date
            // long past, the rest the current time.
            ASSERT_TRUE(db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                std::to_string(c.total) +
                                ") INSERT INTO events(sdk, name, game_time, wall_time, delivered, scene) "
                                "SELECT 'event', 'e' || i, i, CASE WHEN i <= " +
                                std::to_string(c.old) +
                                " THEN '2020-01-01T00:00:00.000Z' ELSE strftime('%Y-%m-%dT%H:%M:%fZ', 'now') END, "
                                "1, 1 FROM n"));
        }
        ASSERT_TRUE(Analytics::open(dir.string()));
        // Checked right after opening, when a record full of events must still have put none of
        // them in memory.
        EXPECT_TRUE(Analytics::recorded().empty());
        EventAnalytics::logEvent("GameLaunched"); // written while the trimming runs
        while (!Analytics::trimmed()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        long n = 0;
        std::string first, last;
        // Events come oldest first, so the first name seen is the oldest survivor and the last one
        // is this run's event.
        Analytics::eachEvent([&](const RecordedEvent& e) {
            if (n++ == 0) first = e.name;
            last = e.name;
        });
        // With 1000 events of which 400 are old, 600 stay and the new one makes n = 601, so the
        // oldest survivor must be e401 (1000 - 600 + 1). In the case above the bound n may also
        // equal the bound itself, if the new event was counted; then one more old event is gone.
        EXPECT_LE(n, c.kept + 1);
        EXPECT_GE(n, c.kept);
        // The newest of the file, with none missing, then this run's (the trimming
        // may have counted it among the newest or not).
        EXPECT_EQ(first, "e" + std::to_string(c.total - (n - 1) + 1));
        EXPECT_EQ(last, "GameLaunched");
    }
}

// A record damaged inside (its header and table sound, so it opens at once) is
// found by the worker's check, kept aside, and this run's events go to a fresh one.
TEST_F(AnalyticsTest, ARecordDamagedInsideIsKeptAsideWithoutDelayingTheStart) {
    const fs::path file = dir / "events.db";
    {
        sql::Database db;
        ASSERT_TRUE(db.open(file.string()));
        ASSERT_TRUE(db.exec("CREATE TABLE events(id INTEGER PRIMARY KEY AUTOINCREMENT, sdk TEXT NOT NULL, "
                            "name TEXT NOT NULL, game_time REAL NOT NULL, wall_time TEXT NOT NULL, "
                            "delivered INTEGER NOT NULL, scene INTEGER NOT NULL)"));
        // Enough rows to spread the table over many pages, all with the current time so that age
        // is no reason to drop them.
        ASSERT_TRUE(db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                            "INSERT INTO events(sdk, name, game_time, wall_time, delivered, scene) SELECT 'event', "
                            "'e' || i, i, strftime('%Y-%m-%dT%H:%M:%fZ', 'now'), 1, 1 FROM n"));
    }
    // Makes sure that the page overwritten next lies inside the file and is not appended to its
    // end.
    ASSERT_GT(fs::file_size(file), 20u * 4096);
    {
        // Opened for reading as well as writing, because a stream opened for output alone would
        // empty the file.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4 * 4096); // a leaf page of the old events
        const std::string junk(4096, '\x5a');
        f.write(junk.data(), std::streamsize(junk.size()));
    }
    ASSERT_TRUE(Analytics::open(dir.string()));
    Game game;
    // Sent before the test has waited for the check, so this event must find its way into the
    // fresh record even if it was first meant for the damaged one.
    EventAnalytics::logEvent("GameLaunched");
    while (!Analytics::trimmed()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game.world.frame(1.0 / 60.0);
    EventAnalytics::logEvent("OpenInventory");
    Sent all;
    for (const auto& e : kept()) all.emplace_back(e.sdk, e.name);
    // Just this run's two events: none of the 3000 old ones is carried over into the fresh record.
    EXPECT_EQ(all, (Sent{{"event", "GameLaunched"}, {"event", "OpenInventory"}}));
    // Counts the database put aside, leaving out the -wal and -shm files that SQLite may keep next
    // to it, so one damaged record counts once.
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir))
        aside += e.path().filename().string().starts_with("events.db.corrupt-") &&
                 e.path().filename().string().find("-wal") == std::string::npos &&
                 e.path().filename().string().find("-shm") == std::string::npos;
    EXPECT_EQ(aside, 1);
    bool said = false;
    // Searches every line, because the log also holds the "not collected" lines of the two events.
    for (const auto& line : Log::lines()) said = said || line.find("is unusable") != std::string::npos;
    EXPECT_TRUE(said);
}

} // namespace
} // namespace dw::test
