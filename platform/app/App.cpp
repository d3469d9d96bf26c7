#include "platform/app/App.h"

#include "platform/app/AppServices.h"
#include "platform/app/AutoplayRun.h"
#include "platform/app/CommandLine.h"
#include "platform/app/RunLimits.h"
#include "platform/app/SaveCommand.h"
#include "platform/app/ResidentMemory.h"
#include "platform/app/Scenario.h"
#include "platform/core/Log.h"
#include "platform/core/Printable.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/render/RenderThread.h"
#include "platform/ui/SpriteCache.h"
#include "platform/ui/UISystem.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <fcntl.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include "platform/app/BrowserPage.h"
#include <emscripten.h>
#endif

namespace dw {

namespace {

// Frames of a fixed 1/60 s: a headless run is as fast as the machine allows
// and the same every time.
class HeadlessBackend : public Backend {};

long frameLimit(const CommandLine& cl) {
    if (cl.frames) return *cl.frames;
    if (cl.seconds) return long(*cl.seconds * kFramesPerSecond + 0.5);
    return -1;
}

int autoplay(World& world, const CommandLine& cl, const GameDefinition& game, Backend* window) {
    AutoplayContext ctx;
    ctx.seed = cl.seed;
    ctx.windowed = window != nullptr;
    ctx.playOn = cl.frames || cl.seconds;
    ctx.dataDir = Device::dataFolder();
    if (window) ctx.screenshot = [window](const std::string& path) { return takeScreenshot(*window, path); };
    AutoplayLimits limits;
    limits.firstScene = game.firstScene;
    limits.headless = window == nullptr;
    limits.frames = frameLimit(cl);
    limits.sampleEvery = cl.sampleEvery;
    return runAutoplay(world, game.autoplay, ctx, limits);
}

// Seconds since this process was made, from the kernel's record of its start
// (to a hundredth of a second); negative where the system keeps no such record.
double secondsSinceProcessStart() {
#ifdef __EMSCRIPTEN__
    return emscripten_get_now() / 1000.0; // since the page's navigation began
#endif
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = stat.rfind(')'); // the command name may hold spaces
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) // field 22 is the start, in clock ticks since boot
        if (i == 22) {
            timespec now{};
            clock_gettime(CLOCK_BOOTTIME, &now);
            double ticks = double(sysconf(_SC_CLK_TCK));
            return double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - std::stod(field) / ticks;
        }
    return -1;
}

// Why a picture cannot be written at `path`, for the terminal: the folder's or the
// file's own refusal, or (when the file could be written) a pointer to the log.
std::string whyNotWritten(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "it is a folder";
    bool existed = std::filesystem::exists(path, ec);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    if (!existed) std::filesystem::remove(path, ec);
    return "the frame could not be read back (the log says more)";
}

// One line when the first frame is on screen: the figure start-up work is judged by.
void logFirstFrame() {
    RenderThread::finish(); // the frame is recorded; this is when it is drawn and swapped
    double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    char text[160];
    std::snprintf(text, sizeof text, "first frame on screen at %.3f s (wall clock), %.2f s after the process started",
                  wall, secondsSinceProcessStart());
    log(text);
}

// A headless run reads nothing of the machine that changes from run to run: the wall
// clock is pinned to the run's own time, and the network is up (a scenario's
// `network off` cuts it) whatever the machine's interfaces say at that moment.
struct PinnedMachine {
    PinnedMachine() {
        Time::pinWallClock(true);
        Device::setTestNetwork(true);
    }
    ~PinnedMachine() {
        Time::pinWallClock(false);
        Device::setTestNetwork(std::nullopt);
    }
};

int runHeadless(const CommandLine& cl, const GameDefinition& game) {
    PinnedMachine pinned;
    World world;
    HeadlessBackend backend;
    Device::setUrlLauncher(std::string()); // a headless run opens no browser: addresses are only recorded
    world.setBackend(&backend);
    installEngineSystems(world);
    UISystem::of(world).setScreenMatch(game.uiScreenMatch);
    if (cl.script) {
        ScenarioRunner runner(world);
        int rc = runner.runFile(*cl.script);
        shutdownEngine();
        return rc;
    }
    if (cl.autoplay) {
        int rc = autoplay(world, cl, game, nullptr);
        shutdownEngine();
        return rc;
    }
    world.loadSceneNow(game.firstScene);
    long limit = frameLimit(cl);
    for (long n = 0; (limit < 0 || n < limit) && !world.quitRequested(); ++n) world.frame();
    shutdownEngine();
    return 0;
}

int runWindowed(const CommandLine& cl, const GameDefinition& game, const std::string& program) {
    World world;
    // Before the window: its renderer paints the item icons as it starts.
    SpriteCache& pictures = SpriteCache::shared();
    pictures.open((std::filesystem::path(Device::dataFolder()) / "pictures.cache").string(), game.app.picturesVersion);
    auto window = openWindow(game.app.windowTitle, cl.width, cl.height, cl.fullscreen);
    if (!window) {
        std::cerr << "The game window could not be opened here (" << lastWindowError() << "; the log is in "
                  << Device::dataFolder() << "); run it headless instead: " << program
                  << " --headless [--frames N] [--script FILE]\n";
        pictures.close();
        return 2;
    }
    world.setBackend(window.get());
    installEngineSystems(world);
    world.addSystem<GiveBackFreedMemory>();
    UISystem::of(world).setScreenMatch(game.uiScreenMatch);
    fitWindowUi(*window);
    int rc = 0;
    if (cl.script || cl.autoplay) openAudio();
    if (cl.script) {
        ScenarioRunner::Hooks hooks;
        hooks.screenshot = [&](const std::string& path) { return takeScreenshot(*window, path); };
        ScenarioRunner runner(world, hooks);
        rc = runner.runFile(*cl.script);
    } else if (cl.autoplay) {
        rc = autoplay(world, cl, game, window.get());
    } else {
        world.loadSceneNow(game.firstScene);
        long limit = frameLimit(cl);
        for (long n = 0; (limit < 0 || n < limit) && !world.quitRequested(); ++n) {
            world.frame();
            paceToDisplay(*window);
            if (n > 0) continue;
            logFirstFrame();
            // The sound device takes a tenth of a second to open; the menu's first frame plays nothing.
            openAudio();
            pictures.save();
        }
    }
    if (cl.screenshot && !takeScreenshot(*window, *cl.screenshot)) {
        std::cerr << "The picture was not written to " << *cl.screenshot << ": " << whyNotWritten(*cl.screenshot)
                  << "\n";
        rc = rc ? rc : 1;
    }
    pictures.save(); // what was painted later in the run (the story's pages)
    pictures.close();
    shutdownEngine();
    return rc;
}

#ifdef __EMSCRIPTEN__
// The browser owns the frame loop: each animation frame runs one game frame and returns, so nothing
// waits in place. The run lives as long as the page (the page's unload ends it).
struct BrowserRun {
    World world;
    std::unique_ptr<Backend> window;
    long frames = 0;
};

void browserFrame(void* arg) {
    auto* run = static_cast<BrowserRun*>(arg);
    run->world.frame();
    if (run->frames++ == 0) {
        logFirstFrame();
        openAudio(); // the page starts its sound on the first touch
        SpriteCache::shared().save();
        browser::firstFrameShown();
    }
    browser::afterFrame();
}

int runBrowser(const CommandLine& cl, const GameDefinition& game) {
    SpriteCache& pictures = SpriteCache::shared();
    pictures.open((std::filesystem::path(Device::dataFolder()) / "pictures.cache").string(), game.app.picturesVersion);
    auto* run = new BrowserRun;
    run->window = openWindow(game.app.windowTitle, cl.width, cl.height, cl.fullscreen);
    if (!run->window) {
        browser::showFault("The game could not open its drawing surface (WebGL2) in this browser.");
        return 2;
    }
    run->world.setBackend(run->window.get());
    installEngineSystems(run->world);
    UISystem::of(run->world).setScreenMatch(game.uiScreenMatch);
    fitWindowUi(*run->window);
    browser::install();
    run->world.loadSceneNow(game.firstScene);
    emscripten_set_main_loop_arg(browserFrame, run, 0, true);
    return 0;
}
#endif

} // namespace

