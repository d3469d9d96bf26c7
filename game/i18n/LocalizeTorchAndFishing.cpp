/*
 * Looks the language up afresh on each update and passes it to putText with one table row per
 * label, so a change of language needs no notification and an unlinked label is skipped.
 */
#include "game/i18n/LocalizeTorchAndFishing.h"

#include "game/i18n/LocalizedLabels.h"
#include "game/i18n/TorchAndFishingTexts.h"

namespace game {

void LocalizeTorchAndFishing::update() {
    namespace T = TorchAndFishingTexts;
    // Read once, so the ten labels agree within a frame.
    const int language = languageIndex();
    putText(takeTorch, T::takeTorch, language);
    putText(putOut, T::putOut, language);
    putText(light, T::light, language);
    putText(findSpot, T::findSpot, language);
    putText(allTorches, T::allTorches, language);
    putText(shoot, T::shoot, language);
    putText(catchFish, T::catchFish, language);
    putText(stopFishing, T::stopFishing, language);
    putText(swingRod, T::swingRod, language);
    putText(noFishLeft, T::noFishLeft, language);
}

} // namespace game
