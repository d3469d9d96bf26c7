// The small touches of life in the menu: the captions of our own dialogs in
// the player's language, a gull circling the raft behind the menu, a tapping
// ripple on the reward chest that asks to be tapped, and a plank to lay on a
// raft for idle fingers.
#include "game/i18n/LocalizeCaptions.h"
#include "game/presentation/AnimateMouse.h"
#include "game/presentation/CameraLookAT.h"
#include "game/presentation/CreatureMeshes.h"
#include "game/presentation/TouchAndMove.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/UiKit.h"
#include "platform/input/TouchControl.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <cstdint>

namespace game {

namespace {

// The gull glides round the raft, in and out of the camera's view.
constexpr dw::Vec3 kGullStart{4.5f, 2.6f, 0};

// A ring of the tap ripple: radius and width as shares of the picture.
dw::SpritePtr rippleSprite(int frame, float radius) {
    constexpr int kSide = 96;
    auto s = std::make_shared<dw::Sprite>();
    s->name = "tapRipple" + std::to_string(frame);
    s->width = s->height = kSide;
    s->rgba.resize(std::size_t(kSide * kSide * 4));
    const float fade = 1.0f - 0.6f * radius; // wider rings are fainter
    for (int py = 0; py < kSide; ++py)
        for (int px = 0; px < kSide; ++px) {
            const float x = (float(px) + 0.5f) / (kSide / 2.0f) - 1.0f, y = (float(py) + 0.5f) / (kSide / 2.0f) - 1.0f;
            const float d = std::abs(std::sqrt(x * x + y * y) - radius);
            const float ink = dw::math::clamp01(1.0f - d / 0.09f);
            std::uint8_t* p = &s->rgba[std::size_t((py * kSide + px) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(255.0f * ink * fade);
        }
    return s;
}

// A plank to lay on the raft under the level badge: dropped close to the gap
// it snaps in, dropped anywhere else it glides back to the pile.
void plankToy(MenuScene& scene) {
    dw::GameObject& gap = ui::node("target", *scene.menuCanvas, ui::at(dw::Anchor::TopLeft, 160, 96, 84, 84));
    ui::image(gap, ui::itemIcon("raftpiece"), dw::Color(1, 1, 1, 0.45f)).raycastTarget = false;
    dw::GameObject& plank = ui::node("plank", *scene.menuCanvas, ui::at(dw::Anchor::TopLeft, 40, 104, 72, 72));
    ui::image(plank, ui::itemIcon("plank")); // takes the touch
    plank.addComponent<dw::DragEvents>();
    plank.addComponent<TouchAndMove>().target = &gap;
}

void gull(MenuScene& scene) {
    if (!scene.backdrop) return;
    dw::GameObject* raft = scene.backdrop->child("Raft");
    if (!raft) return;
    dw::GameObject& bird = scene.world->createObject("gull", scene.backdrop);
    bird.transform().setPosition(raft->transform().position() + kGullStart);
    // Heading along its circle: from the raft's side, round its up axis, that is -z.
    bird.transform().setEuler(dw::Vec3(0, 180, -12));
    bird.addComponent<dw::MeshRenderer>(CreatureMeshes::gull()).castShadows = false;
    bird.addComponent<CameraLookAT>().lookTarget = raft;
}

// Four rings spreading from the chest, ten a second, round and round.
void tapRipple(MenuScene& scene) {
    dw::World& w = *scene.world;
    dw::GameObject* tap = w.findIncludingInactive("tapScreen");
    if (!tap) return;
    dw::GameObject& ripple = ui::node("tapRipple", *tap, ui::at(dw::Anchor::Center, 40, 40, 110, 110));
    auto& book = ripple.addComponent<AnimateMouse>();
    const float radii[] = {0.2f, 0.42f, 0.64f, 0.86f};
    for (int i = 0; i < 4; ++i) {
        dw::GameObject& f = ui::fill("frame" + std::to_string(i), ripple);
        ui::image(f, rippleSprite(i, radii[i]), dw::Color(1, 0.92f, 0.6f, 1)).raycastTarget = false;
        f.setActive(i == 0);
        book.mousetransition.emplace_back(&f);
    }
}

} // namespace

void buildMenuLook(MenuScene& scene) {
    scene.world->createObject("LocalizeCaptions").addComponent<LocalizeCaptions>();
    gull(scene);
    tapRipple(scene);
    plankToy(scene);
}

} // namespace game