int runApp(int argc, char** argv, const GameDefinition& game) {
    CommandLine cl = parseCommandLine(argc, argv);
    std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : game.app.command;
    if (!cl.error.empty()) {
        std::cerr << program << ": " << printable(cl.error) << "\n" << usageText(program);
        return 2;
    }
    if (cl.mode == CommandLine::Mode::Help) {
        std::cout << usageText(program);
        return 0;
    }
    if (cl.mode == CommandLine::Mode::HelpScenario) {
        std::cout << scenarioHelpText(program);
        return 0;
    }
    // Faults of opening the data folder (no log file, a store kept aside) show here; after
    // that the game's log lines go to the log file only, and to the terminal when asked.
    if (!openDataFolder(cl.dataDir, game.app)) return 1;
    Log::setEcho(cl.verbose);
    if (cl.mode == CommandLine::Mode::Save) {
        int rc = runSaveCommand(cl.saveArgs, std::cout, std::cerr, program);
        shutdownEngine();
        return rc;
    }
    if (cl.mode == CommandLine::Mode::Events) {
        printEvents(std::cout, cl.eventsJson);
        shutdownEngine();
        return 0;
    }
    seedRandom(cl.seed);
    if (game.registerScenes) game.registerScenes();
    bool wantWindow = !cl.headless;
#ifdef __EMSCRIPTEN__
    if (wantWindow && !cl.script && !cl.autoplay) return runBrowser(cl, game);
#endif
    // Screenshots and windowed scenarios can still render offscreen with no display.
    if (wantWindow && !displayAvailable() && !cl.screenshot && !cl.script) {
        if (cl.autoplay)
            std::cerr << "There is no display here, so the game cannot open its window; the player bot plays "
                         "with none: use --autoplay --headless.\n";
        else
            std::cerr << "There is no display here, so the game cannot open its window; use --headless "
                         "(with --frames N, --seconds S or --script FILE) instead.\n";
        shutdownEngine();
        return 2;
    }
    return wantWindow ? runWindowed(cl, game, program) : runHeadless(cl, game);
}

} // namespace dw
