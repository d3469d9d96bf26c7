// Every mesh of the game's art must be a closed, outward-facing solid (see
// SolidMeshChecks.h), and every name the scenes use for an item finds its mesh.
#include "game/presentation/ItemMeshes.h"

#include "game/presentation/CreatureMeshes.h"
#include "game/presentation/RaftMeshes.h"
#include "platform/core/Log.h"
#include "tests/platform/render/SolidMeshChecks.h"

#include <functional>
#include <gtest/gtest.h>

using namespace dw;
using namespace dw::test;
using namespace game;

namespace {

// Gathers the raft, creature and item meshes as named makers and checks each as a closed solid,
// then checks how item names map to meshes. The item kinds are read from ItemMeshes itself, so a
// new kind is covered without touching the list. The lookup tests compare pointers, because names
// for the same kind must share one mesh and not merely equal ones.
struct ArtCase {
    std::string name;
    // A maker rather than a mesh: the list is built while tests are registered, but the mesh is
    // made only inside the test that checks it.
    std::function<MeshPtr()> make;
};

std::vector<ArtCase> artCases() {
    std::vector<ArtCase> cases = {
        {"raft_plank", RaftMeshes::plank}, {"raft_floor", RaftMeshes::floor}, {"raft_wall", RaftMeshes::wall},
        {"raft_fence", RaftMeshes::fence}, {"raft_roof", RaftMeshes::roof},   {"hook", CreatureMeshes::hook},
        {"shark", CreatureMeshes::shark},
    };
    // The kind is captured by value because the maker runs long after this loop has ended.
    for (const auto& kind : ItemMeshes::kinds()) cases.push_back({kind, [kind] { return ItemMeshes::get(kind); }});
    return cases;
}

class ArtMeshes : public ::testing::TestWithParam<ArtCase> {};

TEST_P(ArtMeshes, AreClosedOutwardSolidsWithUnitNormals) { expectClosedOutwardSolid(GetParam().make()); }

// The names become test names, which must be unique and hold only letters, digits and underscores.
// The raft_ prefix keeps raft_plank apart from the item plank.
INSTANTIATE_TEST_SUITE_P(AllArt, ArtMeshes, ::testing::ValuesIn(artCases()),
                         [](const auto& info) { return info.param.name; });

TEST(ItemMeshes, TagsCounterNamesAndCloneNamesShareOneMesh) {
    struct Case {
        const char* asked;
        const char* kind;
    };
    const Case cases[] = {
        {"barrels", "barrel"},  {"barrel_1(Clone)", "barrel"},
        {"crates", "crate"},    {"Wood1", "plank"},
        {"Leaves", "leaves"},   {"metal piece", "metal"},
        {"medikit", "medikit"}, {"medic", "medikit"},
        {"Hammar", "hammer"},   {"grass", "rope"},
        {"Fish", "fish"},       {"FishingSpear", "fishingspear"},
        {"oil", "oil"},         {"bottle", "bottle"},
        {"food", "food"},       {"Shells", "shell"},
    };
    for (const auto& c : cases) {
        // Checked first because equal meshes alone would not prove that the name was recognised.
        EXPECT_TRUE(ItemMeshes::isKnown(c.asked)) << c.asked;
        EXPECT_EQ(ItemMeshes::get(c.asked), ItemMeshes::get(c.kind)) << c.asked;
        EXPECT_EQ(ItemMeshes::get(c.asked)->name(), c.kind);
    }
    // Kinds the player must tell apart at a glance are different meshes.
    EXPECT_NE(ItemMeshes::get("barrel"), ItemMeshes::get("crate"));
    EXPECT_NE(ItemMeshes::get("crate"), ItemMeshes::get("plank"));
}

TEST(ItemMeshes, AnUnknownKindGetsAStandInAndOneLogLine) {
    Log::clear();
    MeshPtr a = ItemMeshes::get("anchor");
    MeshPtr b = ItemMeshes::get("anchor");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(ItemMeshes::isKnown("anchor"));
    int lines = 0;
    // The comparison adds 1 for each line that mentions the name, whatever the rest of its
    // wording.
    for (const auto& l : Log::lines()) lines += l.find("anchor") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

} // namespace
