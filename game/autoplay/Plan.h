#pragma once
// What the bot means to do with what it holds: the conversions and crafts
// that bring the current quest nearer, what to eat and drink, and which
// floating kinds to throw at. It reasons from the quest ladder's and the
// recipes' rows and from the counts it last read on the inventory screen.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game::autoplay {

using Counts = std::map<std::string, int, std::less<>>; // counter name -> how many, as last read

struct Vitals {
    float health = 1, hunger = 1, thirst = 1;
};

struct Memory {
    bool hammerMade = false;
    bool spearOwned = false;  // made or bought: the inventory's use-spear button works
    bool spearInHand = false; // the thrust button shows on the play screen
    bool sharkSeen = false;   // the shark's tutorial has shown
    // What the tutorial's step panels have asked for and the bot has not made yet: the
    // first quest goes one step at a time, and making a thing before its step is asked
    // for leaves the step waiting for it.
    std::map<std::string, int, std::less<>> asked;
};

// Where on the inventory screen a recipe or a consumable is made or used.
struct InventoryAction {
    std::string_view operation; // the recipe's or the use button's operation
    std::string_view tab;       // the tab button
    std::string_view page;      // the page the tab shows
    std::string item;           // the item's button in the grid
    std::string_view button;    // the button that converts, crafts or uses it
};
const std::vector<InventoryAction>& inventoryActions();
const InventoryAction* inventoryAction(std::string_view operation);

// The tutorial's step panels and what each asks the player to make.
struct StepAsk {
    std::string_view panel;
    std::vector<std::string_view> operations;
};
const std::vector<StepAsk>& stepAsks();

// A count label of the inventory's grid and the counter it shows.
struct CountLabel {
    std::string_view page;
    std::string_view label;
    std::string_view counter;
};
const std::vector<CountLabel>& countLabels();

// The operations worth doing now, most useful first: each is possible with `have`.
std::vector<std::string_view> makesNow(int quest, const Counts& have, const Vitals& v, const Memory& m);
// The floating kinds (tags) that help most now; empty: anything is welcome.
std::vector<std::string_view> wantedTags(int quest, const Counts& have, const Vitals& v, const Memory& m);

// The shells a spear costs in the inventory's shop.
int spearPrice();

// Bands the bot acts on, a little above where the game starts warning.
inline constexpr float kEatBelow = 0.55f;
inline constexpr float kRepairBelow = 0.6f;

} // namespace game::autoplay
