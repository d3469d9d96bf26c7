#pragma once
// The game's page in a browser: what the page around the canvas does for the game (web/page.js) and
// what the game tells it. The saves folder is IndexedDB, copied in before the game starts and
// copied out after frames whose store commits wrote something, at most once a second, and at once
// when the page is hidden or left. A page hidden is the app losing focus; a page held in portrait
// shows the "turn your phone" screen and holds the game clock until it is landscape again.
#include <cstdint>
#include <string>

namespace dw::browser {

inline constexpr double kSaveEverySeconds = 1.0; // the most a reload or a killed tab can lose

// Whether a frame should copy the saves out: some commit wrote since the last copy, and the last copy
// is at least kSaveEverySeconds old. `now` and `lastCopy` in seconds; commits count up.
bool saveDue(std::uint64_t commits, std::uint64_t copiedAt, double now, double lastCopy);

#ifdef __EMSCRIPTEN__
void install();         // the page's events: visibility, orientation
void afterFrame();      // after each frame: the bounded copy of the saves, the portrait hold
void firstFrameShown(); // the page takes its loading screen down
void showFault(const std::string& text);
#endif

} // namespace dw::browser
