// What the spawner keeps in check every frame: the quest-1 pause of the test
// spawners, held kinds taken off the sea, the food and water spawners, the
// clearing under a tutorial panel and the tutorial's own limits.
#include "game/sea/DestroyClones.h"
#include "platform/ui/Button.h"
#include "tests/game/sea/SeaSceneFixture.h"

namespace seatest {

class SpawnLimits : public SeaScene {
protected:
    // Floating copies made by hand, out of the spawner's way and off the raft's path.
    std::vector<dw::GameObject*> afloat(const char* templ, int n, float x = 30) {
        dw::GameObject& t = *world.findIncludingInactive(std::string("templates/") + templ);
        std::vector<dw::GameObject*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(&world.instantiate(t, dw::Vec3(x + 2.0f * float(i), 0, 8), t.transform().rotation()));
        return out;
    }
    // The scene without its own spawning, so a test counts only what it makes.
    void loadQuiet(int quest) {
        load(quest);
        spawner().cancelInvoke();
        quiet("PlayerHealth");
    }
    int named(const char* name) {
        int n = 0;
        for (const auto& o : world.objects())
            if (!o->isDestroyed() && o->activeInHierarchy() && o->name() == name) ++n;
        return n;
    }
};

TEST_F(SpawnLimits, AtQuestOneTheBarrelCountDecidesWhetherTheTestSpawnersPause) {
    struct Case {
        int crates, planks, barrels;
        bool limiting;
    };
    const Case cases[] = {
        {0, 0, 4, true},  // four barrels afloat: paused
        {5, 0, 2, false}, // five crates, but the barrels decide
        {0, 6, 3, false}, // three barrels is not too many
        {4, 4, 4, true},
    };
    for (const Case& c : cases) {
        loadQuiet(1);
        afloat("crates", c.crates, 20);
        afloat("Wood1", c.planks, 40);
        afloat("barrel_1", c.barrels, 60);
        frames(1);
        auto& s = spawner();
        EXPECT_EQ(s.limiting, c.limiting)
            << c.crates << " crates, " << c.planks << " planks, " << c.barrels << " barrels";

        const int before = countTag("crates") + countTag("plank") + countTag("barrel");
        s.SpawnCrateTesting();
        s.SpawnWoodTesting();
        s.SpawnBarrelTesting();
        frames(1);
        const int placed = countTag("crates") + countTag("plank") + countTag("barrel") - before;
        EXPECT_EQ(placed, c.limiting ? 0 : 3) << c.crates << " crates, " << c.planks << " planks, " << c.barrels;
    }
}

TEST_F(SpawnLimits, TheTestSpawnersPlaceEvenOnAnOccupiedPoint) {
    loadQuiet(1);
    auto& s = spawner();
    s.New_spawnpoints.resize(1);
    s.SpawnCrate(); // takes the only main point
    s.SpawnCrate(); // refused: occupied
    frames(1);
    EXPECT_EQ(countTag("crates"), 1);
    s.SpawnCrateTesting();
    frames(1);
    EXPECT_EQ(countTag("crates"), 2);
}

TEST_F(SpawnLimits, AHeldKindIsTakenOffTheSeaOneCopyAFrame) {
    loadQuiet(2);
    dw::Prefs::setInt("plank", 1);
    afloat("Wood1", 3);
    afloat("crates", 2, 50);
    frames(1);
    EXPECT_EQ(named("Wood1(Clone)"), 2);
    frames(2);
    EXPECT_EQ(named("Wood1(Clone)"), 0);
    EXPECT_EQ(named("crates(Clone)"), 2) << "no crate is held";

    // Once the plank is converted, planks float again.
    dw::Prefs::setInt("plank", 0);
    afloat("Wood1", 2);
    frames(3);
    EXPECT_EQ(named("Wood1(Clone)"), 2);
}

TEST_F(SpawnLimits, HeldKindsGoOnlyFromQuestOneToSeven) {
    struct Case {
        int quest;
        bool removed;
    };
    const Case cases[] = {{1, true}, {4, true}, {7, true}, {8, false}, {10, false}};
    const std::pair<const char*, const char*> kinds[] = {{"plank", "Wood1"},   {"barrels", "barrel_1"},
                                                         {"crates", "crates"}, {"metal", "metal piece"},
                                                         {"leaves", "leaves"}, {"bush", "Grass"}};
    for (const Case& c : cases) {
        loadQuiet(c.quest);
        float x = 20;
        for (auto [counter, templ] : kinds) {
            dw::Prefs::setInt(counter, 1);
            afloat(templ, 1, x);
            x += 5;
        }
        frames(2);
        for (auto [counter, templ] : kinds)
            EXPECT_EQ(named((std::string(templ) + "(Clone)").c_str()), c.removed ? 0 : 1)
                << "quest " << c.quest << ", holding " << counter;
        for (auto [counter, templ] : kinds) dw::Prefs::setInt(counter, 0);
    }
}

TEST_F(SpawnLimits, ThirstAndHungerSendWaterAndFoodBelowOneHalf) {
    loadQuiet(3);
    auto& s = spawner();
    // Exactly one half starts nothing.
    dw::Prefs::setFloat("thirst", 0.5f);
    dw::Prefs::setFloat("hunger", 0.5f);
    frames(2);
    EXPECT_FALSE(s.bottleflag);
    EXPECT_FALSE(s.hungerflag);
    EXPECT_FALSE(s.isInvoking("thurstSpawn"));

    dw::Prefs::setFloat("thirst", 0.49f);
    frames(2);
    EXPECT_TRUE(s.bottleflag);
    EXPECT_TRUE(s.isInvoking("thurstSpawn"));
    EXPECT_FALSE(s.hungerflag);
    seconds(1.1); // the first bottle
    EXPECT_EQ(countTag("bottle"), 1);

    // Back at exactly one half a running spawner goes on.
    dw::Prefs::setFloat("thirst", 0.5f);
    seconds(3);
    EXPECT_EQ(countTag("bottle"), 2);
    EXPECT_TRUE(s.isInvoking("thurstSpawn"));

    // Above one half it stops after its next placement, and never runs twice.
    dw::Prefs::setFloat("thirst", 0.51f);
    seconds(3);
    EXPECT_EQ(countTag("bottle"), 3);
    EXPECT_FALSE(s.bottleflag);
    EXPECT_FALSE(s.isInvoking("thurstSpawn"));
    seconds(6);
    EXPECT_EQ(countTag("bottle"), 3);

    dw::Prefs::setFloat("hunger", 0.2f);
    frames(1);
    EXPECT_TRUE(s.hungerflag);
    seconds(1.1);
    EXPECT_EQ(countTag("Fish"), 1);
}

TEST_F(SpawnLimits, AnOccupiedPointSkipsThatPlacementOnly) {
    loadQuiet(3);
    auto& s = spawner();
    s.New_spawnpoints.resize(1);
    dw::Prefs::setFloat("thirst", 0.51f);
    s.SpawnCrate(); // the only point is taken now
    s.thurstSpawn();
    frames(1);
    EXPECT_EQ(countTag("bottle"), 0);
    seconds(2); // the crate has dropped into the sea and drifted off
    s.thurstSpawn();
    frames(1);
    EXPECT_EQ(countTag("bottle"), 1);
}

TEST_F(SpawnLimits, AnOpenGuidancePanelClearsTheSixMainKinds) {
    loadQuiet(2);
    dw::GameObject& panel = world.createObject("guidance");
    spawner().HammerCrafingPanel = &panel;
    for (const char* t : {"leaves", "Grass", "crates", "Wood1", "barrel_1", "metal piece", "cloth", "waterbottle"})
        afloat(t, 2, 20 + 5.0f * float(countTag("cloth")));
    frames(2);
    EXPECT_TRUE(spawner().isSpawning);
    for (const char* tag : {"Leaves", "bush", "crates", "plank", "barrel", "metal"}) EXPECT_EQ(countTag(tag), 0) << tag;
    EXPECT_EQ(countTag("cloth"), 2);
    EXPECT_EQ(countTag("bottle"), 2);

    panel.setActive(false);
    afloat("crates", 2);
    frames(2);
    EXPECT_FALSE(spawner().isSpawning);
    EXPECT_EQ(countTag("crates"), 2);
}

TEST_F(SpawnLimits, DestroyAllClonesTakesEveryCopyOfTheSixKindsAtOnce) {
    loadQuiet(10);
    for (const char* t : {"leaves", "Grass", "crates", "Wood1", "barrel_1", "metal piece", "oilcan"}) afloat(t, 3);
    frames(1);
    ASSERT_NE(game::DestroyClones::instance.get(), nullptr);
    game::DestroyClones::instance->DestroyAllClones();
    frames(1);
    for (const char* tag : {"Leaves", "bush", "crates", "plank", "barrel", "metal"}) EXPECT_EQ(countTag(tag), 0) << tag;
    EXPECT_EQ(countTag("oil"), 3);
}

TEST_F(SpawnLimits, TheTutorialKeepsTheRefillButtonsLockedAndTakesHeldKinds) {
    loadQuiet(0);
    auto& s = spawner();
    dw::GameObject& canvas = *world.find("Canvas");
    dw::Button* buttons[3];
    for (int i = 0; i < 3; ++i) {
        dw::GameObject& b = world.createObject("refill" + std::to_string(i), &canvas);
        buttons[i] = &b.addComponent<dw::Button>();
    }
    s.thirstButton = buttons[0];
    s.hungerButton = buttons[1];
    s.raftButton = buttons[2];
    seconds(6); // past the first countdown of destroyTimer too
    for (auto* b : buttons) EXPECT_FALSE(b->interactable);

    // Phase A: a held barrel takes one barrel copy a frame; crates stay while
    // the crate step is on (limitizes).
    ASSERT_TRUE(s.partA);
    s.limitizes = true;
    dw::Prefs::setInt("barrels", 1);
    dw::Prefs::setInt("crates", 1);
    afloat("barrel_1", 2, 20);
    afloat("crates", 2, 60);
    frames(3);
    EXPECT_EQ(named("barrel_1(Clone)"), 0);
    EXPECT_EQ(named("crates(Clone)"), 2) << "the crate step keeps its crates";

    // The plank step (twotime) takes one plank copy, once, and ends the crate
    // step, so the crates go too.
    dw::Prefs::setInt("plank", 1);
    s.twotime = true;
    afloat("Wood1", 2, 40);
    frames(3);
    EXPECT_FALSE(s.twotime);
    EXPECT_FALSE(s.limitizes);
    EXPECT_EQ(named("Wood1(Clone)"), 1);
    EXPECT_EQ(named("crates(Clone)"), 0);
}

TEST_F(SpawnLimits, InTheSecondTutorialPhaseTheLastKindAfloatGatesItsSpawners) {
    struct Case {
        int crates, planks, barrels;
        bool spawning;
    };
    const Case cases[] = {
        {4, 0, 0, false}, // only crates: four is too many
        {4, 2, 0, true},  // the planks come later and decide
        {2, 2, 5, false}, // the barrels decide
        {0, 0, 3, true},
    };
    for (const Case& c : cases) {
        loadQuiet(0);
        auto& s = spawner();
        s.partA = false;
        s.PartB = true;
        afloat("crates", c.crates, 20);
        afloat("Wood1", c.planks, 40);
        afloat("barrel_1", c.barrels, 60);
        s.spawning = !c.spawning;
        frames(1);
        EXPECT_EQ(s.spawning, c.spawning)
            << c.crates << " crates, " << c.planks << " planks, " << c.barrels << " barrels";
    }
}

TEST_F(SpawnLimits, TheQuestOneChainStartsItsNextLinkOnceThePlayerHoldsTheKind) {
    loadQuiet(1);
    auto& s = spawner();
    s.invokeRepeating("SpawnCrateForQuest1", 1, 3);
    seconds(1.1);
    EXPECT_TRUE(s.isInvoking("SpawnCrateForQuest1")) << "no crate held yet";
    dw::Prefs::setInt("crates", 1);
    seconds(3);
    EXPECT_FALSE(s.isInvoking("SpawnCrateForQuest1"));
    EXPECT_TRUE(s.isInvoking("SpawnWoodForQuest1"));
    dw::Prefs::setInt("plank", 1);
    seconds(3);
    EXPECT_FALSE(s.isInvoking("SpawnWoodForQuest1"));
    EXPECT_TRUE(s.isInvoking("SpawnBarrelForQuest1"));
    dw::Prefs::setInt("barrels", 1);
    seconds(3);
    EXPECT_TRUE(s.isInvoking("SpawnLeafForQuest1"));
    dw::Prefs::setInt("leaves", 1);
    seconds(3);
    EXPECT_TRUE(s.isInvoking("SpawnBushesForQuest1"));
    dw::Prefs::setInt("bush", 1);
    seconds(3);
    EXPECT_EQ(dw::Prefs::getInt("Rope1"), 1);
    EXPECT_TRUE(s.isInvoking("SpawnTwoWoodForQuest1"));

    // The bush link goes on placing; it never starts a second plank spawner.
    const int planksBefore = countTag("plank");
    seconds(30);
    const int planksPlaced = countTag("plank") - planksBefore;
    EXPECT_LE(planksPlaced, 11) << "one plank spawner every 3 s, not one more per bush";
}

TEST_F(SpawnLimits, AnEmptyPointSetIsLoggedAndPlacesNothing) {
    loadQuiet(2);
    auto& s = spawner();
    s.New_spawnpoints.clear();
    dw::Log::clear();
    s.SpawnCrate();
    frames(1);
    EXPECT_EQ(countTag("crates"), 0);
    ASSERT_FALSE(dw::Log::lines().empty());
    EXPECT_NE(dw::Log::lines().back().find("empty spawn point set"), std::string::npos);
}

} // namespace seatest
