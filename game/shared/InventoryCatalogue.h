#pragma once
// The inventory's items, one row each: the tab it sits in, the counter its
// grid button shows, the recipe that makes it or the purchase that buys it,
// the labels its requirement lines and missing-item hints fill, the buttons
// of its page and the texts' rows of its name and details. The inventory
// screen's builder, the per-frame counts and hints, the localizer and the bot
// all read these rows; adding an item is adding a row.
//
// A requirement line shows "held/needed" for one input of the item's recipe;
// its hint shows while fewer than the needed count shown are held. An input
// looks like the item that counts it (icon, name).
#include "game/shared/Keys.h"
#include "game/shared/Recipes.h"

#include <array>
#include <span>
#include <string_view>

namespace game {

enum class InventoryTab { collect, use, convert, craft };

struct InventoryTabRow {
    std::string_view page;   // the page the tab shows
    std::string_view button; // the tab's button
};
inline constexpr std::array<InventoryTabRow, 4> inventoryTabs = {{
    {"collectPage", "collectTab"},
    {"usePage", "useTab"},
    {"convertPage", "convertTab"},
    {"craftPage", "craftTab"},
}};
constexpr const InventoryTabRow& tabRow(InventoryTab t) { return inventoryTabs[std::size_t(t)]; }

// One input line of an item's page.
struct Requirement {
    const Key<int>* counter = nullptr; // empty: no line
    std::string_view label{};           // the held/needed label
    std::string_view hint{};           // the missing-item icon
    // The label shows only the count held, with the needed count beside it.
    bool heldOnly = false;
};

// The main button of an item's page.
enum class ItemAction { none, craft, convert, use };

struct InventoryItem {
    std::string_view id{}; // its grid button is "<id>Item", its page "<id>Pressed"; its name's texts' row
    InventoryTab tab{};
    std::string_view icon{};
    std::string_view english{};     // the name before the localizer writes it
    std::string_view description{}; // the details label and its texts' row
    std::string_view englishDescription{};
    const Key<int>* counter = nullptr; // shown on the grid button, in countLabel
    std::string_view countLabel{};
    const Recipe* recipe = nullptr;     // what converts or crafts it
    const Purchase* purchase = nullptr; // what buys it with shells
    std::array<Requirement, 4> requirements = {};
    bool hintsPulse = false; // a refused craft or conversion pulses these hints
    ItemAction action = ItemAction::none;
    std::string_view actionButton{};
    std::string_view useOperation{}; // of a useable: what its use button does
    std::string_view buyButton{};
    // A tool: the button that takes it in hand and its operation.
    std::string_view takeButton{}, takeOperation{};
    // Once the tool is owned its craft button is greyed; a press there gives
    // the already-crafted notice through a clear cover "<id>crafted" over it.
    std::string_view ownedOperation{};
    // A lock covers the craft button until the quest ladder opens it.
    bool locked = false;

