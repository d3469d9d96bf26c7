// The quest ladder's part of the gameplay scene. It runs after the sea and the
// vitals parts and finds what they made through the GameplayScene struct and
// by name: the raft stages, the player, the HUD, the play and native canvases.
#include "game/i18n/LocalizationQuestSystem.h"
#include "game/quests/QuestManager.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/QuestSceneBuilders.h"
#include "game/survival/PlayerHealth.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/FirstPersonController.h"
#include "platform/ui/Canvas.h"

#include <string_view>
#include <vector>

namespace game {

namespace ladder {

namespace {

std::vector<dw::Label*> labelsNamed(dw::World& world, std::string_view name) {
    std::vector<dw::Label*> out;
    for (const auto& o : world.objects())
        if (!o->isDestroyed() && o->name() == name)
            if (auto* l = o->getComponent<dw::Label>()) out.push_back(l);
    return out;
}

void collect(dw::World& world, LocalizationQuestSystem::Labels& list, std::string_view name) {
    for (dw::Label* l : labelsNamed(world, name)) list.push_back(l);
}

void collect(dw::World& world, dw::Ref<dw::Label>& one, std::string_view name) {
    if (one) return;
    auto found = labelsNamed(world, name);
    if (!found.empty()) one = found.front();
}

// The play canvas and the native canvas, from the vitals part when it made
// them; otherwise the HUD canvas and a canvas of the ladder's own.
dw::GameObject* findOrMakeNativeCanvas(Build& b) {
    if (dw::GameObject* o = b.world.findIncludingInactive("canvasNative")) return o;
    dw::GameObject& c = ui::canvas("canvasNative", 20);
    c.setActive(false);
    return &c;
}

} // namespace

// Every label of the scene named after a field of the quest texts gets that
// field's text; the vitals part's warnings are reached through its fields.
void wireTexts(Build& b) {
    LocalizationQuestSystem& t = b.texts;
    dw::World& w = b.world;
    collect(w, t.questHeading, "questHeading");
    collect(w, t.HeadingCollectable, "HeadingCollectable");
    collect(w, t.HeadingConvertable, "HeadingConvertable");
    collect(w, t.pleasew8, "pleasew8");
    const auto levels = t.levelLists();
    for (int n = 1; n <= 10; ++n) collect(w, *levels[std::size_t(n - 1)], "Level" + std::to_string(n));
    collect(w, t.Comingsoon, "Comingsoon");
    collect(w, t.finallook, "finallook");
    collect(w, t.questcompleted, "questcompleted");
    collect(w, t.questfailed, "questfailed");
    collect(w, t.questfailed2, "questfailed2");
    collect(w, t.raftupgradedto, "raftupgradedto");
    collect(w, t.nowraftlevel, "nowraftlevel");
    collect(w, t.alreafycrafted, "alreafycrafted");
    collect(w, t.wasted, "wasted");
    collect(w, t.loading, "loading");
    collect(w, t.nointernet, "nointernet");
    collect(w, t.raftlevelpause, "raftlevelpause");
    collect(w, t.pausetext, "pausetext");
    if (auto* vitals = b.scene.player ? b.scene.player->getComponent<PlayerHealth>() : nullptr) {
        if (!t.repariraft) t.repariraft = vitals->Refillmsghealth;
        if (!t.refillhunger) t.refillhunger = vitals->refillmsghunger;
        if (!t.refillthirst) t.refillthirst = vitals->refillmsgthirst;
    }
    collect(w, t.repariraft, "repariraft");
    collect(w, t.refillhunger, "refillhunger");
    collect(w, t.refillthirst, "refillthirst");
}

} // namespace ladder

void buildQuestLadder(GameplayScene& scene) {
    dw::World& world = *scene.world;
    dw::GameObject& ladderObject = world.createObject("questManager");
    ladderObject.addComponent<dw::AudioSource>();
    QuestManager& q = ladderObject.addComponent<QuestManager>();
    q.btnsound = dw::Audio::clip("click");
    // The targets no quest sets take the quest table's scene values.
    for (std::size_t t = 0; t < quests::kTargetCount; ++t)
        q.*QuestManager::targetField(quests::Target(t)) = quests::kSceneTarget[t];

    dw::GameObject& textsObject = world.createObject("LocalizationQuestSystem");
    LocalizationQuestSystem& texts = textsObject.addComponent<LocalizationQuestSystem>();

    ladder::Build b{scene, world, q, texts};
    b.play = scene.playscreen ? scene.playscreen : scene.canvas;
    b.nativeCanvas = ladder::findOrMakeNativeCanvas(b);

    for (dw::GameObject* stage : scene.raftStages) q.Raft.push_back(stage);
    q.player = scene.player;
    if (scene.player) q.fps = scene.player->getComponent<dw::FirstPersonController>();
    q.playscreen = scene.playscreen;
    dw::GameObject* playCanvas = world.findIncludingInactive("canvasMain");
    q.canvasMain = playCanvas ? playCanvas : scene.canvas;
    q.canvasNative = b.nativeCanvas;

    ladder::buildStage(b);
    ladder::buildHud(b);
    ladder::buildQuestMap(b);
    ladder::buildScreens(b);
    ladder::wireTexts(b);
}

} // namespace game
