// Save keys: a key is one row (its name, type and missing value), and the
// resets' groups never both clear and keep a key.
#include "game/shared/Keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

using game::Key;
namespace keys = game::keys;

class SaveKeys : public ::testing::Test {
protected:
    void SetUp() override { dw::Prefs::deleteAll(); }
    void TearDown() override { dw::Prefs::deleteAll(); }
};

// A new key is one row: it reads its missing value until written, counts, and
// is stored under its own name.
TEST_F(SaveKeys, ANewKeyIsOneRow) {
    constexpr Key<int> lanterns{"lanterns", 3};
    EXPECT_FALSE(lanterns.has());
    EXPECT_EQ(lanterns.get(), 3);
    EXPECT_EQ(lanterns.add(2), 5);
    EXPECT_EQ(dw::Prefs::getInt("lanterns"), 5);
    lanterns.set(-1);
    EXPECT_EQ(lanterns.get(), -1);
    lanterns.remove();
    EXPECT_FALSE(lanterns.has());
    EXPECT_EQ(lanterns.get(), 3);

    constexpr Key<float> warmth{"warmth", 0.5f};
    EXPECT_FLOAT_EQ(warmth.get(), 0.5f);
    warmth.set(0.25f);
    EXPECT_FLOAT_EQ(dw::Prefs::getFloat("warmth"), 0.25f);

    constexpr Key<std::string> lastPort{"lastPort"};
    EXPECT_EQ(lastPort.get(), "");
    lastPort.set("north");
    EXPECT_EQ(dw::Prefs::getString("lastPort"), "north");
}

// The missing values the game relies on: the sound is on until switched off,
// and the vitals of a store never written read empty (the first launch fills them).
TEST_F(SaveKeys, MissingValues) {
    EXPECT_EQ(keys::sound.get(), 1);
    EXPECT_EQ(keys::Quests.get(), 0);
    for (const auto& v : keys::vitals) EXPECT_FLOAT_EQ(v.get(), 0.0f) << v.name;
    EXPECT_EQ(keys::TimedRewardsTime.get(), "");
}

// The hammer step clears its group and keeps the quest ladder's keys and the
// application and menu keys: no key may be in both, and the new game's kept
// keys are among those the hammer step keeps.
TEST_F(SaveKeys, ClearedAndKeptGroupsAreApart) {
    std::set<std::string_view> cleared;
    for (const auto& k : keys::clearedByHammer) EXPECT_TRUE(cleared.insert(k.name).second) << "twice: " << k.name;
    std::set<std::string_view> kept;
    for (const auto& k : keys::questLadder) kept.insert(k.name);
    for (const auto& k : keys::appAndMenu) kept.insert(k.name);
    kept.insert(keys::Tgameplay.name);
    for (std::string_view k : kept) EXPECT_FALSE(cleared.contains(k)) << "cleared and kept: " << k;
    for (const auto& k : keys::keptByNewGame) EXPECT_TRUE(kept.contains(k.name)) << k.name;
    for (const auto& k : keys::counters) EXPECT_TRUE(cleared.contains(k.name)) << k.name;
    for (const auto& k : keys::firePlaces) EXPECT_TRUE(cleared.contains(k.name)) << k.name;
}

// The same key read through its constant, a copy of it in a group and by name
// is one value: a write through any of them, a reset of the group or of the
// whole store is read at once through all of them.
TEST_F(SaveKeys, EveryCopyOfAKeyReadsTheSameValue) {
    const Key<int>& inGroup = keys::counters[0];
    ASSERT_EQ(inGroup.name, keys::plank.name);
    EXPECT_EQ(keys::plank.get(), 0);
    EXPECT_EQ(inGroup.get(), 0);
    inGroup.set(5);
    EXPECT_EQ(keys::plank.get(), 5);
    keys::plank.add(2);
    EXPECT_EQ(inGroup.get(), 7);
    dw::Prefs::setInt("plank", 9);
    EXPECT_EQ(keys::plank.get(), 9);
    for (const auto& k : keys::clearedByHammer) k.set(0);
    EXPECT_EQ(keys::plank.get(), 0);
    dw::Prefs::deleteAll();
    EXPECT_FALSE(inGroup.has());
    EXPECT_EQ(keys::sound.get(), 1);

    // A name given another key's reads that key.
    game::KeyName which = keys::plank;
    keys::crates.set(4);
    EXPECT_FALSE(which.has());
    which = keys::crates;
    EXPECT_TRUE(which.has());
}

} // namespace
