#pragma once
// The quest ladder, one row per quest index: the requirement targets the
// quest sets, the counters its build step tests and consumes, how its
// progress fill is drawn, what the spawner starts when the gameplay scene
// opens at it, and what its map panel lists. The quest ladder's targets,
// fills, labels and build test read these rows, and so does the build
// button's gating, so the button is usable exactly while the build would
// succeed; the spawner's start-up schedule and the quest map are built from
// them too.
#include "platform/store/Prefs.h"

#include <array>
#include <cstddef>
#include <vector>

namespace game::quests {

// The requirement targets of the quest ladder (`QuestManager.NBarrels` ...).
enum class Target {
    NBarrels,
    Ncloth,
    NGrasses,
    NWoods,
    Nplanks,
    NBushes,
    NLeaves,
    Ncrates,
    Nmetal,
    NiceBox,
    Nwoodenwall,
    Nnails,
    Nraftpiece
};
inline constexpr std::size_t kTargetCount = 13;

// The counter each target is held against.
inline constexpr std::array<const char*, kTargetCount> kTargetCounter{
    "barrels", "cloth", "grass",  "wood",       "plank", "bush",     "leaves",
    "crates",  "metal", "IceBox", "woodenwall", "nail",  "raftpiece"};
inline const char* counterOf(Target t) { return kTargetCounter[std::size_t(t)]; }

// The scene's values of the targets a quest does not set. Build step 7 tests
// wood, cloth and metal by them, so the top wall needs 3 planks, 2 cloth and a
// scrap of metal; at the first quest the hammer hint waits for a plank, a
// bush and a metal scrap: what a hammer takes.
inline constexpr std::array<int, kTargetCount> kSceneTarget{0, 2, 0, 3, 1, 1, 0, 0, 1, 0, 0, 0, 0};

struct TargetValue {
    Target target;
    int value;
};

// How a scheduled call repeats: with a debris kind's own timing, a quest
// script's, or the first building quest's test spawners' (the spawner holds
// the timings).
enum class Cadence { leaf, bushes, crate, wood, barrel, metal, cloth, Script, Testing };

// One repeating call of a quest's start-up schedule, by operation name.
struct ScheduledCall {
    const char* op;
    Cadence cadence;
};

namespace calls {
inline constexpr ScheduledCall leaf{"SpawnLeaf", Cadence::leaf}, bushes{"SpawnBushes", Cadence::bushes},
    crate{"SpawnCrate", Cadence::crate}, wood{"SpawnWood", Cadence::wood}, barrel{"SpawnBarrel", Cadence::barrel},
    metal{"SpawnMetal", Cadence::metal}, cloth{"SpawnCloth", Cadence::cloth},
    hammerButton{"ActivehammerButton", Cadence::Script};
constexpr ScheduledCall script(const char* op) { return {op, Cadence::Script}; }
constexpr ScheduledCall testing(const char* op) { return {op, Cadence::Testing}; }
} // namespace calls

// A guide panel of the spawner that a quest's start shows or hides.
enum class Guide {
    None,
    fenceGuidePanel,
    quest2tuguide,
    quest3tuguide,
    quest4tuguide,
    quest5tuguide,
    quest7tuguide,
    plankcraftquest3
};

struct QuestRow {
    std::vector<TargetValue> sets; // set every frame while the quest runs
    std::vector<Target> builds;    // the build step tests each counter against its target, then takes it
    // The progress fill: by the exact count of one counter (entry n is the
    // fill at count n; other counts leave it), or, with no counter, 1 when
    // every counter of `sets` equals its target and 0.5 when one does.
    const char* fillCounter = nullptr;
    std::vector<float> fillByCount{};

    // --- the spawner's start of the gameplay scene at this quest
    std::vector<Target> resetsAtStart{};   // counters set to 0
    std::vector<ScheduledCall> schedule{}; // repeating calls, in the order they start
    Guide shows = Guide::None, hides = Guide::None;
    bool sharkRests = false;        // the shark's bite attack is switched off
    double secondStepAfterReal = 0; // the quest's second step card shows this long (real time) after; 0: never

