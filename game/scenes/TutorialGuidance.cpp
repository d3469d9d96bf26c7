// The collecting guidance panel (a row per item kind: an animated icon, a
// fill bar with its running fill and its still picture of the full fill, and
// a tick), the quest guidance panel of the second collecting chain, the win
// particles and the quest buttons.
#include "game/scenes/TutorialSceneBuilders.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/sea/objectspawn.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

#include <array>

namespace game::tutorial {

using namespace ui;
using Obj = dw::Ref<dw::GameObject>;

namespace {

// An element whose animation is switched on and off (a beat that keeps time
// also while the clock stands still).
dw::GameObject& animated(dw::GameObject& o, dw::AnimationClipPtr clip) {
    auto& a = o.addComponent<dw::Animator>();
    a.addClip(clip);
    a.defaultClip = clip->name;
    a.unscaledTime = true;
    a.setEnabled(false);
    return o;
}

// A running fill: a bar that sweeps from empty to full while its animation
// runs; before that it is empty, and stopped it stays where it got to.
dw::AnimationClipPtr sweepClip() {
    static auto c = [] {
        auto clip = std::make_shared<dw::AnimationClip>("Sweep", true);
        clip->scale({{0, dw::Vec3(0, 1, 1)}, {1.0f, dw::Vec3(1)}, {1.6f, dw::Vec3(1)}});
        return clip;
    }();
    return c;
}

struct RowParts {
    dw::Ref<dw::Image>* filler;
    std::array<Obj*, 3> anims; // the running fills (null where a kind has fewer)
    std::array<Obj*, 2> pngs;  // the still fills
    Obj* tick;
    Obj* iconAnim;
};

void row(dw::GameObject& panelObject, int i, const char* kind, const RowParts& r, const char* stem) {
    const float y = 56 + float(i) * 46;
    dw::GameObject& ic =
        aroundMiddle(icon(std::string(stem) + "anim", panelObject, rect(24, y, 44, 44), kind).gameObject());
    animated(ic, pulseClip());
    if (r.iconAnim) *r.iconAnim = &ic;
    dw::Image& track =
        panel(std::string(stem) + "Track", panelObject, rect(84, y + 10, 300, 24), dw::Color(0, 0, 0, 0.5f), false);
    dw::GameObject& fillObject = node(std::string(stem) + "Filler", track.gameObject(), rect(3, 3, 294, 18));
    auto& fill = filler(fillObject, sand, 0);
    if (r.filler) *r.filler = &fill;
    int n = 0;
    for (Obj* a : r.anims) {
        if (!a) continue;
        dw::GameObject& run = panel(std::string(stem) + "Filleranim" + std::to_string(++n), track.gameObject(),
                                    rect(3, 3, 294, 18), dw::Color(1, 0.9f, 0.5f, 0.8f), false)
                                  .gameObject();
        aroundMiddle(run).transform().setLocalScale(dw::Vec3(0, 1, 1));
        animated(run, sweepClip());
        *a = &run;
    }
    n = 0;
    for (Obj* p : r.pngs) {
        if (!p) continue;
        dw::GameObject& still = panel(std::string(stem) + "FillerPng" + std::to_string(++n), track.gameObject(),
                                      rect(3, 3, 294, 18), sand, false)
                                    .gameObject();
        still.setActive(false);
        *p = &still;
    }
    if (r.tick) {
        dw::GameObject& t = panel(std::string(stem) + "Tick", panelObject, rect(396, y + 4, 36, 36),
                                  dw::Color(0.22f, 0.62f, 0.32f), false)
                                .gameObject();
        label("text", t, rect(0, 0, 36, 36), "OK", textStyle(16, false, cream)).bold = true;
        t.setActive(false);
        *r.tick = &t;
    }
}

} // namespace

void buildGuidance(Build& b) {
    objectspawn& s = b.s;
    dw::GameObject& p = dialog("HammerCrafingPanel", *b.hud, 460, 500, "", 800, 206);
    label("title", p, rect(20, 10, 420, 40), "Your first hammer", textStyle(28, false, cream)).bold = true;
    const std::array<std::pair<const char*, RowParts>, 9> rows{{
        {"leaves", {&s.leafFiller, {&s.leafFilleranim}, {&s.leafFillePng}, &s.leafTick, &s.leafanim}},
        {"bush", {&s.BushFiller, {&s.BushFilleranim}, {&s.BushFillerpng}, &s.BushTick, &s.Bushanim}},
        {"rope",
         {&s.ropeFiller,
          {&s.ropeFilleranim, &s.rope2Filleranim},
          {&s.ropeFillerPng, &s.rope2FillerPng},
          &s.ropeTick,
          &s.ropeanim}},
        {"crates", {&s.crateFiller, {&s.cratefilleranim}, {&s.cratefillerPng}, &s.crateTick, &s.crateanim}},
        {"plank", {&s.woodFiller, {&s.woodFilleranim}, {}, &s.woodTick, &s.woodanim}},
        {"wood",
         {&s.woodPlankFiller,
          {&s.woodPlankFilleranim, &s.woodPlank2Filleranim, &s.woodPlank3Filleranim},
          {},
          &s.woodPlankTick,
          &s.woodPlankanim}},
        {"barrel", {&s.barrelFiller, {&s.barrelFilleranim}, {}, &s.barrelTick, &s.barrelanim}},
        {"metal", {&s.metalFiller, {&s.metalFillernim}, {}, &s.metalTick, &s.metalanim}},
        {"hammer",
         {&s.hammerFiller,
          {&s.hammerFilleranim, &s.hammer2Filleranim, &s.hammer3Filleranim},
          {},
          nullptr,
          &s.hammeranim}},
    }};
    const char* stems[] = {"leaf", "Bush", "rope", "crate", "wood", "woodPlank", "barrel", "metal", "hammer"};
    for (int i = 0; i < 9; ++i) row(p, i, rows[std::size_t(i)].first, rows[std::size_t(i)].second, stems[i]);
    // The panel's own close: it always closes (while it is open the sea is cleared).
    dw::Button& ok = flatButton("ok", p, rect(150, 454, 160, 40), sand, "OK", 24);
    ok.addClick(s.gameObject(), "closeGuidancePanel");
    p.setActive(false);
    s.HammerCrafingPanel = &p;

    // --- the quest guidance panel of the second collecting chain
    dw::GameObject& q = dialog("quest1guidepanel", *b.hud, 460, 280, "", 800, 266);
    label("title", q, rect(20, 14, 420, 44), "Bush, plank, metal: a hammer", textStyle(26, false, cream)).bold = true;
    const std::array<std::pair<const char*, RowParts>, 4> quest{{
        {"bush", {nullptr, {&s.bushquestAnimFiller}, {&s.BushQuestfillerpng}, &s.BushQuestTick, &s.bushquestAnim}},
        {"plank", {nullptr, {&s.woodquestAnimFiller}, {&s.woodquesfillrpng}, &s.woodquesTick, &s.woodquestAnim}},
        {"metal", {nullptr, {&s.metalQuestAnimFiller}, {}, &s.MetalQuestTick, &s.metalQuestAnim}},
        {"hammer",
         {nullptr,
          {&s.hammerQuestAnimFillerOne, &s.hammerQuestAnimFillerTwo, &s.hammerQuestAnimFillerThree},
          {},
          nullptr,
          &s.hammerQuestAnim}},
    }};
    const char* qstems[] = {"bushquest", "woodquest", "metalQuest", "hammerQuest"};
    for (int i = 0; i < 4; ++i) row(q, i, quest[std::size_t(i)].first, quest[std::size_t(i)].second, qstems[i]);
    const std::array<dw::Ref<dw::Label>*, 3> counts{&s.QuestBushtxt, &s.QuestWoodtxt, &s.QuestMetaltxt};
    for (int i = 0; i < 3; ++i)
        *counts[std::size_t(i)] = &label(std::array{"QuestBushtxt", "QuestWoodtxt", "QuestMetaltxt"}[std::size_t(i)], q,
                                         rect(436, 74 + float(i) * 50, 20, 36), "0", textStyle(20, false, cream));
    dw::Button& close = flatButton("ok", q, rect(150, 234, 160, 40), sand, "OK", 22);
    close.addClick(q, "SetActive", 0);
    q.setActive(false);
    s.quest1guidepanel = &q;

    // --- the win particles: a burst of stars over the HUD for 3 s
    dw::GameObject& win = aroundMiddle(
        label("WinParticles", *b.hud, rect(440, 240, 400, 120), "* * *", textStyle(80, dw::Label::HAlign::Center, sand))
            .gameObject());
    animated(win, pulseClip()).getComponent<dw::Animator>()->setEnabled(true);
    win.setActive(false);
    s.WinParticles = &win;

    // --- the quest buttons: the tutorial's and the ladder's, beside the quest map button
    s.QuestBtn1 = &panel("QuestBtn1", *b.hud, rect(770, 20, 64, 64), slate, false).gameObject();
    s.QuestBtn1->setActive(false);
    icon("icon", *s.QuestBtn1, rect(8, 8, 48, 48), "leaves");
    s.QuestBtn2 = &panel("QuestBtn2", *b.hud, rect(770, 20, 64, 64), slate, false).gameObject();
    icon("icon", *s.QuestBtn2, rect(8, 8, 48, 48), "raftpiece");
}

} // namespace game::tutorial
