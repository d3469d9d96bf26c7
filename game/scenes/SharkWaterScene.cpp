// The sea the player can fall into: the underwater volume with its view (the
// tint, bubbles, the drops on the screen after climbing out), floating just
// under the surface and climbing back onto the raft, and the tutorial's two player volumes. Also the whole shark part's
// entry point.
#include "game/i18n/LocalizeInventory.h"
#include "game/i18n/LocalizeShark.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "game/scenes/SharkSceneBuilders.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/survival/ClimbBackOnRaft.h"
#include "game/survival/PlayerHealth.h"
#include "game/survival/checkingplayer.h"
#include "game/survival/playerdamage.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/FirstPersonController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Layers.h"
#include "platform/render/ScreenTint.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

#include <cmath>

namespace game {

namespace shark {

namespace {

// The underwater volume begins this far under the surface: a player floating
// there has the eyes under water, one standing on the deck is well clear.
constexpr float volumeTop = -0.5f;
// The body floats with its middle here, the eyes (0.7 above) just under the surface.
constexpr float floatLevel = -1.0f;

// A soft ring, for bubbles and drops.
dw::SpritePtr ringSprite(const std::string& name, float rim) {
    auto s = std::make_shared<dw::Sprite>();
    s->name = name;
    s->width = s->height = 64;
    s->rgba.resize(std::size_t(64 * 64 * 4));
    for (int py = 0; py < 64; ++py)
        for (int px = 0; px < 64; ++px) {
            const float x = (float(px) + 0.5f) / 32.0f - 1.0f, y = (float(py) + 0.5f) / 32.0f - 1.0f;
            const float r = std::sqrt(x * x + y * y);
            const float edge = dw::math::clamp01((1.0f - r) * 16.0f);
            const float body = r > 1.0f - rim ? 1.0f : 0.25f + 0.35f * dw::math::clamp01(0.5f - std::abs(x + y));
            std::uint8_t* p = &s->rgba[std::size_t((py * 64 + px) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(255.0f * edge * body);
        }
    return s;
}

dw::GameObject& fullScreen(const std::string& name, dw::GameObject* parent, dw::Color color) {
    dw::GameObject& o = ui::node(name, *parent, ui::at(dw::Anchor::Center, dw::Vec2(0), dw::Vec2(0)));
    o.getComponent<dw::UIRect>()->fill();
    ui::image(o, nullptr, color, false);
    return o;
}

dw::GameObject& grade(const std::string& name, dw::GameObject* parent, dw::Color color) {
    dw::GameObject& o = sea::object(name, parent);
    o.addComponent<dw::ScreenTint>().color = color;
    return o;
}

// Rings scattered over the screen, each beating on its own clip.
dw::GameObject& scatter(const std::string& name, dw::GameObject* parent, const dw::SpritePtr& sprite, int count,
                        float size, dw::Color color, bool rise) {
    dw::GameObject& group = fullScreen(name, parent, dw::Color(0, 0, 0, 0));
    for (int i = 0; i < count; ++i) {
        // A fixed spread over the screen (steps of the golden and the plastic ratio).
        const float fx = std::fmod(0.13f + 0.618f * float(i), 1.0f), fy = std::fmod(0.31f + 0.7549f * float(i), 1.0f);
        const float side = size * (0.6f + 0.8f * std::fmod(0.7f * float(i), 1.0f));
        dw::GameObject& dot = ui::node(
            "dot", group, ui::at(dw::Anchor::TopLeft, dw::Vec2(80 + fx * 1120, 60 + fy * 600), dw::Vec2(side)));
        ui::image(dot, nullptr, color, false).sprite = sprite;
        auto clip = std::make_shared<dw::AnimationClip>("Beat", true);
        const float t = 0.8f + 0.15f * float(i % 5);
        if (rise) clip->scale({{0, dw::Vec3(0.6f)}, {t * 0.5f, dw::Vec3(1.1f)}, {t, dw::Vec3(0.6f)}});
        clip->alpha({{0, 0.2f}, {t * 0.5f, 1.0f}, {t, 0.2f}});
        dot.addComponent<dw::Animation>().addClip(clip);
    }
    return group;
}

dw::Button* findButton(dw::World& world, const char* name) {
    dw::GameObject* o = world.findIncludingInactive(name);
    return o ? o->getComponent<dw::Button>() : nullptr;
}

dw::GameObject& volume(const std::string& name, dw::GameObject* parent, const dw::Vec3& at, const dw::Vec3& size) {
    dw::GameObject& o = sea::object(name, parent, at);
    o.setLayer(dw::Layers::IgnoreRaycast);
    auto& box = o.addComponent<dw::BoxCollider>();
    box.setSize(size);
    box.setTrigger(true);
    return o;
}

void buildTutorialVolumes(SharkParts& s) {
    GameplayScene& scene = *s.scene;
    // Where the player starts: left once the player has walked off the spot.
    volume("checkingplayer", scene.raft, dw::Vec3(0, sea::deckHeight + 0.9f, 0.6f), dw::Vec3(1.2f, 1.8f, 1.2f))
        .addComponent<checkingplayer>();

    // The tutorial's panel volume, off until a step of the tutorial shows it.
    // Its panel's button gives the controls back, so the player is never left
    // without a joystick.
    using namespace ui;
    dw::GameObject& panel = dialog("m_Tuttorial", *s.hud, 560, 220, "Attention");
    s.texts->walkTitle = panel.child("title")->getComponent<dw::Label>();
    s.texts->walkText = &label("text", panel, rect(24, 72, 512, 70), "Walk to the glowing spot on the raft.",
                               textStyle(26, false, cream));
    dw::Button& ok = flatButton("ok", panel, rect(180, 150, 200, 56), sand, "OK", 28);
    ok.addClick(panel, "SetActive", 0);
    if (scene.touchControls) ok.addClick(*scene.touchControls, "SetActive", 1);
    panel.setActive(false);
    dw::GameObject& zone = volume("findPlayer", scene.raft, dw::Vec3(0, sea::deckHeight + 0.9f, -1.2f), dw::Vec3(1.5f));
    auto& finder = zone.addComponent<findPlayer>();
    finder.m_Tuttorial = &panel;
    finder.touchControls = scene.touchControls;
    if (scene.touchControls) finder.Justjoystick = scene.touchControls->child("Joystick");
    zone.setActive(false);
}

} // namespace

void buildWaterEntry(SharkParts& s) {
    GameplayScene& scene = *s.scene;
    dw::World& world = *scene.world;

    // Floating just under the surface, the player can swim back and climb out.
    if (auto* body = scene.player->getComponent<dw::FirstPersonController>()) {
        body->floatOnWater = true;
        body->waterLevel = floatLevel;
    }
    scene.player->addComponent<ClimbBackOnRaft>();

    // --- the view under water and after it, over the play screen
    dw::GameObject& effects = ui::node("waterEffects", *s.hud, ui::at(dw::Anchor::Center, dw::Vec2(0), dw::Vec2(0)));
    effects.getComponent<dw::UIRect>()->fill();
    // The normal view's warm grade: the renderer lays it over the 3D view as it
    // draws, where a full-screen layer each would cost a screen of pixels.
    dw::GameObject& original1 = grade("OriginalEffect1", &effects, dw::Color(1.0f, 0.92f, 0.75f, 0.04f));
    dw::GameObject& original2 = grade("OriginalEffect2", &effects, dw::Color(1.0f, 0.92f, 0.75f, 0.04f));
    dw::GameObject& tint = fullScreen("UnderwaterEffect", &effects, dw::Color(0.08f, 0.42f, 0.5f, 0.45f));
    dw::GameObject& bubbles =
        scatter("bubbles", &effects, ringSprite("bubble", 0.18f), 14, 34, dw::Color(0.85f, 0.97f, 1, 0.8f), true);
    dw::GameObject& drops =
        scatter("dropsonscreen", &effects, ringSprite("drop", 0.3f), 18, 70, dw::Color(0.8f, 0.9f, 1, 0.55f), false);
    tint.setActive(false);
    bubbles.setActive(false);

    // --- the volume itself, under the whole sea
    dw::GameObject& under = volume("UnderWater", nullptr, dw::Vec3(0, volumeTop - 20, 0),
                                   dw::Vec3(2 * sea::seaExtent, 40, 2 * sea::seaExtent));
    under.addComponent<dw::AudioSource>();
    auto& water = under.addComponent<playerdamage>();
    water.damage = false; // the water costs hunger and thirst (they drain fast off the raft), not health
    water.watersplash = dw::Audio::clip("splash");
    water.wateremergeout = dw::Audio::clip("emerge");
    water.UnderwaterEffect = &tint;
    water.OriginalEffect1 = &original1;
    water.OriginalEffect2 = &original2;
    water.bubbles = &bubbles;
    water.dropsonscreen = &drops;
    if (dw::Button* spear = findButton(world, "spearattackbtn")) water.WeaponsBtn.push_back(spear);

    buildTutorialVolumes(s);
}

} // namespace shark

void buildSharkAndWater(GameplayScene& scene) {
    SharkParts s;
    s.scene = &scene;
    s.hud = scene.canvas;
    s.vitals = scene.player ? scene.player->getComponent<PlayerHealth>() : nullptr;
    dw::GameObject& texts = scene.world->createObject("LocalizeShark");
    s.texts = &texts.addComponent<LocalizeShark>();
    shark::buildShark(s);
    shark::buildRaftRepair(s);
    shark::buildWaterEntry(s);
    // The thrust button says "spear" in the player's language, from the inventory's row.
    if (dw::GameObject* logic = scene.world->findIncludingInactive("MenuInventory"))
        if (auto* inventoryTexts = logic->getComponent<LocalizeInventory>())
            if (s.spearCaption) inventoryTexts->spear.push_back(s.spearCaption);
}

} // namespace game
