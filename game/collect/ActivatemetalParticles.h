#pragma once
#include "game/collect/HintEffect.h"
#include "game/shared/Keys.h"
#include "platform/store/Prefs.h"

namespace game {

// A metal scrap's hint, while the player had no metal.
class ActivatemetalParticles : public HintEffect {
    DW_COMPONENT(ActivatemetalParticles)
public:
    int count = 0; // "metal" when the item was made

    void awake() override { count = keys::metal.get(); }

protected:
    bool lacking() const override { return count <= 0; }
};

} // namespace game
