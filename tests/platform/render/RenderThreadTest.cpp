// The render thread runs the GL work handed to it in the order it was
// recorded, on its own thread, one frame at a time; answers (`call`) come back
// to the waiting caller; with no render thread current everything runs at once.
#include "platform/render/RenderThread.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using dw::RenderThread;

namespace {

struct RenderThreadTest : ::testing::Test {
    void TearDown() override {
        worker.stop();
        RenderThread::makeCurrent(nullptr);
    }
    RenderThread worker;
};

TEST_F(RenderThreadTest, WorkRunsInOrderOnItsOwnThreadAndAnswersComeBack) {
    std::thread::id bound, unbound, ran;
    worker.start([&] { bound = std::this_thread::get_id(); }, [&] { unbound = std::this_thread::get_id(); });
    RenderThread::makeCurrent(&worker);
    std::vector<int> order; // the render thread's until a call or finish hands it back
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 100; ++i) RenderThread::post([&order, v = frame * 100 + i] { order.push_back(v); });
        EXPECT_EQ(worker.recorded(), 100u) << "recorded, not yet run";
        RenderThread::submit();
        EXPECT_EQ(worker.recorded(), 0u) << "a submitted frame leaves nothing behind to grow";
    }
    // Work that no frame submits (a tool drawing cameras in a loop) is handed over before it piles up.
    long outside = 0;
    for (std::size_t i = 0; i < 3 * RenderThread::kMaxRecorded; ++i) RenderThread::post([&outside] { ++outside; });
    EXPECT_LT(worker.recorded(), RenderThread::kMaxRecorded);
    RenderThread::finish();
    EXPECT_EQ(outside, long(3 * RenderThread::kMaxRecorded));
    // A call waits for what was recorded before it, then answers from the render thread.
    RenderThread::post([&] { ran = std::this_thread::get_id(); });
    const std::size_t seen = RenderThread::call([&] { return order.size(); });
    EXPECT_EQ(seen, 300u);
    EXPECT_EQ(worker.calls(), 1);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(order[std::size_t(i)], i);
    EXPECT_NE(ran, std::this_thread::get_id());
    EXPECT_EQ(ran, bound);
    // Work posted from the render thread itself (a call's nested GL) runs in place.
    int nested = 0;
    RenderThread::call([&] {
        RenderThread::post([&] { nested = 1; });
        EXPECT_EQ(nested, 1);
    });
    // Stopping draws what is still recorded, then lets go of the context on the same thread.
    bool last = false;
    RenderThread::post([&] { last = true; });
    worker.stop();
    EXPECT_TRUE(last);
    EXPECT_EQ(unbound, bound);
    EXPECT_EQ(RenderThread::current(), nullptr);
}

// While a frame is drawn the next one is recorded, but its submit waits until
// the drawing is done: never two frames in flight, never one drawn over another.
TEST_F(RenderThreadTest, OneFrameIsInFlightAtMost) {
    worker.start({}, {});
    RenderThread::makeCurrent(&worker);
    std::promise<void> drawing, release;
    std::future<void> drawingStarted = drawing.get_future();
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> firstDone{false};
    std::atomic<int> secondRan{0};
    RenderThread::post([&drawing, released, &firstDone] {
        drawing.set_value();
        released.wait();
        firstDone = true;
    });
    RenderThread::submit();
    drawingStarted.wait(); // the first frame is on the render thread now, held there
    RenderThread::post([&] { secondRan += firstDone ? 1 : 100; });
    auto second = std::async(std::launch::async, [] { RenderThread::submit(); });
    // However long this waits, a sound submit is still waiting when it ends.
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout)
        << "the second frame was handed over while the first was drawn";
    EXPECT_EQ(secondRan, 0);
    release.set_value();
    second.get();
    RenderThread::finish();
    EXPECT_EQ(secondRan, 1) << "the second frame ran once, after the first";
}

TEST_F(RenderThreadTest, WithNoRenderThreadCurrentWorkRunsAtOnceHere) {
    worker.start({}, {});
    RenderThread::makeCurrent(nullptr); // as a window that draws from the main thread
    std::thread::id ran;
    RenderThread::post([&] { ran = std::this_thread::get_id(); });
    EXPECT_EQ(ran, std::this_thread::get_id());
    EXPECT_EQ(RenderThread::call([] { return 7; }), 7);
    EXPECT_EQ(worker.recorded(), 0u);
    EXPECT_EQ(worker.calls(), 0);
    RenderThread::submit(); // nothing to hand over, nothing to wait for
    RenderThread::finish();
}

} // namespace
