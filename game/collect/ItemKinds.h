#pragma once
// The kinds of floating item the hook and the hand take, by the tag a floating
// copy carries, with the counter a catch raises. Listed in the order the hook
// adds them up when it comes home.
#include <array>
#include <string_view>

namespace game {

struct CatchKind {
    std::string_view tag;
    std::string_view counter;
};

inline constexpr std::array<CatchKind, 11> catchKinds = {{
    {"Leaves", "leaves"},
    {"plank", "plank"},
    {"barrel", "barrels"},
    {"metal", "metal"},
    {"cloth", "cloth"},
    {"bottle", "bottle"},
    {"oil", "oil"},
    {"medikit", "medic"},
    {"crates", "crates"},
    {"Fish", "food"},
    {"bush", "bush"},
}};

// The kind a tag names, or null ("Rope" and every other tag).
inline const CatchKind* catchKindOfTag(std::string_view tag) {
    for (const auto& k : catchKinds)
        if (k.tag == tag) return &k;
    return nullptr;
}

} // namespace game
