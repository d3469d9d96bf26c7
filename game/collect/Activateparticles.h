#pragma once
#include "game/collect/HintEffect.h"

namespace game {

// A hint that lights every time.
class Activateparticles : public HintEffect {
    DW_COMPONENT(Activateparticles)
protected:
    bool lacking() const override { return true; }
};

} // namespace game
