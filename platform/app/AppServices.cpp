#include "platform/app/AppServices.h"

#include "platform/audio/Audio.h"
#include "platform/bundles/BundleCache.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UI.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace dw {

bool openDataFolder(const std::optional<std::string>& dir, const AppInfo& app) {
    Device::setAppFolder(app.organisation, app.name, app.command + "-data");
    if (dir) Device::setDataFolder(*dir);
    std::string folder = Device::dataFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "The data folder " << folder << " cannot be made: " << ec.message() << "\n";
        return false;
    }
    Log::openFile((std::filesystem::path(folder) / (app.command + ".log")).string());
    Prefs::open((std::filesystem::path(folder) / "settings.db").string());
    Analytics::open(folder);
    bundles::BundleCache::get().open((std::filesystem::path(folder) / "bundles").string()); // says why it cannot
    return true;
}

void seedRandom(std::uint64_t seed) { Random::seed(seed); }

namespace {
// The ad network's ads sit above the game as a phone's would: a full-screen
// one holds the game's clock and sound and every touch, a banner the touches on it.
void wireAds(World& world, InputSystem& input) {
    AdNetwork::install(world);
    AdNetwork::setCoverHandler([](bool covering) {
        // The world is looked up on each call instead of captured, so a call made with no current
        // world just skips the clock.
        if (World* w = World::currentOrNull()) w->setClockHeld(covering);
        Audio::setHeld(covering);
        if (covering) Input::releaseAll(); // a finger on the joystick lets go under the ad
    });
    InputSystem::Cover cover;
    // This captures the world by reference, so the cover must not be used after that world is
    // gone.
    cover.takes = [&world](const InputSystem::PointerEvent& e) {
        using K = InputSystem::PointerEvent::Kind;
        // Any kind other than Down or Up is passed on as Move.
        auto phase = e.kind == K::Down ? AdNetwork::TouchPhase::Down
                     : e.kind == K::Up ? AdNetwork::TouchPhase::Up
                                       : AdNetwork::TouchPhase::Move;
        return AdNetwork::touch(phase, e.id, e.pos, UISystem::of(world).canvasSize());
    };
    cover.coversAll = [] { return AdNetwork::covering(); };
    input.setCover(std::move(cover));
}
} // namespace

void installEngineSystems(World& world) {
    // Input first: the UI and the touch controls read this frame's pointers.
    auto& input = world.addSystem<InputSystem>();
    UISystem::of(world);
    Analytics::install(world);
    wireAds(world, input);
    world.addSystem<Prefs::PrefsSystem>();
    world.addSystem<SceneLookReset>();
}

void shutdownEngine() {
    // The log closes last, so messages from the other services' closing can still reach the file.
    Prefs::close();
    Analytics::close();
    bundles::BundleCache::get().close();
    Audio::closeDevice();
    Log::closeFile();
}

bool displayAvailable() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (d && *d) || (w && *w);
}

void openAudio() { Audio::openDevice(); }

} // namespace dw
