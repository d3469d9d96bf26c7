// A writer killed with SIGKILL at random moments must leave a store that opens
// and holds every frame it finished committing, each frame whole or not at all.
#include "tests/platform/store/StoreFixture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dw::test {
namespace {

class StoreCrashTest : public StoreFixture {};

// The child: each frame sets a few keys of every type to the frame number (and
// drops one key on even frames), commits, then reports the frame on the pipe.
[[noreturn]] void writeFramesUntilKilled(const std::string& path, int reportFd) {
    Log::setEcho(false);
    if (!Prefs::open(path)) _exit(2);
    for (int frame = Prefs::getInt("frame") + 1;; ++frame) {
        Prefs::setInt("frame", frame);
        Prefs::setInt("crates", frame * 3);
        Prefs::setFloat("health", float(frame) / 4.0f);
        Prefs::setString("TimedRewardsTime", "frame " + std::to_string(frame));
        if (frame % 2)
            Prefs::setInt("odd", frame);
        else
            Prefs::deleteKey("odd");
        Prefs::commit();
        if (::write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(3);
    }
}

TEST_F(StoreCrashTest, AKilledWriterLosesNoCommittedFrameAndNoFrameHalfway) {
    std::mt19937 rng(20240607);
    std::uniform_int_distribution<int> waitMicros(0, 40000);
    int lastReported = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Prefs::close();
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            writeFramesUntilKilled(path, fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);

        int frame = 0;
        while (::read(fds[0], &frame, sizeof frame) == sizeof frame) lastReported = std::max(lastReported, frame);
        ::close(fds[0]);

        ASSERT_TRUE(Prefs::open(path));
        const int stored = Prefs::getInt("frame");
        // At most one frame may have been committed but not yet reported.
        EXPECT_GE(stored, lastReported);
        EXPECT_LE(stored, lastReported + 1);
        if (stored == 0) {
            EXPECT_TRUE(Prefs::entries().empty());
            continue;
        }
        EXPECT_EQ(Prefs::getInt("crates"), stored * 3);
        EXPECT_EQ(Prefs::getFloat("health"), float(stored) / 4.0f);
        EXPECT_EQ(Prefs::getString("TimedRewardsTime"), "frame " + std::to_string(stored));
        EXPECT_EQ(Prefs::hasKey("odd"), stored % 2 == 1);
        EXPECT_TRUE(Log::lines().empty()) << Log::lines().front();
        lastReported = stored;
    }
    EXPECT_GT(lastReported, 40) << "the writer hardly ran; the kills did not land during commits";
}

} // namespace
} // namespace dw::test
