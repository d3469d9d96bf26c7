// A symbolic link in place of the store: one that points to nothing never
// makes a file where it points (not at the start, not at a retry, not at the
// last save), and one that points to a store is that store.
#include "tests/platform/store/StoreFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace dw::test {
namespace {

namespace fs = std::filesystem;

class LinkedFileTest : public StoreFixture {};

TEST_F(LinkedFileTest, ALinkToNothingMakesNoFileWhereItPointsAndSaysSoOnce) {
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_symlink(elsewhere / "planted.db", path);

    EXPECT_FALSE(Prefs::open(path));
    Prefs::setInt("Quests", 3);
    for (int frame = 0; frame < 3 * Prefs::kRetryEvery; ++frame) Prefs::commit(); // the retries
    EXPECT_EQ(Prefs::getInt("Quests"), 3) << "the run plays on from memory";
    Prefs::close();

    EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing was made through the link";
    EXPECT_TRUE(fs::is_symlink(path)) << "the link is left as it was";
    // Once while playing (the retries say nothing new), and once more at the close, naming what was not saved.
    int said = 0, atClose = 0;
    for (const auto& l : Log::lines()) {
        if (l.find("is a symbolic link to nothing") == std::string::npos) continue;
        (l.find("before closing") != std::string::npos ? atClose : said) += 1;
    }
    EXPECT_EQ(said, 1);
    EXPECT_EQ(atClose, 1);
}

TEST_F(LinkedFileTest, ALinkToAStoreIsThatStore) {
    const std::string real = (dir / "real.db").string();
    ASSERT_TRUE(Prefs::open(real));
    Prefs::setInt("Quests", 4);
    Prefs::close();
    Prefs::deleteAll();
    fs::create_symlink(real, path);
    ASSERT_TRUE(Prefs::open(path));
    EXPECT_EQ(Prefs::getInt("Quests"), 4);
}

} // namespace
} // namespace dw::test
