#pragma once
#include "game/collect/HintEffect.h"
#include "game/shared/Keys.h"
#include "platform/store/Prefs.h"

namespace game {

// A bush's hint, while the player had no bush.
class ActivateBushParticles : public HintEffect {
    DW_COMPONENT(ActivateBushParticles)
public:
    int count = 0; // "bush" when the item was made

    void awake() override { count = keys::bush.get(); }

protected:
    bool lacking() const override { return count <= 0; }
};

} // namespace game
