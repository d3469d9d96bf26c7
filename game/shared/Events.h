#pragma once
// The catalogue of every analytics event the game sends: one row per name (or
// numbered name), the SDK or SDKs it goes to and the moment it is sent. Every
// sender goes through analytics::send (EventReport.h), which reads this table:
// a name that is not a row is never handed to an SDK.
//
// A row is reached by its `name`: the event SDK's name, or the design event's
// name for a row that goes to the design SDK only. Where the design event is
// named otherwise ("Open Inventory" next to "OpenInventory"), `designName`
// says so. A numbered row is `name` followed by a decimal number in
// first..last, with no separator ("QuestLaunched_4").
#include <cstddef>
#include <string_view>

namespace game::events {

enum class To { Design, Event, Both };

struct Row {
    std::string_view name;
    To to;
    std::string_view moment;
    std::string_view designName = {}; // empty: the design event carries `name`
    int first = 0, last = -1;         // a numbered row; last < first: a fixed name
    // Rows of one family differ only by a random draw (the timed reward's
    // kind): a flow reaches the family, and its own tests reach each name.
    std::string_view family = {};

    constexpr bool numbered() const { return last >= first; }
    constexpr bool toDesign() const { return to != To::Event; }
    constexpr bool toEvent() const { return to != To::Design; }
    constexpr std::string_view design() const { return designName.empty() ? name : designName; }
};

// Quest numbers: the ladder has ten quests; a failure after the last one reports 11.
inline constexpr int kQuests = 10;

// clang-format off
inline constexpr Row kCatalogue[] = {
    {"GameLaunched", To::Event, "once per app run, after the event SDK's dependency check has succeeded"},
    {"GameplayLaunched", To::Both, "the main menu's loadscenecon loads the gameplay scene (after new game or continue)",
     "Gameplay Launched"},
    {"Gameplay Launched", To::Design, "the main menu's loadscenestart loads the gameplay scene"},
    {"OpenInventory", To::Both, "the inventory screen is opened", "Open Inventory"},
    {"Tutorials_Launched", To::Both, "the gameplay scene starts while the tutorial has not been played (\"Tgameplay\" is not 1)"},
    {"Tutorials_Completed", To::Both, "quest index 0 and \"metal\" > 0, tested by either of the first quest's metal spawnings"},
    {"Quest1_Step1_Cleared", To::Both, "quest index 0 and \"leaves\" > 0, tested by the first quest's leaf spawning"},
    {"Quest1_Step2_Cleared", To::Both, "quest index 0 and \"bush\" > 0, tested by the bush spawning"},
    {"Quest1_Step3_Cleared", To::Both, "the first quest's rope-step guidance animation ends"},
    {"Quest1_Step4_Cleared", To::Both, "quest index 0 and \"crates\" > 0, tested by the crate spawning"},
    {"Quest1_Step5_Cleared", To::Both, "quest index 0 and \"plank\" > 0, tested by the wood spawning"},
    {"Quest1_Step6_Cleared", To::Both, "quest index 0 and \"barrels\" > 0, tested by the barrel spawning"},
    {"Quest1_Step7_Cleared", To::Both, "the first quest's wood-step guidance animation ends"},
    {"Quest1_Step8_Cleared", To::Both, "quest index 0 and \"metal\" > 0, tested by the metal spawning"},
    {"Quest1_Step9_Cleared", To::Both, "a hammer is crafted at quest index 0, just before \"Craftable_Hammer\""},
    {"QuestLaunched_", To::Both, "the gameplay scene starts at quest index q <= 9; the number is q + 1", {}, 1, kQuests},
    {"QuestCompleted_10", To::Both, "also sent by the hammer-crafting step of quest index 0"},
    {"QuestCompleted_", To::Both, "quest N is completed and built", {}, 1, kQuests},
    {"QuestFailed_", To::Both, "the player fails, once per gameplay scene; the number is the scene's quest index + 1",
     {}, 1, kQuests + 1},
    {"Craftable_Hammer", To::Both, "a hammer is crafted"},
    {"Craftable_Tourch", To::Both, "a torch is crafted"},
    {"Craftable_Spear", To::Both, "a spear is crafted"},
    {"Craftable_FishingSpear", To::Both, "a fishing spear is crafted"},
    {"Convertable_Woodenplank", To::Both, "a crate, a plank and a barrel become a wooden plank"},
    {"Convertable_RaftPiece", To::Both, "a crate, a plank and a barrel become a raft piece"},
    {"Convertable_WoodenWall", To::Both, "a crate, a plank, a barrel and a metal become a wooden wall"},
    {"Convertable_Rope", To::Both, "a bush and a leaf become a rope"},
    {"Convertable_Nails", To::Both, "a metal becomes 20 nails"},
    {"Useable_Waterbottle", To::Both, "a water bottle is used"},
    {"Useable_Foodcan", To::Both, "a food can is used"},
    {"Item_Collected_Metal", To::Event, "a rewarded video pays out metal"},
    {"Item_Collected_Medic", To::Event, "a rewarded video pays out a tool kit"},
    {"Item_Collected_Bottle", To::Event, "a rewarded video pays out a water bottle"},
    {"Item_Collected_Food", To::Event, "a rewarded video pays out a food can"},
    {"Item_Collected_Crate", To::Event, "a rewarded video pays out a crate"},
    {"Item_Collected_Barrel", To::Event, "a rewarded video pays out a barrel"},
    {"Item_Collected_WoodPlank", To::Event, "a rewarded video pays out a floating plank"},
    {"Item_Collected_Leaves", To::Event, "a rewarded video pays out leaves"},
    {"Item_Collected_Grass", To::Event, "a rewarded video pays out a bush"},
    {"Item_Collected_OilTank", To::Event, "a rewarded video pays out an oil can"},
    {"Item_Collected_Cloth", To::Event, "a rewarded video pays out cloth"},
    {"Item_Collected_Nail", To::Event, "a rewarded video pays out nails"},
    {"Lang_Eng", To::Both, "AnalyticsLanguageEvents reports language 0, English"},
    {"Lang_Chi", To::Both, "AnalyticsLanguageEvents reports language 1, Chinese"},
    {"Lang_Indo", To::Both, "AnalyticsLanguageEvents reports language 2, Indonesian"},
    {"Lang_Port", To::Both, "AnalyticsLanguageEvents reports language 3, Portuguese"},
    {"Lang_Rus", To::Both, "AnalyticsLanguageEvents reports language 4, Russian"},
    {"Lang_Thai", To::Both, "AnalyticsLanguageEvents reports language 5, Thai"},
    {"Lang_Turk", To::Both, "AnalyticsLanguageEvents reports language 6, Turkish"},
    {"Lang_Viet", To::Both, "AnalyticsLanguageEvents reports language 7, Vietnamese"},
    {"DailyReward_Barrel", To::Both, "the timed reward pays barrels", {}, 0, -1, "DailyReward_"},
    {"DailyReward_Bush", To::Both, "the timed reward pays bushes", {}, 0, -1, "DailyReward_"},
    {"DailyReward_Cloth", To::Both, "the timed reward pays cloth", {}, 0, -1, "DailyReward_"},
    {"DailyReward_Crates", To::Both, "the timed reward pays crates", {}, 0, -1, "DailyReward_"},
    {"DailyReward_Food", To::Both, "the timed reward pays food cans", {}, 0, -1, "DailyReward_"},
    {"DailyReward_Leaves", To::Both, "the timed reward pays leaves", {}, 0, -1, "DailyReward_"},
    {"DailyReward_Metal", To::Both, "the timed reward pays metal", {}, 0, -1, "DailyReward_"},
    {"DailyReward_Oil", To::Both, "the timed reward pays oil cans", {}, 0, -1, "DailyReward_"},
    {"DailyReward_Medic", To::Both, "the timed reward pays tool kits", {}, 0, -1, "DailyReward_"},
    {"DailyReward_Bottle", To::Both, "the timed reward pays water bottles", {}, 0, -1, "DailyReward_"},
    {"DailyReward_Plank", To::Both, "the timed reward pays floating planks", {}, 0, -1, "DailyReward_"},
};
// clang-format on

inline constexpr std::size_t kRows = std::size(kCatalogue);

// The row a sender's name belongs to, or kRows when there is none. A fixed
// name wins over a numbered row ("QuestCompleted_10"); a number is plain
// decimal digits without a leading zero. `number` gets the number (or -1).
constexpr std::size_t find(std::string_view name, int* number = nullptr) {
    if (number) *number = -1;
    for (std::size_t i = 0; i < kRows; ++i)
        if (!kCatalogue[i].numbered() && kCatalogue[i].name == name) return i;
    for (std::size_t i = 0; i < kRows; ++i) {
        const Row& r = kCatalogue[i];
        if (!r.numbered() || name.size() <= r.name.size() || name.substr(0, r.name.size()) != r.name) continue;
        std::string_view digits = name.substr(r.name.size());
        if (digits.size() > 3 || digits[0] == '0') continue;
        int n = 0;
        bool ok = true;
        for (char c : digits) {
            if (c < '0' || c > '9') ok = false;
            n = n * 10 + (c - '0');
        }
        if (!ok || n < r.first || n > r.last) continue;
        if (number) *number = n;
        return i;
    }
    return kRows;
}

// Every row answers to its own name, and to no other row's.
constexpr bool namesAreUnique() {
    for (std::size_t i = 0; i < kRows; ++i) {
        const Row& r = kCatalogue[i];
        if (r.name.empty()) return false;
        if (!r.numbered() && find(r.name) != i) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kCatalogue[j].name == r.name) return false;
    }
    return true;
}
static_assert(namesAreUnique(), "two catalogue rows answer to one name");

} // namespace game::events
