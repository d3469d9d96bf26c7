// The HUD of play: the throw button with its force bar and distance label,
// the hand button with its distance label, the pickup and collection labels,
// the crosshair and the touch controls. Buttons are wired to the launcher and
// the hand pickup by operation name.
#include "game/collect/Collideandgetobjectback.h"
#include "game/collect/HandPickDetection.h"
#include "game/collect/InstantiateHook.h"
#include "game/presentation/CoveredLook.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "game/scenes/UiKit.h"
#include "platform/anim/Animation.h"
#include "platform/input/TouchControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace game::sea {

namespace {
// A round picture drawn in code: a soft-edged disc, with an optional mark on it.
dw::SpritePtr discSprite(const std::string& name, bool (*mark)(float x, float y)) {
    auto s = std::make_shared<dw::Sprite>();
    s->name = name;
    s->width = s->height = 96;
    s->rgba.resize(std::size_t(96 * 96 * 4));
    for (int py = 0; py < 96; ++py)
        for (int px = 0; px < 96; ++px) {
            // -1..1 across the disc, y up
            const float x = (float(px) + 0.5f) / 48.0f - 1.0f, y = 1.0f - (float(py) + 0.5f) / 48.0f;
            const float r = std::sqrt(x * x + y * y);
            const float edge = dw::math::clamp01((1.0f - r) * 24.0f);
            const bool ink = mark && mark(x, y);
            std::uint8_t* p = &s->rgba[std::size_t((py * 96 + px) * 4)];
            const std::uint8_t v = ink ? 40 : 255;
            p[0] = p[1] = p[2] = v;
            p[3] = std::uint8_t(255.0f * edge * (ink ? 1.0f : (r > 0.86f ? 1.0f : 0.55f)));
        }
    return s;
}

// The grappling hook the player throws: a ring for the rope, a shank, two
// prongs curving up to barbed points, and the middle prong seen end-on.
bool hookMark(float x, float y) {
    const float w = 0.055f;
    const float ring = std::hypot(x, y - 0.5f);
    if (std::abs(ring - 0.11f) < w * 0.8f) return true;
    if (std::abs(x) < w && y > -0.42f && y < 0.4f) return true;
    const float side = std::abs(x); // the prongs mirror each other
    const float arc = std::hypot(side - 0.14f, y + 0.04f);
    if (side > 0.0f && y < -0.04f && std::abs(arc - 0.36f) < w) return true;
    // the barbs: points rising from the prongs' ends
    const float up = (y + 0.04f) / 0.18f;
    if (up >= 0 && up < 1 && std::abs(side - 0.5f) < w * 1.2f * (1 - up)) return true;
    return std::hypot(x, y + 0.42f) < 0.09f;
}
// A jump: an arrow rising from the ground line.
bool jumpMark(float x, float y) {
    if (std::abs(y + 0.52f) < 0.05f && std::abs(x) < 0.42f) return true;
    if (std::abs(x) < 0.09f && y > -0.36f && y < 0.2f) return true;
    const float head = (y - 0.1f) / 0.42f; // 0 at the head's base, 1 at its tip
    return head >= 0 && head < 1 && std::abs(x) < 0.32f * (1 - head);
}
// An open hand: a palm and four fingers and a thumb.
bool handMark(float x, float y) {
    if (std::abs(x) < 0.28f && y > -0.45f && y < 0.05f) return true;
    for (int i = 0; i < 4; ++i)
        if (std::abs(x - (-0.21f + 0.14f * float(i))) < 0.05f && y >= 0.05f &&
            y < 0.42f + (i == 1 || i == 2 ? 0.08f : 0))
            return true;
    return std::abs(x + 0.36f - y * 0.3f) < 0.06f && y > -0.2f && y < 0.12f;
}

dw::GameObject& roundButton(const std::string& name, dw::GameObject* parent, dw::Anchor anchor, dw::Vec2 pos,
                            float size, dw::SpritePtr sprite) {
    return ui::button(name, *parent, ui::at(anchor, pos, dw::Vec2(size)), std::move(sprite), dw::Color(1, 1, 1, 0.9f))
        .gameObject();
}

dw::AnimationClipPtr pickupClip() {
    auto c = std::make_shared<dw::AnimationClip>("PickupShow");
    c->scale({{0, dw::Vec3(1.4f)}, {0.15f, dw::Vec3(1)}}).alpha({{0, 1}, {1.0f, 1}, {1.6f, 0}});
    return c;
}

dw::AnimationClipPtr handClip() {
    auto c = std::make_shared<dw::AnimationClip>("Grab", true);
    c->scale({{0, dw::Vec3(1)}, {0.25f, dw::Vec3(0.8f)}, {0.5f, dw::Vec3(1)}});
    return c;
}
} // namespace

