/*
 * Shows the tutorial's pictures and texts in the chosen language and turns through the tips. The
 * three components work apart, and each reads the language index anew in its update, so none has
 * to be told of a change. Only the tips carry a timer and a position from frame to frame.
 */
#include "game/i18n/LocalizationTutorial.h"

#include "game/i18n/TutorialTexts.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace game {

// Bounds the index that update uses on all four lists: lengths 8, 8, 7 and 8 give 7, so variant 7
// stays untouched in the longer lists too.
std::size_t LocalizationTutorial::usableVariants() const {
    return std::min({Inventory1T.size(), Inventory2T.size(), Inventory3T.size(), Inventory4T.size()});
}

void LocalizationTutorial::start() {
    // The other three lists must be as long as the first; a shorter one is
    // read only as far as it goes.
    if (usableVariants() < Inventory1T.size())
        dw::log(
            "LocalizationTutorial: a picture list is shorter than Inventory1T; the extra variants stay as they are");
}

void LocalizationTutorial::update() {
    const int language = languageIndex();
    for (std::size_t i = 0; i < usableVariants(); ++i)
        for (auto* list : {&Inventory1T, &Inventory2T, &Inventory3T, &Inventory4T})
            dw::setShown((*list)[i], int(i) == language);
    putText(Attention, tutorialtexts::Attention, language);
    putText(Next, tutorialtexts::Next, language);
    const std::array<const dw::Ref<dw::Label>*, 12> lines{
        &Descriptiont1, &Descriptiont2, &Descriptiont3, &Descriptiont4,  &Descriptiont5,  &Descriptiont6,
        &Descriptiont7, &Descriptiont8, &Descriptiont9, &Descriptiont10, &Descriptiont11, &Descriptiont12};
    for (std::size_t i = 0; i < lines.size(); ++i) putText(*lines[i], tutorialtexts::Description[i], language);
}

void LocalizeTutorialSteps::update() {
    const int language = languageIndex();
    for (const Entry& e : labels)
        if (e.texts) putText(e.label, *e.texts, language);
}

void TipsShown::update() {
    timer += dw::Time::deltaTime();
    if (timer > kTipSeconds) {
        // Time past 20 s in the changing frame is dropped.
        timer = 0;
        // With five labels 3 goes to 4, and 4 back to 0. The cast matters for an empty list: 0 - 1
        // is -1 as an int, so value returns to 0, where unsigned arithmetic would wrap to a huge
        // number.
        value = value < int(TipsText.size()) - 1 ? value + 1 : 0;
    }
    for (std::size_t i = 0; i < TipsText.size(); ++i) dw::setShown(TipsText[i], int(i) == value);
    const int language = languageIndex();
    const std::array<const dw::Ref<dw::Label>*, 5> tips{&tip1, &tip2, &tip3, &tip4, &tip5};
    for (std::size_t i = 0; i < tips.size(); ++i) putText(*tips[i], tutorialtexts::Tips[i], language);
}

} // namespace game
