// A store that cannot be reached for a while (a full disk, another program's
// lock, a read-only folder, a failing read) is never taken for a damaged one:
// the file stays, the game reads what it can, says so once, and saves this
// run's changes once the file can be written again, losing nothing saved.
#include "platform/store/Sqlite.h"
#include "tests/platform/store/FaultyDisk.h"
#include "tests/platform/store/StoreFixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace dw::test {
namespace {

namespace fs = std::filesystem;

class StoreFaultTest : public StoreFixture {
protected:
    // The progress of a player, saved and closed cleanly.
    void saveProgress() {
        ASSERT_TRUE(Prefs::open(path));
        Prefs::setInt("Quests", 7);
        Prefs::setInt("Shells", 120);
        Prefs::setFloat("health", 0.5f);
        Prefs::setString("TimedRewardsTime", "2026-12-24T10:00:00.0000000Z");
        Prefs::commit();
        Prefs::close();
        Prefs::deleteAll();
        Log::clear();
    }
    void expectProgress() {
        EXPECT_EQ(Prefs::getInt("Quests"), 7);
        EXPECT_EQ(Prefs::getInt("Shells"), 120);
        EXPECT_EQ(Prefs::getFloat("health"), 0.5f);
        EXPECT_EQ(Prefs::getString("TimedRewardsTime"), "2026-12-24T10:00:00.0000000Z");
    }
    bool anythingKeptAside() const {
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
        return false;
    }
    // Frames go by until the store has saved everything (or a few retry periods passed).
    void commitUntilSaved() {
        for (int i = 0; i < 3 * Prefs::kRetryEvery && (Prefs::hasPendingChanges() || !Prefs::isOpen()); ++i)
            Prefs::commit();
    }

    FaultyDisk disk;
    sql::Database otherProgram;
};

struct FaultCase {
    const char* name;
    std::function<void(StoreFaultTest&, FaultyDisk&, sql::Database&, const std::string&)> start;
    bool readable; // the saved entries can be read while the fault lasts
};

void holdWriteLock(sql::Database& other, const std::string& path) {
    ASSERT_TRUE(other.open(path));
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
}
void holdExclusively(sql::Database& other, const std::string& path) {
    ASSERT_TRUE(other.open(path));
    ASSERT_TRUE(other.exec("PRAGMA locking_mode=EXCLUSIVE"));
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(other.exec("UPDATE prefs SET int_value = int_value WHERE key = 'Quests'"));
}

const FaultCase kFaults[] = {
    {"a full disk", [](auto&, FaultyDisk& d, auto&, auto&) { d.set(DiskFault::Full); }, true},
    {"a read-only data folder", [](auto&, FaultyDisk& d, auto&, auto&) { d.set(DiskFault::ReadOnly); }, true},
    {"an I/O error on every read", [](auto&, FaultyDisk& d, auto&, auto&) { d.set(DiskFault::ReadError); }, false},
    {"another program holding the write lock", [](auto&, auto&, sql::Database& o, auto& p) { holdWriteLock(o, p); },
     true},
    {"another program holding the file exclusively",
     [](auto&, auto&, sql::Database& o, auto& p) { holdExclusively(o, p); }, true},
};

TEST_F(StoreFaultTest, AFileOutOfReachAtStartIsKeptReadAsFarAsPossibleAndSavedToLater) {
    for (const auto& c : kFaults) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        saveProgress();
        const auto savedSize = fs::file_size(path);

        c.start(*this, disk, otherProgram, path);
        Prefs::open(path);
        EXPECT_FALSE(anythingKeptAside());
        if (c.readable)
            expectProgress();
        else
            EXPECT_FALSE(Prefs::hasKey("Quests"));
        // The game plays on and writes, frame after frame, and hears of the trouble once.
        for (int frame = 0; frame < 2 * Prefs::kRetryEvery; ++frame) {
            Prefs::setInt("crates", frame);
            Prefs::commit();
        }
        EXPECT_EQ(Log::lines().size(), 1u) << (Log::lines().empty() ? "" : Log::lines().back());
        EXPECT_EQ(fs::file_size(path), savedSize);

        // The fault passes: the run's changes are saved, and nothing saved before is lost.
        disk.set(DiskFault::None);
        otherProgram.close();
        Prefs::setFloat("hunger", 0.25f);
        commitUntilSaved();
        EXPECT_TRUE(Prefs::isOpen());
        EXPECT_FALSE(Prefs::hasPendingChanges());
        expectProgress(); // in memory, a file read late gives its entries back
        EXPECT_EQ(Log::lines().size(), 2u);
        reopen();
        expectProgress();
        EXPECT_EQ(Prefs::getInt("crates"), 2 * Prefs::kRetryEvery - 1);
        EXPECT_EQ(Prefs::getFloat("hunger"), 0.25f);
        EXPECT_FALSE(anythingKeptAside());
        Prefs::close();
        Log::clear();
    }
}

