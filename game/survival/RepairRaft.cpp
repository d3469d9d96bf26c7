#include "game/survival/RepairRaft.h"

#include "game/shared/Keys.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

void showGhost(const dw::Ref<dw::GameObject>& ghost, bool on) {
    if (dw::GameObject* g = ghost.get())
        if (auto* mesh = g->getComponent<dw::MeshRenderer>()) mesh->setEnabled(on);
}

bool shownInScene(const dw::Ref<dw::GameObject>& o) {
    dw::GameObject* g = o.get();
    return g && g->activeInHierarchy();
}

} // namespace

void RepairZoneBase::start() {
    valueOfquest = keys::Quests.get();
    dw::setShown(RaftRepair_btn, false);
    if (dw::Button* b = RaftRepair.get()) b->interactable = false;
    RaftRepair_Value = keys::wood.get();
    dw::setShown(FpsFrontobject, false);
    CurrentHealth = keys::health.get();
}

void RepairZoneBase::update() {
    RaftRepair_Value = keys::wood.get();
    if (dw::Label* l = totalPlanks.get()) l->text = std::to_string(RaftRepair_Value);
    repairflag = RaftRepair_Value > 0;
    if (dw::Button* b = RaftRepair.get()) b->interactable = repairflag;
}

void RepairZoneBase::setRepairButton(bool usable) {
    if (dw::Button* b = RaftRepair_btn.get()) b->interactable = usable;
}

void RepairZoneBase::enterSpot(dw::Collider& other) {
    if (!acting() || !shownInScene(PlankOption) || !repairflag) return;
    dw::GameObject& spot = other.gameObject();
    auto react = [&](const dw::Ref<dw::GameObject>& piece, const dw::Ref<dw::GameObject>& ghost, bool& flag) {
        const bool out = !(piece && piece->activeSelf());
        showGhost(ghost, out);
        // At a board in place there is nothing to mend: the button would
        // only spend a plank.
        setRepairButton(out);
        flag = out;
    };
    if (spot.compareTag("plankplacement"))
        react(break1, Plankplacement1, flag1);
    else if (spot.compareTag("plankplacement2"))
        react(break2, Plankplacement2, flag2);
}

void RepairZoneBase::onTriggerEnter(dw::Collider& other) { enterSpot(other); }

// Choosing the plank while already standing in the spot counts as walking in:
// otherwise the repair button would stay unusable until the player stepped
// out and back.
void RepairZoneBase::onTriggerStay(dw::Collider& other) { enterSpot(other); }

void RepairZoneBase::onTriggerExit(dw::Collider& other) {
    dw::GameObject& spot = other.gameObject();
    if (spot.compareTag("plankplacement")) {
        showGhost(Plankplacement1, false);
        setRepairButton(false);
        flag1 = false;
    } else if (spot.compareTag("plankplacement2")) {
        showGhost(Plankplacement2, false);
        setRepairButton(false);
        flag2 = false;
    }
}

void RepairZoneBase::repair() {
    const bool out1 = !firstPieceIntact(), out2 = !secondPieceIntact();
    // Only the board of the spot the player stands in is mended: anywhere
    // else a press would spend a plank and mend nothing.
    if (!(flag1 && out1) && !(flag2 && out2)) return;
    // The button may still be usable after the last plank went: no plank, no repair.
    if (keys::wood.get() <= 0) return;
    dw::setShown(FpsFrontobject, false);
    keys::wood.set(keys::wood.get() - 1);
    if (out1 != out2) {
        CurrentHealth = 1;
    } else {
        // From the bar as it stands (a tool kit may have filled it since the
        // scene began): a repair never lowers it.
        CurrentHealth = std::min(1.0f, currentHealth() + partialRepair);
    }
    keys::health.set(CurrentHealth);
    if (dw::Image* bar = healthSlider.get()) bar->fillAmount = dw::math::clamp01(CurrentHealth);
    if (flag1) {
        dw::setShown(break1, true);
        showGhost(Plankplacement1, false);
        flag1 = false;
    }
    if (flag2) {
        dw::setShown(break2, true);
        showGhost(Plankplacement2, false);
        flag2 = false;
    }
    setRepairButton(false);
}

float RepairZoneBase::currentHealth() const {
    if (const dw::Image* bar = healthSlider.get()) return bar->fillAmount;
    return keys::health.get();
}

void RepairRaft::RaftRepair_pressbtn() {
    keys::RaftHealthLevel.set(2);
    if (acting()) repair();
}

void RepairRaft2::RaftRepair_pressbtn2() {
    if (acting()) repair();
}

} // namespace game
