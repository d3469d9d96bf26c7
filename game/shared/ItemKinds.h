#pragma once
// The kinds of floating item, one row each: the template a copy is made from
// (a copy is named "<template>(Clone)"), the tag the copy carries, the counter
// a catch raises, the line the hand shows when it picks one up, the line the
// hook's homecoming adds, the mesh, the hint effect and whether a marker points
// at it. The scene's templates, the hook, the hand pickup, the item markers and
// the spawner all read these rows.
//
// The first eleven rows are the kinds a catch counts, in the order the hook
// adds them up when it comes home; "Rope" floats and is carried home but
// counts for nothing, and the hook goes through an "IceBox" both ways. A test
// may add a kind (`addItemKind`): every reader picks it up from here.
#include "game/shared/CollectionTexts.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The hint effect a floating item lights while the player lacks its kind:
// each is its own component, with its own test of what the player lacks.
enum class ItemHint { None, Always, Bush, Crate, Plank, Barrel, Metal };

struct ItemKind {
    std::string_view templateName;    // "Wood1"
    std::string_view tag;             // "plank"
    std::string_view counter;         // "plank"; empty: carried home but not counted
    std::string_view pickupLine;      // what the hand shows, the same in every language
    std::string_view mesh;            // the item mesh it is drawn with; empty: a plain pale box
    const Texts* catchLine = nullptr; // the hook's homecoming line, the count after it
    ItemHint hint = ItemHint::None;
    bool marked = false;     // the item markers point at the first copy of this kind
    bool mainDebris = false; // one of the six kinds the spawner clears while the player holds some
    bool hookPasses = false; // the hook never takes it: it flies through it out and home

    std::string copyName() const { return std::string(templateName) + "(Clone)"; }
    bool counted() const { return !counter.empty(); }
};

inline std::vector<ItemKind>& itemKindRows() {
    namespace line = CollectionTexts;
    using enum ItemHint;
    static std::vector<ItemKind> rows = {
        {"leaves", "Leaves", "leaves", "Leaves +1", "leaves", &line::leaves, Always, true, true},
        {"Wood1", "plank", "plank", "plank +1", "plank", &line::plank, Plank, true, true},
        {"barrel_1", "barrel", "barrels", "barrel +1", "barrel", &line::barrel, Barrel, true, true},
        {"metal piece", "metal", "metal", "metal +1", "metal", &line::metal, Metal, true, true},
        {"cloth", "cloth", "cloth", "cloth +1", "cloth", &line::cloth, None, true},
        {"waterbottle", "bottle", "bottle", "bottle +1", "bottle", &line::bottle, None, true},
        {"oilcan", "oil", "oil", "oil +1", "oil", &line::oil, None, true},
        {"medikit", "medikit", "medic", "medikit +1", "medikit", &line::medikit, None, false},
        {"crates", "crates", "crates", "crates +1", "crate", &line::crates, Crate, true, true},
        {"foodcan", "Fish", "food", "food +1", "food", &line::fish, None, true},
        {"Grass", "bush", "bush", "bush +1", "bush", &line::bush, Bush, true, true},
        {"IceBox", "IceBox", "", "", "", nullptr, None, false, false, true},
        {"Rope", "Rope", "", "", "rope", nullptr, None, false},
    };
    return rows;
}

// Every kind, in the hook's order.
inline std::span<const ItemKind> itemKinds() { return itemKindRows(); }

// The kind a tag names, or null.
inline const ItemKind* itemKindOfTag(std::string_view tag) {
    for (const auto& k : itemKindRows())
        if (k.tag == tag) return &k;
    return nullptr;
}

// The kind a catch counts, or null ("Rope", "IceBox" and every other tag).
inline const ItemKind* catchKindOfTag(std::string_view tag) {
    const ItemKind* k = itemKindOfTag(tag);
    return k && k->counted() ? k : nullptr;
}

// A new kind, for tests and later content; returns its row.
inline const ItemKind& addItemKind(const ItemKind& kind) {
    itemKindRows().push_back(kind);
    return itemKindRows().back();
}

} // namespace game