TEST_F(StoreFaultTest, AFullDiskInPlayIsRetriedNowAndThenAndLosesNothing) {
    saveProgress();
    ASSERT_TRUE(Prefs::open(path));
    disk.set(DiskFault::Full);
    Prefs::setInt("Quests", 8);
    Prefs::commit();
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("could not save"), std::string::npos) << Log::lines()[0];
    // Not every frame: a full disk (or a held lock, which waits) must not cost every frame a try.
    disk.set(DiskFault::Full);
    for (int frame = 1; frame < Prefs::kRetryEvery - 1; ++frame) {
        Prefs::setInt("crates", frame);
        Prefs::commit();
    }
    EXPECT_EQ(disk.failures(), 0);
    EXPECT_EQ(Prefs::getInt("Quests"), 8);

    disk.set(DiskFault::None);
    commitUntilSaved();
    EXPECT_FALSE(Prefs::hasPendingChanges());
    EXPECT_EQ(Log::lines().size(), 2u);
    reopen();
    EXPECT_EQ(Prefs::getInt("Quests"), 8);
    EXPECT_EQ(Prefs::getInt("crates"), Prefs::kRetryEvery - 2);
    EXPECT_EQ(Prefs::getInt("Shells"), 120);
}

TEST_F(StoreFaultTest, ADiskFilledWhileTheLogHoldsFramesKeepsSavingOverTheLogsOwnSpace) {
    saveProgress();
    ASSERT_TRUE(Prefs::open(path));
    for (int frame = 1; frame <= 50; ++frame) {
        Prefs::setFloat("health", 1.0f / float(frame));
        Prefs::setInt("Quests", frame);
        Prefs::commit();
    }
    // The disk fills up (another app, a download) with the log at fifty frames.
    disk.set(DiskFault::Full);
    for (int frame = 1; frame <= 3 * Prefs::kRetryEvery; ++frame) {
        Prefs::setFloat("health", float(frame) / 1000.0f);
        Prefs::setInt("Quests", frame);
        Prefs::commit();
        ASSERT_FALSE(Prefs::hasPendingChanges()) << "frame " << frame;
    }
    EXPECT_TRUE(Log::lines().empty()) << Log::lines().front();
    disk.set(DiskFault::None);
    reopen();
    EXPECT_EQ(Prefs::getInt("Quests"), 3 * Prefs::kRetryEvery);
}

TEST_F(StoreFaultTest, ChangesNotSavedWhenTheStoreClosesAreNamedAndTheFileKeepsItsProgress) {
    saveProgress();
    disk.set(DiskFault::ReadOnly);
    Prefs::open(path);
    Prefs::setInt("Quests", 9);
    Prefs::close();
    ASSERT_EQ(Log::lines().size(), 2u);
    EXPECT_NE(Log::lines()[1].find("not saved"), std::string::npos) << Log::lines()[1];
    disk.set(DiskFault::None);
    reopen();
    expectProgress();
}

