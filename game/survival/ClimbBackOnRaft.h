#pragma once
// Out of the sea: a player swimming beside the raft (or under its edge) who
// jumps is pulled up onto the deck at the nearest edge within reach. Without
// it the sea would be a trap: a jump from the water does not reach the deck.
#include "platform/core/Component.h"

namespace game {

class ClimbBackOnRaft : public dw::Component {
    DW_COMPONENT(ClimbBackOnRaft)
public:
    static constexpr float reach = 1.2f; // metres from the player's middle to the deck

    void update() override;
};

} // namespace game
