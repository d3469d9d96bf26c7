// The build button, and the tutorial's hammer completion.
#include "game/quests/QuestManager.h"
#include "game/shared/EventReport.h"
#include "game/shared/Keys.h"
#include "game/shared/QuestTable.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"

#include <string>

namespace game {

// How long the "not enough" notice of the build button stays up.
constexpr float kNoticeSeconds = 2;

using dw::Prefs::getInt;
using dw::Prefs::setInt;

void QuestManager::QuestBuild() {
    const int step = keys::Value.get();
    const auto needs = needsOfStep(step);
    if (needs.empty()) return; // no build past the last quest

    for (const Need& n : needs) {
        if (getInt(n.counter) < this->*n.target) {
            dw::setShown(NotenoughCoins, true);
            invoke("off", kNoticeSeconds);
            return;
        }
    }

    keys::build.set(step);
    for (const Need& n : needs) setInt(n.counter, getInt(n.counter) - this->*n.target);

    keys::Quests.add(1);
    playHammerClip();
    dw::setShown(Load, true);
    btnsoundeffect();

    if (dw::Device::networkReachable()) {
        if (quests::isFirstRaft(step))
            if (dw::GameObject* canvas = inventoryMainCanvas()) canvas->setActive(false);
        dw::setShown(AdMightAppear, true);
        invoke("Delay", 1);
    }

    analytics::send("QuestCompleted_" + std::to_string(quests::shownAs(step)));

    keys::bottle.set(1);
    keys::food.set(1);
    invoke("offLoad", 4);
    if (quests::isFirstRaft(step)) invoke("ActiveRewardPanel", 7);

    keys::Value.set(step + 1);
    dw::setShown(Hammarbtn, false);
    tellSharkToSwimAway();
}

void QuestManager::TestHammercrafting() {
    if (!quests::isFirstRaft(keys::Quests.get())) return;
    dw::log("playeeeddd");
    // A hammer must have been made. (The tutorial's metal scrap went into it,
    // so no scrap need be left over.)
    if (keys::Hammar.get() <= 0) return;
    playHammerClip();
    dw::setShown(Load, true);
    btnsoundeffect();
    analytics::send("QuestCompleted_10");
    // The hammer's own sequence: its cleared screen leads on into the rest of
    // the tutorial (ResetTutQuest) instead of a new start of the scene.
    invoke("HammeroffLoad", 4);
    dw::setShown(Hammarbtn, false);
    tellSharkToSwimAway();
}

} // namespace game
