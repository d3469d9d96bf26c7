// The render thread runs the GL work handed to it in the order it was
// recorded, on its own thread, one frame at a time; answers (`call`) come back
// to the waiting caller; with no render thread current everything runs at once.
#include "platform/render/RenderThread.h"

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
