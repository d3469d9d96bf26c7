// What the quest ladder asks of the other parts of the gameplay scene. Each
// is one small function, so a part that is not in the scene (the shark before
// it exists) costs the ladder nothing: the call simply does nothing.
#include "game/quests/QuestManager.h"
#include "game/shared/Flags.h"
#include "game/shared/Links.h"

namespace game {

bool otherHintShowing() {
    return flags::checkThunger || flags::checkTthirst || flags::checkTjump || flags::checkSpear ||
           flags::checkRaftHealth;
}

dw::GameObject* inventoryMainCanvas() {
    InventoryLink* inv = inventoryLink();
    return inv ? inv->mainCanvasObject() : nullptr;
}

void tellSharkToSwimAway() { callFirst("BiteAttackShark", "Awayfromraft"); }

void showInterstitial() { ads::ShowAd(0); }

} // namespace game
