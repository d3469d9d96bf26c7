// A store file that cannot be used is kept aside, untouched, and the game goes
// on with an empty store at the same path.
#include "platform/store/Sqlite.h"
#include "tests/platform/store/StoreFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace dw::test {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void writeAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class CorruptFileTest : public StoreFixture {
protected:
    // A real store of several pages, closed so that everything is in the main file.
    std::string makeStoreFile() {
        EXPECT_TRUE(Prefs::open(path));
        for (int i = 0; i < 400; ++i) Prefs::setString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
        Prefs::commit();
        Prefs::close();
        EXPECT_FALSE(fs::exists(path + "-wal"));
        return readAll(path);
    }
    std::vector<fs::path> strangeLogs() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("settings.db-wal.strange-") && !name.ends_with("-shm")) out.push_back(e.path());
        }
        return out;
    }
    std::vector<fs::path> keptFiles() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("settings.db.corrupt-")) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Opens the bad file and checks the outcome every case shares.
    void expectKeptAsideAndStartedEmpty(const std::string& badBytes, std::vector<std::string> companions = {}) {
        ASSERT_TRUE(Prefs::open(path));
        EXPECT_TRUE(Prefs::entries().empty());
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_NE(Log::lines()[0].find(path), std::string::npos) << Log::lines()[0];
        EXPECT_NE(Log::lines()[0].find(".corrupt-"), std::string::npos) << Log::lines()[0];

        auto kept = keptFiles();
        ASSERT_FALSE(kept.empty());
        EXPECT_TRUE(readAll(kept[0]) == badBytes) << "the kept file differs from the bad one";
        for (auto& suffix : companions) EXPECT_TRUE(fs::exists(kept[0].string() + suffix)) << suffix;

        // The fresh store at the original path works and persists.
        Prefs::setInt("Language", 5);
        Prefs::commit();
        reopen();
        EXPECT_EQ(Prefs::getInt("Language"), 5);
        EXPECT_EQ(Log::lines().size(), 1u);
    }
};

TEST_F(CorruptFileTest, GarbageBytesAreKeptAside) {
    std::string garbage;
    for (int i = 0; i < 5000; ++i) garbage.push_back(char((i * 7919 + 13) & 0xff));
    writeAll(path, garbage);
    expectKeptAsideAndStartedEmpty(garbage);
}

TEST_F(CorruptFileTest, ATruncatedDatabaseIsKeptAside) {
    std::string whole = makeStoreFile();
    ASSERT_GT(whole.size(), 40000u);
    std::string cut = whole.substr(0, whole.size() / 2);
    writeAll(path, cut);
    expectKeptAsideAndStartedEmpty(cut);
}

TEST_F(CorruptFileTest, ATableOfAnotherShapeIsKeptAsideWithItsLog) {
    {
        sql::Database db;
        ASSERT_TRUE(db.open(path));
        ASSERT_TRUE(db.exec("PRAGMA journal_mode=WAL"));
        ASSERT_TRUE(db.exec("CREATE TABLE prefs(name TEXT, value TEXT)"));
        ASSERT_TRUE(db.exec("INSERT INTO prefs VALUES('Quests', '3')"));
        // Keep the -wal and -shm around, as a crashed run would leave them.
        ASSERT_TRUE(db.exec("PRAGMA wal_autocheckpoint=0"));
        fs::copy_file(path, dir / "main.copy");
        fs::copy_file(path + "-wal", dir / "wal.copy");
        fs::copy_file(path + "-shm", dir / "shm.copy");
    }
    // Closing the connection checkpointed; put back the crashed state.
    fs::remove(path);
    fs::copy_file(dir / "main.copy", path);
    fs::copy_file(dir / "wal.copy", path + "-wal");
    fs::copy_file(dir / "shm.copy", path + "-shm");
    std::string bytes = readAll(path);
    expectKeptAsideAndStartedEmpty(bytes, {"-wal", "-shm"});
    // The kept log still holds the foreign row: nothing was thrown away.
    EXPECT_TRUE(readAll(keptFiles()[0].string() + "-wal") == readAll(dir / "wal.copy"));
}

TEST_F(CorruptFileTest, ATableWithTheRightColumnsButAnotherShapeIsKeptAside) {
    // Each table has the store's five columns; none takes the store's writes as they are.
    const char* const tables[] = {
        "CREATE TABLE prefs(key TEXT, type INTEGER, int_value INTEGER, real_value REAL, text_value TEXT)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, int_value TEXT, real_value TEXT, "
        "text_value BLOB)",
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Log::clear();
        {
            sql::Database db;
            ASSERT_TRUE(db.open(path));
            ASSERT_TRUE(db.exec(table));
            ASSERT_TRUE(db.exec("INSERT INTO prefs VALUES('Quests', 0, 3, NULL, NULL)"));
        }
        expectKeptAsideAndStartedEmpty(readAll(path));
        EXPECT_TRUE(Prefs::isOpen()) << "the store must not stay in memory for the rest of the run";
        Prefs::close();
    }
}

