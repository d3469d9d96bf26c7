// The timed-reward box at the bottom of the menu and the panel that opens
// when a reward is claimed: tap the chest, it opens a second later, collect.
#include "game/i18n/Localization.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/MenuHelpers.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/UiKit.h"
#include "game/shared/Keys.h"
#include "game/state/Disablebtn.h"
#include "game/state/PanelOffwhileopen.h"
#include "game/state/TimedRewardPanel.h"
#include "platform/audio/Audio.h"

namespace game {

using namespace menu;
using namespace ui;
using dw::Anchor;

namespace {
// The box's displays, one per reward kind in the order the box pays them.
// The box's lower edge keeps a small gap above the banner's strip.
constexpr float kAboveTheBanner = kBannerStrip + 12;

constexpr Key<int> kRewardKinds[] = {keys::barrels, keys::bush, keys::cloth, keys::crates, keys::food, keys::leaves,
                                     keys::metal,   keys::oil,  keys::medic, keys::bottle, keys::plank};

} // namespace

void buildRewardBox(MenuScene& scene) {
    Localization& loc = *scene.localization;

    // Above the banner along the bottom middle, on every screen shape.
    auto& box = node("rewardbox", *scene.menuCanvas, at(Anchor::Bottom, 0, -kAboveTheBanner, 280, 222));
    image(box, card(280, 222));
    auto& panel = box.addComponent<TimedRewardPanel>();
    scene.reward = &panel;
    panel.rewardsound = dw::Audio::clip("reward");
    loc.reward.push_back(&label("reward", box, at(Anchor::Top, 0, 6, 240, 34), "Reward", textStyle(26, true)));
    panel.btnClaimbox = &button("btnClaimbox", box, at(Anchor::Top, 0, 38, 110, 84), art::icon(art::Icon::Chest, 128));
    panel.txtTimer = &label("txtTimer", box, at(Anchor::Top, 0, 122, 240, 30), "", textStyle(24, true, kGold));
    auto& claim = button("btnClaim", box, at(Anchor::Bottom, 0, -10, 200, 50), toneButton(Tone::Green, 200, 50));
    panel.btnClaim = &claim;
    loc.collectreward.push_back(&caption(claim.gameObject(), "Collect", textStyle(24, true)));
    // The chest is usable exactly while the claim button is.
    auto& glow = box.addComponent<Disablebtn>();
    glow.currentArmedbtn = &claim;
    glow.glowbtn = panel.btnClaimbox;

    // The panel that opens on a claim.
    auto& opened = fill("panelReward", *scene.dialogCanvas);
    image(opened, nullptr, dw::Color(0, 0, 0, 0.6f));
    opened.setActive(false);
    panel.panelReward = &opened;
    auto& frameCard = node("card", opened, at(Anchor::Center, 0, 0, 560, 440));
    image(frameCard, card(560, 440));
    loc.reward.push_back(&label("reward", frameCard, at(Anchor::Top, 0, 14, 400, 50), "Reward", textStyle(38, true)));

    auto& tap = fill("tapScreen", frameCard);
    panel.tapScreen = &tap;
    auto& chest = button("tapbox", tap, at(Anchor::Center, 0, 10, 200, 170), art::icon(art::Icon::Chest, 192));
    chest.addClick(box, "Taptoopen");
    loc.Taptocollectreward.push_back(&label("Taptocollectreward", tap, at(Anchor::Bottom, 0, -24, 500, 60),
                                            "Tap to collect your reward", textStyle(28, true)));
    auto& spin = node("shine", tap, at(Anchor::Center, 0, 10, 300, 300));
    image(spin, art::icon(art::Icon::Spinner, 128), dw::Color(1, 0.9f, 0.5f, 0.5f)).raycastTarget = false;
    turning(spin, -60);

    auto& shown = fill("rewardScreen", frameCard);
    panel.rewardScreen = &shown;
    image(shown, card(560, 440));
    loc.reward.push_back(&label("reward", shown, at(Anchor::Top, 0, 14, 400, 50), "Reward", textStyle(38, true)));
    picture("chest", shown, at(Anchor::Center, -120, 0, 150, 150), art::icon(art::Icon::ChestOpen, 192));
    for (int i = 0; i < int(std::size(kRewardKinds)); ++i) {
        auto& item = picture("RewardGiven" + std::to_string(i), shown, at(Anchor::Center, 60, -10, 140, 140),
                             itemIcon(std::string(kRewardKinds[i].name)));
        panel.RewardGiven.push_back(&item.gameObject());
    }
    panel.RewardName_Quantity =
        &label("RewardName_Quantity", shown, at(Anchor::Center, 180, 40, 120, 60), "x1", textStyle(44, true, kGold));
    auto& collect = button("collect", shown, at(Anchor::Bottom, 0, -24, 220, 64), toneButton(Tone::Green, 220, 64));
    loc.collectreward.push_back(&caption(collect.gameObject(), "Collect", textStyle(28, true)));
    auto& closeAll = collect.gameObject().addComponent<PanelOffwhileopen>();
    closeAll.off = {&tap, &shown};
    addClick(scene, collect, box, "OnCloseRewardClick");
    collect.addClick(collect.gameObject(), "paneloff");

    // Claiming pays at once and puts the closed chest in front of the player.
    auto& openTap = claim.gameObject().addComponent<ShowPanels>();
    openTap.on = {&tap};
    claim.addClick(box, "OnClaimClick");
    claim.addClick(claim.gameObject(), "panelon");
    auto& openTapBox = panel.btnClaimbox->gameObject().addComponent<ShowPanels>();
    openTapBox.on = {&tap};
    panel.btnClaimbox->addClick(box, "OnClaimClick");
    panel.btnClaimbox->addClick(panel.btnClaimbox->gameObject(), "panelon");
}

} // namespace game
