#pragma once
// The water's hold on what falls in: a body that enters the sea's trigger
// zone is slowed by `drag` (linear drag) until it leaves, so a thrown hook
// settles at the surface instead of bouncing out again.
#include "platform/core/Component.h"

#include <cstdint>
#include <map>

namespace dw {
class Collider;
}

namespace game {

class SeaDrag : public dw::Component {
    DW_COMPONENT(SeaDrag)
public:
    float drag = 3;

    void onTriggerEnter(dw::Collider& other) override;
    void onTriggerExit(dw::Collider& other) override;

private:
    std::map<std::uint64_t, float> dragInAir_; // by collider number
};

} // namespace game