TEST_F(CorruptFileTest, AWriteAheadLogOfGarbageIsSetAsideWithALogLineAndTheStoreKept) {
    ASSERT_TRUE(Prefs::open(path));
    Prefs::setInt("Quests", 4);
    Prefs::commit();
    Prefs::close();
    ASSERT_FALSE(fs::exists(path + "-wal"));
    const std::string garbage(4096, '\x5a');
    writeAll(path + "-wal", garbage);

    ASSERT_TRUE(Prefs::open(path));
    EXPECT_EQ(Prefs::getInt("Quests"), 4);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find(path + "-wal"), std::string::npos) << Log::lines()[0];
    EXPECT_NE(Log::lines()[0].find("kept it as"), std::string::npos) << Log::lines()[0];
    EXPECT_TRUE(keptFiles().empty());
    const auto aside = strangeLogs();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readAll(aside[0]) == garbage) << "the strange log is kept as it was";

    // A real log left by a crash is no garbage: it is read, and nothing is said.
    Prefs::setInt("Quests", 5);
    Prefs::commit();
    fs::copy_file(path + "-wal", dir / "wal.copy");
    fs::copy_file(path, dir / "main.copy");
    Prefs::close();
    fs::remove(path);
    fs::copy_file(dir / "main.copy", path);
    fs::copy_file(dir / "wal.copy", path + "-wal");
    Log::clear();
    reopen();
    EXPECT_EQ(Prefs::getInt("Quests"), 5);
    EXPECT_TRUE(Log::lines().empty()) << Log::lines().front();
}

// Another player's store, copied in whole with its log, or just its log put
// beside this file: the log is set aside with a line and never applied, and a
// log this store left itself (a crash) is applied as ever.
TEST_F(CorruptFileTest, AWriteAheadLogOfAnotherStoreIsSetAsideNeverApplied) {
    ASSERT_TRUE(Prefs::open(path));
    Prefs::setInt("Quests", 5);
    Prefs::setInt("Shells", 120);
    Prefs::commit();
    Prefs::close();
    ASSERT_FALSE(fs::exists(path + "-wal"));

    // The other store, left with frames in its log as a crash leaves it.
    const std::string other = (dir / "other.db").string();
    ASSERT_TRUE(Prefs::open(other));
    for (int frame = 0; frame < 5; ++frame) {
        Prefs::setInt("Quests", frame % 2);
        Prefs::commit();
    }
    Prefs::deleteKey("Shells");
    Prefs::commit();
    fs::copy_file(other + "-wal", dir / "other.wal");
    Prefs::close();
    Prefs::deleteAll();

    fs::copy_file(dir / "other.wal", path + "-wal");
    Log::clear();
    ASSERT_TRUE(Prefs::open(path));
    EXPECT_EQ(Prefs::getInt("Quests"), 5);
    EXPECT_EQ(Prefs::getInt("Shells"), 120);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("another store"), std::string::npos) << Log::lines()[0];
    const auto aside = strangeLogs();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readAll(aside[0]) == readAll(dir / "other.wal"));
    EXPECT_TRUE(keptFiles().empty());

    // This store's own log of a crash is still this store's, after many frames too.
    for (int frame = 0; frame < 1500; ++frame) {
        Prefs::setInt("crates", frame);
        Prefs::commit();
    }
    fs::copy_file(path + "-wal", dir / "own.wal");
    fs::copy_file(path, dir / "own.db");
    Prefs::close();
    fs::remove(path);
    fs::copy_file(dir / "own.db", path);
    fs::copy_file(dir / "own.wal", path + "-wal");
    Log::clear();
    reopen();
    EXPECT_EQ(Prefs::getInt("crates"), 1499);
    EXPECT_EQ(Prefs::getInt("Quests"), 5);
    EXPECT_TRUE(Log::lines().empty()) << Log::lines().front();
}

TEST_F(CorruptFileTest, AnUnopenablePathLeavesTheStoreInMemory) {
    EXPECT_FALSE(Prefs::open((dir / "no-such-folder" / "settings.db").string()));
    EXPECT_FALSE(Log::lines().empty());
    Prefs::setInt("Quests", 1);
    EXPECT_EQ(Prefs::getInt("Quests"), 1);
    Prefs::commit();
}

} // namespace
} // namespace dw::test
