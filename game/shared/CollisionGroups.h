#pragma once
// Which floating things make contacts with which, as collision groups, so that
// Bullet keeps the pairs apart and nothing is refreshed per frame:
//  - the hook flies out through every kind a catch counts, and meets them again
//    once it is reeled in (Collideandgetobjectback); a kind it never takes
//    (the ice box) it goes through both ways;
//  - a drifting item makes no contacts with the kinds of `leftAloneTags`, nor
//    they with a drifting item (collisionobjectignore).
// An object whose tag changes to one of these kinds files its colliders again.
#include "game/shared/ItemKinds.h"
#include "platform/physics/Collider.h"

#include <cstdint>
#include <string_view>

namespace game::collision {

// A collider is in one group, by four traits: a kind a catch counts, a
// floating item drifting along, a kind drifting items leave alone, a kind the
// hook never takes. The group of none of them is the engine's first group (1),
// where everything else is.
struct Traits {
    bool catchable = false, drifting = false, leftAlone = false, hookPasses = false;
};
inline constexpr std::uint32_t groupOf(Traits t) {
    return 1u << ((t.catchable ? 1 : 0) | (t.drifting ? 2 : 0) | (t.leftAlone ? 4 : 0) | (t.hookPasses ? 8 : 0));
}
// Every group whose traits pass the test.
template <class Test> constexpr std::uint32_t groupsWhere(Test test) {
    std::uint32_t out = 0;
    for (int i = 0; i < 16; ++i) {
        const Traits t{(i & 1) != 0, (i & 2) != 0, (i & 4) != 0, (i & 8) != 0};
        if (test(t)) out |= groupOf(t);
    }
    return out;
}
inline constexpr std::uint32_t AllGroups = ~0u;

// The kinds drifting items leave alone, by tag ("Grass", "wood" and "Stone" are
// names of old kinds that no item carries now).
inline constexpr std::string_view leftAloneTags[6] = {"Grass", "Rope", "barrel", "wood", "Stone", "Fish"};

inline bool leftAlone(std::string_view tag) {
    for (std::string_view t : leftAloneTags)
        if (t == tag) return true;
    return false;
}

// Files a collider on an object with this tag; `drifting`: the object is a
// floating item that drifts.
inline void file(dw::Collider& c, std::string_view tag, bool drifting) {
    const ItemKind* kind = itemKindOfTag(tag);
    const Traits t{catchKindOfTag(tag) != nullptr, drifting, leftAlone(tag), kind && kind->hookPasses};
    std::uint32_t mask = AllGroups;
    if (t.drifting && t.leftAlone)
        mask &= ~groupsWhere([](Traits o) { return o.drifting || o.leftAlone; });
    else if (t.drifting)
        mask &= ~groupsWhere([](Traits o) { return o.leftAlone; });
    c.setCollisionFilter(groupOf(t), mask);
}

// The hook's own collider: through the catchable kinds on the way out, not on
// the way home; through the kinds it never takes all the way.
inline void fileHook(dw::Collider& c, bool reelingIn) {
    const std::uint32_t never = groupsWhere([](Traits o) { return o.hookPasses; });
    const std::uint32_t passed = groupsWhere([](Traits o) { return o.catchable; });
    c.setCollisionFilter(groupOf({}), AllGroups & ~never & (reelingIn ? AllGroups : ~passed));
}

} // namespace game::collision
