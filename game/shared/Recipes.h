#pragma once
// The recipes and purchases, one row each: what a craft or a conversion takes
// and makes, the event it reports, and what a purchase costs in shells. The
// crafting logic, the inventory's requirement labels and rows, and the tests
// read these rows.
#include <array>
#include <string>
#include <string_view>

namespace game {

struct Ingredient {
    std::string_view counter;
    int amount = 0;
    // The target its requirement label shows, when it is not the amount taken
    // (the torch takes one oil can, but its label has always asked for two).
    int shownAs = 0;

    int labelTarget() const { return shownAs > 0 ? shownAs : amount; }
    // The label's "/N" after the count.
    std::string label() const { return "/" + std::to_string(labelTarget()); }
};

struct Recipe {
    std::string_view operation; // the button target, e.g. "Hammarcraft"
    bool craft;                 // a craft (a tool) or a conversion (a material)
    std::array<Ingredient, 4> inputs;
    std::string_view output;
    int yield;
    std::string_view event;      // reported to both analytics services on success
    bool badge;                  // shows the done badge with the confirmation
    std::string_view refusalLog; // logged when the player holds too little; empty: nothing

    // The ingredient of this counter, or null.
    const Ingredient* input(std::string_view counter) const {
        for (const auto& i : inputs)
            if (i.counter == counter) return &i;
        return nullptr;
    }
};

struct Purchase {
    std::string_view operation; // e.g. "PurchaseHammar"
    int price;                  // in shells
    std::string_view output;    // raised by 1
    std::string_view refusalLog;
};

inline constexpr std::string_view notEnough = "Not Enough Resources";

inline constexpr std::array<Recipe, 9> recipes = {{
    {.operation = "Hammarcraft",
     .craft = true,
     .inputs = {{{"metal", 1}, {"wood", 1}, {"grass", 1}}},
     .output = "Hammar",
     .yield = 1,
     .event = "Craftable_Hammer",
     .badge = true,
     .refusalLog = {}},
    {.operation = "torchcraft",
     .craft = true,
     .inputs = {{{"oil", 1, 2}, {"wood", 2}, {"cloth", 2}}},
     .output = "Torch",
     .yield = 1,
     .event = "Craftable_Tourch",
     .badge = true,
     .refusalLog = {}},
    {.operation = "Spearcraft",
     .craft = true,
     .inputs = {{{"metal", 5}, {"wood", 5}, {"grass", 5}}},
     .output = "Spear",
     .yield = 1,
     .event = "Craftable_Spear",
     .badge = false,
     .refusalLog = {}},
    {.operation = "FishingSpearcraft",
     .craft = true,
     .inputs = {{{"metal", 2}, {"grass", 1}}},
     .output = "FishingSpear",
     .yield = 1,
     .event = "Craftable_FishingSpear",
     .badge = false,
     .refusalLog = notEnough},
    {.operation = "WoodConvert",
     .craft = false,
     .inputs = {{{"crates", 1}, {"plank", 1}, {"barrels", 1}}},
     .output = "wood",
     .yield = 1,
     .event = "Convertable_Woodenplank",
     .badge = true,
     .refusalLog = notEnough},
    {.operation = "RaftPieceConvert",
     .craft = false,
     .inputs = {{{"crates", 1}, {"plank", 1}, {"barrels", 1}}},
     .output = "raftpiece",
     .yield = 1,
     .event = "Convertable_RaftPiece",
     .badge = true,
     .refusalLog = notEnough},
    {.operation = "WoodenWallConvert",
     .craft = false,
     .inputs = {{{"crates", 1}, {"plank", 1}, {"barrels", 1}, {"metal", 1}}},
     .output = "woodenwall",
     .yield = 1,
     .event = "Convertable_WoodenWall",
     .badge = true,
     .refusalLog = notEnough},
    {.operation = "GrassConvert",
     .craft = false,
     .inputs = {{{"bush", 1}, {"leaves", 1}}},
     .output = "grass",
     .yield = 1,
     .event = "Convertable_Rope",
     .badge = false,
     .refusalLog = notEnough},
    {.operation = "NailsConvert",
     .craft = false,
     .inputs = {{{"metal", 1}}},
     .output = "nail",
     .yield = 20,
     .event = "Convertable_Nails",
     .badge = false,
     .refusalLog = notEnough},
}};

inline constexpr std::array<Purchase, 5> purchases = {{
    {"PurchaseWoodplanl", 10, "wood", notEnough},
    {"Purchaserope", 10, "grass", notEnough},
    {"Purchasespear", 50, "Spear", notEnough},
    {"PurchaseHammar", 50, "Hammar", "not enough resources"},
    {"PurchaseTorch", 50, "Torch", notEnough},
}};

// The row of a button target, found while compiling: a name without a row
// does not build.
consteval const Recipe& recipe(std::string_view operation) {
    for (const auto& r : recipes)
        if (r.operation == operation) return r;
    throw "no recipe of that name";
}
consteval const Purchase& purchase(std::string_view operation) {
    for (const auto& p : purchases)
        if (p.operation == operation) return p;
    throw "no purchase of that name";
}

} // namespace game
