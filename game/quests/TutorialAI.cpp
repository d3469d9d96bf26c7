#include "game/quests/TutorialAI.h"

#include "game/shared/EventReport.h"
#include "game/shared/Keys.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/Prefs.h"

namespace game {

void TutorialAI::start() {
    // Only a first quest shows it, and only until the collecting steps are done.
    const bool seen = keys::Quests.get() != 0 || keys::Tgameplay.get() == 1;
    dw::setShown(NewTutorial, !seen);
    dw::setShown(raftBlock, !seen);
    if (seen) return;
    analytics::send("Tutorials_Launched");
}

void TutorialAI::NewTutorial_Continue() {
    dw::setShown(NewTutorial, false);
    dw::setShown(raftBlock, false);
}

void TutorialAI::nextT() {
    if (!btnsound) return;
    if (auto* source = gameObject().getComponent<dw::AudioSource>()) source->playOneShot(btnsound);
}

} // namespace game
