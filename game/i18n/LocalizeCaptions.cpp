/*
 * Translates labels by recognising their wording. start matches each label's text against the
 * English column and remembers the row; update rewrites the label while it still shows one of that
 * row's texts. Labels are gathered in start alone, so one added later is not picked up.
 */
#include "game/i18n/LocalizeCaptions.h"

#include "game/i18n/CaptionTexts.h"
#include "game/i18n/LocalizedLabels.h"
#include "platform/core/World.h"

#include <algorithm>

namespace game {

namespace {
const Texts* rowOf(const std::string& english) {
    for (const Texts* t : CaptionTexts::all)
        if ((*t)[0] == english) return t;
    return nullptr;
}

bool isOneOf(const std::string& text, const Texts& texts) {
    return std::any_of(texts.begin(), texts.end(), [&](std::string_view t) { return t == text; });
}
} // namespace

void LocalizeCaptions::start() {
    labels_.clear();
    for (const auto& o : gameObject().world().objects()) {
        if (o->isDestroyed()) continue;
        dw::Label* l = o->getComponent<dw::Label>();
        if (!l) continue;
        if (const Texts* row = rowOf(l->text)) labels_.push_back({l, row});
    }
}

void LocalizeCaptions::update() {
    const int language = languageIndex();
    // A negative index becomes a huge column here; it is used only after the range test in the
    // loop.
    const std::size_t column = std::size_t(language);
    for (const Entry& e : labels_) {
        dw::Label* l = e.label.get();
        if (!l) continue;
        // Showing its row's text in the language already: nothing to write.
        if (language >= 0 && language <= 7 && isSet((*e.texts)[column]) && l->text == (*e.texts)[column]) continue;
        // A text in any language counts, since after a switch the label still shows the previous
        // one.
        if (isOneOf(l->text, *e.texts)) putText(e.label, *e.texts, language);
    }
}

} // namespace game
