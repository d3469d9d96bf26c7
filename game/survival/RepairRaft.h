#pragma once
// The repair zones: `RepairRaft` for the first raft (quest index 0) and
// `RepairRaft2` for the later raft (quest index 1 and up). Each sits on an
// object the player carries, watches two raft pieces the shark can knock out
// and the two spots beside them (trigger zones tagged "plankplacement" and
// "plankplacement2"). With a plank held and the plank option chosen, walking
// into the spot of a missing piece shows its ghost plank and makes the repair
// button usable (and at a piece in place, unusable). A press in the spot of a
// missing piece spends one plank and brings that piece back: with it the only
// one missing the health bar is refilled, with both missing the bar gains
// 0.25, up to full. A press anywhere else does nothing.
#include "game/shared/QuestTable.h"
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
    // Whether this zone's raft is the one of the scene's quest: both zones sit
    // on the player and hear the same spots, but only that one drives the
    // repair button.
    virtual bool acting() const = 0;

private:
    float currentHealth() const; // the health bar's fill
    void enterSpot(dw::Collider& other);
    void setRepairButton(bool usable);
};

class RepairRaft : public RepairZoneBase {
    DW_OPERATIONS(RepairRaft, DW_OP(RaftRepair_pressbtn))
public:
    void RaftRepair_pressbtn();

protected:
    bool acting() const override { return quests::isFirstRaft(valueOfquest); }
};

class RepairRaft2 : public RepairZoneBase {
    DW_OPERATIONS(RepairRaft2, DW_OP(RaftRepair_pressbtn2))
public:
    void RaftRepair_pressbtn2();

protected:
    bool acting() const override { return quests::pastFirstRaft(valueOfquest); }
};

} // namespace game
