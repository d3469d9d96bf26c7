/*
 * Shows and hides the map object, which starts hidden, and plays the button sound, if there is
 * one, at each opening and closing.
 */
#include "game/quests/QuestMap.h"

#include "platform/audio/AudioSource.h"

namespace game {

void QuestMap::start() {
    if (map) map->setActive(false);
}

void QuestMap::openMap() {
    if (map) map->setActive(true);
    click();
}

void QuestMap::closeMap() {
    if (map) map->setActive(false);
    click();
}

void QuestMap::click() {
    if (!btnsound) return;
    if (auto* source = gameObject().getComponent<dw::AudioSource>()) source->playOneShot(btnsound);
}

} // namespace game
