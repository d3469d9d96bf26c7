#include "platform/render/RenderThread.h"

namespace dw {

void RenderThread::start(std::function<void()> bind, std::function<void()> unbind) {
    if (running()) return;
    quit_ = false;
    busy_ = false;
    thread_ = std::thread([this, bind = std::move(bind), unbind = std::move(unbind)]() mutable {
        loop(std::move(bind), std::move(unbind));
    });
}

void RenderThread::stop() {
    if (!running()) return;
    handOver();
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !busy_; });
        quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
    if (current_ == this) current_ = nullptr;
}

void RenderThread::handOver() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !busy_; });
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

void RenderThread::loop(std::function<void()> bind, std::function<void()> unbind) {
    self_ = this;
    if (bind) bind();
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return busy_ || quit_; });
        if (!busy_ && quit_) break;
        lock.unlock();
        for (auto& task : pending_) task();
        pending_.clear(); // the closures' copies go here, on this thread
        lock.lock();
        busy_ = false;
        lock.unlock();
        done_.notify_all();
    }
    if (unbind) unbind();
    self_ = nullptr;
}

} // namespace dw
