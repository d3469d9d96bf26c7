#include "game/quests/RaftPointController.h"

#include "game/shared/Keys.h"
#include "game/shared/Links.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace game {

// After the player steps on a point, the next check waits this long.
constexpr float kNextPointAfter = 0.5f;

namespace {
// The player-zone component's flag; a scene without the zone counts as "not in".
bool playerIn() {
    PlayerZoneLink* zone = playerZoneLink();
    return zone && zone->readPlayerIN();
}
} // namespace

bool RaftPointController::hasPoints() const {
    if (!pointsArray.empty()) return true;
    dw::log("RaftPointController: no placement points");
    return false;
}

void RaftPointController::start() {
    for (auto* o : {&craftbutton, &justjoytick, &step13}) dw::setShown(*o, false);
    // The joystick waits while the collecting steps run, up to the hammer
    // (there is nowhere to walk to yet).
    const bool collecting = keys::Quests.get() == 0 && keys::PartB.get() != 1 && keys::Hammar.get() <= 0;
    if (collecting) dw::setShown(touchControls, false);
    for (const auto& p : pointsArray) dw::setShown(p, false);
    currentIndex = -1;
}

void RaftPointController::ActivatePoint(int newIndex) {
    if (newIndex < 0 || newIndex >= int(pointsArray.size())) return;
    if (currentIndex >= 0 && currentIndex < int(pointsArray.size()))
        dw::setShown(pointsArray[std::size_t(currentIndex)], false);
    currentIndex = newIndex;
    dw::setShown(pointsArray[std::size_t(currentIndex)], true);
}

void RaftPointController::ActivateFirstPoint() {
    if (!hasPoints()) return;
    currentIndex = 0;
    for (std::size_t i = 0; i < pointsArray.size(); ++i) dw::setShown(pointsArray[i], i == 0);
}

void RaftPointController::IncrementIndex() {
    if (!hasPoints()) return;
    const int n = int(pointsArray.size());
    ActivatePoint((currentIndex + 1) % n);
    if (currentIndex < n && playerIn()) {
        dw::log("palyer in");
        ++currentIndex;
        invoke("Delay", kNextPointAfter);
    }
    dw::setShown(touchControls, true);
    dw::setShown(step13, true);
}

void RaftPointController::DecrementIndex() {
    if (!hasPoints()) return;
    ActivatePoint(currentIndex - 1 < 0 ? int(pointsArray.size()) - 1 : currentIndex - 1);
}

void RaftPointController::Delay() { count = count >= 3 ? 0 : count + 1; }

} // namespace game
