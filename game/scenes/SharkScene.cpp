// The shark: its model with the swim, bite and hit animations, its circuit
// round the raft on the path follower, the bite and away points, the blood on
// the screen, its two tutorials, and the spear in hand with its thrust button.
#include "game/i18n/LocalizeShark.h"
#include "game/inventory/InventoryScreen.h"
#include "game/presentation/CreatureMeshes.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "game/scenes/SharkSceneBuilders.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/sea/objectspawn.h"
#include "game/survival/BiteAttackShark.h"
#include "game/survival/PlayerHealth.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/SplineFollower.h"
#include "platform/physics/Physics.h"
#include "platform/render/Meshes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace game {

namespace shark {

namespace {

// The body sways as it swims, lunges and shakes its head as it bites, and
// rolls away from a spear hit. The clips move the child "body", so the
// shark's own transform stays with the path and the bite code.
dw::AnimationClipPtr swimClip() {
    auto c = std::make_shared<dw::AnimationClip>("swim", true);
    c->rotation({{0, dw::Vec3(0, -9, 0)}, {0.45f, dw::Vec3(0, 9, 0)}, {0.9f, dw::Vec3(0, -9, 0)}}, "body");
    return c;
}

dw::AnimationClipPtr biteClip() {
    auto c = std::make_shared<dw::AnimationClip>("BiteAttack", true);
    c->rotation({{0, dw::Vec3(0)}, {0.15f, dw::Vec3(-18, 12, 0)}, {0.3f, dw::Vec3(-6, -12, 0)}, {0.5f, dw::Vec3(0)}},
                "body");
    c->position({{0, dw::Vec3(0)}, {0.15f, dw::Vec3(0, 0.1f, 0.25f)}, {0.5f, dw::Vec3(0)}}, "body");
    return c;
}

dw::AnimationClipPtr hitClip() {
    auto c = std::make_shared<dw::AnimationClip>("GotHitShark");
    c->rotation({{0, dw::Vec3(0)}, {0.12f, dw::Vec3(10, 0, 40)}, {0.35f, dw::Vec3(0, 0, -25)}, {0.8f, dw::Vec3(0)}},
                "body");
    c->position({{0, dw::Vec3(0)}, {0.12f, dw::Vec3(0, -0.2f, -0.4f)}, {0.8f, dw::Vec3(0)}}, "body");
    return c;
}

dw::AnimationClipPtr thrustClip() {
    auto c = std::make_shared<dw::AnimationClip>("SpearAnim");
    c->position({{0, dw::Vec3(0)}, {0.1f, dw::Vec3(0, 0.05f, 0.55f)}, {0.35f, dw::Vec3(0)}}, "shaft");
    return c;
}

// Red from the edges of the screen, clear in the middle.
dw::SpritePtr bloodSprite() {
    auto s = std::make_shared<dw::Sprite>();
    s->name = "blood";
    s->width = 128;
    s->height = 72;
    s->rgba.resize(std::size_t(128 * 72 * 4));
    for (int py = 0; py < 72; ++py)
        for (int px = 0; px < 128; ++px) {
            const float x = (float(px) + 0.5f) / 64.0f - 1.0f, y = (float(py) + 0.5f) / 36.0f - 1.0f;
            const float r = std::sqrt(x * x + y * y) / std::sqrt(2.0f);
            const float a = dw::math::clamp01((r - 0.35f) / 0.55f);
            std::uint8_t* p = &s->rgba[std::size_t((py * 128 + px) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(255.0f * a * a);
        }
    return s;
}

std::vector<dw::Ref<dw::GameObject>> points(const char* parentName, dw::GameObject* parent,
                                            const std::vector<dw::Vec3>& where) {
    dw::GameObject& group = sea::object(parentName, parent);
    std::vector<dw::Ref<dw::GameObject>> out;
    for (std::size_t i = 0; i < where.size(); ++i)
        out.push_back(&sea::object("point" + std::to_string(i + 1), &group, where[i]));
    return out;
}

void buildModel(dw::GameObject& fish) {
    dw::GameObject& body = sea::object("body", &fish);
    sea::addMesh(body, CreatureMeshes::shark());
    auto& anim = fish.addComponent<dw::Animation>();
    anim.playAutomatically = false;
    for (auto clip : {swimClip(), biteClip(), hitClip()}) anim.addClip(clip);
    // A body the spear's ray can hit and the raft's pieces feel; a trigger,
    // so it pushes no debris about and thrown hooks pass through.
    auto& rb = fish.addComponent<dw::Rigidbody>();
    rb.setKinematic(true);
    auto& box = fish.addComponent<dw::BoxCollider>();
    box.setSize(dw::Vec3(0.9f, 0.8f, 2.9f));
    box.setTrigger(true);
    fish.addComponent<dw::AudioSource>();
}

// The spear in the right hand, under the camera: shown once taken up from the
// inventory. Its ray starts at the tip and looks where the player looks.
void buildSpear(SharkParts& s, BiteAttackShark& bite) {
    dw::GameObject& inHand = sea::object("SpearActiveininventory", s.scene->camera, dw::Vec3(0.28f, -0.3f, 0.35f));
    dw::GameObject& spear = sea::object("Spear", &inHand);
    dw::GameObject& shaft = sea::object("shaft", &spear);
    dw::GameObject& pole = sea::object("pole", &shaft, dw::Vec3(0, 0, 0.4f));
    pole.transform().setLocalEuler(dw::Vec3(90, 0, 0));
    sea::addMesh(pole, dw::Meshes::cylinder(0.018f, 1.3f, 6, dw::Color(0.5f, 0.36f, 0.2f)));
    dw::GameObject& tip = sea::object("tip", &shaft, dw::Vec3(0, 0, 1.1f));
    tip.transform().setLocalEuler(dw::Vec3(0, 45, 0));
    sea::addMesh(tip, dw::Meshes::box(dw::Vec3(0.06f, 0.02f, 0.16f), dw::Color(0.7f, 0.72f, 0.75f)));
    auto& anim = spear.addComponent<dw::Animation>();
    anim.playAutomatically = false;
    bite.SpearAnim = thrustClip();
    anim.addClip(bite.SpearAnim);
    bite.Spear = &spear;
    bite.SpearActiveininventory = &inHand;
    inHand.setActive(false);
    // From the eye, so the thrust reaches what the crosshair covers.
    bite.RayStartObject = &sea::object("RayStartObject", s.scene->camera);
    bite.spearattack = dw::Audio::clip("spear");
}

dw::GameObject& tutorial(SharkParts& s, const std::string& name, const std::string& words, const char* okOperation,
                         dw::Ref<dw::Label>& body) {
    using namespace ui;
    dw::GameObject& d = dialog(name, *s.hud, 560, 250, "Shark!", 680, 150);
    s.texts->sharkTitle.push_back(d.child("title")->getComponent<dw::Label>());
    body = &label("text", d, rect(24, 72, 512, 110), words, textStyle(24, false, cream));
    flatButton("ok", d, rect(180, 182, 200, 56), sand, "OK", 28).addClick(s.shark->gameObject(), okOperation);
    return d;
}

} // namespace

void buildShark(SharkParts& s) {
    GameplayScene& scene = *s.scene;
    dw::GameObject& fish = sea::object("Shark", nullptr, dw::Vec3(0, swimDepth, pathRadius));
    fish.setTag("Shark");
    buildModel(fish);
    auto& path = fish.addComponent<dw::SplineFollower>();
    std::vector<dw::Vec3> loop;
    for (int i = 0; i < 16; ++i) {
        const float a = float(i) * 2 * dw::math::pi / 16;
        loop.emplace_back(pathRadius * std::sin(a), swimDepth, pathRadius * std::cos(a));
    }
    path.setPoints(loop);
    path.speed = pathSpeed;
    path.startProgress = 0; // ahead of the player at the start
    path.rejoinSpeed = BiteAttackShark::swimSpeed;

    BiteAttackShark& bite = fish.addComponent<BiteAttackShark>();
    s.shark = &bite;
    bite.swim = swimClip();
    bite.BiteAttack = biteClip();
    bite.GotHitShark = hitClip();
    // It faces the player level, at the water: a point under the player's feet.
    dw::GameObject& faced = sea::object("Player", scene.player, dw::Vec3(0, -1.15f, 0));
    bite.Player = &faced;
    // A metre out from the front edge's breakable boards: the shark's nose
    // reaches the board while it bites (the first raft's, then the side floors').
    const float biteZ = 3.3f;
    bite.BiteAttackPoints = points("BiteAttackPoints", scene.raft, {{-1, swimDepth, biteZ}, {1, swimDepth, biteZ}});
    bite.BiteAttackPointsfornextquests =
        points("BiteAttackPointsfornextquests", scene.raft, {{-3, swimDepth, biteZ}, {3, swimDepth, biteZ}});
    // The deck as it will grow (8 x 4 m with the side floors) and the boards
    // along its front edge, out to z 2.25. Round it the shark keeps 2.55 m of
    // water: a bite point lies 1.5 m inside that margin, so the shark swims
    // the last stretch in and the first stretch out straight, nose to the
    // board, and its body (2.9 m long) has left the boards behind before it
    // turns. Nothing but the bitten board ever feels it.
    bite.raftFootprint = {.centre = {0, 0.125f}, .half = {4, 2.125f}, .margin = 2.55f};
    bite.AwayPoints = points("AwayPoints", scene.raft,
                             {{-8, swimDepth, 7}, {8, swimDepth, 7}, {-8, swimDepth, -7}, {8, swimDepth, -7}});

    // The spawner keeps the shark off during the first quest.
    if (scene.spawner) scene.spawner->sharkAttack = &fish;

    // --- the blood on the screen: a red wash over the play screen that takes no touches
    dw::GameObject& blood = ui::node("BloodImage", *s.hud, ui::at(dw::Anchor::Center, dw::Vec2(0), dw::Vec2(0)));
    blood.getComponent<dw::UIRect>()->fill();
    ui::image(blood, nullptr, dw::Color(0.8f, 0.03f, 0.03f, 0.85f), false).sprite = bloodSprite();
    bite.BloodImage = &blood;

    // --- the two tutorials
    bite.Spearcrafttutorial = &tutorial(s, "Spearcrafttutorial",
                                        "The shark is biting your raft! Craft a spear in the inventory, take it in "
                                        "hand and thrust it at the shark to drive it away.",
                                        "okSpear", s.texts->spearTutorial);
    bite.raftHealthT = &tutorial(s, "raftHealthT",
                                 "The shark has knocked a piece out of your raft. Make a wooden plank, choose the "
                                 "plank and walk to the gap to repair it.",
                                 "okraft", s.texts->raftTutorial);
    // Hidden from the start, as the shark's own start leaves them: the first
    // quest switches the shark off before it ever starts.
    for (dw::GameObject* o : {&blood, bite.Spearcrafttutorial.get(), bite.raftHealthT.get()}) o->setActive(false);

    // The inventory button beats until the spear tutorial has been read.
    if (dw::GameObject* bag = scene.world->findIncludingInactive("InventoryButton")) {
        auto& beat = bag->addComponent<dw::Animator>();
        auto clip = std::make_shared<dw::AnimationClip>("Beat", true);
        clip->scale({{0, dw::Vec3(1)}, {0.3f, dw::Vec3(1.12f)}, {0.6f, dw::Vec3(1)}, {1.6f, dw::Vec3(1)}});
        beat.addClip(clip);
        beat.defaultClip = "Beat";
        bite.Animofinventorybtn = bag;
    }

    buildSpear(s, bite);
    // The thrust button: a bold red button that reads against the sky, left of
    // the build button and well clear of the jump button below.
    dw::Button& thrustButton = ui::button("spearattackbtn", scene.playscreen ? *scene.playscreen : *s.hud,
                                          ui::at(dw::Anchor::Right, dw::Vec2(-240, -110), dw::Vec2(110)),
                                          ui::toneButton(ui::Tone::Red, 110, 110));
    dw::GameObject& thrust = thrustButton.gameObject();
    dw::Label& caption = ui::text(thrust, "spear", ui::fixedSize(24));
    caption.bold = true;
    s.spearCaption = &caption;
    thrustButton.addClick(fish, "attackOnShark");
    thrust.setActive(false);
    auto& follow = s.hud->addComponent<ShowWith>();
    follow.leader = bite.SpearActiveininventory;
    follow.follower = &thrust;
}

} // namespace shark
} // namespace game
