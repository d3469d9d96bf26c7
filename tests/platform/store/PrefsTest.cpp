#include "platform/core/World.h"
#include "platform/store/Sqlite.h"
#include "tests/platform/store/StoreFixture.h"

#include <cfloat>
#include <chrono>
#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <thread>

namespace dw::test {
namespace {

using Prefs::Type;

class PrefsTest : public StoreFixture {};

// What each getter answers, without and with a default, for a key that is
// missing or holds some type.
struct ReadCase {
    const char* name;
    void (*seed)();
    // Each pair holds the answer without a default, then the answer when the caller passes 7, 1.0f
    // or "dflt".
    int i, iDef;
    float f, fDef;
    const char *s, *sDef;
    bool has;
};
// A value of another type is not converted: with 0.5f stored, getInt("k", 7) gives 7, not 0. The
// last row shows that a stored 0 is not taken for a missing key, since getInt("k", 7) gives 0
// there.
const ReadCase kReadCases[] = {
    {"missing", [] {}, 0, 7, 0.0f, 1.0f, "", "dflt", false},
    {"holds an int", [] { Prefs::setInt("k", 42); }, 42, 42, 0.0f, 1.0f, "", "dflt", true},
    {"holds a float", [] { Prefs::setFloat("k", 0.5f); }, 0, 7, 0.5f, 0.5f, "", "dflt", true},
    {"holds a string", [] { Prefs::setString("k", "text"); }, 0, 7, 0.0f, 1.0f, "text", "text", true},
    {"holds 0", [] { Prefs::setInt("k", 0); }, 0, 0, 0.0f, 1.0f, "", "dflt", true},
};

TEST_F(PrefsTest, AMissingKeyOrAnotherTypeReadsAsTheDefault) {
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteAll();
        c.seed();
        EXPECT_EQ(Prefs::getInt("k"), c.i);
        EXPECT_EQ(Prefs::getInt("k", 7), c.iDef);
        EXPECT_EQ(Prefs::getFloat("k"), c.f);
        EXPECT_EQ(Prefs::getFloat("k", 1.0f), c.fDef);
        EXPECT_EQ(Prefs::getString("k"), c.s);
        EXPECT_EQ(Prefs::getString("k", "dflt"), c.sDef);
        EXPECT_EQ(Prefs::hasKey("k"), c.has);
    }
}

// A key read through its cache, kept from step to step, reads what a read by
// name reads after every kind of change to the store.
struct CacheStep {
    const char* name;
    void (*change)(const std::string& path);
    int i;   // getInt("k", 7)
    float f; // getFloat("k", 1)
    bool has;
};
const CacheStep kCacheSteps[] = {
    {"missing", [](const std::string&) {}, 7, 1.0f, false},
    {"added", [](const std::string&) { Prefs::setInt("k", 3); }, 3, 1.0f, true},
    {"changed in place", [](const std::string&) { Prefs::setInt("k", 4); }, 4, 1.0f, true},
    {"another type", [](const std::string&) { Prefs::setFloat("k", 0.5f); }, 7, 0.5f, true},
    {"deleted", [](const std::string&) { Prefs::deleteKey("k"); }, 7, 1.0f, false},
    {"added again", [](const std::string&) { Prefs::setInt("k", 5); }, 5, 1.0f, true},
    {"other keys added (the table grows)",
     [](const std::string&) {
         for (int n = 0; n < 200; ++n) Prefs::setInt("other" + std::to_string(n), n);
         Prefs::setInt("k", 6);
     },
     6, 1.0f, true},
    {"others deleted", [](const std::string&) { Prefs::deleteKey("other0"); }, 6, 1.0f, true},
    {"all deleted", [](const std::string&) { Prefs::deleteAll(); }, 7, 1.0f, false},
    {"a file opened holds it",
     [](const std::string& path) {
         ASSERT_TRUE(Prefs::open(path));
         Prefs::setInt("k", 8);
         Prefs::close();
         Prefs::deleteAll();
         Prefs::setInt("k", 9); // memory only: the file's value replaces it
         ASSERT_TRUE(Prefs::open(path));
     },
     8, 1.0f, true},
    {"counted", [](const std::string&) { Prefs::addInt("k", 2); }, 10, 1.0f, true},
};

TEST_F(PrefsTest, AKeysCacheReadsWhatTheStoreHoldsAfterEveryChange) {
    Prefs::KeyCache ints, floats, has;
    for (const auto& c : kCacheSteps) {
        SCOPED_TRACE(c.name);
        c.change(path);
        EXPECT_EQ(Prefs::getInt("k", 7, ints), c.i);
        EXPECT_EQ(Prefs::getInt("k", 7), c.i);
        EXPECT_EQ(Prefs::getFloat("k", 1.0f, floats), c.f);
        EXPECT_EQ(Prefs::hasKey("k", has), c.has);
        EXPECT_EQ(Prefs::hasKey("k"), c.has);
    }
}

TEST_F(PrefsTest, ASetIsVisibleAtOnceAndASetOfAnotherTypeReplacesTheEntry) {
    ASSERT_TRUE(Prefs::open(path));
    Prefs::setInt("crates", 3);
    EXPECT_EQ(Prefs::getInt("crates"), 3);
    Prefs::setInt("crates", Prefs::getInt("crates") + 1);
    EXPECT_EQ(Prefs::getInt("crates"), 4);
    Prefs::setFloat("crates", 0.25f);
    // The default of -1 tells a refused read apart from 0.25 cut down to 0.
    EXPECT_EQ(Prefs::getInt("crates", -1), -1);
    EXPECT_EQ(Prefs::getFloat("crates"), 0.25f);
    Prefs::commit();
    // The change of type has to reach the file as well: after loading, the old 4 must not come
    // back as an int.
    reopen();
    EXPECT_EQ(Prefs::getFloat("crates"), 0.25f);
    EXPECT_EQ(Prefs::getInt("crates", -1), -1);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    ASSERT_TRUE(Prefs::open(path));
    Prefs::setInt("a", 1);
    Prefs::setInt("b", 2);
    Prefs::setString("TimedRewardsTime", "2024-01-01T00:00:00.0000000Z");
    Prefs::commit();

    Prefs::deleteKey("TimedRewardsTime");
    EXPECT_FALSE(Prefs::hasKey("TimedRewardsTime"));
    EXPECT_EQ(Prefs::getString("TimedRewardsTime"), "");
    Prefs::deleteKey("never-written"); // nothing to do, nothing breaks
    Prefs::commit();
    reopen();
    EXPECT_FALSE(Prefs::hasKey("TimedRewardsTime"));
    EXPECT_EQ(Prefs::getInt("b"), 2);

    // The new-game reset: delete everything, then write the kept keys in the same frame.
    int shells = Prefs::getInt("a");
    // Both steps go into one commit, and their order counts. If the delete were applied last,
    // Shells would be lost; if it were skipped, "b" would come back and entries() would hold more
    // than one.
    Prefs::deleteAll();
    EXPECT_FALSE(Prefs::hasKey("a"));
    EXPECT_FALSE(Prefs::hasKey("b"));
    Prefs::setInt("Shells", shells);
    Prefs::commit();
    reopen();
    ASSERT_EQ(Prefs::entries().size(), 1u);
    EXPECT_EQ(Prefs::getInt("Shells"), 1);
}

TEST_F(PrefsTest, ValuesSurviveCloseAndOpenExactly) {
    const std::string thai = "\xe0\xb8\xa0\xe0\xb8\xb2\xe0\xb8\xa9\xe0\xb8\xb2"; // "ภาษา"
    const std::string cjk = "\xe8\xaf\xad\xe8\xa8\x80";                          // "语言"
    ASSERT_TRUE(Prefs::open(path));
    Prefs::setInt("max", INT_MAX);
    Prefs::setInt("min", INT_MIN);
    // Floats are compared exactly. Each finite float fits a double without rounding, so a trip
    // through a REAL column gives back the same value, while a short decimal text would not for
    // one third.
    Prefs::setFloat("third", 1.0f / 3.0f);
    Prefs::setFloat("tiny", 1e-40f); // subnormal
    Prefs::setString("empty", "");
    Prefs::setString(thai, cjk);
    Prefs::setInt(cjk, 8);
    // The length is given because a view made from the bare literal would end at the zero byte.
    // All three bytes must come back, so neither saving nor loading may treat the value as a C
    // string.
    Prefs::setString("nul", std::string_view("a\0b", 3));
    Prefs::commit();
    reopen();

    EXPECT_EQ(Prefs::getInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::getInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::getFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(Prefs::getFloat("tiny"), 1e-40f);
    EXPECT_TRUE(Prefs::hasKey("empty"));
    // With "x" as the default, an empty string that was stored can be told from a missing key.
    EXPECT_EQ(Prefs::getString("empty", "x"), "");
    EXPECT_EQ(Prefs::getString(thai), cjk);
    EXPECT_EQ(Prefs::getInt(cjk), 8);
    EXPECT_FALSE(Prefs::hasKey("\xe8\xaf\xad")); // a prefix of a key is another key
    EXPECT_EQ(Prefs::getString("nul"), std::string("a\0b", 3));
}

// The keys are set in the order b, c, a, so the expected order cannot come from insertion.
TEST_F(PrefsTest, EntriesAreSortedByKeyWithTheirTypes) {
    Prefs::setString("b", "x");
    Prefs::setInt("c", 3);
    Prefs::setFloat("a", 0.5f);
    auto e = Prefs::entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].key, "a");
    EXPECT_EQ(e[0].type, Type::Float);
    EXPECT_EQ(e[0].valueText(), "0.5");
    EXPECT_EQ(e[1].type, Type::String);
    EXPECT_EQ(e[1].valueText(), "x");
    EXPECT_EQ(e[2].type, Type::Int);
    EXPECT_EQ(e[2].valueText(), "3");
}

