#pragma once
#include "platform/app/AppInfo.h"
#include "platform/app/AutoplayDriver.h"
#include "platform/ui/ScreenMatch.h"

#include <functional>

namespace dw {

// What a game hands the engine's app runner.
struct GameDefinition {
    AppInfo app;
    std::function<void()> registerScenes;
    int firstScene = 0;
    ScreenMatch uiScreenMatch = ScreenMatch::Halfway; // how the UI scales to the window's shape
    AutoplayFactory autoplay;                         // the player bot `--autoplay` runs; null: the game has none
};

// The entry point: parses the command line, then runs the windowed game, a
// headless run, a scenario, or one of the `save` / `events` commands.
int runApp(int argc, char** argv, const GameDefinition& game);

} // namespace dw
