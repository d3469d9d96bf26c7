#include "platform/app/App.h"

#include "platform/app/AppServices.h"
#include "platform/app/AutoplayRun.h"
#include "platform/app/CommandLine.h"
#include "platform/app/RunLimits.h"
#include "platform/app/SaveCommand.h"
#include "platform/app/Scenario.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/render/RenderThread.h"
#include "platform/ui/SpriteCache.h"
#include "platform/ui/UISystem.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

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

// One line when the first frame is on screen: the figure start-up work is judged by.
void logFirstFrame() {
    RenderThread::finish(); // the frame is recorded; this is when it is drawn and swapped
    double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    char text[160];
    std::snprintf(text, sizeof text, "first frame on screen at %.3f s (wall clock), %.2f s after the process started",
                  wall, secondsSinceProcessStart());
    log(text);
}

int runHeadless(const CommandLine& cl, const GameDefinition& game) {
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
    if (cl.screenshot && !takeScreenshot(*window, *cl.screenshot)) rc = rc ? rc : 1;
    pictures.save(); // what was painted later in the run (the story's pages)
    pictures.close();
    shutdownEngine();
    return rc;
}

} // namespace

int runApp(int argc, char** argv, const GameDefinition& game) {
    CommandLine cl = parseCommandLine(argc, argv);
    std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : game.app.command;
    if (!cl.error.empty()) {
        std::cerr << program << ": " << cl.error << "\n" << usageText(program);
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
    // Screenshots and windowed scenarios can still render offscreen with no display.
    if (wantWindow && !displayAvailable() && !cl.screenshot && !cl.script) {
        std::cerr << "There is no display here, so the game cannot open its window; use --headless "
                     "(with --frames N, --seconds S or --script FILE) instead.\n";
        shutdownEngine();
        return 2;
    }
    return wantWindow ? runWindowed(cl, game, program) : runHeadless(cl, game);
}

} // namespace dw
