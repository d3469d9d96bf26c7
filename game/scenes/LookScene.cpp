// The small touches of life in the gameplay scene: the captions of our own
// screens in the player's language, a gull circling the raft, the caustic
// light under it, the button that turns a swimmer back towards the raft, and
// the fishing rod that lifts out of its holder while fishing.
#include "game/i18n/LocalizeCaptions.h"
#include "game/presentation/CameraLookAT.h"
#include "game/presentation/Caustics.h"
#include "game/presentation/CreatureMeshes.h"
#include "game/presentation/Functiontransitions.h"
#include "game/presentation/ScrollUV_Caustics.h"
#include "game/presentation/lookingAt.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/UiKit.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/input/FirstPersonController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/ui/Button.h"

namespace game {

namespace {

// Where the gull glides: well above the raft and out in front of it, where
// the player looks when the game starts; it circles the raft once in 12 s.
constexpr dw::Vec3 kGullStart{0, 7, 11};

// The caustics lie this deep under the raft, seen by a player in the water.
constexpr float kCausticsDepth = -4.5f;
constexpr float kCausticsSize = 30;
constexpr float kCausticsTiles = 5;

// Taken up, the rod lifts out of its holder and settles into the hands;
// put away, it dips into the holder.
constexpr float kRodLift = 0.18f, kRodDip = -0.08f, kRodMoveSeconds = 0.45f;

void gull(GameplayScene& scene) {
    dw::GameObject& bird = scene.world->createObject("gull");
    bird.transform().setPosition(scene.raft->transform().position() + kGullStart);
    // Heading along its circle: round the raft's up axis, from in front of it, that is +x.
    bird.transform().setEuler(dw::Vec3(0, 90, -12)); // banked into the turn
    bird.transform().setLocalScale(dw::Vec3(1.4f));
    bird.addComponent<dw::MeshRenderer>(CreatureMeshes::gull()).castShadows = false;
    bird.addComponent<CameraLookAT>().lookTarget = scene.raft;
}

void caustics(GameplayScene& scene) {
    dw::GameObject& sheet = scene.world->createObject("caustics", scene.raft);
    sheet.transform().setPosition(scene.raft->transform().position() + dw::Vec3(0, kCausticsDepth, 0));
    auto look = std::make_shared<dw::Material>(dw::ShaderKind::Unlit, "caustics");
    look->color = dw::Color(0.75f, 0.95f, 1.0f, 0.8f);
    look->transparent = true;
    look->doubleSided = true;
    look->mainTextureScale = dw::Vec2(kCausticsTiles);
    look->setTexture("_MainTex", Caustics::pattern());
    sheet.addComponent<dw::MeshRenderer>(dw::Meshes::plane(kCausticsSize, kCausticsSize), look).castShadows = false;
    auto& scroll = sheet.addComponent<ScrollUV_Caustics>();
    // A slow drift: a tile crosses in about half a minute.
    scroll.horizontalScrollSpeed = 0.035f;
    scroll.verticalScrollSpeed = 0.02f;
}

// Under water, a button turns the swimmer to face the raft again.
void findTheRaft(GameplayScene& scene) {
    dw::World& w = *scene.world;
    dw::GameObject* underwater = w.findIncludingInactive("UnderwaterEffect");
    if (!underwater || !scene.player) return;
    dw::GameObject& cube = w.createObject("cube", scene.raft);
    cube.transform().setLocalPosition(dw::Vec3(0, 1, 0));
    // On the left, between the bars and the joystick, where nothing else sits.
    dw::Button& b = ui::button("lookatraft", *underwater, ui::at(dw::Anchor::Left, 40, 0, 110, 110),
                               ui::toneButton(ui::Tone::Blue, 110, 110));
    ui::picture("icon", b.gameObject(), ui::at(dw::Anchor::Center, 0, 0, 78, 78), ui::itemIcon("raftpiece"))
        .raycastTarget = false;
    auto& look = b.gameObject().addComponent<lookingAt>();
    look.player = scene.player;
    look.cube = &cube;
    look.personController = scene.player->getComponent<dw::FirstPersonController>();
    b.addClick(b.gameObject(), "LookAtCubeOnClick");
}

// The pole rises by `by` and settles back where the fishing expects it.
dw::AnimationClipPtr hop(const char* name, float by) {
    auto c = std::make_shared<dw::AnimationClip>(name);
    c->position({{0, dw::Vec3(0)}, {kRodMoveSeconds * 0.45f, dw::Vec3(0, by, 0)}, {kRodMoveSeconds, dw::Vec3(0)}},
                "pole");
    return c;
}

// Opening fishing takes the rod up, leaving it puts it away.
void rodMoves(GameplayScene& scene) {
    dw::World& w = *scene.world;
    dw::GameObject* rod = w.findIncludingInactive("fishingRod");
    if (!rod || !rod->child("pole")) return;
    auto& anim = rod->addComponent<dw::Animation>();
    anim.playAutomatically = false;
    anim.addClip(hop(Functiontransitions::kRaise, kRodLift)).addClip(hop(Functiontransitions::kLower, kRodDip));
    dw::GameObject& host = w.createObject("Functiontransitions");
    auto& moves = host.addComponent<Functiontransitions>();
    moves.animation = &anim;
    struct Wire {
        const char* button;
        const char* operation;
    };
    for (const Wire& wire : {Wire{"fishingbutton", "playAnimations"}, Wire{"fishingexit", "StopAnimations"}})
        if (dw::GameObject* o = w.findIncludingInactive(wire.button))
            if (auto* button = o->getComponent<dw::Button>()) button->addClick(host, wire.operation);
}

} // namespace

void buildLook(GameplayScene& scene) {
    scene.world->createObject("LocalizeCaptions").addComponent<LocalizeCaptions>();
    if (!scene.raft) return;
    gull(scene);
    caustics(scene);
    findTheRaft(scene);
    rodMoves(scene);
}

} // namespace game
