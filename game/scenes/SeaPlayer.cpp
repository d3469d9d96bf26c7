// The player: the body with the first-person controller, the camera, the hook
// launcher in the right hand, and the points the hook needs: the rope anchor
// ("startpoint"), its home ("hookstartpoint") and the throw direction ("instant").
#include "game/collect/HandPickDetection.h"
#include "game/collect/InstantiateHook.h"
#include "game/presentation/CreatureMeshes.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "game/shared/Keys.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/FirstPersonController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"
#include "platform/render/Meshes.h"
#include "platform/store/Prefs.h"

namespace game::sea {

namespace {
// The controller walks at 2 and runs at 4, but only walks during the
// tutorial; set every frame, as the quest index may change under it.
class PlayerSpeed : public dw::Component {
    DW_COMPONENT(PlayerSpeed)
public:
    void update() override {
        auto* c = gameObject().getComponent<dw::FirstPersonController>();
        if (!c) return;
        c->walkSpeed = 2;
        c->runSpeed = keys::Quests.get() == 0 ? 2.0f : 4.0f;
    }
};
} // namespace

void buildPlayer(GameplayScene& scene) {
    // The capsule's middle: standing on the deck.
    dw::GameObject& player = object("Player", nullptr, dw::Vec3(0, deckHeight + 0.9f, 0.6f));
    player.setTag("Player");
    player.setLayer(dw::Layers::IgnoreRaycast); // the view ray looks past the player's own body
    auto& body = player.addComponent<dw::Rigidbody>();
    body.setKinematic(true);
    auto& capsule = player.addComponent<dw::CapsuleCollider>();
    capsule.setRadius(0.3f);
    capsule.setHeight(1.8f);
    auto& controller = player.addComponent<dw::FirstPersonController>();
    controller.waterLevel = 0;
    controller.floorLevel = -6;
    player.addComponent<PlayerSpeed>();
    player.addComponent<dw::AudioSource>();
    scene.player = &player;

    dw::GameObject& cam = object("Camera", &player, dw::Vec3(0, 0.7f, 0));
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<dw::Camera>();
    camera.fieldOfView = 60;
    camera.nearClip = 0.1f;
    controller.camera = &cam;
    scene.camera = &cam;

    // The hand pickup looks from the eye; the distance label measures from it.
    cam.addComponent<HandPickDetection>();

    // The launcher in the right hand: the rod, the resting hook at its tip.
    dw::GameObject& hand = object("HookLauncher", &cam, dw::Vec3(0.32f, -0.34f, 0.55f));
    dw::GameObject& rod = object("rod", &hand);
    dw::GameObject& rodMesh = object("rodMesh", &rod, dw::Vec3(0, 0.1f, 0.25f));
    rodMesh.transform().setLocalEuler(dw::Vec3(70, 0, 0));
    addMesh(rodMesh, dw::Meshes::cylinder(0.015f, 0.6f, 6, dw::Color(0.42f, 0.3f, 0.18f)));
    dw::GameObject& tip = object("startpoint", &rod, dw::Vec3(0, 0.2f, 0.53f));
    tip.setTag("startpoint");
    dw::GameObject& resting = object("hooktoshowoff", &rod, dw::Vec3(0, 0.1f, 0.53f));
    resting.transform().setLocalScale(dw::Vec3(0.6f));
    addMesh(resting, CreatureMeshes::hook());

    auto& launcher = hand.addComponent<InstantiateHook>();
    launcher.Hook = scene.templates->child("Hook");
    launcher.Raft = scene.raft;
    launcher.hooktoshowoff = &resting;
    auto throwClip = std::make_shared<dw::AnimationClip>("fire");
    throwClip->rotation({{0, dw::Vec3(0)}, {0.12f, dw::Vec3(-35, 0, 0)}, {0.45f, dw::Vec3(0)}}, "rod");
    launcher.fire = throwClip;
    auto& anim = hand.addComponent<dw::Animation>();
    anim.playAutomatically = false;
    anim.addClip(throwClip);
    hand.addComponent<dw::AudioSource>();
    launcher.firesound = dw::Audio::clip("throw");
    launcher.loadsound = dw::Audio::clip("reload");
    scene.launcher = &launcher;

    // The hook comes home in front of the hand, and is thrown where the player looks.
    object("hookstartpoint", &cam, dw::Vec3(0.3f, -0.25f, 1.0f)).setTag("hookstartpoint");
    object("instant", &cam, dw::Vec3(0.3f, -0.25f, 0.6f)).setTag("instant");
}

} // namespace game::sea
