/*
 * Runs recorded closures on a thread of their own, using two lists that change places. handOver
 * waits until busy_ is false, swaps the recorded list with the emptied one, sets busy_ and wakes
 * the loop, which runs the closures and clears busy_ again. That flag decides who may touch
 * pending_, so the mutex need not be held while drawing.
 */
#include "platform/render/RenderThread.h"

#include "platform/core/Log.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_thread.h>
#include <pthread.h>

namespace dw {

bool RenderThread::start(std::function<void()> bind, std::function<void()> unbind) {
    if (running()) return true;
    quit_ = false;
    busy_ = false;
    // Makes cpuMs give 0 until the new thread has fetched its own clock.
    hasClock_ = false;
    bind_ = std::move(bind);
    unbind_ = std::move(unbind);
    thread_ = SDL_CreateThread(
        [](void* self) {
            static_cast<RenderThread*>(self)->loop();
            return 0;
        },
        "render", this);
    if (!thread_) log(std::string("no render thread (") + SDL_GetError() + "); GL is submitted from the main thread");
    return thread_ != nullptr;
}

void RenderThread::stop() {
    if (!running()) return;
    // The last recorded work goes over before quit_ is set, so it is still drawn.
    handOver();
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !busy_; });
        quit_ = true;
    }
    wake_.notify_all();
    SDL_WaitThread(thread_, nullptr);
    thread_ = nullptr;
    if (current_ == this) current_ = nullptr;
}

double RenderThread::cpuMs() const {
    clockid_t clock{};
    {
        std::lock_guard lock(mutex_);
        if (!running() || !hasClock_) return 0;
        clock = clock_;
    }
    timespec t{};
    if (clock_gettime(clock, &t) != 0) return 0;
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

void RenderThread::handOver() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !busy_; });
    // Setting busy_ for an empty list would only wake the thread for nothing.
    if (recording_.empty()) return;
    std::swap(recording_, pending_); // pending_ came back empty, its room kept
    busy_ = true;
    lock.unlock();
    wake_.notify_one();
}

void RenderThread::finishAll() {
    handOver();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !busy_; });
}

void RenderThread::loop() {
    // Set before bind_ runs, so a post or call made inside it runs at once instead of being
    // queued.
    self_ = this;
    {
        std::lock_guard lock(mutex_);
#ifdef __EMSCRIPTEN__
        hasClock_ = false; // a page's threads keep no processor clocks of their own
#else
        hasClock_ = pthread_getcpuclockid(pthread_self(), &clock_) == 0;
#endif
    }
    if (bind_) bind_();
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return busy_ || quit_; });
        // Pending work wins over quitting.
        if (!busy_ && quit_) break;
        lock.unlock();
        for (auto& task : pending_) task();
        pending_.clear(); // the closures' copies go here, on this thread
        lock.lock();
        // Cleared only after pending_ is emptied, since a waiting handOver may swap the lists as
        // soon as it sees this.
        busy_ = false;
        lock.unlock();
        done_.notify_all();
    }
    if (unbind_) unbind_();
    self_ = nullptr;
}

} // namespace dw