    // What the main button does.
    constexpr std::string_view operation() const { return recipe ? recipe->operation : useOperation; }
    // The count the hint of this line waits for.
    constexpr int needed(const Requirement& r) const {
        const Ingredient* in = recipe ? recipe->input(r.counter->name) : nullptr;
        return in ? in->labelTarget() : 0;
    }
};

namespace catalogue {

inline constexpr std::array<InventoryItem, 20> items = {{
    // --- collectable
    {.id = "wood",
     .tab = InventoryTab::collect,
     .icon = "plank",
     .english = "wood",
     .description = "Dwood",
     .englishDescription = "use for making wooden plank.",
     .counter = &keys::plank,
     .countLabel = "WoodplankValues"},
    {.id = "bush",
     .tab = InventoryTab::collect,
     .icon = "bush",
     .english = "bush",
     .description = "Dbush",
     .englishDescription = "Use for making rope.",
     .counter = &keys::bush,
     .countLabel = "BushesValues"},
    {.id = "leave",
     .tab = InventoryTab::collect,
     .icon = "leaves",
     .english = "leaf",
     .description = "Dleaf",
     .englishDescription = "use for making rope.",
     .counter = &keys::leaves,
     .countLabel = "LeavesValues"},
    {.id = "metal",
     .tab = InventoryTab::collect,
     .icon = "metal",
     .english = "metal",
     .description = "Dmetal",
     .englishDescription = "use for manufecture of items and shelter purpose.",
     .counter = &keys::metal,
     .countLabel = "MetalValues"},
    {.id = "barrel",
     .tab = InventoryTab::collect,
     .icon = "barrel",
     .english = "barrel",
     .description = "Dbarrel",
     .englishDescription = "use for making wooden plank",
     .counter = &keys::barrels,
     .countLabel = "BarrelValues"},
    {.id = "cloth",
     .tab = InventoryTab::collect,
     .icon = "cloth",
     .english = "cloth",
     .description = "Dcloth",
     .englishDescription = "use for shelter purpose.",
     .counter = &keys::cloth,
     .countLabel = "ClothValues"},
    {.id = "oilcan",
     .tab = InventoryTab::collect,
     .icon = "oil",
     .english = "oilcan",
     .description = "Doilcan",
     .englishDescription = "use for flame.",
     .counter = &keys::oil,
     .countLabel = "OilcaneValues"},
    {.id = "create",
     .tab = InventoryTab::collect,
     .icon = "crate",
     .english = "crate",
     .description = "Dcrate",
     .englishDescription = "use for making wooden plank.",
     .counter = &keys::crates,
     .countLabel = "CratesValues"},
    // --- useable
    {.id = "foodcan",
     .tab = InventoryTab::use,
     .icon = "food",
     .english = "foodcan",
     .description = "Dfoodcan",
     .englishDescription = "use for refill hunger.",
     .counter = &keys::food,
     .countLabel = "SeaFoodValues",
     .action = ItemAction::use,
     .actionButton = "usefood",
     .useOperation = "Useoffoodpack"},
    {.id = "waterbottle",
     .tab = InventoryTab::use,
     .icon = "bottle",
     .english = "waterbottle",
     .description = "Dwaterbottle",
     .englishDescription = "use for refill thirst.",
     .counter = &keys::bottle,
     .countLabel = "WaterBottleValues",
     .action = ItemAction::use,
     .actionButton = "usewater",
     .useOperation = "UseofWaterbottle"},
    {.id = "toolkit",
     .tab = InventoryTab::use,
     .icon = "medikit",
     .english = "toolkit",
     .description = "Dtoolkit",
     .englishDescription = "use for repair raft.",
     .counter = &keys::medic,
     .countLabel = "MedicValues",
     .action = ItemAction::use,
     .actionButton = "usetoolkit",
     .useOperation = "Useofhealthkit"},
    // --- convertible
    {.id = "woodenplank",
     .tab = InventoryTab::convert,
     .icon = "wood",
     .english = "woodenplank",
     .description = "Dwoodenplank",
     .englishDescription = "use for building purpose.",
     .counter = &keys::wood,
     .countLabel = "WoodValues",
     .recipe = &recipe("WoodConvert"),
     .purchase = &purchase("PurchaseWoodplanl"),
     .requirements = {{{&keys::crates, "CratesValuesinconversion", "Crateitem"},
                       {&keys::plank, "WoodplankValuesinconversion", "Wooditem"},
                       {&keys::barrels, "BarrelValuesinconversion", "Barrelitem"}}},
     .hintsPulse = true,
     .action = ItemAction::convert,
     .actionButton = "convertwood",
     .buyButton = "purchasewood"},
    {.id = "rope",
     .tab = InventoryTab::convert,
     .icon = "rope",
     .english = "rope",
     .description = "Drope",
     .englishDescription = "use for building purpose.",
     .counter = &keys::grass,
     .countLabel = "GrassValues",
     .recipe = &recipe("GrassConvert"),
     .purchase = &purchase("Purchaserope"),
     .requirements = {{{&keys::bush, "BushesValuesinconversion", "bushitem"},
                       {&keys::leaves, "LeavesValuesinconverion", "leafitem"}}},
     .hintsPulse = true,
     .action = ItemAction::convert,
     .actionButton = "convertrope",
     .buyButton = "purchaserope"},
    {.id = "nails",
     .tab = InventoryTab::convert,
     .icon = "nail",
     .english = "nails",
     .description = "Dnails",
     .englishDescription = "use for building raft.",
     .counter = &keys::nail,
     .countLabel = "nailValues",
     .recipe = &recipe("NailsConvert"),
     .requirements = {{{&keys::metal, "Nailconvertvalue", "metalfornail"}}},
     .action = ItemAction::convert,
     .actionButton = "convertnails"},
    {.id = "raftpiece",
     .tab = InventoryTab::convert,
     .icon = "raftpiece",
     .english = "raft piece",
     .description = "Draftpiece",
     .englishDescription = "use for building raft floors.",
     .counter = &keys::raftpiece,
     .countLabel = "raftpiececonvertvalue",
     .recipe = &recipe("RaftPieceConvert"),
     .requirements = {{{&keys::barrels, "raftpieceBarrelValuesinconversion", "raftBarrelitem"},
                       {&keys::crates, "raftpieceCratesValuesinconversion", "raftCrateitem"},
                       {&keys::plank, "raftpieceWoodplankValuesinconversion", "raftWooditem"}}},
     .action = ItemAction::convert,
     .actionButton = "convertraftpiece"},
    {.id = "woodenwall",
     .tab = InventoryTab::convert,
     .icon = "woodenwall",
     .english = "wooden wall",
     .description = "Dwoodenwall",
     .englishDescription = "use for building raft walls.",
     .counter = &keys::woodenwall,
     .countLabel = "woodenwallValues",
     .recipe = &recipe("WoodenWallConvert"),
     .requirements = {{{&keys::metal, "woodenwallmetalconvertvalue", "metalforwoodenwall"},
                       {&keys::crates, "woodenwallcrateconvertvalue", "crateforwoodenwall"},
                       {&keys::barrels, "woodenwallbarrelconvertvalue", "barrelforwoodenwall"},
                       {&keys::plank, "woodenwallplankconvertvalue", "plankforwoodenwall"}}},
     .action = ItemAction::convert,
     .actionButton = "convertwoodenwall"},
    // --- craftable
    {.id = "hammer",
     .tab = InventoryTab::craft,
     .icon = "hammer",
     .english = "hammer",
     .description = "Dhammer",
     .englishDescription = "use for build raft.",
     .recipe = &recipe("Hammarcraft"),
     .purchase = &purchase("PurchaseHammar"),
     .requirements = {{{&keys::wood, "WoodValueneedinHammarCraft", "woodplankitem"},
                       {&keys::grass, "GrassValueneedinHammarCraft", "ropeitem"},
                       {&keys::metal, "metalValueneedinHammarCraft", "metalitem"}}},
     .hintsPulse = true,
     .action = ItemAction::craft,
     .actionButton = "crafthammer",
     .buyButton = "purchasehammer",
     .takeButton = "HammarWorking",
     .takeOperation = "equipHammer",
     .ownedOperation = "hammercheck"},
    {.id = "spear",
     .tab = InventoryTab::craft,
     .icon = "spear",
     .english = "spear",
     .description = "Dspear",
     .englishDescription = "use spear to defend raft from shark attack.",
     .recipe = &recipe("Spearcraft"),
     .purchase = &purchase("Purchasespear"),
     .requirements = {{{&keys::wood, "WoodValueneedinSpearCraft", "woodplankitemspear"},
                       {&keys::grass, "GrassValueneedinSpearCraft", "ropeitemspear"},
                       {&keys::metal, "metalValueneedinSpearCraft", "metalitemspear"}}},
     .hintsPulse = true,
     .action = ItemAction::craft,
     .actionButton = "craftspear",
     .buyButton = "purchasespear",
     .takeButton = "SpearWorking",
     .takeOperation = "equipSpear",
     .ownedOperation = "spearcheck"},
    {.id = "torch",
     .tab = InventoryTab::craft,
     .icon = "torch",
     .english = "torch",
     .description = "Dtorch",
     .englishDescription = "use For light in raft.",
     .recipe = &recipe("torchcraft"),
     .purchase = &purchase("PurchaseTorch"),
     .requirements = {{{&keys::oil, "oilValueneedintorchCraft", "oilitem"},
                       {&keys::wood, "WoodValueneedintorchCraft", "woodplankitemtorch"},
                       {&keys::cloth, "clothValueneedintorchCraft", "clothitem"}}},
     .hintsPulse = true,
     .action = ItemAction::craft,
     .actionButton = "crafttorch",
     .buyButton = "purchasetorch",
     .locked = true},
    {.id = "fishingspear",
     .tab = InventoryTab::craft,
     .icon = "fishingspear",
     .english = "fishing spear",
     .description = "Dfishingspear",
     .englishDescription = "use for catching fish.",
     .recipe = &recipe("FishingSpearcraft"),
     .requirements = {{{&keys::grass, "fishingRopeText", "Ropefishingitem", true},
                       {&keys::metal, "fishingMetalText", "Metafishinglitem", true}}},
     .action = ItemAction::craft,
     .actionButton = "craftFishingSpearbtn",
     .takeButton = "fishingbutton",
     .takeOperation = "close"},
}};

// The item of these that counts this counter, or null.
constexpr const InventoryItem* countedBy(std::span<const InventoryItem> among, const Key<int>& counter) {
    for (const auto& i : among)
        if (i.counter && i.counter->name == counter.name) return &i;
    return nullptr;
}

} // namespace catalogue
} // namespace game
