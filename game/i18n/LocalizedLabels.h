#pragma once
// The per-frame write of a localizer: the text of the current language goes
// into a label (or into every label of a list). A table cell with no text for
// a language is kNotSet: the label then keeps whatever it shows.
#include "game/shared/Lang.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

#include <string_view>
#include <vector>

namespace game {

inline constexpr std::string_view kNotSet{};

inline bool isSet(std::string_view text) { return text.data() != nullptr; }

inline void putText(const dw::Ref<dw::Label>& label, const Texts& texts, int language) {
    const std::string_view* t = pickText(texts, language);
    if (!t || !isSet(*t)) return;
    // Most frames the label already shows it: a comparison, and no write.
    if (dw::Label* l = label.get(); l && l->text != *t) l->text.assign(t->data(), t->size());
}

inline void putText(const std::vector<dw::Ref<dw::Label>>& labels, const Texts& texts, int language) {
    for (const auto& label : labels) putText(label, texts, language);
}

} // namespace game