void buildHud(GameplayScene& scene) {
    dw::GameObject& canvas = ui::canvas("Canvas");
    scene.canvas = &canvas;

    dw::GameObject& play = object("playscreen", &canvas);
    scene.playscreen = &play;

    // --- touch controls, under the buttons so a button takes its own touches
    dw::GameObject& controls = object("TouchControls", &play);
    scene.touchControls = &controls;
    dw::GameObject& look = ui::node("LookArea", controls, ui::at(dw::Anchor::Right, dw::Vec2(0), dw::Vec2(760, 720)));
    look.addComponent<dw::LookArea>();
    // The joystick's disc and the jump button keep clear of the banner along
    // the bottom middle, also on a 4:3 screen where it reaches furthest out.
    dw::GameObject& stick =
        ui::node("Joystick", controls, ui::at(dw::Anchor::BottomLeft, dw::Vec2(50, -50), dw::Vec2(240)));
    ui::image(stick, nullptr, dw::Color(1, 1, 1, 0.18f), false).sprite = discSprite("stickBase", nullptr);
    stick.addComponent<dw::Joystick>();
    dw::GameObject& jump =
        ui::node("JumpButton", controls, ui::at(dw::Anchor::BottomRight, dw::Vec2(-225, -200), dw::Vec2(110)));
    ui::image(jump, nullptr, dw::Color(1, 1, 1, 0.6f), false).sprite = discSprite("jump", jumpMark);
    jump.addComponent<dw::JumpButton>();
    // Greyed while a panel above keeps the finger off it, as the throw button is.
    jump.addComponent<CoveredLook>().takeFaces();

    dw::GameObject& cross = ui::node("crosshair", play, ui::at(dw::Anchor::Center, dw::Vec2(0), dw::Vec2(6)));
    ui::image(cross, nullptr, dw::Color(1, 1, 1, 0.85f), false);

    // --- throw: hold to charge the bar, let go to throw. The vitals show the
    // group while the player stands on the raft and hide it off the raft.
    InstantiateHook& launcher = *scene.launcher;
    dw::GameObject& fireOff = object("FireOff", &play);
    dw::GameObject& fireBtn = roundButton("FireButton", &fireOff, dw::Anchor::BottomRight, dw::Vec2(-50, -50), 160,
                                          discSprite("throw", hookMark));
    auto& fireButton = *fireBtn.getComponent<dw::Button>();
    fireButton.addPointerDown(launcher.gameObject(), "PressForceApply");
    fireButton.addPointerUp(launcher.gameObject(), "UpForceApply");
    launcher.FireButton = &fireButton;
    fireBtn.addComponent<CoveredLook>().takeFaces();
    scene.fireButton = &fireBtn;

    dw::GameObject& barBack =
        ui::node("ForceBarBack", fireOff, ui::at(dw::Anchor::BottomRight, dw::Vec2(-45, -225), dw::Vec2(170, 18)));
    ui::image(barBack, nullptr, dw::Color(0, 0, 0, 0.45f), false);
    launcher.ForceBar = &ui::filler(ui::fill("ForceBar", barBack, 3), dw::Color(1.0f, 0.78f, 0.2f), 0);

    dw::GameObject& charged =
        ui::node("distanceText", fireOff, ui::at(dw::Anchor::BottomRight, dw::Vec2(-45, -250), dw::Vec2(170, 36)));
    launcher.distanceText = &ui::text(charged, "0.0m", ui::fixedSize(28));
    charged.setActive(false);

    // --- hand pickup
    auto* hand = scene.camera->getComponent<HandPickDetection>();
    dw::GameObject& handBtn =
        roundButton("handBtn", &play, dw::Anchor::Right, dw::Vec2(-70, 60), 130, discSprite("hand", handMark));
    handBtn.getComponent<dw::Button>()->addClick(hand->gameObject(), "pickbyHand");
    handBtn.setActive(false);
    hand->handBtn = &handBtn;
    scene.handButton = &handBtn;

    dw::GameObject& handanim =
        ui::node("handanim", play, ui::at(dw::Anchor::Bottom, dw::Vec2(180, -30), dw::Vec2(150)));
    ui::image(handanim, nullptr, dw::Color(1.0f, 0.86f, 0.72f, 0.95f), false).sprite = discSprite("grab", handMark);
    handanim.addComponent<dw::Animation>().addClip(handClip());
    handanim.setActive(false);
    hand->handanim = &handanim;

    dw::GameObject& seen =
        ui::node("distanceTxt", play, ui::at(dw::Anchor::Center, dw::Vec2(0, 36), dw::Vec2(200, 32)));
    hand->distanceTxt = &ui::text(seen, "", ui::fixedSize(24));
    seen.setActive(false);

    dw::GameObject& picked =
        ui::node("barrelTxt", play, ui::at(dw::Anchor::Center, dw::Vec2(0, -90), dw::Vec2(360, 48)));
    ui::text(picked, "", ui::fixedSize(36)).bold = true;
    picked.addComponent<dw::Animation>().addClip(pickupClip());
    picked.setActive(false);
    hand->barrelTxt = &picked;

    // --- what the last throw brought
    dw::GameObject& caught =
        ui::node("CollectionShowFadeBarrel", play, ui::at(dw::Anchor::Left, dw::Vec2(40, 40), dw::Vec2(320, 300)));
    caught.setTag("Collectbarrel");
    ui::text(caught, "", ui::fixedSize(30, dw::Label::HAlign::Left, dw::Label::VAlign::Top)).bold = true;
    auto& fade = caught.addComponent<dw::Animation>();
    fade.playAutomatically = false;
    if (auto* hookTemplate = scene.templates->child("Hook"))
        if (auto* hook = hookTemplate->getComponent<Collideandgetobjectback>()) fade.addClip(hook->textanim);
    scene.collectionLabel = &caught;
}

} // namespace game::sea
