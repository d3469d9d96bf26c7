// `driftwood save`: what it refuses (with a message and exit 1) and what it takes as it is.
#include "platform/app/SaveCommand.h"

#include "platform/app/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/store/Sqlite.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

// The settings store is shared by the whole process, so SetUp empties it and leaves one known
// entry, health at 0.5. The tests use it to see that nothing changed, and it appears in the
// expected listings.
struct SaveCommandTest : ::testing::Test {
    void SetUp() override {
        dw::Log::setEcho(false);
        dw::Prefs::deleteAll();
        dw::Prefs::setFloat("health", 0.5f);
    }
    void TearDown() override { dw::Log::setEcho(true); }
    int save(const std::vector<std::string>& args) {
        // Both streams are emptied first, so the checks see only what the latest command wrote.
        out.str({});
        err.str({});
        return dw::runSaveCommand(args, out, err, "driftwood");
    }
    std::ostringstream out, err;
};

struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class SaveRefusalTest : public SaveCommandTest, public ::testing::WithParamInterface<Refused> {};

// The two checks after the refusal cover both kinds of row: a wrongly accepted new key such as
// speed would raise the count from 1 to 2, and a wrongly accepted health would change its value.
TEST_P(SaveRefusalTest, RefusesWithAMessageAndChangesNothing) {
    const Refused& c = GetParam();
    const auto before = dw::Prefs::entries().size();
    EXPECT_EQ(save(c.args), 1);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_EQ(dw::Prefs::entries().size(), before);
    EXPECT_FLOAT_EQ(dw::Prefs::getFloat("health"), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    BadEntries, SaveRefusalTest,
    ::testing::Values(Refused{"EmptyKey", {"set", "", "1"}, "the key is empty"},
                      Refused{"TabInKey", {"set", "a\tb", "1"}, "no tabs, line breaks or other control characters"},
                      Refused{"LineBreakInKey", {"set", "a\nb", "1"}, "no tabs, line breaks"},
                      Refused{"LineBreakInValue", {"set", "note", "two\nlines"}, "no tabs, line breaks"},
                      Refused{"NanForAFloat", {"set", "health", "nan"}, "nan is not a number the store can keep"},
                      Refused{"InfinityForAFloat", {"set", "health", "inf"}, "inf is not a number the store can keep"},
                      Refused{"NanForANewKey", {"set", "speed", "nan"}, "nan is not a number the store can keep"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveCommandTest, AValueStartingWithDashesIsTakenAsItIs) {
    std::vector<std::string> argv = {"driftwood", "save", "set", "note", "--hello", "--data-dir", "/tmp/x"};
    std::vector<char*> ptrs;
    // The pointers refer to the strings in argv, which must stay unchanged until parsing is done.
    for (auto& a : argv) ptrs.push_back(a.data());
    dw::CommandLine cl = dw::parseCommandLine(int(ptrs.size()), ptrs.data());
    ASSERT_EQ(cl.error, "");
    EXPECT_EQ(cl.dataDir, "/tmp/x");
    // Only the word in the value's place is taken literally; the --data-dir after it was still
    // read as an option.
    ASSERT_EQ(save(cl.saveArgs), 0) << err.str();
    EXPECT_EQ(dw::Prefs::getString("note"), "--hello");
}

TEST_F(SaveCommandTest, AnOptionWhereTheKeyShouldBeIsNeverTakenForAKey) {
    std::vector<std::string> argv = {"driftwood", "save", "set", "--data-dir", "/tmp/x"};
    std::vector<char*> ptrs;
    for (auto& a : argv) ptrs.push_back(a.data());
    dw::CommandLine cl = dw::parseCommandLine(int(ptrs.size()), ptrs.data());
    EXPECT_EQ(cl.dataDir, "/tmp/x");
    // The option takes /tmp/x with it, leaving set without a key or a value. That gives 2, unlike
    // the 1 for an entry that is refused.
    EXPECT_EQ(save(cl.saveArgs), 2);
    EXPECT_FALSE(dw::Prefs::hasKey("--data-dir"));
}

TEST_F(SaveCommandTest, TheListingKeepsOneEntryALineWhateverItHolds) {
    // Written by the game, not through `save set`: the listing must still read.
    dw::Prefs::setString("odd\tkey", "two\nlines");
    ASSERT_EQ(save({}), 0);
    // Real tabs separate key, type and value, and a real line break ends the entry, so those
    // inside an entry are written as backslash escapes.
    EXPECT_EQ(out.str(), "health\tfloat\t0.5\nodd\\tkey\tstring\ttwo\\nlines\n");
}

TEST_F(SaveCommandTest, NoControlByteOfAnEntryReachesTheTerminal) {
    dw::Prefs::setString(std::string("bell\a", 5), std::string("\x1b[31mred\0!\x7f\xc2\x9b", 13));
    ASSERT_EQ(save({}), 0);
    EXPECT_EQ(out.str(), "bell\\x07\tstring\t\\x1b[31mred\\x00!\\x7f\\u009b\nhealth\tfloat\t0.5\n");
    // Error messages repeat the key, so they have to escape it in the same way.
    EXPECT_EQ(save({"delete", "\x1b]0;title\x07"}), 1);
    EXPECT_EQ(err.str(), "there is no saved entry \\x1b]0;title\\x07\n");
}

// A store another program holds: `save set` and `save delete` change nothing
// and say why, with a failing exit, instead of pretending.
TEST_F(SaveCommandTest, AChangeThatCannotBeSavedFailsWithTheReason) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("dw-save-held-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "settings.db").string();
    // The store creates the file and its prefs table first and then closes it, so that the second
    // connection has something to update and can take the lock.
    ASSERT_TRUE(dw::Prefs::open(path));
    dw::Prefs::setInt("Quests", 4);
    dw::Prefs::close();

    dw::sql::Database other;
    ASSERT_TRUE(other.open(path));
    ASSERT_TRUE(other.exec("PRAGMA locking_mode=EXCLUSIVE"));
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    // Writes each value back to itself, which makes the transaction a real write without altering
    // the data.
    ASSERT_TRUE(other.exec("UPDATE prefs SET int_value = int_value"));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"set", "Quests", "9"}, std::vector<std::string>{"delete", "Quests"}}) {
        SCOPED_TRACE(args[0]);
        // Clears what the last pass left before the file is opened. The result of open is not
        // asserted, because the other connection holds the file at this point.
        dw::Prefs::deleteAll();
        dw::Prefs::open(path);
        EXPECT_EQ(save(args), 1);
        EXPECT_NE(err.str().find("nothing was saved"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("locked"), std::string::npos) << err.str();
        dw::Prefs::close();
    }
    other.exec("ROLLBACK");
    // In exclusive locking mode SQLite keeps its lock after a transaction ends, so the rollback
    // alone would not free the file; closing the connection does.
    other.close();
    // Emptied while no file is open, so the 4 read below can only come from the file and proves
    // that neither command changed it.
    dw::Prefs::deleteAll();
    ASSERT_TRUE(dw::Prefs::open(path));
    EXPECT_EQ(dw::Prefs::getInt("Quests"), 4);
    // The same command that failed above now succeeds, which ties the refusal to the lock and not
    // to the arguments.
    EXPECT_EQ(save({"set", "Quests", "9"}), 0) << err.str();
    dw::Prefs::close();
    dw::Prefs::deleteAll();
    fs::remove_all(dir);
}

} // namespace
