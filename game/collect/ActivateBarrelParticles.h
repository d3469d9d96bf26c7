#pragma once
#include "game/collect/HintEffect.h"
#include "game/shared/Keys.h"
#include "game/shared/QuestTable.h"
#include "platform/store/Prefs.h"

namespace game {

// A barrel's hint: only during the tutorial, while the player had no barrel.
class ActivateBarrelParticles : public HintEffect {
    DW_COMPONENT(ActivateBarrelParticles)
public:
    int count = 0;        // "barrels" when the item was made
    int valueOfquest = 0; // the quest index then

    void awake() override {
        count = keys::barrels.get();
        valueOfquest = keys::Quests.get();
    }

protected:
    bool lacking() const override { return count <= 0 && quests::isFirstRaft(valueOfquest); }
};

} // namespace game