TEST_F(PrefsTest, WithoutAFileTheStoreWorksInMemoryAndOpenLoadsOnlyTheFile) {
    Prefs::setInt("scratch", 1);
    EXPECT_EQ(Prefs::getInt("scratch"), 1);
    Prefs::commit(); // nowhere to write; must not fail
    ASSERT_TRUE(Prefs::open(path));
    // open() does not merge: what was set in memory before it is gone, and only the file's entries
    // count.
    EXPECT_FALSE(Prefs::hasKey("scratch"));
}

TEST_F(PrefsTest, TheFrameCommitsThroughThePrefsSystem) {
    ASSERT_TRUE(Prefs::open(path));
    {
        World world;
        world.addSystem<Prefs::PrefsSystem>();
        Prefs::setInt("Quests", 3);
        // The test never calls commit() itself, so the pending change can only be cleared by the
        // frame running the system.
        world.frame();
        EXPECT_FALSE(Prefs::hasPendingChanges());
    }
    // A second connection sees it while ours is still open: it is in the file, not only in memory.
    sql::Database other;
    ASSERT_TRUE(other.open(path));
    auto q = other.prepare("SELECT int_value FROM prefs WHERE key = 'Quests'");
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.columnInt(0), 3);
}

// What the file system shows of a write: the log's size and the times of both files. A walSize of
// -1 means there is no log, which differs from an empty one of size 0. The times matter because a
// write over existing log space leaves the size as it was.
struct FileStamp {
    off_t walSize = -1;
    timespec walTime{}, dbTime{};
    bool operator==(const FileStamp& o) const {
        return walSize == o.walSize && walTime.tv_sec == o.walTime.tv_sec && walTime.tv_nsec == o.walTime.tv_nsec &&
               dbTime.tv_sec == o.dbTime.tv_sec && dbTime.tv_nsec == o.dbTime.tv_nsec;
    }
};
FileStamp stamp(const std::string& path) {
    FileStamp s;
    struct stat st {};
    if (::stat((path + "-wal").c_str(), &st) == 0) {
        s.walSize = st.st_size;
        s.walTime = st.st_mtim;
    }
    if (::stat(path.c_str(), &st) == 0) s.dbTime = st.st_mtim;
    return s;
}

