/*
 * Checks which sounds are recorded as played, suppressed or missing, by reading the history and
 * log that the audio code keeps. Clips are registered by name with a function that renders them,
 * fetched with Audio::clip, and given to an AudioSource whose playing state moves on as the World
 * runs frames. The pause flag, the play history, the clip table and the log are static and outlast
 * a single test, so the fixture resets the flag, history and log around its tests. The last test
 * tries to open a real device and looks at what reaches the terminal when that fails.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace dw;

namespace {

// Short tones a game would give the engine, by name.
void addTestClips() {
    // The second number of each pair is the pitch handed to osc.sine, so "splash" is a 220 tone
    // and "click" a 1900 one.
    const std::pair<const char*, float> tones[] = {{"splash", 220}, {"click", 1900}, {"reward", 660}, {"spear", 330}};
    for (auto [name, hz] : tones)
        Audio::addClip(name, [name = std::string(name), hz = hz] {
            // The oscillator is copied into the sample function, which is mutable because each
            // call to sine advances that copy. The name is captured as a std::string, so the maker
            // holds its own text however late it runs.
            Synth::Oscillator osc;
            return Synth::render(name, 0.25f,
                                 [=](float t, float) mutable { return osc.sine(hz) * Synth::decay(t, 0.1f); });
        });
}

struct AudioFixture : ::testing::Test {
    // Clips go in before the log is cleared, so a test that counts log lines starts from none.
    void SetUp() override {
        addTestClips();
        Audio::setPaused(false);
        Audio::clearHistory();
        Log::clear();
    }
    // The pause flag is static, so a test that ends paused would otherwise silence whichever test
    // runs next.
    void TearDown() override { Audio::setPaused(false); }

    World world;
    AudioSource& source(const char* name = "speaker") { return world.createObject(name).addComponent<AudioSource>(); }
};

} // namespace

TEST(AudioClips, AClipIsMadeOnceByItsNameAndAnUnknownNameGivesNullAndOneLogLine) {
    // Counts how often the maker runs: two lookups must share one clip, so it has to stand at 1.
    int made = 0;
    Audio::addClip("drum", [&made] {
        ++made;
        return Synth::render("drum", 0.1f, [](float t, float) { return Synth::decay(t, 0.02f); });
    });
    auto first = Audio::clip("drum");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "drum");
    EXPECT_EQ(Audio::clip("drum"), first);
    EXPECT_EQ(made, 1);
    // Given again, the name makes the new clip.
    Audio::addClip("drum", [] { return Synth::render("drum", 0.2f, [](float, float) { return 0.5f; }); });
    EXPECT_NE(Audio::clip("drum"), first);

    Log::clear();
    EXPECT_EQ(Audio::clip("trumpet"), nullptr);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("trumpet"), std::string::npos);
}

TEST(AudioClips, RenderedClipsAreEvenlyLoudAndFadeInAndOut) {
    auto c = Synth::render("hum", 0.3f, [](float, float) { return 3.0f; }); // full swing from the first sample
    // The sample count is seconds times rate, cut down to a whole number.
    ASSERT_EQ(c->samples.size(), std::size_t(0.3f * Synth::sampleRate));
    float peak = 0;
    for (float x : c->samples) peak = std::max(peak, std::abs(x));
    // A constant input of 3.0 is scaled down to a peak of 0.8, whatever level the sample function
    // gave.
    EXPECT_NEAR(peak, 0.8f, 1e-4f);
    EXPECT_LT(std::abs(c->samples.front()), 0.01f);
    EXPECT_LT(std::abs(c->samples.back()), 0.01f);
    // Silence stays silent (no division by a zero peak).
    auto quiet = Synth::render("quiet", 0.1f, [](float, float) { return 0.0f; });
    for (float x : quiet->samples) EXPECT_EQ(x, 0.0f);
}

TEST_F(AudioFixture, OneShotIsRecordedAndPlaysForTheClipsLength) {
    auto& src = source();
    auto splash = Audio::clip("splash");
    src.playOneShot(splash, 0.5f);
    EXPECT_EQ(Audio::playedCount("splash"), 1);
    EXPECT_EQ(Audio::lastPlayed(), "splash");
    EXPECT_FLOAT_EQ(Audio::history().back().volume, 0.5f);
    EXPECT_TRUE(src.isPlaying());
    // A 0.25 second clip at 60 frames a second takes 15 frames; the two extra ones cover rounding
    // at either end.
    for (int i = 0; i < int(splash->seconds() * 60) + 2; ++i) world.frame(1.0 / 60);
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioFixture, WhilePausedOneShotsAreSuppressedAndNotHeardLater) {
    auto& src = source();
    src.playOneShot(Audio::clip("click"));
    Audio::setPaused(true);
    src.playOneShot(Audio::clip("reward"));
    // A one-shot asked for during a pause goes into the suppressed count and leaves lastPlayed at
    // the earlier "click".
    EXPECT_EQ(Audio::playedCount("reward"), 0);
    EXPECT_EQ(Audio::suppressedCount("reward"), 1);
    EXPECT_EQ(Audio::lastPlayed(), "click");

    Audio::setPaused(false);
    EXPECT_EQ(Audio::playedCount("reward"), 0);
    src.playOneShot(Audio::clip("reward"));
    EXPECT_EQ(Audio::playedCount("reward"), 1);
    EXPECT_EQ(Audio::lastPlayed(), "reward");
}

TEST_F(AudioFixture, LoopStartedWhilePausedWaitsInsteadOfBeingLost) {
    auto& src = source();
    src.clip = Audio::clip("splash");
    src.loop = true;
    Audio::setPaused(true);
    src.play();
    EXPECT_EQ(Audio::suppressedCount("splash"), 1);
    // 120 frames are two seconds, eight times the clip's length, so a source that merely ran out
    // its clip would have stopped by now.
    for (int i = 0; i < 120; ++i) world.frame(1.0 / 60);
    EXPECT_TRUE(src.isPlaying());
    src.stop();
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioFixture, PlayWithoutClipLogsAndPlaysNothing) {
    auto& src = source("mute");
    src.play();
    src.playOneShot(nullptr);
    EXPECT_TRUE(Audio::history().empty());
    EXPECT_FALSE(src.isPlaying());
    // One line comes from play() without a clip and one from the null one-shot.
    EXPECT_EQ(Log::lines().size(), 2u);
}

TEST_F(AudioFixture, PauseSurvivesASceneLoad) {
    World::registerScene(100, "quiet menu", [](World& w) { w.createObject("menu"); });
    World::registerScene(101, "quiet sea", [](World& w) {
        auto& o = w.createObject("shark");
        auto& s = o.addComponent<AudioSource>();
        // The clip and the flag are set after addComponent. That is early enough because a scene's
        // components awake once its whole builder has run.
        s.clip = Audio::clip("spear");
        s.playOnAwake = true;
    });
    world.loadSceneNow(100);
    Audio::setPaused(true);
    world.loadSceneNow(101);
    world.frame(1.0 / 60);

    EXPECT_TRUE(Audio::paused());
    ASSERT_NE(world.find("shark"), nullptr);
    EXPECT_EQ(Audio::playedCount("spear"), 0);
    EXPECT_EQ(Audio::suppressedCount("spear"), 1);
}

// SDL's audio start opens D-Bus, which keeps one allocation until SDL_Quit;
// the leak checker of the sanitizer build is told it is not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// Runs `f` with stderr going to a file, and gives back what was written there.
template <class F> std::string stderrOf(F f) {
    // Text already buffered must reach the real stderr before descriptor 2 is redirected, or it
    // would land in the file. Swapping the descriptor also catches C libraries that write without
    // going through the engine's log.
    std::fflush(stderr);
    char name[] = "/tmp/dw-stderr-XXXXXX";
    int fd = ::mkstemp(name);
    int saved = ::dup(2);
    ::dup2(fd, 2);
    f();
    // Flushed again while descriptor 2 still points at the file, so what `f` left in the buffer is
    // captured and does not spill onto the terminal later.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::string out;
    char buf[4096];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
    ::close(fd);
    ::unlink(name);
    return out;
}

TEST(AudioDevice, WithoutASoundCardTheGameSaysSoOnceAndTheTerminalStaysQuiet) {
    Log::clear();
    // Echo is off during the capture so that the log's own line is not counted as terminal noise.
    Log::setEcho(false);
    ::setenv("SDL_AUDIODRIVER", "alsa", 1); // the driver that speaks up on its own
    bool opened = false;
    std::string err = stderrOf([&] { opened = Audio::openDevice(); });
    ::unsetenv("SDL_AUDIODRIVER");
    Log::setEcho(true);
    // A machine that can open the device cannot show the failure, so the device is closed and the
    // test skipped.
    if (opened) {
        Audio::closeDevice();
        GTEST_SKIP() << "this machine has a sound device";
    }
    EXPECT_EQ(err, "");
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("playing without sound"), std::string::npos) << Log::lines()[0];
    EXPECT_FALSE(Audio::deviceOpen());
    // Plays are still recorded, for the scenarios.
    addTestClips();
    Audio::clearHistory();
    Audio::start(Audio::clip("click"), 1.0f, false);
    EXPECT_EQ(Audio::playedCount("click"), 1);
}
