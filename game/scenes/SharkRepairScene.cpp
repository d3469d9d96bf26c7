// The raft pieces the shark knocks out and their repair. Each raft has two
// breakable boards along its front edge, where the shark bites: the first
// raft's in the middle (quest index 0), the later raft's on the side floors.
// Beside each board a spot on the deck; in it, with the plank in hand, the
// ghost plank shows where the board goes and the repair button works.
#include "game/i18n/LocalizeShark.h"
#include "game/presentation/RaftMeshes.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "game/scenes/SharkSceneBuilders.h"
#include "game/scenes/UiKit.h"
#include "game/shared/Keys.h"
#include "game/survival/PlayerHealth.h"
#include "game/survival/RaftdamagePoints.h"
#include "game/survival/RepairRaft.h"
#include "platform/physics/Physics.h"
#include "platform/render/Layers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game::shark {

namespace {

// The boards sit along the front edge, just outside the floor tiles.
constexpr float boardZ = 2.125f;
constexpr float spotZ = 1.5f; // where the player stands to mend a board

struct Zone {
    dw::GameObject* group = nullptr;
    dw::GameObject *break1 = nullptr, *break2 = nullptr;
    dw::GameObject *ghost1 = nullptr, *ghost2 = nullptr;
};

dw::GameObject& board(const std::string& name, dw::GameObject& group, float x) {
    dw::GameObject& b = sea::object(name, &group, dw::Vec3(x, sea::deckHeight - 0.04f, boardZ));
    sea::addMesh(b, RaftMeshes::plank());
    return b;
}

dw::GameObject& piece(const std::string& name, dw::GameObject& group, float x) {
    dw::GameObject& b = board(name, group, x);
    b.setLayer(dw::Layers::IgnoreRaycast);
    // Reaches down into the water, where the shark's nose comes when it bites.
    auto& zone = b.addComponent<dw::BoxCollider>();
    zone.setSize(dw::Vec3(2.0f, 0.9f, 1.0f));
    zone.setTrigger(true);
    b.addComponent<RaftdamagePoints>();
    return b;
}

dw::GameObject& ghost(const std::string& name, dw::GameObject& group, float x) {
    dw::GameObject& g = board(name, group, x);
    auto& mesh = *g.getComponent<dw::MeshRenderer>();
    auto material = mesh.material();
    material->color = dw::Color(0.55f, 1.0f, 0.65f, 0.45f);
    material->transparent = true;
    mesh.castShadows = false;
    mesh.setEnabled(false);
    return g;
}

dw::GameObject& spot(const std::string& name, const char* tag, dw::GameObject& group, float x) {
    dw::GameObject& s = sea::object(name, &group, dw::Vec3(x, sea::deckHeight + 0.9f, spotZ));
    s.setTag(tag);
    s.setLayer(dw::Layers::IgnoreRaycast);
    auto& box = s.addComponent<dw::BoxCollider>();
    box.setSize(dw::Vec3(1.6f, 1.8f, 1.0f));
    box.setTrigger(true);
    return s;
}

Zone buildZone(const char* name, dw::GameObject* parent, float x1, float x2) {
    Zone z;
    z.group = &sea::object(name, parent);
    z.break1 = &piece("break1", *z.group, x1);
    z.break2 = &piece("break2", *z.group, x2);
    z.ghost1 = &ghost("Plankplacement1", *z.group, x1);
    z.ghost2 = &ghost("Plankplacement2", *z.group, x2);
    spot("spot1", "plankplacement", *z.group, x1);
    spot("spot2", "plankplacement2", *z.group, x2);
    return z;
}

template <class T>
T& wire(SharkParts& s, const Zone& z, dw::Button& option, dw::Button& repair, dw::Label& planks,
        dw::GameObject& inHand) {
    T& zone = s.scene->player->addComponent<T>();
    zone.RaftRepair = &option;
    zone.RaftRepair_btn = &repair;
    zone.break1 = z.break1;
    zone.break2 = z.break2;
    zone.Plankplacement1 = z.ghost1;
    zone.Plankplacement2 = z.ghost2;
    if (s.vitals) zone.healthSlider = s.vitals->healthSlider;
    zone.totalPlanks = &planks;
    zone.FpsFrontobject = &inHand;
    zone.PlankOption = &inHand;
    return zone;
}

} // namespace

