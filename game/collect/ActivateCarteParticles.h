#pragma once
#include "game/collect/HintEffect.h"
#include "platform/store/Prefs.h"

namespace game {

// A crate's hint, while the player had no crate.
class ActivateCarteParticles : public HintEffect {
    DW_COMPONENT(ActivateCarteParticles)
public:
    int count = 0; // "crates" when the item was made

    void awake() override { count = dw::Prefs::getInt("crates"); }

protected:
    bool lacking() const override { return count <= 0; }
};

} // namespace game
