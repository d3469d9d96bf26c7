// The spawner's start-up schedule: which spawn calls each quest starts, when
// they first fire and how often, from which point set, and the counters the
// scene start resets.
#include "tests/game/sea/SeaSceneFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace seatest {

namespace {
// One repeating spawn call. The kind doubles as the key of the probe made in swapTemplates, so a
// name that has no probe there can never be seen firing.
struct Call {
    const char* kind; // the template the routine places
    // Seconds from the scene start to the first placement, then between placements: {"bush", 2, 6}
    // is due at 2 and 8 within the test's 13.5 s window.
    float first, period;
    const char* points; // "main", "tutorial" or "pool"
};
// What one quest must send, and all it may send: a kind without a row here fails the test as soon
// as a copy of it appears.
struct Schedule {
    int quest;
    std::vector<Call> calls;
};

const std::vector<Call> sixOfQuest2 = {{"leaf", 1, 3, "main"},       {"bush", 2, 6, "main"},
                                       {"crate", 1, 5, "main"},      {"plank", 1, 6, "main"},
                                       {"barrel", 1, 5, "tutorial"}, {"metal", 1, 5, "tutorial"}};
// Takes its first list by value, so the rows are appended to a copy and the shared list stays as
// it is.
std::vector<Call> with(std::vector<Call> a, const std::vector<Call>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const Call pool = {"pool", 4, 8, "pool"};

// GoogleTest finds this through the type's namespace, so it has to stay in the same one as
// Schedule. Failures then name the quest instead of dumping bytes.
void PrintTo(const Schedule& s, std::ostream* os) { *os << "quest " << s.quest; }

// The initializer copies pool and sixOfQuest2, so both must stay defined above it: globals of one
// file are set up in order of definition. Quest 0 has no pool row, so a pool placement there is an
// error.
const std::vector<Schedule> schedules = {
    {0, {{"leaf", 1, 3, "tutorial"}}},
    {1,
     {pool,
      {"crate", 2, 2, "main"},
      {"leaf", 2, 2, "main"},
      {"bush", 2, 2, "main"},
      {"plank", 2, 2, "main"},
      {"barrel", 2, 2, "tutorial"},
      {"metal", 2, 2, "tutorial"}}},
    {2, with({pool}, sixOfQuest2)},
    {3, with({pool}, sixOfQuest2)},
    {4, with({pool}, sixOfQuest2)},
    {5,
     {pool,
      {"leaf", 1, 3, "main"},
      {"bush", 2, 6, "main"},
      {"crate", 1, 5, "main"},
      {"plank", 1, 6, "main"},
      {"barrel", 1, 5, "tutorial"}}},
    {6, with({pool}, sixOfQuest2)},
    {7,
     {pool,
      {"cloth", 1, 6, "main"},
      {"crate", 1, 5, "main"},
      {"plank", 1, 6, "main"},
      {"barrel", 1, 5, "tutorial"},
      {"metal", 1, 5, "tutorial"}}},
    {8,
     {pool,
      {"leaf", 1, 3, "main"},
      {"bush", 2, 6, "main"},
      {"crate", 1, 5, "main"},
      {"plank", 1, 6, "main"},
      {"barrel", 1, 5, "tutorial"},
      {"cloth", 1, 6, "main"}}},
    {9,
     {pool,
      {"crate", 1, 5, "main"},
      {"plank", 1, 6, "main"},
      {"barrel", 1, 5, "tutorial"},
      {"metal", 1, 5, "tutorial"}}},
    {10, {pool}},
    {14, {pool}},
};
} // namespace

// Every template and the pool are swapped for markers without a collider, so no
// placement is ever refused for an occupied point: each copy that appears is a
// call that fired.
class SpawnSchedule : public SeaScene, public ::testing::WithParamInterface<Schedule> {
protected:
    std::map<std::string, dw::GameObject*> probes;

    // Needs the scene built, since it looks up the spawner and the templates root, and belongs
    // before the first frame, when the scene's start runs.
    void swapTemplates() {
        auto& s = spawner();
        dw::GameObject& root = *world.findIncludingInactive("templates");
        auto probe = [&](const std::string& kind) {
            dw::GameObject& o = world.createObject("probe-" + kind, &root);
            // The test finds copies by this tag, which they take over from the probe. An original
            // returned by the tag search would count as one firing too many.
            o.setTag("probe-" + kind);
            probes[kind] = &o;
            return &o;
        };
        s.SpawnLeaf_obj = probe("leaf");
        s.SpawnBushes_obj = probe("bush");
        s.SpawnCrate_obj = probe("crate");
        s.SpawnWood_obj = probe("plank");
        s.SpawnBarrel_obj = probe("barrel");
        s.SpawnMetal_obj = probe("metal");
        s.SpawnCloth_obj = probe("cloth");
        // No schedule lists icebox, bottle or food. Their probes are there so that an unexpected
        // placement is noticed.
        s.SpawnIcebox_obj = probe("icebox");
        s.bottlespawn_obj = probe("bottle");
        s.hungerspawn_obj = probe("food");
        // With a single entry in the list, whatever the pool places is counted under one kind.
        s.spawnobj = {probe("pool")};
    }

