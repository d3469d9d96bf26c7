#pragma once
// The values the game's bounded whole-number keys can take. A stored value
// outside them (written by another tool, or by hand) reads as the nearest end,
// with one log line, before any component sees it.
#include "game/shared/Keys.h"
#include "game/shared/QuestTable.h"
#include "platform/store/Prefs.h"

namespace game::keys {

// The quest index runs over the ladder's rows and one past them: the raft is finished.
inline constexpr int kLastLanguage = 7; // 0 English ... 7 Vietnamese
inline constexpr int kMostFloors = 4;   // the first raft quest's floors

inline void declareRanges() {
    dw::Prefs::declareRange(keys::Quests, 0, int(quests::questTable().size()));
    dw::Prefs::declareRange(keys::Language, 0, kLastLanguage);
    dw::Prefs::declareRange(keys::FloorCount, 0, kMostFloors);
}

} // namespace game::keys
