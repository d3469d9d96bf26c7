#pragma once
// The engine services the app runner starts and stops around a run.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/AppInfo.h"
#include "platform/core/World.h"

namespace dw {

// Chooses the data folder (--data-dir, or the user's data folder for the app),
// opens the log file, the settings store and the event record in it.
bool openDataFolder(const std::optional<std::string>& dir, const AppInfo& app);
void seedRandom(std::uint64_t seed);
// Adds the store's frame commit, the analytics delivery, input and UI to a world.
void installEngineSystems(World& world);
void shutdownEngine();

bool displayAvailable();
std::unique_ptr<Backend> openWindow(const std::string& title, int w, int h, bool fullscreen);
std::string lastWindowError();
// Sizes the UI canvas and the pointer mapping to the window (after the UI system exists).
void fitWindowUi(Backend& window);
bool takeScreenshot(Backend& window, const std::string& path);
// Once a frame of a window's own loop: waits out the rest of the display's frame
// where the swap does not (no vsync), so no more frames are drawn than it shows.
void paceToDisplay(Backend& window);
void openAudio();

} // namespace dw
