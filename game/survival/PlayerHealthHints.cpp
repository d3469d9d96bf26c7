// The vitals' small button targets: the hint acknowledgements, the raft-health
// panel, the tutorial's bar settings and the move to the repair spot.
#include "game/shared/Keys.h"
#include "game/shared/Vitals.h"
#include "game/survival/PlayerHealth.h"
#include "game/survival/RepairZone.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

namespace game {

bool questOrSharkHintShown() { return flags::Checkhammar || flags::checkSpear || flags::checkRaftHealth; }

namespace {

// Whether each of the repair zone's two pieces is intact; both read as intact
// while the scene has no such zone, so the player is left where they stand.
struct ZonePieces {
    bool first = true, second = true;
};

ZonePieces repairZonePieces(dw::Component* zone) {
    ZonePieces pieces;
    if (auto* repair = dynamic_cast<RepairZone*>(zone)) {
        pieces.first = repair->firstPieceIntact();
        pieces.second = repair->secondPieceIntact();
    }
    return pieces;
}

} // namespace

void PlayerHealth::CheckRaftHealth() {
    if (raftHealthPanel) raftHealthPanel->setActive(false);
    keys::RaftHealthLevel.set(1);
    // Enough for one wooden plank, so the first repair can be made.
    if (keys::plank.get() <= 0 && keys::barrels.get() <= 0 && keys::crates.get() <= 0) {
        keys::plank.set(1);
        keys::barrels.set(1);
        keys::crates.set(1);
    }
}

void PlayerHealth::Seting() { keys::RaftHealthLevel.set(2); }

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
    keys::JumT.set(1);
}

void PlayerHealth::Okhunger() {
    keys::HungerT.set(1);
    checkThunger = false;
}

void PlayerHealth::Okthirst() {
    keys::ThirstT.set(1);
    checkTthirst = false;
}

void PlayerHealth::getground() { grounded = true; }

void PlayerHealth::SetHealthSlider() { setFill(healthSlider, bands::raftHealthBelow); }

void PlayerHealth::Changefiller() { setFill(healthSlider, 0.33f); }

} // namespace game
