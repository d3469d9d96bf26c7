// The ladder's part of the HUD: the build button, the quest map button with
// the raft level, the not-enough notice, the hammer hint and the pointer at
// the build button; and the lock on the torch.
#include "game/presentation/DisabledLook.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestMap.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/QuestSceneBuilders.h"
#include "game/state/PanelOffwhileopen.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game::ladder {

namespace {

// The torch is crafted on the inventory screen; its craft button stays locked,
// under the inventory's lock, until the third level.
void lockTheTorch(Build& b) {
    if (dw::GameObject* craft = b.world.findIncludingInactive("crafttorch"))
        b.q.torch = craft->getComponent<dw::Button>();
    if (dw::GameObject* lock = b.world.findIncludingInactive("unlocktorch")) b.q.unlocktorch = lock;
}

} // namespace

void buildHud(Build& b) {
    QuestManager& q = b.q;
    dw::GameObject& ladder = q.gameObject();

    // Build: tests and takes what the quest needs.
    dw::Button& build = ui::iconButton("Hammarbtn", *b.play, at(dw::Anchor::Right, -70, -110, 120, 120),
                                       ui::Tone::Orange, ui::itemIcon("hammer"));
    build.addClick(ladder, "QuestBuild");
    // Unusable, it goes grey, the hammer with it.
    build.disabledColor = dw::Color(0.5f, 0.5f, 0.5f, 0.6f);
    auto& look = build.gameObject().addComponent<DisabledLook>();
    look.button = &build;
    look.takeFaces();
    q.Hammarbtn = &build.gameObject();

    // A pointer at the build button once the second build is affordable.
    dw::GameObject& pointer = ui::node("Questtwo", *b.play, at(dw::Anchor::Right, -100, -200, 60, 60));
    ui::image(pointer, ui::arrowSprite(), ui::kGold).raycastTarget = false;
    pointer.transform().setLocalEuler(dw::Vec3(0, 0, -90)); // pointing down at the button
    pointer.setActive(false);
    q.Questtwo = &pointer;

    lockTheTorch(b);

    // The quest map button: the quest heading over the raft level.
    dw::Button& mapButton = ui::button("questMapBtn", *b.play, at(dw::Anchor::Top, 0, 14, 220, 76),
                                       ui::toneButton(ui::Tone::Blue, 220, 76));
    ui::label("questHeading", mapButton.gameObject(), at(dw::Anchor::Top, 0, 4, 200, 34), "Quest",
              ui::textStyle(26, true));
    auto& level = ui::label("RaftLevel", mapButton.gameObject(), at(dw::Anchor::Bottom, 0, -4, 200, 34), "1",
                            ui::textStyle(28, true));
    level.color = ui::kGold;
    q.RaftLevel.push_back(&level);
    auto& mapper = mapButton.gameObject().addComponent<QuestMap>();
    mapButton.gameObject().addComponent<dw::AudioSource>();
    mapper.btnsound = dw::Audio::clip("click");
    b.mapper = &mapper;
    mapButton.addClick(mapButton.gameObject(), "openMap");

    // Not enough for the build: shown for 2 s.
    dw::GameObject& notEnough = ui::cardPanel("NotenoughCoins", *b.play, at(dw::Anchor::Center, 0, -150, 460, 72));
    auto& notice = ui::label("notenoughresources", notEnough, at(dw::Anchor::Center, 0, 0, 420, 56),
                             "not enough resources!", ui::textStyle(30, true));
    notice.color = dw::Color(1, 0.55f, 0.45f, 1);
    notEnough.setActive(false);
    q.NotenoughCoins = &notEnough;

    // The hammer hint: what the hammer takes is in hand.
    dw::GameObject& hint = ui::cardPanel("HammarT", *b.play, at(dw::Anchor::Top, 0, 104, 300, 96));
    ui::icon("hammerIcon", hint, at(dw::Anchor::Left, 20, 0, 76, 76), "hammer");
    ui::icon("ropeIcon", hint, at(dw::Anchor::Left, 96, 0, 44, 44), "rope");
    ui::icon("woodIcon", hint, at(dw::Anchor::Left, 140, 0, 44, 44), "wood");
    dw::Button& ok = ui::iconButton("okhammar", hint, at(dw::Anchor::Right, -14, 0, 72, 72), ui::Tone::Green,
                                    art::icon(art::Icon::Check, 96));
    ok.addClick(ladder, "okhammar");
    ok.gameObject().addComponent<PanelOffwhileopen>().off = {&hint};
    ok.addClick(ok.gameObject(), "paneloff");
    hint.setActive(false);
    q.HammarT = &hint;
}

} // namespace game::ladder
