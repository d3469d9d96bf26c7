// Fishing at the raft's front: the rod in its holder on the front edge (the
// hinge swings it sideways, the pole lifts for the catch), the line and the
// fishing hook, the fish swimming between two points with its trigger zone,
// the loose fish, the fishing screen, and the inventory's fishing button.
#include "game/i18n/LocalizeTorchAndFishing.h"
#include "game/presentation/CreatureMeshes.h"
#include "game/presentation/FireAndFishingMeshes.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "game/scenes/TorchAndFishingBuilders.h"
#include "game/scenes/UiKit.h"
#include "game/survival/Fishing.h"
#include "game/survival/FishingMode.h"
#include "game/survival/FishingRodControl.h"
#include "game/survival/fishmovement.h"
#include "platform/anim/Animator.h"
#include "platform/input/FirstPersonController.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/render/Layers.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Meshes.h"

#include <array>

namespace game::torchfishing {

namespace {
using sea::addMesh;
using sea::deckHeight;
using sea::object;

// The rod's holder on the front edge, a little under the deck's top.
const dw::Vec3 kRodAt{0, 0.1f, 2.05f};
// The fish swims to the right of the rod's rest, along the arc the hook sweeps
// when the rod swings right, just under the surface with its back showing.
const dw::Vec3 kSwimStart{0.75f, -0.05f, 4.2f}, kSwimEnd{1.95f, -0.05f, 3.3f};
const dw::Vec3 kFishZone{1.0f, 1.4f, 1.0f};
constexpr float kFishScale = 2.5f;
// Loose fish cross in front of the raft from the right, heading left.
constexpr std::array<dw::Vec3, 4> kLooseFishAt = {
    {{6.0f, -0.15f, 5.0f}, {7.2f, -0.2f, 6.2f}, {5.5f, -0.25f, 7.1f}, {8.0f, -0.15f, 4.4f}}};

std::shared_ptr<dw::AnimationClip> clip(const char* name, bool loop) {
    return std::make_shared<dw::AnimationClip>(name, loop);
}

dw::GameObject& rod(dw::GameObject& spot) {
    dw::GameObject& rod = object("fishingRod", &spot, kRodAt);
    auto& hinge = rod.addComponent<dw::HingeJoint>();
    hinge.axis = {0, -1, 0}; // a drag to the right swings the rod to the right
    hinge.useLimits = true;
    hinge.limits = {-65, 20};
    hinge.setSpring({.spring = 40, .damper = 9, .targetPosition = 0});
    auto& control = rod.addComponent<FishingRodControl>();
    control.fishingRod = &rod;

    // The pole lifts for the catch; the line and the hook go with it.
    dw::GameObject& pole = object("pole", &rod);
    addMesh(pole, presentation::fishingPole());
    auto& anim = pole.addComponent<dw::Animator>();
    auto rest = clip("rest", true);
    rest->rotation({{0, dw::Vec3(0)}, {1, dw::Vec3(0)}});
    auto reel = clip("reelin", false);
    reel->rotation({{0, dw::Vec3(0)}, {0.3f, dw::Vec3(-9, 0, 0)}, {0.6f, dw::Vec3(-6, 0, 0)}});
    anim.addClip(rest).addClip(reel).addRule("Fishing", "reelin");
    anim.defaultClip = "rest";

    const float hang = kRodAt.y; // the line ends at the hinge's height
    auto& line = pole.addComponent<dw::LineRenderer>();
    line.useWorldSpace = false;
    line.setWidth(0.012f);
    line.setColor(dw::Color(0.92f, 0.92f, 0.88f));
    line.setPositions({{0, presentation::kPoleTipY, presentation::kPoleTipZ}, {0, hang, presentation::kPoleTipZ}});

    dw::GameObject& hook = object("fishingHook", &pole, {0, hang, presentation::kPoleTipZ});
    hook.setTag(Fishing::kHookTag);
    hook.setLayer(dw::Layers::IgnoreRaycast);
    addMesh(hook, presentation::fishingHook());
    hook.addComponent<dw::Rigidbody>().setKinematic(true);
    hook.addComponent<dw::SphereCollider>().setRadius(0.12f);
    return rod;
}

Fishing& fish(dw::GameObject& spot, dw::GameObject& rodObject) {
    dw::GameObject& from = object("startPoint", &spot, kSwimStart);
    dw::GameObject& to = object("endPoint", &spot, kSwimEnd);
    dw::GameObject& f = object("fish", &spot, kSwimStart);
    dw::GameObject& body = object("body", &f);
    body.transform().setLocalScale(dw::Vec3(kFishScale));
    addMesh(body, CreatureMeshes::fish());
    // Caught, it is a catch for the hand and the hook; until then nothing solid.
    auto& solid = f.addComponent<dw::BoxCollider>();
    solid.setSize({0.3f, 0.3f, 1.0f});
    solid.setEnabled(false);

    auto& fishanim = f.addComponent<dw::Animator>();
    auto swim = clip("swim", true);
    swim->rotation({{0, dw::Vec3(0, -7, 0)}, {0.3f, dw::Vec3(0, 7, 0)}, {0.6f, dw::Vec3(0, -7, 0)}}, "body");
    auto die = clip("die", false);
    die->rotation({{0, dw::Vec3(0)}, {0.5f, dw::Vec3(0, 0, 150)}, {0.9f, dw::Vec3(0, 0, 180)}}, "body")
        .position({{0, dw::Vec3(0)}, {0.9f, dw::Vec3(0, 0.12f, 0)}}, "body");
    fishanim.addClip(swim).addClip(die).addRule("FishDeath", "die");
    fishanim.defaultClip = "swim";

    dw::GameObject& zone = object("fishzone", &f);
    zone.setLayer(dw::Layers::IgnoreRaycast);
    zone.addComponent<dw::Rigidbody>().setKinematic(true);
    auto& box = zone.addComponent<dw::BoxCollider>();
    box.setSize(kFishZone);
    box.setTrigger(true);
    auto& fishing = zone.addComponent<Fishing>();
    fishing.startPoint = &from;
    fishing.endPoint = &to;
    fishing.fish = &f;
    fishing.anim = rodObject.child("pole")->getComponent<dw::Animator>();
    fishing.fishanim = &fishanim;
    return fishing;
}

dw::GameObject& looseFishTemplate(GameplayScene& scene) {
    dw::GameObject& t = object("loosefish", scene.templates);
    t.setTag("Fishes");
    dw::GameObject& body = object("body", &t);
    body.transform().setLocalScale(dw::Vec3(1.8f));
    addMesh(body, CreatureMeshes::fish());
    auto& rb = t.addComponent<dw::Rigidbody>();
    rb.setUseGravity(false);
    t.addComponent<dw::SphereCollider>().setRadius(0.2f);
    t.addComponent<fishmovement>();
    return t;
}

void screen(GameplayScene& scene, LocalizeTorchAndFishing& texts, FishingMode& mode, Fishing& zone) {
    dw::GameObject& s = ui::fill("fishingscreen", *scene.playscreen);
    dw::Button& catchBtn = ui::button("catchbtn", s, ui::at(dw::Anchor::Bottom, 0, -40, 240, 84),
                                      ui::toneButton(ui::Tone::Green, 240, 84));
    texts.catchFish = &ui::caption(catchBtn.gameObject(), "Catch", ui::textStyle(32, true));
    catchBtn.addClick(zone.gameObject(), "FishCatched");
    dw::Button& leave =
        ui::button("fishingexit", s, ui::at(dw::Anchor::Top, 0, 110, 260, 64), ui::toneButton(ui::Tone::Grey, 260, 64));
    texts.stopFishing = &ui::caption(leave.gameObject(), "Stop fishing", ui::textStyle(26, true));
    leave.addClick(mode.gameObject(), "CloseFishing");
    texts.swingRod = &ui::label("swingRod", s, ui::at(dw::Anchor::Top, 0, 186, 640, 40),
                                "Drag sideways to swing the rod", ui::textStyle(26, true));
    s.setActive(false);
    mode.fishingscreen = &s;
    // On the play screen, where the inventory leaves the player.
    dw::Label& none = ui::label("nofishleft", *scene.playscreen, ui::at(dw::Anchor::Center, 0, -120, 720, 48),
                                "No fish left to catch", ui::textStyle(30, true));
    texts.noFishLeft = &none;
    none.gameObject().setActive(false);
    mode.nofishleft = &none.gameObject();

    // Over the look area, under every button: the drag swings the rod only.
    dw::GameObject& pad = ui::node("swingpad", *scene.touchControls, ui::at(dw::Anchor::Right, 0, 0, 760, 720));
    ui::image(pad, nullptr, dw::Color(1, 1, 1, 0)).raycastTarget = true;
    pad.setActive(false);
    mode.swingpad = &pad;
    // The torch buttons sit where the catch button does.
    if (dw::GameObject* torch = scene.playscreen->child("TorchButtons")) mode.offwhilefishing.emplace_back(torch);
}
} // namespace

void buildFishing(GameplayScene& scene, LocalizeTorchAndFishing& texts) {
    dw::GameObject& root = object("fishingmode", nullptr);
    auto& mode = root.addComponent<FishingMode>();

    dw::GameObject& spot = object("fishingspot", nullptr);
    dw::GameObject& rodObject = rod(spot);
    Fishing& zone = fish(spot, rodObject);
    spot.setActive(false);
    mode.fishingspot = &spot;
    // The view looks down the fish's path when fishing begins.
    mode.fishingview = &object("fishingview", &spot, (kSwimStart + kSwimEnd) * 0.5f + dw::Vec3(-0.4f, 0, 0.3f));
    mode.fps = scene.player->getComponent<dw::FirstPersonController>();
    mode.fishzone = &zone;

    mode.loosefish = &looseFishTemplate(scene);
    dw::GameObject& points = object("loosefishpoints", nullptr);
    for (std::size_t i = 0; i < kLooseFishAt.size(); ++i) {
        dw::GameObject& p = object("point" + std::to_string(i + 1), &points, kLooseFishAt[i]);
        p.transform().setLocalEuler({0, -90, 0}); // heading along -x, across the raft's front
        mode.loosefishpoints.emplace_back(&p);
    }

    screen(scene, texts, mode, zone);

    // The inventory's fishing button closes the screen and goes fishing.
    if (dw::GameObject* b = scene.world->findIncludingInactive("fishingbutton"))
        if (auto* button = b->getComponent<dw::Button>()) button->addClick(root, "OpenFishing");
}

} // namespace game::torchfishing
