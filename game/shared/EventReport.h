#pragma once
// The one door to both analytics SDKs for the game's senders. A name goes to
// the SDKs its catalogue row names (Events.h), the design event first, then
// the event; a name that is no row goes nowhere and says so in the log.
#include "game/shared/Events.h"

#include <array>
#include <string_view>

namespace game::analytics {

void send(std::string_view name);

// How often each catalogue row was sent in this app run (the catalogue test
// reads it; a fixed array, so it never grows).
const std::array<int, events::kRows>& sentCounts();
void resetForNewRun();

} // namespace game::analytics
