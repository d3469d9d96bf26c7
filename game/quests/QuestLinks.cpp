// What the quest ladder asks of the other parts of the gameplay scene. Each
// is one small function, so a part that is not in the scene yet (the shark)
// costs the ladder nothing: the call simply does nothing.
#include "game/inventory/MenuInventory.h"
#include "game/quests/QuestManager.h"
#include "game/services/HomeScreen.h"
#include "game/survival/PlayerHealth.h"
#include "platform/core/World.h"

#if __has_include("game/survival/BiteAttackShark.h")
#include "game/survival/BiteAttackShark.h"
#define DW_QUESTS_HAVE_SHARK 1
#endif

namespace game {

bool otherHintShowing() {
    bool shown = PlayerHealth::checkThunger || PlayerHealth::checkTthirst || PlayerHealth::checkTjump;
#ifdef DW_QUESTS_HAVE_SHARK
    shown = shown || BiteAttackShark::checkSpear || BiteAttackShark::checkRaftHealth;
#endif
    return shown;
}

dw::GameObject* inventoryMainCanvas() {
    if (!MenuInventory::incetance) return nullptr;
    return MenuInventory::incetance->mainCanvas.get();
}

void tellSharkToSwimAway() {
#ifdef DW_QUESTS_HAVE_SHARK
    if (auto* shark = dw::Objects::findComponent<BiteAttackShark>()) shark->Awayfromraft();
#endif
}

void showInterstitial() {
    if (HomeScreen::instance) HomeScreen::instance->ShowAd(0);
}

} // namespace game
