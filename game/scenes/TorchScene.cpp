// The raft's five fire spots (a stand with the torch fixture, the hint, the
// flame and the trigger named "1" to "5" of each), the torch in hand, the
// torch buttons, and the crossbow on its rack. The gameplay scene's parts for
// the torch, the crossbow and fishing start here.
#include "game/i18n/LocalizeTorchAndFishing.h"
#include "game/presentation/FireAndFishingMeshes.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "game/scenes/TorchAndFishingBuilders.h"
#include "game/scenes/UiKit.h"
#include "game/survival/CrossbowAnimation.h"
#include "game/survival/TorchSetting.h"
#include "game/survival/playerdamage.h"
#include "platform/anim/Animation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Layers.h"
#include "platform/render/Light.h"
#include "platform/render/Meshes.h"
#include "platform/ui/Button.h"

#include <array>

namespace game {

void buildTorchAndFishing(GameplayScene& scene) {
    dw::GameObject& localizer = dw::Objects::create("LocalizeTorchAndFishing");
    auto& texts = localizer.addComponent<LocalizeTorchAndFishing>();
    torchfishing::buildFireSpots(scene, texts);
    torchfishing::buildCrossbow(scene, texts);
    torchfishing::buildFishing(scene, texts);
}

namespace torchfishing {

namespace {
using sea::addMesh;
using sea::deckHeight;
using sea::object;

// On the starting deck (4 x 4 m): the front corners, the two sides and the
// back, clear of the later walls and of the player's place at the start.
constexpr std::array<dw::Vec2, TorchSetting::kSpots> kSpotAt = {
    {{-1.7f, 1.6f}, {1.7f, 1.6f}, {-1.7f, -0.6f}, {1.7f, -0.6f}, {0.0f, -1.3f}}};
constexpr float kTorchTop = 1.1f;                      // the bracket's height above the deck
const dw::Vec3 kSpotZone{1.2f, 2.0f, 1.2f};            // where the player counts as standing at a spot
constexpr dw::Color kFireLight{1.0f, 0.62f, 0.28f, 1}; // a warm orange

// The hint of an unlit spot: slow golden motes rising round the stand.
void addHint(dw::GameObject& o) {
    auto& p = o.addComponent<dw::ParticleSystem>();
    p.shape = dw::ParticleSystem::Shape::Cone;
    p.coneAngle = 8;
    p.radius = 0.4f;
    p.emissionRate = 22;
    p.maxParticles = 50;
    p.lifetimeMin = 1.2f;
    p.lifetimeMax = 1.8f;
    p.speedMin = 0.25f;
    p.speedMax = 0.5f;
    p.sizeMin = 0.08f;
    p.sizeMax = 0.14f;
    p.sizeAtEnd = 0.4f;
    p.startColor = dw::Color(1.0f, 0.85f, 0.3f, 1);
    p.endColor = dw::Color(1.0f, 0.6f, 0.1f, 0);
    p.additive = true;
    // And a slow warm halo round the foot of the stand.
    dw::GameObject& halo = sea::object("halo", &o, {0, 0.15f, 0});
    auto& h = halo.addComponent<dw::ParticleSystem>();
    h.shape = dw::ParticleSystem::Shape::Sphere;
    h.radius = 0.15f;
    h.emissionRate = 6;
    h.maxParticles = 12;
    h.lifetimeMin = 1.2f;
    h.lifetimeMax = 1.6f;
    h.speedMin = 0.02f;
    h.speedMax = 0.06f;
    h.sizeMin = 0.6f;
    h.sizeMax = 0.8f;
    h.sizeAtEnd = 1.3f;
    h.startColor = dw::Color(1.0f, 0.7f, 0.2f, 0.35f);
    h.endColor = dw::Color(1.0f, 0.5f, 0.1f, 0);
    h.additive = true;
}

dw::Button& hudButton(const std::string& name, dw::GameObject& parent, dw::Vec2 pos, ui::Tone tone,
                      const std::string& english, dw::Ref<dw::Label>& caption) {
    dw::Button& b =
        ui::button(name, parent, ui::at(dw::Anchor::Bottom, pos.x, pos.y, 210, 74), ui::toneButton(tone, 210, 74));
    caption = &ui::caption(b.gameObject(), english, ui::textStyle(28, true));
    // Greyed out, not just faded, so a closed button never reads as usable over the bright deck.
    b.disabledColor = dw::Color(0.35f, 0.35f, 0.38f, 0.85f);
    return b;
}
} // namespace

namespace {
// One layer of a flame's particles; sizes, speeds and the radius grow with the flame's scale.
struct FlameLayer {
    float coneAngle, radius, emissionRate;
    int maxParticles;
    float lifetimeMin, lifetimeMax, speedMin, speedMax, sizeMin, sizeMax, sizeAtEnd;
    dw::Color startColor, endColor;
    float gravity;
    bool additive;
};

void addFlameLayer(dw::GameObject& o, const FlameLayer& l, float scale) {
    auto& p = o.addComponent<dw::ParticleSystem>();
    p.shape = dw::ParticleSystem::Shape::Cone;
    p.coneAngle = l.coneAngle;
    p.radius = l.radius * scale;
    p.emissionRate = l.emissionRate;
    p.maxParticles = l.maxParticles;
    p.lifetimeMin = l.lifetimeMin;
    p.lifetimeMax = l.lifetimeMax;
    p.speedMin = l.speedMin * scale;
    p.speedMax = l.speedMax * scale;
    p.sizeMin = l.sizeMin * scale;
    p.sizeMax = l.sizeMax * scale;
    p.sizeAtEnd = l.sizeAtEnd;
    p.startColor = l.startColor;
    p.endColor = l.endColor;
    p.gravity = l.gravity;
    p.additive = l.additive;
}

// The body: orange tongues that redden and clear as they rise. Blended, not
// added, so they stay orange against a bright sky.
const FlameLayer kFlameBody{.coneAngle = 12,
                            .radius = 0.05f,
                            .emissionRate = 40,
                            .maxParticles = 50,
                            .lifetimeMin = 0.3f,
                            .lifetimeMax = 0.55f,
                            .speedMin = 0.3f,
                            .speedMax = 0.6f,
                            .sizeMin = 0.08f,
                            .sizeMax = 0.12f,
                            .sizeAtEnd = 0.3f,
                            .startColor = dw::Color(1.0f, 0.45f, 0.05f, 0.85f),
                            .endColor = dw::Color(0.7f, 0.1f, 0.0f, 0),
                            .gravity = -0.05f,
                            .additive = false};
// The core: yellow sparks added on top, the glow of the hottest part.
const FlameLayer kFlameCore{.coneAngle = 8,
                            .radius = 0.03f,
                            .emissionRate = 35,
                            .maxParticles = 40,
                            .lifetimeMin = 0.2f,
                            .lifetimeMax = 0.4f,
                            .speedMin = 0.2f,
                            .speedMax = 0.45f,
                            .sizeMin = 0.05f,
                            .sizeMax = 0.08f,
                            .sizeAtEnd = 0.2f,
                            .startColor = dw::Color(1.0f, 0.85f, 0.35f, 0.7f),
                            .endColor = dw::Color(1.0f, 0.4f, 0.05f, 0),
                            .gravity = 0,
                            .additive = true};
} // namespace

void addFlame(dw::GameObject& o, float scale, float lightRange, float lightIntensity) {
    addFlameLayer(o, kFlameBody, scale);
    addFlameLayer(sea::object("core", &o), kFlameCore, scale);

    auto& light = o.addComponent<dw::Light>();
    light.type = dw::Light::Type::Point;
    light.color = kFireLight;
    light.intensity = lightIntensity;
    light.range = lightRange;
    light.flicker = 0.35f;
    light.flickerSpeed = 9;
}

void buildFireSpots(GameplayScene& scene, LocalizeTorchAndFishing& texts) {
    auto& torches = scene.player->addComponent<TorchSetting>();
    dw::GameObject& spots = object("FireSpots", scene.raft);
    for (int i = 0; i < TorchSetting::kSpots; ++i) {
        const std::size_t k = std::size_t(i);
        const std::string number = std::to_string(i + 1);
        dw::GameObject& spot = object("firespot" + number, &spots, {kSpotAt[k].x, deckHeight, kSpotAt[k].y});
        addMesh(object("stand", &spot), presentation::torchFixture());

        dw::GameObject& fixture = object("TorchOB", &spot, {0, kTorchTop - 0.12f, 0.07f});
        fixture.transform().setLocalEuler({12, 0, 0});
        addMesh(fixture, presentation::torchHead());
        torches.TorchOB[k] = &fixture;

        dw::GameObject& flame = object("FireOB", &spot, {0, kTorchTop + 0.18f, 0.1f});
        addFlame(flame, 1.6f, 4.5f, 0.8f);
        torches.FireOB[k] = &flame;

        dw::GameObject& hint = object("ParticleOB", &spot, {0, 0.05f, 0});
        addHint(hint);
        torches.ParticleOB[k] = &hint;

        dw::GameObject& zone = object(number, &spot, {0, kSpotZone.y * 0.5f, 0});
        zone.setTag(TorchSetting::kSpotTag);
        zone.setLayer(dw::Layers::IgnoreRaycast);
        auto& box = zone.addComponent<dw::BoxCollider>();
        box.setSize(kSpotZone);
        box.setTrigger(true);
        torches.ColliderOB[k] = &zone;
    }

    // The torch in the left hand, burning.
    dw::GameObject& inHand = object("torchinhand", scene.camera, {-0.3f, -0.36f, 0.78f});
    inHand.transform().setLocalEuler({-10, 0, 10});
    inHand.transform().setLocalScale(dw::Vec3(0.8f));
    addMesh(inHand, presentation::torchHead());
    dw::GameObject& handFlame = object("flame", &inHand, {0, 0.3f, 0});
    addFlame(handFlame, 0.45f, 3, 0.7f);
    // The flame goes where the hand goes.
    handFlame.getComponent<dw::ParticleSystem>()->worldSpace = false;
    handFlame.child("core")->getComponent<dw::ParticleSystem>()->worldSpace = false;
    inHand.setActive(false);
    torches.torchinhand = &inHand;

    // The buttons: take the torch, and while it burns, put it out or light the spot.
    // They sit above the row of held counts, itself above the tips and the banner.
    dw::GameObject& group = ui::fill("TorchButtons", *scene.playscreen);
    dw::Button& take = hudButton("torchactive", group, {-120, -210}, ui::Tone::Orange, "Take torch", texts.takeTorch);
    take.addClick(*scene.player, "FireTorchActive");
    torches.torchactive = &take;

    dw::GameObject& burning = ui::fill("torchburning", group);
    dw::Button& off = hudButton("torchoff", burning, {-120, -210}, ui::Tone::Grey, "Put out", texts.putOut);
    off.addClick(*scene.player, "noFireTorchActive");
    dw::Button& fire = hudButton("Firebtn", burning, {120, -210}, ui::Tone::Red, "Light", texts.light);
    fire.addClick(*scene.player, "FirebtnCall");
    torches.Firebtn = &fire;
    dw::Label& find = ui::label("findSpot", burning, ui::at(dw::Anchor::Bottom, 0, -290, 520, 40),
                                "Find a glowing fire spot", ui::textStyle(26, true));
    texts.findSpot = &find;
    dw::Label& all = ui::label("alltorches", burning, ui::at(dw::Anchor::Bottom, 0, -330, 720, 36),
                               "Lighting a spot uses up all your torches", ui::textStyle(22, true));
    texts.allTorches = &all;
    torches.alltorches = &all.gameObject();
    burning.setActive(false);
    torches.torchoff = &burning;
}

void buildCrossbow(GameplayScene& scene, LocalizeTorchAndFishing& texts) {
    dw::GameObject& rack = object("crossbowrack", scene.raft, {-0.9f, deckHeight, -1.3f});
    addMesh(object("post", &rack, {0, 0.45f, 0}), dw::Meshes::box({0.08f, 0.9f, 0.08f}, {0.42f, 0.28f, 0.15f}));
    // The crossbow turns on the post to where the player aims.
    dw::GameObject& bow = object("crossbow", &rack, {0, 0.95f, 0});
    addMesh(bow, presentation::crossbow());
    dw::GameObject& bolt = object("bolt", &bow, {0, 0.045f, 0.12f});
    addMesh(bolt, presentation::crossbowBolt());

    // The shot: the bolt flies 8 m out along the aim and is gone; the reload
    // brings the next bolt up into the groove. (No kick of the crossbow
    // itself: its turn is the aim.)
    const dw::Vec3 rest{0, 0.045f, 0.12f};
    auto shoot = std::make_shared<dw::AnimationClip>("shoot");
    shoot->position({{0, rest}, {0.25f, rest + dw::Vec3(0, 0, CrossbowAnimation::kReach)}}, "bolt")
        .scale({{0, dw::Vec3(1)}, {0.25f, dw::Vec3(1)}, {0.26f, dw::Vec3(0)}}, "bolt");
    auto getitem = std::make_shared<dw::AnimationClip>("getitem");
    getitem->position({{0, rest + dw::Vec3(0, -0.1f, -0.15f)}, {0.5f, rest}}, "bolt")
        .scale({{0, dw::Vec3(1)}, {0.5f, dw::Vec3(1)}}, "bolt");
    auto& player = bow.addComponent<dw::Animation>();
    player.playAutomatically = false;
    auto& crossbow = bow.addComponent<CrossbowAnimation>();
    crossbow.shoot = shoot;
    crossbow.getitem = getitem;
    crossbow.anim = &player;
    crossbow.user = scene.player;
    crossbow.aim = scene.camera;

    // Its button, left of the spear's, while the player stands at the rack.
    dw::Button& fire =
        ui::button("crossbowbtn", *scene.playscreen, ui::at(dw::Anchor::BottomRight, -370, -320, 150, 74),
                   ui::toneButton(ui::Tone::Red, 150, 74));
    texts.shoot = &ui::caption(fire.gameObject(), "Shoot", ui::textStyle(28, true));
    fire.disabledColor = dw::Color(0.35f, 0.35f, 0.38f, 0.85f);
    fire.addClick(bow, "animtionshoot");
    fire.gameObject().setActive(false);
    crossbow.shootbtn = &fire.gameObject();
    // A weapon: usable on the raft with no hook out, like the spear.
    if (auto* water = dw::Objects::findComponent<playerdamage>()) water->WeaponsBtn.push_back(&fire);
}

} // namespace torchfishing
} // namespace game
