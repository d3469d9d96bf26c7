#pragma once
// The thread that submits a window's GL work, so the main thread's frame ends
// once it has recorded what to draw. The render code hands its GL calls to
// `post` as small closures holding copies of what they need (matrices, ids,
// vertex data), never pointers into the scene; at the end of the frame
// `submit` gives the frame's list to the thread, which draws it while the main
// thread goes on with the next frame's logic. One frame is in flight at most:
// `submit` first waits for the previous one. Work that must answer at once (a
// readback, a first upload that makes GL names) goes through `call`, which
// runs on the render thread while the caller waits.
//
// Like a GL context, a render thread is current or not (`makeCurrent`); with
// none current, `post` and `call` run their work at once on the calling
// thread, which is how the tests and tools that own a context draw.
#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

struct SDL_Thread;

namespace dw {

class RenderThread {
public:
    RenderThread() = default;
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;
    ~RenderThread() { stop(); }

    // Starts the thread; `bind` runs on it first (taking the GL context), `unbind` last.
    // False (and a log line) when the system gives no thread.
    bool start(std::function<void()> bind, std::function<void()> unbind);
    // Draws what is queued, runs `unbind` and joins. Safe to call twice.
    void stop();
    bool running() const { return thread_ != nullptr; }

    // The thread GL work goes to from this process's other threads, or null.
    static RenderThread* current() { return current_; }
    static void makeCurrent(RenderThread* t) { current_ = t; }
    static bool onRenderThread() { return self_ != nullptr; }

    template <class F> static void post(F&& f) {
        RenderThread* t = current_;
        if (!t || self_ || !t->running()) {
            f();
            return;
        }
        t->recording_.emplace_back(std::forward<F>(f));
        // Work recorded outside any frame (a camera drawn from a tool's loop) is handed over by itself.
        if (t->recording_.size() >= kMaxRecorded) t->handOver();
    }
    // More than a frame ever records (a busy frame is a few thousand closures).
    static constexpr std::size_t kMaxRecorded = 1 << 16;
    template <class F> static auto call(F&& f) -> std::invoke_result_t<F&> {
        using R = std::invoke_result_t<F&>;
        RenderThread* t = current_;
        if (!t || self_ || !t->running()) return f();
        ++t->calls_;
        if constexpr (std::is_void_v<R>) {
            t->recording_.emplace_back([&f] { f(); });
            t->finishAll();
        } else {
            R result{};
            t->recording_.emplace_back([&f, &result] { result = f(); });
            t->finishAll();
            return result;
        }
    }
    // The end of a frame: hands the recorded work to the current thread (after
    // the previous frame is drawn). Nothing to do with none current.
    static void submit() {
        if (RenderThread* t = current_; t && !self_) t->handOver();
    }
    // Waits until everything recorded so far is drawn.
    static void finish() {
        if (RenderThread* t = current_; t && !self_) t->finishAll();
    }

    // Closures recorded and not yet handed over (a frame's worth at most).
    std::size_t recorded() const { return recording_.size(); }
    // How often the main thread had to wait for an answer (`call`) since start.
    long calls() const { return calls_; }
    // The render thread's own processor time since it started, in milliseconds (0 when not running).
    double cpuMs() const;

private:
    void handOver();
    void finishAll();
    void loop();

    static inline RenderThread* current_ = nullptr;
    static inline thread_local RenderThread* self_ = nullptr;

    std::vector<std::function<void()>> recording_; // the main thread's
    std::vector<std::function<void()>> pending_;   // the render thread's while busy_
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    bool busy_ = false;
    bool quit_ = false;
    long calls_ = 0;
    std::function<void()> bind_, unbind_; // the render thread's, once started
    bool hasClock_ = false;
    clockid_t clock_{}; // the render thread's processor clock
    // An SDL thread: SDL frees what it keeps per thread (the current GL context) when it ends.
    SDL_Thread* thread_ = nullptr;
};

} // namespace dw
