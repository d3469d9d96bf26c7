// The quest ladder at scene start, and its small operations.
#include "game/quests/QuestManager.h"

#include "game/shared/EventReport.h"
#include "game/shared/Keys.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

#include <string>

namespace game {

// The hammer swings this long before the build goes on.
constexpr float kHammerSwingSeconds = 2;

void QuestManager::start() {
    dw::setShown(hammerClearscrean, false);
    dw::setShown(questOneRewardPanel, false);
    valueOfquest = keys::Quests.get();

    // Past the last row of the table the launch is neither logged nor reported.
    if (valueOfquest < int(quests::questTable().size())) {
        const std::string number = std::to_string(quests::shownAs(valueOfquest));
        dw::log(number);
        analytics::send("QuestLaunched_" + number);
    }

    // showRaftAtStart reads this copy, so it must be set before that call. A value of 3 shows
    // stages 0, 1 and 2.
    currentQuest = valueOfquest;
    keys::gameplayed.set(1);
    Checkhammar = false;

    // Until Start is set, the build progress is put at its beginning. A build of -1 means no stage
    // stands yet, as showRaftByStage hides them all below 0, and a Value of 0 makes step 0 the
    // first that QuestBuild tests.
    if (keys::Start.get() == 0) {
        keys::build.set(-1);
        keys::Value.set(0);
        keys::Start.set(1);
    }

    // Cleared so that offquest or offHammerquest can schedule the pause once in this scene.
    flagad = false;
    flag = false;
    for (auto* o :
         {&ClearedScreen, &NotenoughCoins, &camorbit, &FireWork, &hammerFirework, &Load, &QuestCompleted, &HammarT})
        dw::setShown(*o, false);
    dw::setShown(player, true);

    showRaftAtStart();

    dw::setShown(playscreen, true);
    dw::setShown(canvasMain, true);
    dw::setShown(canvasNative, false);
}

void QuestManager::okhammar() {
    // Cleared by hand, because once the key below is 1, hammerHint may take neither of its
    // branches and would leave the flag raised.
    Checkhammar = false;
    keys::HammarT.set(1);
}

void QuestManager::HammerAnimation() {
    dw::setShown(Hammar, true);
    playHammerClip();
    invoke("JustWait", kHammerSwingSeconds);
}

void QuestManager::JustWait() {
    if (Hammar)
        if (auto* anim = Hammar->getComponent<dw::Animation>()) anim->stop();
    dw::setShown(Hammar, false);
}

void QuestManager::playHammerClip() {
    if (!Hammar) return;
    if (auto* anim = Hammar->getComponent<dw::Animation>()) anim->play("HammarAnim");
}

void QuestManager::off() { dw::setShown(NotenoughCoins, false); }

void QuestManager::Delay() {
    // QuestBuild hides this canvas only for the first raft; after other builds this call just
    // leaves it on.
    if (dw::GameObject* canvas = inventoryMainCanvas()) canvas->setActive(true);
    dw::setShown(AdMightAppear, false);
    showInterstitial();
}

void QuestManager::btnsoundeffect() {
    if (!btnsound) return;
    if (auto* source = gameObject().getComponent<dw::AudioSource>()) source->playOneShot(btnsound);
}

} // namespace game