    // --- the map panel: the raw kinds to collect, each ticked once held and
    // counted over its target where the build takes it; the converted items
    // follow from `builds` (`convertSlots`).
    std::vector<Target> collect{};
};

// Quest index 0..9; 10 and above has no row: it asks for nothing and builds nothing.
inline const std::vector<QuestRow>& questTable() {
    using enum Target;
    using namespace calls;
    static const std::vector<QuestRow> rows{
        /* 0 */ {.sets = {{Nraftpiece, 4}},
                 .builds = {Nraftpiece},
                 .fillCounter = "raftpiece",
                 .fillByCount = {0, 0.25f, 0.5f, 0.75f, 1},
                 .schedule = {leaf, script("JustQuest0")},
                 .hides = Guide::fenceGuidePanel,
                 .sharkRests = true,
                 .collect = {Ncrates, Nplanks, NBarrels}},
        /* 1 */
        {.sets = {{NGrasses, 4}, {NWoods, 4}, {Nnails, 4}},
         .builds = {NWoods, NGrasses, Nnails},
         .resetsAtStart = {NWoods},
         .schedule = {testing("SpawnCrateTesting"), testing("SpawnLeaf"), testing("SpawnBushes"),
                      testing("SpawnWoodTesting"), testing("SpawnBarrelTesting"), testing("SpawnMetal"),
                      script("JustQuset1")},
         .shows = Guide::quest2tuguide,
         .secondStepAfterReal = 5,
         .collect = {NLeaves, NBushes, Ncrates, Nplanks, NBarrels, Nmetal}},
        /* 2 */
        {.sets = {{NGrasses, 2}, {NWoods, 2}, {Nnails, 2}},
         .builds = {NWoods, NGrasses, Nnails},
         .resetsAtStart = {NWoods, NGrasses, Nmetal},
         .schedule = {leaf, bushes, crate, wood, barrel, metal},
         .collect = {NLeaves, NBushes, Ncrates, Nplanks, NBarrels, Nmetal}},
        /* 3 */
        {.sets = {{Nwoodenwall, 3}},
         .builds = {Nwoodenwall},
         .fillCounter = "woodenwall",
         .fillByCount = {0, 0.325f, 0.65f, 1},
         .resetsAtStart = {Nwoodenwall, NGrasses, Nmetal},
         .schedule = {leaf, bushes, crate, wood, barrel, metal, script("JustQuset3")},
         .shows = Guide::quest3tuguide,
         .collect = {Ncrates, Nplanks, NBarrels, Nmetal}},
        /* 4 */
        {.sets = {{Nraftpiece, 3}},
         .builds = {Nraftpiece},
         .fillCounter = "raftpiece",
         .fillByCount = {0, 0.335f, 0.65f, 1},
         .resetsAtStart = {NWoods, NGrasses, Nmetal},
         .schedule = {leaf, bushes, crate, wood, barrel, metal, script("JustQuset4")},
         .shows = Guide::quest4tuguide,
         .collect = {Ncrates, Nplanks, NBarrels}},
        /* 5 */
        {.sets = {{NGrasses, 4}, {NWoods, 4}, {Nnails, 4}},
         .builds = {NWoods, NGrasses, Nnails},
         .resetsAtStart = {NWoods, NGrasses, Nmetal},
         .schedule = {script("JustQuset5"), leaf, bushes, crate, wood, barrel},
         .shows = Guide::quest5tuguide,
         .collect = {NLeaves, NBushes, Ncrates, Nplanks, NBarrels, Nmetal}},
        /* 6 */
        {.sets = {{Nmetal, 3}, {NGrasses, 4}, {NWoods, 3}},
         .builds = {NWoods, NGrasses, Nmetal},
         .schedule = {hammerButton, leaf, bushes, crate, wood, barrel, metal},
         .collect = {NLeaves, NBushes, Ncrates, Nplanks, NBarrels, Nmetal}},
        // The top wall's fill follows the wooden planks; its build takes the four
        // wooden walls the quest shows, and the scene's targets of the rest.
        /* 7 */
        {.sets = {{Nwoodenwall, 4}},
         .builds = {Nwoodenwall, NWoods, Ncloth, Nmetal},
         .fillCounter = "wood",
         .fillByCount = {0, 0.325f, 0.65f, 1},
         .resetsAtStart = {Nwoodenwall},
         .schedule = {hammerButton, script("JustQuset7"), cloth, crate, wood, barrel, metal},
         .shows = Guide::quest7tuguide,
         .hides = Guide::plankcraftquest3,
         .collect = {Ncrates, Nplanks, NBarrels, Nmetal, Ncloth}},
        /* 8 */
        {.sets = {{Ncloth, 5}, {NGrasses, 5}, {NWoods, 5}},
         .builds = {NWoods, Ncloth, NGrasses},
         .schedule = {hammerButton, leaf, bushes, crate, wood, barrel, cloth},
         .collect = {NLeaves, NBushes, Ncrates, Nplanks, NBarrels, Ncloth}},
        /* 9 */
        {.sets = {{Nmetal, 15}, {NWoods, 10}},
         .builds = {NWoods, Nmetal},
         .schedule = {hammerButton, crate, wood, barrel, metal},
         .collect = {Ncrates, Nplanks, NBarrels, Nmetal}},
    };
    return rows;
}

inline const QuestRow* questRow(int quest) {
    const auto& t = questTable();
    return quest >= 0 && std::size_t(quest) < t.size() ? &t[std::size_t(quest)] : nullptr;
}

// The first raft quest: the tutorial's collecting chain, the raft floors and
// the hammer step run in it, and the player moves at walking pace.
inline constexpr int kFirstRaft = 0;
inline bool isFirstRaft(int quest) { return quest == kFirstRaft; }

// The quest after it, the first building quest: its own collecting chain
// (`SpawnCrateForQuest1` ...) and its test spawners run in it.
inline constexpr int kFirstBuild = 1;
inline bool isFirstBuild(int quest) { return quest == kFirstBuild; }

// The torch can be made from the second building quest on.
inline bool torchUnlocked(int quest) { return quest > kFirstBuild; }

// The random pool and the later quests' rules run once the first raft is built.
inline bool pastFirstRaft(int quest) { return quest > kFirstRaft; }

// The converted items of a quest's map panel: those its build takes, in the
// order the panel shows them.
inline std::vector<Target> convertSlots(const QuestRow& row) {
    std::vector<Target> out;
    for (Target t : {Target::NGrasses, Target::NWoods, Target::Nnails, Target::Nraftpiece, Target::Nwoodenwall})
        for (Target b : row.builds)
            if (b == t) out.push_back(t);
    return out;
}

// A collected kind's slot shows its count over the target when the build takes it.
inline bool buildTakes(const QuestRow& row, Target t) {
    for (Target b : row.builds)
        if (b == t) return true;
    return false;
}

// The number the player sees for a quest index (raft level labels, events).
inline int shownAs(int quest) { return dw::saturatingAdd(quest, 1); }

// A target's value at a quest with the scene's values.
inline int targetAt(int quest, Target t) {
    if (const QuestRow* row = questRow(quest))
        for (const TargetValue& s : row->sets)
            if (s.target == t) return s.value;
    return kSceneTarget[std::size_t(t)];
}

// The build step `step` would succeed now, with the targets of quest index
// `quest` (the two track each other; false past the last quest).
inline bool buildRequirementMet(int quest, int step) {
    const QuestRow* row = questRow(step);
    if (!row) return false;
    for (Target t : row->builds)
        if (dw::Prefs::getInt(counterOf(t)) < targetAt(quest, t)) return false;
    return true;
}

} // namespace game::quests
