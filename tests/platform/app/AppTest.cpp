// The app runner as the command line reaches it: bad arguments and bad script
// files end with a clear message and a non-zero exit, never a hang or a crash;
// the game's log lines go to the log file, and to the terminal with --verbose.
#include "platform/app/App.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The index is used both to register the fixture's scene and as the game's first scene. The scene
// logs its line while it is being built, so a run of a single frame is enough to produce it.
constexpr int kLoggingScene = 72;
constexpr const char* kGameLine = "the raft drifts";

struct AppTest : ::testing::Test {
    void SetUp() override {
        dw::Log::setEcho(false);
        // The test's name and the process id keep runs side by side out of each other's folders.
        // The name of a parameterised test contains a slash, so the path can be nested, which is
        // why create_directories is used.
        dir = fs::temp_directory_path() /
              ("dw-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        game.app = {.organisation = "Test Studio", .name = "Test", .windowTitle = "Test", .command = "testapp"};
        game.registerScenes = [] {
            dw::World::registerScene(kLoggingScene, "logging", [](dw::World&) { dw::log(kGameLine); });
        };
        game.firstScene = kLoggingScene;
    }
    void TearDown() override {
        dw::Log::setEcho(true);
        fs::remove_all(dir);
    }
    // Runs the app with these arguments (and this test's data folder); keeps what it wrote to stderr.
    int run(std::vector<std::string> args) {
        // The program name fills slot 0 and the data folder goes last, so a test lists only the
        // options it is about.
        args.insert(args.begin(), "driftwood");
        args.push_back("--data-dir");
        args.push_back(dir.string());
        // The pointers refer to the strings inside args, so they are collected only after the last
        // insertion; growing the vector later would leave them dangling.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        ::testing::internal::CaptureStderr();
        int rc = dw::runApp(int(argv.size()), argv.data(), game);
        // Googletest allows one stderr capture at a time, so it must end here before a test can
        // call run again. The text is kept in err so that failed checks can print it.
        err = ::testing::internal::GetCapturedStderr();
        return rc;
    }
    std::string logFile() const {
        // The log is named after the game's command, testapp, not after the program name in slot
        // 0. If the file is missing, the result is an empty string.
        std::ifstream in(dir / "testapp.log");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path dir;
    dw::GameDefinition game;
    std::string err;
};

TEST_F(AppTest, TheGamesLogLinesGoToTheLogFileAndToTheTerminalOnlyWithVerbose) {
    ASSERT_EQ(run({"--headless", "--frames", "1"}), 0) << err;
    EXPECT_EQ(err.find(kGameLine), std::string::npos) << err;
    EXPECT_NE(logFile().find(kGameLine), std::string::npos);

    // SetUp turned the echo off, so it is this run's --verbose that brings the line to stderr.
    ASSERT_EQ(run({"--headless", "--frames", "1", "--verbose"}), 0) << err;
    EXPECT_NE(err.find(kGameLine), std::string::npos) << err;
}

// In the table, rc is 2 where the arguments themselves are refused and 1 where the arguments are
// fine but the script file cannot be used.
struct BadRun {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> args; // "DIR" stands for this test's data folder
    int rc;
    const char* message; // what stderr must say
};

// Building on AppTest gives each row its own folder and a new game definition with no autoplay
// set, which the AutoplayWithNoBot row depends on.
class AppBadRunTest : public AppTest, public ::testing::WithParamInterface<BadRun> {};

// A bot that counts its frames, ends the run after a number of them with its own
// exit code, and notes whether the app stopped it first.
struct CountingBot : dw::AutoplayDriver {
    // The counters belong to the test and are reached through pointers, because the bot is handed
    // over to the app and the test reads the results after the run. They must outlive that run.
    explicit CountingBot(long endAt, int* frames, bool* stopped) : endAt(endAt), frames(frames), stopped(stopped) {}
    void beforeFrame(dw::World&, double) override { ++*frames; }
    // The comparison is strict: with endAt 5 the run goes on at a count of 5 and ends at 6 with
    // exit code 7.
    std::optional<int> finished() const override { return *frames > endAt ? std::optional<int>(7) : std::nullopt; }
    void stop() override { *stopped = true; }
    long endAt;
    int* frames;
    bool* stopped;
};

TEST_F(AppTest, AutoplayRunsTheBotBeforeEveryFrameUntilItIsDoneOrTheLimitComes) {
    struct Case {
        long endAt;
        std::vector<std::string> args;
        int rc, frames;
        bool stopped;
    };
    // In the first case the bot ends the run itself after 6 frames, so stop is not called and its
    // code 7 is the exit code. In the second, 30 frames never pass 1000, so the limit ends the
    // run: exit code 0, and the bot is told to stop.
    for (const Case& c : {Case{5, {"--autoplay", "--headless"}, 7, 6, false},
                          Case{1000, {"--autoplay", "--headless", "--frames", "30"}, 0, 30, true}}) {
        int frames = 0;
        bool stopped = false;
        // Set anew in each pass, since the lambda refers to that pass's own case and counters.
        game.autoplay = [&](const dw::AutoplayContext& ctx) {
            EXPECT_FALSE(ctx.windowed);
            EXPECT_EQ(ctx.playOn, c.stopped) << "a frame limit asks the bot to play on to it";
            EXPECT_TRUE(ctx.dump && ctx.dump().find("\"keys\"") != std::string::npos);
            return std::make_unique<CountingBot>(c.endAt, &frames, &stopped);
        };
        EXPECT_EQ(run(c.args), c.rc) << err;
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(stopped, c.stopped);
    }
}

TEST_F(AppTest, AutoplaySamplesWhatTheRunHoldsOnTo) {
    int frames = 0;
    bool stopped = false;
    // A count above 1000 is not reached in this run; if it were, the exit code would be 7 instead
    // of 0.
    game.autoplay = [&](const dw::AutoplayContext&) { return std::make_unique<CountingBot>(1000, &frames, &stopped); };
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--autoplay", "--headless", "--seconds", "3", "--sample", "1"}), 0) << err;
    std::string out = ::testing::internal::GetCapturedStdout();
    std::size_t lines = 0;
    // Searching on from at + 1 steps past the match just counted. Three seconds sampled once a
    // second should give three such lines.
    for (std::size_t at = out.find("sample: game "); at != std::string::npos; at = out.find("sample: game ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u) << out;
    EXPECT_NE(out.find("objects "), std::string::npos);
    EXPECT_NE(out.find("rss "), std::string::npos);
}

TEST_P(AppBadRunTest, EndsWithAMessageAndANonZeroExit) {
    const BadRun& c = GetParam();
    // All the awkward script paths are made for each row, whether it uses them or not. Nothing
    // writes to the pipe, so an app that simply opened it for reading would wait forever.
    fs::create_directories(dir / "a-folder");
    {
        std::ofstream big(dir / "big.scn");
        // 2 << 20 is 2097152 characters, about twice the 1024 KB limit. They form one comment
        // line, so only the size can be the reason for refusal.
        big << "# " << std::string(2 << 20, 'x') << "\n";
    }
    ::mkfifo((dir / "pipe.scn").c_str(), 0600);
    std::vector<std::string> args;
    // rfind with position 0 matches only at the start: DIR/shot.png becomes the test folder
    // followed by /shot.png, and other arguments pass unchanged.
    for (const auto& a : c.args) args.push_back(a.rfind("DIR", 0) == 0 ? dir.string() + a.substr(3) : a);
    EXPECT_EQ(run(args), c.rc) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
}

// The bad numbers are separate rows because one check need not catch them all: 1e300 is finite but
// huge, nan compares false with both ends of a range, and 99999999999 does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AppBadRunTest,
    ::testing::Values(
        BadRun{
            "SecondsInfinite", {"--headless", "--seconds", "inf"}, 2, "--seconds needs a number of seconds from 0 to"},
        BadRun{"SecondsHuge", {"--headless", "--seconds", "1e300"}, 2, "--seconds needs a number of seconds from 0 to"},
        BadRun{"SecondsNotANumber", {"--headless", "--seconds", "nan"}, 2, "--seconds needs"},
        BadRun{"FramesHuge", {"--headless", "--frames", "99999999999"}, 2, "--frames needs a whole number of frames"},
        BadRun{"ScreenshotHeadless",
               {"--headless", "--frames", "1", "--screenshot", "DIR/shot.png"},
               2,
               "--screenshot needs the renderer"},
        BadRun{"AutoplayAndScript", {"--autoplay", "--headless", "--script", "DIR/none.scn"}, 2, "give one"},
        BadRun{"SampleZero", {"--autoplay", "--headless", "--sample", "0"}, 2, "--sample needs a number of seconds"},
        BadRun{"FramesAndSeconds", {"--headless", "--frames", "10", "--seconds", "1"}, 2, "give one"},
        BadRun{"SampleWithoutAutoplay", {"--headless", "--seconds", "1", "--sample", "1"}, 2, "add --autoplay"},
        BadRun{"AutoplayWithNoBot", {"--autoplay", "--headless"}, 2, "this game has no player bot"},
        BadRun{"ScriptFolder", {"--headless", "--script", "DIR/a-folder"}, 1, "a-folder: it is not a regular file"},
        BadRun{"ScriptMissing", {"--headless", "--script", "DIR/none.scn"}, 1, "none.scn: No such file or directory"},
        BadRun{"ScriptDevice", {"--headless", "--script", "/dev/zero"}, 1, "/dev/zero: it is not a regular file"},
        BadRun{"ScriptPipe", {"--headless", "--script", "DIR/pipe.scn"}, 1, "pipe.scn: it is not a regular file"},
        BadRun{"ScriptTooLarge", {"--headless", "--script", "DIR/big.scn"}, 1, "big.scn: it is larger than 1024 KB"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
