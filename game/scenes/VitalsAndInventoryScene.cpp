// The gameplay scene's second part: the vitals on the player and the HUD, the
// inventory component with its screen, the pause menu and the failure
// screens, and the wiring between them.
#include "game/i18n/LocalizeInventory.h"
#include "game/inventory/InventoryPressed.h"
#include "game/inventory/InventoryScreen.h"
#include "game/inventory/MenuInventory.h"
#include "game/inventory/ParticleforRequiredItems.h"
#include "game/inventory/RequiredItemShown.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/state/PanelOffwhileopen.h"
#include "game/survival/PlayerHealth.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/FirstPersonController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

namespace game {

using namespace ui;

namespace {

// The first part normally makes the HUD canvas and the player; a scene built
// without it still gets both, so the vitals and the inventory always have a home.
void ensureCanvasAndPlayer(GameplayScene& scene) {
    dw::World& world = *scene.world;
    if (!scene.canvas) {
        scene.canvas = &canvas("Canvas");
    }
    if (!scene.player) {
        dw::GameObject& p = world.createObject("Player");
        p.setTag("Player");
        p.transform().setLocalPosition(dw::Vec3(0, 1.2f, 0));
        scene.player = &p;
    }
}

// The guidance steps around the nails: made here, shown by the inventory.
dw::GameObject& stepPanel(VitalsParts& v, const std::string& name, const std::string& words,
                          const std::string& okOperation) {
    dw::GameObject& d = dialog(name, *v.hud, 600, 220, "");
    label("text", d, rect(30, 30, 540, 100), words, textStyle(28, false, cream));
    auto& closer = d.addComponent<PanelOffwhileopen>();
    closer.off.push_back(&d);
    dw::Button& ok = flatButton("ok", d, rect(200, 146, 200, 56), sand, "OK", 28);
    if (!okOperation.empty()) ok.addClick(*v.logic, okOperation);
    ok.addClick(d, "paneloff");
    d.setActive(false);
    return d;
}

// The rope-crafting animation: a rope that twists, a filler that runs full, a tick.
void buildRopePanel(VitalsParts& v) {
    MenuInventory& inv = *v.inventory;
    dw::GameObject& p = dialog("HammerPannel", *v.hud, 420, 240, "rope +1");
    dw::GameObject& rope = aroundMiddle(icon("ropeanim", p, rect(40, 80, 110, 110), "rope").gameObject());
    auto twist = std::make_shared<dw::AnimationClip>("Twist", true);
    twist->rotation({{0, dw::Vec3(0)}, {0.5f, dw::Vec3(0, 0, 12)}, {1.0f, dw::Vec3(0)}});
    auto& animator = rope.addComponent<dw::Animator>();
    animator.addClip(twist);
    animator.defaultClip = "Twist";
    animator.setEnabled(false);
    inv.ropeanim = &rope;
    dw::Image& track = panel("ropeTrack", p, rect(170, 120, 200, 26), dw::Color(0, 0, 0, 0.5f), false);
    inv.ropeFiller = &filler(fill("ropeFiller", track.gameObject(), 3), sand, 0);
    dw::GameObject& tick =
        panel("ropeTick", p, rect(250, 160, 44, 44), dw::Color(0.22f, 0.62f, 0.32f), false).gameObject();
    label("text", tick, rect(0, 0, 44, 44), "OK", textStyle(20, false, cream)).bold = true;
    tick.setActive(false);
    inv.ropeTick = &tick;
    p.setActive(false);
    inv.HammerPannel = &p;
}

} // namespace

void buildVitalsAndInventory(GameplayScene& scene) {
    ensureCanvasAndPlayer(scene);
    dw::World& world = *scene.world;

    VitalsParts v;
    v.scene = &scene;
    v.hud = scene.canvas;
    v.nativeCanvas = &canvas("canvasNative", 20);
    v.topCanvas = &canvas("canvasTop", 30);

    // --- the inventory's components, on one object that is never hidden
    v.logic = &world.createObject("MenuInventory");
    v.logic->addComponent<dw::AudioSource>();
    v.inventory = &v.logic->addComponent<MenuInventory>();
    v.pressed = &v.logic->addComponent<InventoryPressed>();
    v.hints = &v.logic->addComponent<RequiredItemShown>();
    v.texts = &v.logic->addComponent<LocalizeInventory>();
    v.screen = &v.logic->addComponent<InventoryScreen>();
    v.logic->addComponent<ParticleforRequiredItems>();

    MenuInventory& inv = *v.inventory;
    inv.btnsound = dw::Audio::clip("click");
    inv.equipsound = dw::Audio::clip("hammer");
    inv.usesound = dw::Audio::clip("reward");
    inv.mainCanvas = scene.canvas;
    v.pressed->btnsound = dw::Audio::clip("click");

    // --- the vitals, on the player
    PlayerHealth& vitals = scene.player->addComponent<PlayerHealth>();
    v.vitals = &vitals;
    vitals.fps = scene.player->getComponent<dw::FirstPersonController>();
    vitals.startingHealth = 1;
    vitals.canvasMain = scene.canvas;
    vitals.canvasNative = v.nativeCanvas;
    // Where the repair zone puts the player when its first piece is out, and
    // what the player then faces.
    for (const char* name : {"PlayershiftPosition", "PlayershiftPosition2"}) {
        dw::GameObject& spot = world.createObject(name, scene.raft);
        spot.transform().setLocalPosition(std::string(name) == "PlayershiftPosition" ? dw::Vec3(0.8f, 1.2f, -0.8f)
                                                                                     : dw::Vec3(0.8f, 1.2f, -2.0f));
        (std::string(name) == "PlayershiftPosition" ? vitals.PlayershiftPosition : vitals.PlayershiftPosition2) = &spot;
    }

    buildVitalsHud(v);
    buildRopePanel(v);
    inv.Step9 =
        &stepPanel(v, "Step9", "Nails are ready! Now craft a hammer from metal, a wooden plank and rope.", "Nine");
    inv.Step10 = &stepPanel(v, "Step10", "Three wooden walls are ready: build the walls of your raft.", "");
    buildInventoryScreen(v);
    buildPauseAndFailure(v);

    // What goes away when the run is over.
    for (dw::GameObject* o :
         {inv.pausePanel.get(), v.screen->screen.get(), vitals.UseAbblePanel.get(), vitals.HungerT.get(),
          vitals.ThirstT.get(), vitals.JumpT.get(), vitals.raftHealthPanel.get(), inv.notificationpanel.get()})
        vitals.whenFailed.push_back(o);
}

} // namespace game
