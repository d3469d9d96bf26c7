#pragma once
#include "game/collect/HintEffect.h"
#include "game/shared/Keys.h"
#include "platform/store/Prefs.h"

namespace game {

// A crate's hint, while the player had no crate.
class ActivateCarteParticles : public HintEffect {
    DW_COMPONENT(ActivateCarteParticles)
public:
    int count = 0; // "crates" when the item was made

    void awake() override { count = keys::crates.get(); }

protected:
    bool lacking() const override { return count <= 0; }
};

} // namespace game
