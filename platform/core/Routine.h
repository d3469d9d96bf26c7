#pragma once
// Step routines as C++20 coroutines. A routine reads like a list of steps:
//
//   dw::Routine MenuFlow::showStory() {
//       storyPanel->setActive(true);
//       co_await dw::waitSeconds(4);       // game time: holds while the time scale is 0
//       co_await dw::waitRealSeconds(1);   // real time: goes on at time scale 0
//       co_await dw::waitUntil([this] { return done; });
//       co_await dw::nextFrame();
//       co_await otherSteps();             // a nested routine, awaited to its end
//   }
//   startRoutine(showStory());
#include "platform/core/Coroutine.h"
#include <cstdint>
#include <functional>

namespace dw {

using RoutineId = std::uint64_t;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        enum class Kind { None, Frame, GameTime, RealTime, Until, Child } kind = Kind::None;
        double until = 0;                // GameTime / RealTime: resume when the clock reaches this
        std::function<bool()> predicate; // Until
        Handle child;                    // Child: resume when the child is done
        std::uint64_t frame = 0;         // Frame: resume on a later frame than this
    };

    struct promise_type {
        Wait wait;
        Handle parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    bool valid() const { return bool(h_); }

    // co_await on a routine runs it as a child step.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

namespace detail {
// Turns a wait's relative time into a deadline on the running World's clock.
void armWait(Routine::Wait& w);
struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        h.promise().wait = std::move(wait);
        armWait(h.promise().wait);
    }
    void await_resume() const noexcept {}
};
} // namespace detail

detail::WaitAwaiter nextFrame();
detail::WaitAwaiter waitSeconds(double gameSeconds);
detail::WaitAwaiter waitRealSeconds(double realSeconds);
detail::WaitAwaiter waitUntil(std::function<bool()> predicate);

} // namespace dw