    // Which point set a copy came from, by where it stands.
    std::string pointSet(const dw::Vec3& p) {
        // The sets are tried in the order main, tutorial, pool, so a point shared by two sets is
        // reported as the first. A copy within 0.01 of no point gives "?", which matches no row.
        auto in = [&](const std::vector<dw::Ref<dw::GameObject>>& set) {
            return std::any_of(set.begin(), set.end(), [&](const auto& pt) {
                return dw::math::distance(pt->transform().position(), p) < 0.01f;
            });
        };
        auto& s = spawner();
        if (in(s.New_spawnpoints)) return "main";
        if (in(s.Quest1New_spawnpoints)) return "tutorial";
        if (in(s.spawnpoints)) return "pool";
        return "?";
    }
};

TEST_P(SpawnSchedule, EachQuestStartsItsCallsWithTheirTimings) {
    const Schedule& sch = GetParam();
    // Uses build and not load, because load would run the first frame, and with it the start,
    // before the probes are in place.
    build(sch.quest);
    swapTemplates();
    quiet("PlayerHealth"); // hunger and thirst stay full: no food or water spawner joins in

    // Expected firing times per kind within the window, and the point set each uses.
    const double window = 13.5;
    std::map<std::string, std::vector<double>> expected;
    std::map<std::string, std::set<std::string>> expectedSets;
    for (const Call& c : sch.calls) {
        // A row {1, 3} gives 1, 4, 7, 10 and 13; the pool's {4, 8} gives 4 and 12. The window ends
        // between whole seconds, so a call due at 13 must show and one due at 14 must not.
        for (double t = c.first; t <= window; t += c.period) expected[c.kind].push_back(t);
        expectedSets[c.kind].insert(c.points);
    }

    std::map<std::string, std::vector<double>> seen;
    std::map<std::string, std::set<std::string>> seenSets;
    // Copies are told apart by address, so each counts once, in the frame it first appears,
    // however long it stays.
    std::set<const dw::GameObject*> known;
    const double t0 = world.time();
    while (world.time() - t0 < window + 0.1) {
        world.frame(1.0 / 60);
        for (auto& [kind, tmpl] : probes)
            for (dw::GameObject* o : world.findAllWithTag("probe-" + kind))
                if (known.insert(o).second) {
                    seen[kind].push_back(world.time() - t0);
                    seenSets[kind].insert(pointSet(o->transform().position()));
                }
    }

    // Looking up a kind that never fired creates an empty list, so it fails on the count as 0. The
    // count check is an ASSERT because the loop below indexes both lists together.
    for (auto& [kind, times] : expected) {
        auto& got = seen[kind];
        std::sort(times.begin(), times.end());
        ASSERT_EQ(got.size(), times.size()) << "quest " << sch.quest << ", " << kind;
        // A firing is noticed only at the end of a frame, up to 1/60 s late; the tolerance of one
        // and a half frames covers that and rounding.
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(got[i], times[i], 1.5 / 60) << "quest " << sch.quest << ", " << kind << " call " << i;
        EXPECT_EQ(seenSets[kind], expectedSets[kind]) << "quest " << sch.quest << ", " << kind;
    }
    // Catches extras that the loop above can't see: in quest 5, which has no metal row, a single
    // metal copy fails here.
    for (auto& [kind, times] : seen)
        EXPECT_TRUE(expected.count(kind)) << "quest " << sch.quest << " also sends " << kind;
}

// Test names are built from the quest index and must be unique, so a quest may have only one row
// in the table.
INSTANTIATE_TEST_SUITE_P(QuestIndexes, SpawnSchedule, ::testing::ValuesIn(schedules),
                         [](const auto& info) { return "quest" + std::to_string(info.param.quest); });

TEST_F(SeaScene, QuestScriptsAreScheduledWithTheSpawners) {
    struct Case {
        int quest;
        std::vector<const char*> scripts;
    };
    // The names must match the spawner's own strings letter for letter, uneven spelling included.
    // An empty list means that none of the scripts may be pending.
    const Case cases[] = {
        {0, {"JustQuest0"}},
        {1, {"JustQuset1"}},
        {2, {}},
        {3, {"JustQuset3"}},
        {4, {"JustQuset4"}},
        {5, {"JustQuset5"}},
        {6, {"ActivehammerButton"}},
        {7, {"ActivehammerButton", "JustQuset7"}},
        {8, {"ActivehammerButton"}},
        {9, {"ActivehammerButton"}},
        {10, {}},
    };
    // Only names in this list are checked, so a script added to a case above must be added here as
    // well.
    const char* all[] = {"JustQuest0", "JustQuset1", "JustQuset3",        "JustQuset4",
                         "JustQuset5", "JustQuset7", "ActivehammerButton"};
    for (const Case& c : cases) {
        load(c.quest);
        for (const char* op : all) {
            // Compares as std::string, since comparing two char pointers would compare addresses
            // and not text.
            const bool want = std::find_if(c.scripts.begin(), c.scripts.end(),
                                           [&](const char* s) { return std::string(s) == op; }) != c.scripts.end();
            EXPECT_EQ(spawner().isInvoking(op), want) << "quest " << c.quest << ": " << op;
        }
    }
}

TEST_F(SeaScene, SceneStartResetsTheQuestsCounters) {
    struct Case {
        int quest;
        std::set<std::string> reset;
    };
    const Case cases[] = {
        {0, {}},
        {1, {"wood"}},
        {2, {"wood", "grass", "metal"}},
        {3, {"woodenwall", "grass", "metal"}},
        {4, {"wood", "grass", "metal"}},
        {5, {"wood", "grass", "metal"}},
        {6, {}},
        {7, {"woodenwall"}},
        {8, {}},
        {9, {}},
        {10, {}},
    };
    // The last four keys are in no reset set; they prove that the start leaves other counters
    // alone.
    const char* keys[] = {"wood", "grass", "metal", "woodenwall", "plank", "crates", "barrels", "nail"};
    for (const Case& c : cases) {
        // Refilled before every load, because zeros from the previous case would otherwise pass
        // for a reset. In quest 3, woodenwall, grass and metal must then read 0 and the other five
        // still 2.
        for (const char* k : keys) dw::Prefs::setInt(k, 2);
        load(c.quest);
        for (const char* k : keys)
            EXPECT_EQ(dw::Prefs::getInt(k), c.reset.count(k) ? 0 : 2) << "quest " << c.quest << ": " << k;
    }
}

TEST_F(SeaScene, SceneStartShowsAndHidesTheQuestsPanels) {
    // Panels a later part of the scene fills in; here plain objects stand in.
    // The guides (and stepquest2) start hidden, every other panel shown.
    const std::vector<std::string> names = {
        "quest2position1",  "quest2position2",   "quest2position3",  "quest2lastpostion", "hammerGuidePanel",
        "quest1guidepanel", "fenceGuidePanel",   "plankcraftquest2", "stepquest2",        "stepquest1",
        "quest2tuguide",    "quest3tuguide",     "quest4tuguide",    "quest5tuguide",     "quest7tuguide",
        "plankcraftquest3", "HammerCrafingPanel"};
    struct Case {
        int quest;
        // Complete list: a panel that isn't named here must be hidden after the first frame.
        std::set<std::string> shown; // right after the start
        std::set<std::string> later; // also, 5 s of real time on
    };
    const Case cases[] = {
        {0, {"plankcraftquest3"}, {}},
        {1, {"plankcraftquest3", "quest2tuguide"}, {"stepquest2"}},
        {2, {"plankcraftquest3"}, {}},
        {3, {"plankcraftquest3", "quest3tuguide"}, {}},
        {4, {"plankcraftquest3", "quest4tuguide"}, {}},
        {5, {"plankcraftquest3", "quest5tuguide"}, {}},
        {7, {"quest7tuguide"}, {}},
        {10, {"plankcraftquest3"}, {}},
    };
    for (const Case& c : cases) {
        // The panels have to be in the spawner's fields before its start runs, so the first frame
        // waits until they are assigned.
        build(c.quest);
        auto& s = spawner();
        std::map<std::string, dw::GameObject*> panels;
        for (const std::string& n : names) {
            dw::GameObject& p = world.createObject("test-" + n);
            // A panel the start doesn't touch keeps this state. That is why plankcraftquest3 is
            // expected in every case but quest 7, where the start has to hide it.
            p.setActive(n.find("tuguide") == std::string::npos && n != "stepquest2");
            panels[n] = &p;
        }
        // Must list the fields in exactly the order of names, and as many of them: the loop below
        // pairs the two by index, so a swapped entry would check the wrong panel.
        dw::Ref<dw::GameObject>* fields[] = {
            &s.quest2position1,  &s.quest2position2,   &s.quest2position3,  &s.quest2lastpostion, &s.hammerGuidePanel,
            &s.quest1guidepanel, &s.fenceGuidePanel,   &s.plankcraftquest2, &s.stepquest2,        &s.stepquest1,
            &s.quest2tuguide,    &s.quest3tuguide,     &s.quest4tuguide,    &s.quest5tuguide,     &s.quest7tuguide,
            &s.plankcraftquest3, &s.HammerCrafingPanel};
        for (std::size_t i = 0; i < names.size(); ++i) *fields[i] = panels[names[i]];

        frames(1);
        for (const std::string& n : names)
            EXPECT_EQ(panels[n]->activeSelf(), c.shown.count(n) > 0) << "quest " << c.quest << ": " << n;
        // Slightly over 5 s, so that a change due at 5 s has happened. Panels shown at the start
        // must still be shown; in quest 1, stepquest2 joins them.
        seconds(5.1);
        for (const std::string& n : names)
            EXPECT_EQ(panels[n]->activeSelf(), c.shown.count(n) > 0 || c.later.count(n) > 0)
                << "quest " << c.quest << ", 5 s on: " << n;
    }
}

} // namespace seatest
