#pragma once
// The quest ladder, one row per quest index: the requirement targets the
// quest sets, the counters its build step tests and consumes, how its
// progress fill is drawn and the number its labels show. The quest ladder's
// targets, fills, labels and build test read these rows, and so does the
// build button's gating, so the button is usable exactly while the build
// would succeed.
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

struct QuestRow {
    std::vector<TargetValue> sets; // set every frame while the quest runs
    std::vector<Target> builds;    // the build step tests each counter against its target, then takes it
    // The progress fill: by the exact count of one counter (entry n is the
    // fill at count n; other counts leave it), or, with no counter, 1 when
    // every counter of `sets` equals its target and 0.5 when one does.
    const char* fillCounter = nullptr;
    std::vector<float> fillByCount{};
};

// Quest index 0..9; 10 and above has no row: it asks for nothing and builds nothing.
inline const std::vector<QuestRow>& questTable() {
    using enum Target;
    static const std::vector<QuestRow> rows{
        /* 0 */ {.sets = {{Nraftpiece, 4}},
                 .builds = {Nraftpiece},
                 .fillCounter = "raftpiece",
                 .fillByCount = {0, 0.25f, 0.5f, 0.75f, 1}},
        /* 1 */ {.sets = {{NGrasses, 4}, {NWoods, 4}, {Nnails, 4}}, .builds = {NWoods, NGrasses, Nnails}},
        /* 2 */ {.sets = {{NGrasses, 2}, {NWoods, 2}, {Nnails, 2}}, .builds = {NWoods, NGrasses, Nnails}},
        /* 3 */
        {.sets = {{Nwoodenwall, 3}},
         .builds = {Nwoodenwall},
         .fillCounter = "woodenwall",
         .fillByCount = {0, 0.325f, 0.65f, 1}},
        /* 4 */
        {.sets = {{Nraftpiece, 3}},
         .builds = {Nraftpiece},
         .fillCounter = "raftpiece",
         .fillByCount = {0, 0.335f, 0.65f, 1}},
        /* 5 */ {.sets = {{NGrasses, 4}, {NWoods, 4}, {Nnails, 4}}, .builds = {NWoods, NGrasses, Nnails}},
        /* 6 */ {.sets = {{Nmetal, 3}, {NGrasses, 4}, {NWoods, 3}}, .builds = {NWoods, NGrasses, Nmetal}},
        // The top wall's fill follows the wooden planks; its build takes the four
        // wooden walls the quest shows, and the scene's targets of the rest.
        /* 7 */
        {.sets = {{Nwoodenwall, 4}},
         .builds = {Nwoodenwall, NWoods, Ncloth, Nmetal},
         .fillCounter = "wood",
         .fillByCount = {0, 0.325f, 0.65f, 1}},
        /* 8 */ {.sets = {{Ncloth, 5}, {NGrasses, 5}, {NWoods, 5}}, .builds = {NWoods, Ncloth, NGrasses}},
        /* 9 */ {.sets = {{Nmetal, 15}, {NWoods, 10}}, .builds = {NWoods, Nmetal}},
    };
    return rows;
}

inline const QuestRow* questRow(int quest) {
    const auto& t = questTable();
    return quest >= 0 && std::size_t(quest) < t.size() ? &t[std::size_t(quest)] : nullptr;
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
