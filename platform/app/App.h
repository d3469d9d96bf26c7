#pragma once
namespace dw {
// The game's entry point: parses the command line, then runs the windowed
// game, a headless run, a scenario, or one of the save/events commands.
int runApp(int argc, char** argv);
} // namespace dw