// A drive's passing hiccup at start: whichever read of the opening fails, the
// store is never taken for damaged. It reads what it can, says so in one line
// and has everything back, and saving, at the next try.
TEST_F(StoreFaultTest, AOneOffReadErrorAtStartNeverSetsTheStoreAside) {
    saveProgress();
    ASSERT_TRUE(Prefs::open(path));
    for (int i = 0; i < 300; ++i) Prefs::setString("note" + std::to_string(i), std::string(100, char('a' + i % 26)));
    Prefs::commit();
    Prefs::close();
    Prefs::deleteAll();
    const auto whole = fs::file_size(path);
    ASSERT_GT(whole, 8u * 4096) << "a file of several pages, so the check reads many";
    for (int skip = 0; skip < 24; ++skip) {
        SCOPED_TRACE("the read after " + std::to_string(skip) + " good ones fails");
        Log::clear();
        disk.failOnce(FaultyDisk::Call::Read, 1, skip);
        Prefs::open(path);
        EXPECT_FALSE(anythingKeptAside());
        for (const auto& line : Log::lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_LE(Log::lines().size(), 1u);
        Prefs::setInt("crates", skip);
        commitUntilSaved();
        EXPECT_TRUE(Prefs::isOpen());
        expectProgress();
        EXPECT_EQ(Prefs::getString("note299"), std::string(100, char('a' + 299 % 26)));
        Prefs::close();
        Prefs::deleteAll();
        EXPECT_EQ(fs::file_size(path), whole);
    }
}

// A write or a sync that fails once in play loses nothing: the frame waits in
// memory and is saved at the next try.
TEST_F(StoreFaultTest, AOneOffWriteOrSyncErrorInPlayLosesNothing) {
    const FaultyDisk::Call calls[] = {FaultyDisk::Call::Write, FaultyDisk::Call::Sync};
    for (auto call : calls) {
        SCOPED_TRACE(call == FaultyDisk::Call::Write ? "a write" : "a sync");
        fs::remove_all(dir);
        fs::create_directories(dir);
        saveProgress();
        ASSERT_TRUE(Prefs::open(path));
        disk.failOnce(call);
        // Frames commit (no sync in play), and closing folds the log into the file (syncs).
        for (int frame = 1; frame <= 3; ++frame) {
            Prefs::setInt("Quests", 7 + frame);
            Prefs::commit();
        }
        commitUntilSaved();
        EXPECT_FALSE(Prefs::hasPendingChanges());
        Prefs::close();
        if (call == FaultyDisk::Call::Sync) {
            EXPECT_EQ(disk.pending(), 0) << "the sync was tried";
        }
        reopen();
        EXPECT_EQ(Prefs::getInt("Quests"), 10);
        EXPECT_EQ(Prefs::getInt("Shells"), 120);
        EXPECT_FALSE(anythingKeptAside());
        Prefs::close();
        Log::clear();
    }
}

// A store that was open and then failed (another program took the lock) names
// what it could not save when the game closes.
TEST_F(StoreFaultTest, ChangesLostAtCloseAfterTheFileFailedInPlayAreNamed) {
    saveProgress();
    ASSERT_TRUE(Prefs::open(path));
    holdWriteLock(otherProgram, path);
    Prefs::setInt("Quests", 9);
    Prefs::setInt("crates", 3);
    Prefs::commit();
    ASSERT_EQ(Log::lines().size(), 1u);
    Prefs::close();
    ASSERT_EQ(Log::lines().size(), 2u);
    const std::string& line = Log::lines()[1];
    EXPECT_NE(line.find("not saved"), std::string::npos) << line;
    EXPECT_NE(line.find("2 changes (Quests, crates)"), std::string::npos) << line;
    otherProgram.close();
    reopen();
    expectProgress();
}

// While another program holds the lock, a retry asks for it once and goes on:
// only a frame's own first try may wait a moment for it.
TEST_F(StoreFaultTest, ARetryDoesNotWaitForAHeldLock) {
    saveProgress();
    ASSERT_TRUE(Prefs::open(path));
    holdWriteLock(otherProgram, path);
    Prefs::setInt("Quests", 9);
    Prefs::commit();
    ASSERT_EQ(Log::lines().size(), 1u);
    for (int retry = 0; retry < 3; ++retry) {
        disk.resetLockCount();
        for (int frame = 0; frame < Prefs::kRetryEvery; ++frame) Prefs::commit();
        EXPECT_EQ(disk.busyAnswers(), 1) << "retry " << retry;
    }
    otherProgram.close();
    commitUntilSaved();
    EXPECT_FALSE(Prefs::hasPendingChanges());
    reopen();
    EXPECT_EQ(Prefs::getInt("Quests"), 9);
}

} // namespace
} // namespace dw::test
