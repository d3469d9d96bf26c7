// The vitals' small button targets: the hint acknowledgements, the raft-health
// panel, the tutorial's bar settings and the move to the repair spot.
#include "game/survival/PlayerHealth.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

#if __has_include("game/quests/QuestManager.h")
#include "game/quests/QuestManager.h"
#define DW_HAS_QUEST_MANAGER 1
#endif
#if __has_include("game/survival/BiteAttackShark.h")
#include "game/survival/BiteAttackShark.h"
#define DW_HAS_SHARK 1
#endif
#if __has_include("game/survival/RepairRaft2.h")
#include "game/survival/RepairRaft2.h"
#define DW_HAS_REPAIR_ZONE 1
#endif

namespace game {

bool questOrSharkHintShown() {
    bool shown = false;
#ifdef DW_HAS_QUEST_MANAGER
    shown = shown || QuestManager::Checkhammar;
#endif
#ifdef DW_HAS_SHARK
    shown = shown || BiteAttackShark::checkSpear || BiteAttackShark::checkRaftHealth;
#endif
    return shown;
}

namespace {

#ifdef DW_HAS_REPAIR_ZONE
dw::GameObject* objectOf(dw::GameObject* o) { return o; }
dw::GameObject* objectOf(const dw::Ref<dw::GameObject>& o) { return o.get(); }
#endif

// Whether each of the repair zone's two pieces is intact; both read as intact
// while the scene has no such zone, so the player is left where they stand.
struct ZonePieces {
    bool first = true, second = true;
};

ZonePieces repairZonePieces([[maybe_unused]] dw::Component* zone) {
    ZonePieces pieces;
#ifdef DW_HAS_REPAIR_ZONE
    if (auto* repair = dynamic_cast<RepairRaft2*>(zone)) {
        dw::GameObject* a = objectOf(repair->break1);
        dw::GameObject* b = objectOf(repair->break2);
        pieces.first = !a || a->activeSelf();
        pieces.second = !b || b->activeSelf();
    }
#endif
    return pieces;
}

} // namespace

void PlayerHealth::CheckRaftHealth() {
    if (raftHealthPanel) raftHealthPanel->setActive(false);
    dw::Prefs::setInt("RaftHealthLevel", 1);
    // Enough for one wooden plank, so the first repair can be made.
    if (dw::Prefs::getInt("plank") <= 0 && dw::Prefs::getInt("barrels") <= 0 && dw::Prefs::getInt("crates") <= 0) {
        dw::Prefs::setInt("plank", 1);
        dw::Prefs::setInt("barrels", 1);
        dw::Prefs::setInt("crates", 1);
    }
}

void PlayerHealth::Seting() { dw::Prefs::setInt("RaftHealthLevel", 2); }

void PlayerHealth::ChangePosition() {
    ZonePieces pieces = repairZonePieces(raft2.get());
    dw::Transform& self = gameObject().transform();
    if (!pieces.first && PlayershiftPosition) {
        self.setPosition(PlayershiftPosition->transform().position());
        self.setRotation(PlayershiftPosition->transform().rotation());
    }
    if (!pieces.second && PlayershiftPosition2)
        self.lookAt(PlayershiftPosition2->transform().position(), dw::Vec3(1, 0, 0));
}

void PlayerHealth::okjump() {
    checkTjump = false;
    dw::Prefs::setInt("JumT", 1);
}

void PlayerHealth::Okhunger() {
    dw::Prefs::setInt("HungerT", 1);
    checkThunger = false;
}

void PlayerHealth::Okthirst() {
    dw::Prefs::setInt("ThirstT", 1);
    checkTthirst = false;
}

void PlayerHealth::getground() { grounded = true; }

void PlayerHealth::SetHealthSlider() { setFill(healthSlider, 0.75f); }

void PlayerHealth::Changefiller() { setFill(healthSlider, 0.33f); }

} // namespace game
