#pragma once
#include "game/collect/HintEffect.h"
#include "game/shared/Keys.h"
#include "platform/store/Prefs.h"

namespace game {

// A plank's hint, while the player had no plank.
class ActivateWoodParticles : public HintEffect {
    DW_COMPONENT(ActivateWoodParticles)
public:
    int count = 0; // "plank" when the item was made

    void awake() override { count = keys::plank.get(); }

protected:
    bool lacking() const override { return count <= 0; }
};

} // namespace game
