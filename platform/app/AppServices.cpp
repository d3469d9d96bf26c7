#include "platform/app/AppServices.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UI.h"

namespace dw {

bool openDataFolder(const std::optional<std::string>& dir) {
    if (dir) Device::setDataFolder(*dir);
    std::string folder = Device::dataFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "The data folder " << folder << " cannot be made: " << ec.message() << "\n";
        return false;
    }
    Log::openFile((std::filesystem::path(folder) / "driftwood.log").string());
    Prefs::open((std::filesystem::path(folder) / "settings.db").string());
    Analytics::open(folder);
    return true;
}

void seedRandom(std::uint64_t seed) { Random::seed(seed); }

void installEngineSystems(World& world) {
    // Input first: the UI and the touch controls read this frame's pointers.
    world.addSystem<InputSystem>();
    UISystem::of(world);
    Analytics::install(world);
    world.addSystem<Prefs::PrefsSystem>();
}

void shutdownEngine() {
    Prefs::close();
    Analytics::close();
    Audio::closeDevice();
    Log::closeFile();
}

bool displayAvailable() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

void openAudio() { Audio::openDevice(); }

} // namespace dw
