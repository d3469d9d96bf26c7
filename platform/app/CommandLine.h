#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dw {

struct CommandLine {
    enum class Mode { Play, Save, Events, Help, HelpScenario } mode = Mode::Play;
    bool headless = false;
    bool verbose = false; // the log's lines to the terminal too
    std::optional<std::string> script;
    bool autoplay = false;
    double sampleEvery = 0; // --sample: seconds of play between samples of an autoplay run
    std::optional<long> frames;
    std::optional<double> seconds;
    std::uint64_t seed = 0;
    std::optional<std::string> dataDir;
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::optional<std::string> screenshot;
    std::vector<std::string> saveArgs; // after `save`: [set KEY VALUE | delete KEY]
    bool eventsJson = false;           // `events --json`: one JSON object a line
    std::string error;                 // non-empty: the line could not be read
};

CommandLine parseCommandLine(int argc, char** argv);
std::string usageText(const std::string& program);

} // namespace dw
