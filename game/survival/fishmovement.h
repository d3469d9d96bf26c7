#pragma once
// A loose fish: it swims straight ahead along its own z axis at 0.8 m/s and
// passes through the other loose fish (tagged "Fishes"). Its body is frozen
// for its first second, then only rises and sinks with the physics.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace game {

class fishmovement : public dw::Component {
    DW_OPERATIONS(fishmovement, DW_OP(unfreeze))
public:
    static constexpr float kSwimSpeed = 0.8f;  // metres a second
    static constexpr float kUnfreezeDelay = 1; // seconds

    std::vector<dw::Ref<dw::GameObject>> fish; // the fish to pass through

    void start() override;
    void update() override;
    void unfreeze();

private:
    void passThrough();
};

} // namespace game