TEST_F(PrefsTest, AFrameWithoutChangesDoesNoIo) {
    ASSERT_TRUE(Prefs::open(path));
    Prefs::setFloat("health", 0.75f);
    Prefs::setInt("Quests", 2);
    Prefs::commit();
    FileStamp before = stamp(path);
    // Makes sure that a log exists; otherwise the later comparison could match two absent logs and
    // say nothing about writes to one.
    ASSERT_GE(before.walSize, 0);

    // Long enough for the file clock to tick, so a stray write would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    for (int frame = 0; frame < 5; ++frame) {
        (void)Prefs::getInt("Quests");
        Prefs::setFloat("health", 0.75f); // the vitals copy-back writes the same value every frame
        Prefs::setInt("Quests", 2);
        Prefs::deleteKey("absent");
        // Checked before commit(), so it is the setters and deleteKey that must notice that
        // nothing changed, not the commit that clears the mark.
        EXPECT_FALSE(Prefs::hasPendingChanges());
        Prefs::commit();
    }
    EXPECT_TRUE(stamp(path) == before);

    // The same probe does see a real change.
    Prefs::setFloat("health", 0.5f);
    Prefs::commit();
    EXPECT_FALSE(stamp(path) == before);
}

} // namespace
} // namespace dw::test

namespace dw::test {
namespace {

TEST_F(PrefsTest, NumbersBeyondTheStoresRangeReadAsTheNearestThatFitsWithOneLogLine) {
    ASSERT_TRUE(Prefs::open(path));
    // Opening and closing once creates the file with the store's own table, which the rows below
    // are inserted into.
    Prefs::close();
    {
        // What another tool, or a 64-bit build, might have left in the file.
        sql::Database db;
        ASSERT_TRUE(db.open(path));
        // Type 0 rows carry int_value and type 1 rows real_value. -1099511627776 is -2^40, whose
        // low 32 bits are all zero, so plain cutting would give 0 instead of INT_MIN. 2147483647
        // is INT_MAX itself and fits.
        ASSERT_TRUE(db.exec("INSERT INTO prefs(key, type, int_value, real_value) VALUES "
                            "('Quests', 0, 4294967296, NULL), ('crates', 0, -1099511627776, NULL), "
                            "('Shells', 0, 2147483647, NULL), ('health', 1, NULL, 1e300), "
                            "('hunger', 1, NULL, -1e300), ('thirst', 1, NULL, 0.75)"));
    }
    // From here on, only lines written while loading are counted.
    Log::clear();
    ASSERT_TRUE(Prefs::open(path));
    EXPECT_EQ(Prefs::getInt("Quests"), INT_MAX) << "2^32 must not wrap to 0: that is a reset of progress";
    EXPECT_EQ(Prefs::getInt("crates"), INT_MIN);
    EXPECT_EQ(Prefs::getInt("Shells"), INT_MAX);
    EXPECT_EQ(Prefs::getFloat("health"), FLT_MAX);
    EXPECT_EQ(Prefs::getFloat("hunger"), -FLT_MAX);
    EXPECT_EQ(Prefs::getFloat("thirst"), 0.75f);
    // One line has to name all four changed keys. Shells sits exactly on the limit and is
    // unchanged, so it must not be listed.
    ASSERT_EQ(Log::lines().size(), 1u);
    for (const char* key : {"Quests", "crates", "health", "hunger"})
        EXPECT_NE(Log::lines()[0].find(key), std::string::npos) << Log::lines()[0];
    EXPECT_EQ(Log::lines()[0].find("Shells"), std::string::npos) << Log::lines()[0];
}

TEST_F(PrefsTest, ANanOrInfiniteFloatIsNeverWrittenAndTheKeyKeepsItsLastGoodValue) {
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (float value : bad) {
        SCOPED_TRACE(value);
        Log::clear();
        ASSERT_TRUE(Prefs::open(path));
        Prefs::setFloat("health", 0.5f);
        Prefs::commit();
        // The vitals copy their bar every frame: a bar gone NaN is refused every frame, and said once.
        for (int frame = 0; frame < 100; ++frame) {
            Prefs::setFloat("health", value);
            Prefs::setFloat("never-good", value);
            Prefs::commit();
        }
        EXPECT_EQ(Prefs::getFloat("health"), 0.5f);
        EXPECT_FALSE(Prefs::hasKey("never-good"));
        // Two hundred refused sets give two lines, one for each key. "health" is set first, so its
        // line comes first and names the value kept, 0.5.
        ASSERT_EQ(Log::lines().size(), 2u);
        EXPECT_NE(Log::lines()[0].find("0.5"), std::string::npos) << Log::lines()[0];
        reopen();
        EXPECT_EQ(Prefs::getFloat("health"), 0.5f) << "the next start must not read an empty bar";
        // A good value is taken again, and a later bad one is said again.
        Prefs::setFloat("health", 0.25f);
        Prefs::setFloat("health", value);
        EXPECT_EQ(Prefs::getFloat("health"), 0.25f);
        // The two earlier lines are still there, and the refusal after the good 0.25 adds the
        // third.
        EXPECT_EQ(Log::lines().size(), 3u);
        Prefs::close();
        // Done after close(), so this empties memory and not the file. The next round sets health
        // to 0.5 again before it checks anything.
        Prefs::deleteAll();
    }
}

// Needs no fixture, as both functions work on plain ints and touch no store.
TEST(Saturating, CountersStopAtTheEndsOfTheRangeInsteadOfWrapping) {
    struct Case {
        int a, b, sum, difference;
    };
    // The rows sit on both sides of the limits. 0 - INT_MIN is one more than INT_MAX, so it stops
    // there, and it also shows that a difference cannot be had by adding -b, which overflows for
    // INT_MIN. -1 - INT_MAX is exactly INT_MIN and must come out unclamped.
    const Case cases[] = {
        {2, 3, 5, -1},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1},
        {INT_MAX, INT_MAX, INT_MAX, 0},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1},
        {INT_MIN, 1, INT_MIN + 1, INT_MIN},
        {0, INT_MIN, INT_MIN, INT_MAX},
        {-1, INT_MAX, INT_MAX - 1, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
        EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(saturatingSub(c.a, c.b), c.difference);
    }
}

TEST_F(PrefsTest, AddIntCountsWithoutWrapping) {
    Prefs::setInt("Quests", INT_MAX);
    EXPECT_EQ(Prefs::addInt("Quests", 1), INT_MAX);
    // addInt stores the result as well as returning it.
    EXPECT_EQ(Prefs::getInt("Quests"), INT_MAX);
    Prefs::setInt("crates", INT_MIN + 1);
    EXPECT_EQ(Prefs::addInt("crates", -5), INT_MIN);
    // Counting goes on from the stopped value. The part of -5 that did not fit is forgotten, so
    // adding 7 gives INT_MIN + 7.
    EXPECT_EQ(Prefs::addInt("crates", 7), INT_MIN + 7);
    EXPECT_EQ(Prefs::addInt("nail", 20), 20); // a missing counter counts from its default
    // The third argument is the start value for a missing key: 1 + 1 gives 2.
    EXPECT_EQ(Prefs::addInt("sound", 1, 1), 2);
}

// Values another tool wrote: a number outside its key's declared range reads
// as the nearest end, text or a blob in a number entry reads as SQLite's number
// for it; each is said once at the open, never again at a read.
TEST_F(PrefsTest, OddStoredNumbersAreReadAsTheNearestThatFitsAndSaidOnce) {
    struct Ranges {
        Ranges() {
            Prefs::declareRange("Quests", 0, 10);
            Prefs::declareRange("Language", 0, 7);
            Prefs::declareRange("FloorCount", 0, 4);
        }
        ~Ranges() {
            for (const char* key : {"Quests", "Language", "FloorCount"}) Prefs::declareRange(key, INT_MIN, INT_MAX);
        }
    } ranges;
    {
        sql::Database db;
        ASSERT_TRUE(db.open(path));
        ASSERT_TRUE(db.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                            "int_value INTEGER, real_value REAL, text_value TEXT)"));
        ASSERT_TRUE(db.exec("INSERT INTO prefs(key, type, int_value) VALUES('Quests', 0, 99), ('Language', 0, -3), "
                            "('FloorCount', 0, 4), ('Shells', 0, 'lots'), ('crates', 0, x'00ff'), ('plank', 0, 12)"));
        ASSERT_TRUE(db.exec("INSERT INTO prefs(key, type, real_value) VALUES('health', 1, 'full')"));
    }
    struct Case {
        const char* key;
        int read;
    };
    const Case cases[] = {{"Quests", 10}, {"Language", 0}, {"FloorCount", 4},
                          {"Shells", 0},  {"crates", 0},   {"plank", 12}};
    ASSERT_TRUE(Prefs::open(path));
    for (int read = 0; read < 3; ++read)
        for (const auto& c : cases) EXPECT_EQ(Prefs::getInt(c.key), c.read) << c.key;
    EXPECT_EQ(Prefs::getFloat("health"), 0.0f);
    const auto& lines = Log::lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("Quests (99 read as 10)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Language (-3 read as 0)"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("FloorCount"), std::string::npos) << "4 is inside its range";
    std::string rest = lines[1] + lines[2] + lines[3];
    for (const char* said : {"\"Shells\" holds text", "\"crates\" holds a blob", "\"health\" holds text"})
        EXPECT_NE(rest.find(said), std::string::npos) << said << " in " << rest;
    // The file keeps what it had until the game writes the key.
    Prefs::close();
    Log::clear();
    reopen();
    EXPECT_EQ(Prefs::getInt("Quests"), 10);
    EXPECT_EQ(Log::lines().size(), 4u);
}

// The browser copies its saves out after commits that wrote: only those count, and a refused write
// (the folder turned read-only) counts once it finally reaches the file.
TEST_F(PrefsTest, OnlyCommitsThatWriteAreCounted) {
    ASSERT_TRUE(Prefs::open(path));
    const auto start = Prefs::writtenCommits();
    Prefs::commit(); // nothing changed
    EXPECT_EQ(Prefs::writtenCommits(), start);
    Prefs::setInt("plank", 3);
    Prefs::commit();
    EXPECT_EQ(Prefs::writtenCommits(), start + 1);
    Prefs::setInt("plank", 3); // the value it holds: no change
    Prefs::commit();
    EXPECT_EQ(Prefs::writtenCommits(), start + 1);
    Prefs::setInt("plank", 4);
    Prefs::setFloat("hunger", 0.5f);
    Prefs::commit(); // one frame's changes, one transaction
    EXPECT_EQ(Prefs::writtenCommits(), start + 2);
}

} // namespace
} // namespace dw::test
