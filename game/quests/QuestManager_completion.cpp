// The completion sequence after a build, in game time from the press:
//    1 s  Delay           (only when the ad notice was shown)
//    4 s  offLoad         the building overlay goes, the new raft stage shows
//    6 s  orbit           the orbiting camera and the fireworks
//    7 s  ActiveRewardPanel  after quest 0 only: holds the clock until it is closed
//   10 s  offquest        the cleared screen
//   11 s  nativecall      the pause behind the cleared screen
// The timed calls wait in game time, so the reward panel's time scale of 0
// holds every later step until DeActiveRewardPanel sets it back to 1.
#include "game/quests/QuestManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/FirstPersonController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/Prefs.h"

namespace game {

namespace {
void shown(const dw::Ref<dw::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
void controllerOn(const dw::Ref<dw::FirstPersonController>& fps, bool on) {
    if (fps) fps->setEnabled(on);
}
} // namespace

void QuestManager::offLoad() {
    dw::Time::setTimeScale(1);
    shown(Load, false);
    shown(questonepices, false);
    if (craftparticle) craftparticle->play();
    invoke("orbit", 2);
    invoke("offquest", 6);
    shown(playscreen, false);
    showRaftByStage();
}

void QuestManager::orbit() { startCompletionCamera(camorbit, FireWork); }

void QuestManager::startCompletionCamera(const dw::Ref<dw::GameObject>& cam, const dw::Ref<dw::GameObject>& fireworks) {
    shown(cam, true);
    shown(fireworks, true);
    shown(player, false);
}

void QuestManager::orbitoff() {
    shown(camorbit, false);
    shown(player, true);
    shown(FireWork, false);
}

void QuestManager::ActiveRewardPanel() {
    shown(questOneRewardPanel, true);
    dw::Time::setTimeScale(0);
}

void QuestManager::DeActiveRewardPanel() {
    shown(questOneRewardPanel, false);
    dw::Time::setTimeScale(1);
}

void QuestManager::offquest() {
    dw::Time::setTimeScale(1);
    shown(QuestCompleted, false);
    shown(playscreen, false);
    shown(ClearedScreen, true);
    shown(canvasMain, false);
    shown(canvasNative, true);
    controllerOn(fps, false);
    dw::Prefs::setFloat("health", 1.0f);
    dw::Prefs::setFloat("hunger", 1.0f);
    dw::Prefs::setFloat("thirst", 1.0f);
    if (!flagad) {
        invoke("nativecall", 1);
        flagad = true;
    }
}

void QuestManager::nativecall() {
    shown(canvasNative, true);
    dw::Time::setTimeScale(0);
}

// --- the hammer variant: the tutorial's hammer, without a raft stage

void QuestManager::HammeroffLoad() {
    dw::Time::setTimeScale(1);
    shown(Load, false);
    if (craftparticle) craftparticle->play();
    dw::log("congrats hammer complited");
    invoke("HammerCamOrbit", 2);
    invoke("offHammerquest", 6);
    shown(playscreen, false);
}

void QuestManager::HammerCamOrbit() {
    dw::log("hammer orbit");
    startCompletionCamera(camorbit2, hammerFirework);
}

void QuestManager::offHammerquest() {
    dw::Time::setTimeScale(1);
    shown(QuestCompleted, false);
    shown(playscreen, false);
    shown(hammerClearscrean, true);
    shown(canvasMain, false);
    shown(canvasNative, true);
    controllerOn(fps, false);
    // The camera comes home first, so the pause below is what the player is left with.
    invoke("hammerorbitoff", 1);
    if (!flagad) {
        invoke("nativecall", 1);
        flagad = true;
    }
}

void QuestManager::hammerorbitoff() {
    dw::Time::setTimeScale(1);
    shown(camorbit2, false);
    shown(hammerFirework, false);
    shown(player, true);
}

void QuestManager::ResetTutQuest() {
    dw::Prefs::setInt("plank", 0);
    dw::Prefs::setInt("bush", 0);
    dw::Prefs::setInt("metal", 0);
    shown(QuestCompleted, false);
    shown(hammerClearscrean, false);
    shown(playscreen, true);
    shown(canvasMain, true);
    shown(canvasNative, false);
    shown(player, true);
    shown(FireWork, false);
    dw::Time::setTimeScale(1);
    if (player && spawnpos) player->transform().setPosition(spawnpos->transform().position());
    controllerOn(fps, true);
}

} // namespace game
