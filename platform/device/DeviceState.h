#pragma once
// The device layer's state, shared by its source files (not for game code).
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace dw::Device {

struct DeviceState {
    std::optional<bool> testNetwork;
    std::optional<int> testMemoryMB;
    std::optional<std::string> testProcessor;
    std::optional<bool> test64;
    std::optional<std::string> launcher;

    bool networkProbed = false;
    bool networkCached = false;
    std::chrono::steady_clock::time_point networkProbedAt;
    std::string processorCached;

    int vibrations = 0;
    std::vector<std::string> opened;
    std::string dataFolder;
    std::string organisation, appName = "app", fallbackFolder = "app-data";
};

DeviceState& state();

} // namespace dw::Device