void buildRaftRepair(SharkParts& s) {
    GameplayScene& scene = *s.scene;
    // The first raft's boards belong to quest 0 only; the later raft's come
    // with the side floors (the first stage).
    const Zone first = buildZone("RepairRaft", scene.raft, -1, 1);
    if (keys::Quests.get() > 0) first.group->setActive(false);
    const Zone later = buildZone("RepairRaft2", scene.raftStages[0] ? scene.raftStages[0] : scene.raft, -3, 3);

    // The plank in hand, while the plank option is chosen.
    dw::GameObject& inHand = sea::object("PlankOption", scene.camera, dw::Vec3(0.3f, -0.35f, 0.7f));
    inHand.transform().setLocalEuler(dw::Vec3(10, 70, 0));
    inHand.transform().setLocalScale(dw::Vec3(0.4f));
    sea::addMesh(inHand, RaftMeshes::plank());

    // --- the plank option (with the count of planks) and the repair button, in
    // the top row beside the inventory button
    dw::GameObject* play = scene.playscreen ? scene.playscreen : s.hud;
    auto& option = ui::button("RaftRepair", *play, ui::at(dw::Anchor::TopRight, dw::Vec2(-190, 18), dw::Vec2(90)),
                              nullptr, dw::Color(0.55f, 0.36f, 0.2f, 0.9f));
    dw::GameObject& optionObject = option.gameObject();
    dw::Label& caption =
        ui::text(ui::node("text", optionObject, ui::at(dw::Anchor::Top, dw::Vec2(0, 8), dw::Vec2(86, 32))), "Plank",
                 ui::fixedSize(20));
    caption.bold = true;
    s.texts->plankCaption = &caption;
    dw::Label& planks =
        ui::text(ui::node("totalPlanks", optionObject, ui::at(dw::Anchor::Bottom, dw::Vec2(0, -8), dw::Vec2(86, 40))),
                 "0", ui::fixedSize(30));
    planks.bold = true;
    option.addClick(inHand, "SetActive", 1);
    // At a later raft with its first board gone, the player is taken to the gap.
    if (s.vitals) option.addClick(s.vitals->gameObject(), "ChangePosition");

    auto& repair = ui::button("RaftRepair_btn", *play, ui::at(dw::Anchor::TopRight, dw::Vec2(-290, 18), dw::Vec2(90)),
                              nullptr, dw::Color(0.22f, 0.62f, 0.32f, 0.9f));
    dw::Label& repairText = ui::text(repair.gameObject(), "Repair", ui::fixedSize(20));
    repairText.bold = true;
    s.texts->repairCaption = &repairText;
    repair.addClick(*scene.player, "RaftRepair_pressbtn");
    repair.addClick(*scene.player, "RaftRepair_pressbtn2");
    repair.interactable = false;

    wire<RepairRaft>(s, first, option, repair, planks, inHand);
    auto& zone2 = wire<RepairRaft2>(s, later, option, repair, planks, inHand);
    // The repair button is on screen while the plank is in hand.
    auto& follow = s.hud->addComponent<ShowWith>();
    follow.leader = &inHand;
    follow.follower = &repair.gameObject();

    if (PlayerHealth* v = s.vitals) {
        v->raft2 = &zone2;
        // The vitals' move to the repair spot: into the later raft's first
        // spot, facing along the edge to the second one.
        if (dw::GameObject* to = v->PlayershiftPosition.get()) {
            to->setParent(later.group, false);
            to->transform().setLocalPosition(dw::Vec3(-3, sea::deckHeight + 0.9f, spotZ - 0.2f));
            to->transform().setLocalRotation(dw::Quat(1, 0, 0, 0));
        }
        if (dw::GameObject* face = v->PlayershiftPosition2.get()) {
            face->setParent(later.group, false);
            face->transform().setLocalPosition(dw::Vec3(3, sea::deckHeight + 0.9f, spotZ - 0.2f));
        }
    }
}

} // namespace game::shark
