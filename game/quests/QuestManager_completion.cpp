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
#include "game/shared/Keys.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/FirstPersonController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/Prefs.h"

namespace game {

namespace {
void controllerOn(const dw::Ref<dw::FirstPersonController>& fps, bool on) {
    if (fps) fps->setEnabled(on);
}
} // namespace

void QuestManager::offLoad() {
    dw::Time::setTimeScale(1);
    dw::setShown(Load, false);
    dw::setShown(questonepices, false);
    if (craftparticle) craftparticle->play();
    invoke("orbit", 2);
    invoke("offquest", 6);
    dw::setShown(playscreen, false);
    showRaftByStage();
}

void QuestManager::orbit() { startCompletionCamera(camorbit, FireWork); }

void QuestManager::startCompletionCamera(const dw::Ref<dw::GameObject>& cam, const dw::Ref<dw::GameObject>& fireworks) {
    dw::setShown(cam, true);
    dw::setShown(fireworks, true);
    dw::setShown(player, false);
}

void QuestManager::orbitoff() {
    dw::setShown(camorbit, false);
    dw::setShown(player, true);
    dw::setShown(FireWork, false);
}

void QuestManager::ActiveRewardPanel() {
    dw::setShown(questOneRewardPanel, true);
    dw::Time::setTimeScale(0);
}

void QuestManager::DeActiveRewardPanel() {
    dw::setShown(questOneRewardPanel, false);
    dw::Time::setTimeScale(1);
}

void QuestManager::offquest() {
    dw::Time::setTimeScale(1);
    dw::setShown(QuestCompleted, false);
    dw::setShown(playscreen, false);
    dw::setShown(ClearedScreen, true);
    dw::setShown(canvasMain, false);
    dw::setShown(canvasNative, true);
    controllerOn(fps, false);
    keys::health.set(1.0f);
    keys::hunger.set(1.0f);
    keys::thirst.set(1.0f);
    if (!flagad) {
        invoke("nativecall", 1);
        flagad = true;
    }
}

void QuestManager::nativecall() {
    dw::setShown(canvasNative, true);
    dw::Time::setTimeScale(0);
}

// --- the hammer variant: the tutorial's hammer, without a raft stage

void QuestManager::HammeroffLoad() {
    dw::Time::setTimeScale(1);
    dw::setShown(Load, false);
    if (craftparticle) craftparticle->play();
    dw::log("congrats hammer complited");
    invoke("HammerCamOrbit", 2);
    invoke("offHammerquest", 6);
    dw::setShown(playscreen, false);
}

void QuestManager::HammerCamOrbit() {
    dw::log("hammer orbit");
    startCompletionCamera(camorbit2, hammerFirework);
}

void QuestManager::offHammerquest() {
    dw::Time::setTimeScale(1);
    dw::setShown(QuestCompleted, false);
    dw::setShown(playscreen, false);
    dw::setShown(hammerClearscrean, true);
    dw::setShown(canvasMain, false);
    dw::setShown(canvasNative, true);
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
    dw::setShown(camorbit2, false);
    dw::setShown(hammerFirework, false);
    dw::setShown(player, true);
}

void QuestManager::ResetTutQuest() {
    // A player who moves on within the second after the cleared screen shows
    // must not have the pause land on the raft afterwards, with no way out.
    cancelInvoke("nativecall");
    keys::plank.set(0);
    keys::bush.set(0);
    keys::metal.set(0);
    dw::setShown(QuestCompleted, false);
    dw::setShown(hammerClearscrean, false);
    dw::setShown(playscreen, true);
    dw::setShown(canvasMain, true);
    dw::setShown(canvasNative, false);
    dw::setShown(player, true);
    dw::setShown(FireWork, false);
    dw::Time::setTimeScale(1);
    if (player && spawnpos) player->transform().setPosition(spawnpos->transform().position());
    controllerOn(fps, true);
    // The hammer's completion hid the build button; the floors' build needs it.
    dw::setShown(Hammarbtn, true);
}

} // namespace game
