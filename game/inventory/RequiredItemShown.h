#pragma once
// The missing-item hints of the inventory's recipes: each icon shows exactly
// while the player holds too few of its item for that recipe. A refused craft
// or conversion makes the hints of the main recipes pulse. The screen's
// builder hands over one hint per requirement line.
#include "game/shared/Keys.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace dw {
class Label;
}

namespace game {

class RequiredItemShown : public dw::Component {
    DW_OPERATIONS(RequiredItemShown, DW_OP(Animplay))
public:
    struct Hint {
        dw::Ref<dw::GameObject> icon;
        const Key<int>* counter = nullptr;
        int below = 1;           // shown while fewer are held
        bool pulses = false;     // pulses on a refusal
        dw::Ref<dw::Label> held; // a label showing only the count held, or none
    };
    std::vector<Hint> hints;

    void update() override;

    // Pulses the hints that pulse: those of the hammer, spear, torch, rope and wooden plank.
    void Animplay();
};

} // namespace game
