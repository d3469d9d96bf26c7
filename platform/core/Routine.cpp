#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Log.h"

namespace dw {

void Routine::promise_type::unhandled_exception() {
    // A step routine never takes the game down: log and end the routine.
    try {
        throw;
    } catch (const std::exception& e) {
        log(std::string("a step routine stopped on an error: ") + e.what());
    } catch (...) {
        log("a step routine stopped on an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    // The parent owns the child from here; the child's first steps run at once.
    Handle child = release();
    child.promise().parent = parent;
    parent.promise().wait = Wait{};
    parent.promise().wait.kind = Wait::Kind::Child;
    parent.promise().wait.child = child;
    return child;
}

detail::WaitAwaiter nextFrame() {
    Routine::Wait w;
    w.kind = Routine::Wait::Kind::Frame;
    return {std::move(w)};
}
detail::WaitAwaiter waitSeconds(double s) {
    Routine::Wait w;
    w.kind = Routine::Wait::Kind::GameTime;
    w.until = s; // relative; the World turns it into a deadline when the routine suspends
    return {std::move(w)};
}
detail::WaitAwaiter waitRealSeconds(double s) {
    Routine::Wait w;
    w.kind = Routine::Wait::Kind::RealTime;
    w.until = s;
    return {std::move(w)};
}
detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
    Routine::Wait w;
    w.kind = Routine::Wait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

} // namespace dw
