#pragma once
// The repair zones: `RepairRaft` for the first raft (quest index 0) and
// `RepairRaft2` for the later raft (quest index 1 and up). Each sits on an
// object the player carries, watches two raft pieces the shark can knock out
// and the two spots beside them (trigger zones tagged "plankplacement" and
// "plankplacement2"). With a plank held and the plank option chosen, walking
// into the spot of a missing piece shows its ghost plank and makes the repair
// button usable. A press spends one plank: with one piece missing the health
// bar is refilled, with both missing it gains 0.25 on the health this zone has
// counted since the scene began (`CurrentHealth`), and the pieces of the
// spots the player stands in come back.
#include "game/survival/RepairZone.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace dw {
class Button;
class Image;
class Label;
class Collider;
} // namespace dw

namespace game {

class RepairZoneBase : public dw::Component, public RepairZone {
public:
    static constexpr float partialRepair = 0.25f; // health a plank gives back while both pieces are out

    dw::Ref<dw::Button> RaftRepair;     // the plank option: usable while a plank is held
    dw::Ref<dw::Button> RaftRepair_btn; // the repair button
    int RaftRepair_Value = 0;           // "wood", every frame
    dw::Ref<dw::GameObject> break1, break2;
    dw::Ref<dw::GameObject> Plankplacement1, Plankplacement2; // ghost planks: only their mesh display changes
    dw::Ref<dw::Image> healthSlider;
    dw::Ref<dw::Label> totalPlanks;
    float CurrentHealth = 1;
    dw::Ref<dw::GameObject> FpsFrontobject;
    dw::Ref<dw::GameObject> PlankOption; // the plank option is chosen while this is shown
    bool repairflag = false;
    bool flag1 = false, flag2 = false;
    int valueOfquest = 0;

    void start() override;
    void update() override;
    void onTriggerEnter(dw::Collider& other) override;
    void onTriggerStay(dw::Collider& other) override;
    void onTriggerExit(dw::Collider& other) override;

    // Intact means the piece's own flag is on (a raft stage not yet built
    // hides its pieces without knocking them out).
    bool firstPieceIntact() const override { return break1 && break1->activeSelf(); }
    bool secondPieceIntact() const override { return break2 && break2->activeSelf(); }

protected:
    // The press, after the zone's own gate.
    void repair();

private:
    void enterSpot(dw::Collider& other);
    void setRepairButton(bool usable);
};

class RepairRaft : public RepairZoneBase {
    DW_OPERATIONS(RepairRaft, DW_OP(RaftRepair_pressbtn))
public:
    void RaftRepair_pressbtn();
};

class RepairRaft2 : public RepairZoneBase {
    DW_OPERATIONS(RepairRaft2, DW_OP(RaftRepair_pressbtn2))
public:
    void RaftRepair_pressbtn2();
};

} // namespace game
