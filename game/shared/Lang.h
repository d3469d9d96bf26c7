#pragma once
// The player's language: the integer save key "Language", 0 English,
// 1 Chinese, 2 Indonesian, 3 Portuguese, 4 Russian, 5 Thai, 6 Turkish,
// 7 Vietnamese. Localizers write their table's text for that index into their
// labels every frame; an index outside 0..7 leaves a label as it was.
#include "game/shared/Keys.h"
#include "platform/store/Prefs.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

using Texts = std::array<std::string_view, 8>;

inline int languageIndex() { return keys::Language.get(); }

// The text for the current language, or nullptr when the index is out of range.
inline const std::string_view* pickText(const Texts& texts, int index = languageIndex()) {
    if (index < 0 || index > 7) return nullptr;
    return &texts[std::size_t(index)];
}

} // namespace game
