#pragma once
// A raft piece the shark can knock out: when the shark's body touches the
// piece's trigger zone, the piece goes (its object deactivates) until a repair
// brings it back.
#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

namespace game {

class RaftdamagePoints : public dw::Component {
    DW_COMPONENT(RaftdamagePoints)
public:
    void onTriggerEnter(dw::Collider& other) override {
        if (other.gameObject().compareTag("Shark")) gameObject().setActive(false);
    }
};

} // namespace game
