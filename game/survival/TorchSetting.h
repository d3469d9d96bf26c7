#pragma once
// The raft's five fire spots. With a crafted torch ("Torch") the player takes
// it in hand; while it burns the unlit spots show their hint and open their
// trigger (tagged "Torch", named "1" to "5"). Standing in one and pressing the
// fire button lights it for good ("Fire1" to "Fire5" = 1): its flame and torch
// fixture show from then on, after a restart too. Lighting uses up every
// torch held, which the burning torch's warning says while more than one is.
// The component sits on the player, whose body carries it into the spots.
#include "game/shared/Keys.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <array>
#include <string>

namespace dw {
class Button;
class Collider;
} // namespace dw

namespace game {

class TorchSetting : public dw::Component {
    DW_OPERATIONS(TorchSetting, DW_OP(FireTorchActive), DW_OP(noFireTorchActive), DW_OP(FirebtnCall))
public:
    static constexpr int kSpots = int(keys::firePlaces.size());
    static constexpr const char* kSpotTag = "Torch"; // the spots' triggers
    using Spots = std::array<dw::Ref<dw::GameObject>, kSpots>;

    Spots ParticleOB;                    // the hint effect per spot
    Spots FireOB;                        // the flame per spot
    Spots ColliderOB;                    // the spot's trigger, tagged "Torch", named "1" to "5"
    Spots TorchOB;                       // the torch fixture per spot
    dw::Ref<dw::Button> torchactive;     // take the torch in hand: usable while one is held
    dw::Ref<dw::Button> Firebtn;         // light the spot: usable while standing in one
    dw::Ref<dw::GameObject> getCollider; // the spot trigger entered last
    int firetorchactive = 0;             // 1 while the torch in hand burns
    // Shown while the torch in hand burns: the torch itself, and the button that puts it out.
    dw::Ref<dw::GameObject> torchinhand, torchoff;
    dw::Ref<dw::GameObject> alltorches; // the warning that lighting takes every torch held

    // The save key of spot i (1 to 5): "Fire1" ... "Fire5".
    static std::string fireKey(int spot) { return std::string(keys::firePlaces[std::size_t(spot - 1)]); }

    void start() override;
    void update() override;
    void onTriggerEnter(dw::Collider& other) override { inSpot(other); }
    void onTriggerStay(dw::Collider& other) override { inSpot(other); }
    void onTriggerExit(dw::Collider& other) override;

    void FireTorchActive();
    void noFireTorchActive();
    void FirebtnCall();

private:
    void inSpot(dw::Collider& other);
    void setFireButton(bool usable);
};

} // namespace game
