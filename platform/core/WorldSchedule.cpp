// Timed calls, repeating calls and step routines of the World.
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <algorithm>

namespace dw {

namespace detail {
// Timed calls and coroutines wait in two lists, timed_ and routines_, that runTimed and
// runRoutines walk. Booking appends an entry and cancelling or stopping marks it; entries leave a
// list only at the end of its pass, because the code a pass runs may itself book, cancel, start or
// stop. Targets and owners are held weakly, so a pending entry does not keep its component alive.
// For routines, armWait turns a relative wait into a deadline, routineReady compares that with the
// World's clocks, and resumeRoutine runs the innermost coroutine and hands control back up to its
// parents.
void armWait(Routine::Wait& w) {
    World* world = World::currentOrNull();
    if (!world) world = &World::current();
    switch (w.kind) {
    case Routine::Wait::Kind::GameTime:
        // On entry until is a length, afterwards a point on the clock: a wait of 2 armed at game
        // time 10 becomes 12. Arming the same wait twice would add the clock twice.
        w.until += world->time();
        break;
    case Routine::Wait::Kind::RealTime:
        w.until += world->realtime();
        break;
    case Routine::Wait::Kind::Frame:
        w.frame = world->frameCount();
        break;
    default:
        break;
    }
}
} // namespace detail

void World::schedule(Component& c, std::string_view op, double firstDelay, double period) {
    if (!c.hasOperation(op)) {
        log(std::string(c.className()) + " has no operation " + std::string(op) + " to call later");
        return;
    }
    Timed t;
    t.target = c.weak_from_this();
    t.targetAddress = &c;
    t.op = std::string(op);
    // Due times are on the game clock, so the call stands still whenever game time does. A
    // negative delay counts as zero.
    t.due = gameTime_ + std::max(0.0, firstDelay);
    // Any negative period is stored as -1, meaning once. A period of 0 is raised to 0.001, so each
    // repeat moves the due time forward.
    t.period = period < 0 ? -1 : std::max(period, 0.001);
    t.seq = ++timedSeq_;
    timed_.push_back(std::move(t));
}

void World::scheduleCallback(const GameObject* owner, double delay, std::function<void()> fn) {
    Timed t;
    t.due = gameTime_ + std::max(0.0, delay);
    t.period = -1;
    t.seq = ++timedSeq_;
    t.callback = std::move(fn);
    if (owner) {
        t.callbackOwner = std::const_pointer_cast<GameObject>(owner->shared_from_this());
        // Tells a call that never had an owner, which runs regardless, from one whose owner has
        // died, which is dropped.
        t.hasOwner = true;
    }
    timed_.push_back(std::move(t));
}

void World::cancelScheduled(const Component& c, std::string_view op) {
    // Entries are marked, not erased: runTimed may be in the middle of its pass, holding indices
    // into timed_.
    for (auto& t : timed_) {
        if (t.callback) continue;
        auto target = t.target.lock();
        if (target.get() == &c && (op.empty() || t.op == op)) t.cancelled = true;
    }
}

std::size_t World::pendingCallCount() const {
    std::size_t n = 0;
    for (const auto& t : timed_)
        if (!t.cancelled) ++n;
    return n;
}

bool World::isScheduled(const Component& c, std::string_view op) const {
    // By address, without taking a share of every target: `c` is alive, and a
    // call whose target lives at its address is one of its own (one that died
    // there has expired). Asked every frame by components that book a call
    // only when none is waiting.
    for (auto& t : timed_) {
        if (t.targetAddress != &c || t.cancelled || t.callback || !(op.empty() || t.op == op)) continue;
        if (!t.target.expired()) return true;
    }
    return false;
}

void World::runTimed() {
    // Calls made during this pass wait for the next one, so a zero-delay call
    // scheduled by a timed call cannot loop within a frame.
    std::vector<size_t> due;
    const size_t n = timed_.size();
    for (size_t i = 0; i < n; ++i)
        if (!timed_[i].cancelled && timed_[i].due <= gameTime_ + 1e-9) due.push_back(i);
    // Earliest due first, whatever the order of booking; equal due times run in the order they
    // were booked.
    std::stable_sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        if (timed_[a].due != timed_[b].due) return timed_[a].due < timed_[b].due;
        return timed_[a].seq < timed_[b].seq;
    });
    for (size_t i : due) {
        if (timed_[i].cancelled) continue;
        if (timed_[i].callback) {
            // Copied out because fn may book another call, and the growing vector would move the
            // stored function while it runs.
            auto fn = timed_[i].callback;
            timed_[i].cancelled = true;
            if (timed_[i].hasOwner) {
                auto owner = timed_[i].callbackOwner.lock();
                if (!owner || owner->destroyed_) continue;
            }
            fn();
            continue;
        }
        // The lock keeps the component alive through all of its runs below.
        auto target = timed_[i].target.lock();
        if (!target || target->destroyed_) {
            timed_[i].cancelled = true;
            continue;
        }
        std::string op = timed_[i].op;
        int runs = 1;
        if (timed_[i].period < 0) {
            // Marked before the operation runs, so inside it isScheduled no longer sees this call
            // and the operation can book itself again.
            timed_[i].cancelled = true;
        } else {
            // A repeating call owed several times in one long frame runs that many times.
            double next = timed_[i].due + timed_[i].period;
            // Due 1.0, period 0.5, game time 2.1: next goes 1.5, 2.0, 2.5, giving 3 runs and a new
            // due time of 2.5. At 100 runs the loop stops and the remainder stays owed to the next
            // pass.
            while (next <= gameTime_ + 1e-9 && runs < 100) {
                next += timed_[i].period;
                ++runs;
            }
            timed_[i].due = next;
        }
        for (int r = 0; r < runs; ++r) {
            target->callOperation(op);
            if (target->destroyed_) break;
            // A repeating call that cancels itself drops its remaining runs. One-off calls are
            // already marked cancelled above, hence the period test.
            if (i < timed_.size() && timed_[i].cancelled && timed_[i].period >= 0) break;
        }
    }
    std::erase_if(timed_, [](const Timed& t) {
        if (t.cancelled) return true;
        // Must come before the target check: a callback has no target, and an empty weak pointer
        // reads as expired.
        if (t.callback) return false;
        return t.target.expired();
    });
}

// ---------------------------------------------------------------- routines

namespace {
// Follows the child links to the coroutine that is actually suspended: if the root awaits A and A
// awaits B, the result is B.
Routine::Handle innermost(Routine::Handle h) {
    while (h && h.promise().wait.kind == Routine::Wait::Kind::Child && h.promise().wait.child)
        h = h.promise().wait.child;
    return h;
}
void destroyChain(Routine::Handle root) {
    // Children first: each frame is owned by the one that awaits it.
    std::vector<Routine::Handle> chain;
    // The links are collected before anything is destroyed, since each lives in the promise of its
    // own frame.
    for (Routine::Handle h = root; h;) {
        chain.push_back(h);
        h = (h.promise().wait.kind == Routine::Wait::Kind::Child) ? h.promise().wait.child : Routine::Handle{};
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}
} // namespace

// Takes over the coroutine and runs it to its first wait before returning, so the routine may
// already be finished when the caller gets the id. An id of 0 means nothing was started; real ids
// begin at 1.
RoutineId World::startRoutine(Component& c, Routine r) {
    if (!r.valid()) return 0;
    if (!c.owner_ || !c.owner_->activeInHierarchy() || c.destroyed_) {
        log(std::string(c.className()) + " cannot start a routine while its object is inactive");
        return 0;
    }
    RoutineEntry e;
    e.id = ++routineCounter_;
    e.owner = c.weak_from_this();
    e.handle = r.release();
    routines_.push_back(std::move(e));
    // The reference survives routines started from inside this one, because adding to a std::list
    // moves no entries.
    RoutineEntry& entry = routines_.back();
    RoutineId id = entry.id;
    resumeRoutine(entry);
    return id;
}

void World::resumeRoutine(RoutineEntry& e) {
    Routine::Handle h = innermost(e.handle);
    h.promise().wait = Routine::Wait{};
    // While the id is listed here, stopRoutine only marks the entry; destroying a coroutine that
    // is executing is undefined behaviour.
    running_.push_back(e.id);
    h.resume();
    // A finished child hands control back to its parent in the same frame.
    while (!e.stopped) {
        Routine::Handle in = innermost(e.handle);
        if (!in.done() || in == e.handle) break;
        // Read before the destroy, as the link sits in the child's promise. The parent's wait is
        // then cleared because it still names the destroyed child, which innermost would follow.
        Routine::Handle parent = in.promise().parent;
        in.destroy();
        parent.promise().wait = Routine::Wait{};
        parent.resume();
    }
    running_.pop_back();
    if (e.stopped && e.handle) {
        // It stopped itself: its frames can go now that it is no longer running.
        Routine::Handle root = e.handle;
        e.handle = {};
        destroyChain(root);
        return;
    }
    if (!e.stopped && e.handle.done()) {
        e.handle.destroy();
        e.handle = {};
        // Stopped with an empty handle is the state runRoutines erases.
        e.stopped = true;
    }
}

bool World::routineReady(Routine::Handle root) {
    Routine::Handle h = innermost(root);
    auto& w = h.promise().wait;
    switch (w.kind) {
    case Routine::Wait::Kind::None:
        return true;
    case Routine::Wait::Kind::Frame:
        // Strictly later: a wait armed in frame 7 is ready in frame 8 at the earliest.
        return frameCount_ > w.frame;
    case Routine::Wait::Kind::GameTime:
        return gameTime_ + 1e-9 >= w.until;
    case Routine::Wait::Kind::RealTime:
        return realTime_ + 1e-9 >= w.until;
    case Routine::Wait::Kind::Until:
        return !w.predicate || w.predicate();
    case Routine::Wait::Kind::Child:
        return false;
    }
    return false;
}

void World::runRoutines() {
    // Routines started during this pass have run their first steps already.
    RoutineId last = routineCounter_;
    for (auto it = routines_.begin(); it != routines_.end(); ++it) {
        RoutineEntry& e = *it;
        // Ids rise along the list, so the first newer one ends the pass.
        if (e.id > last) break;
        if (e.stopped || !e.handle) continue;
        auto owner = e.owner.lock();
        if (!owner || owner->destroyed_) {
            stopRoutine(e.id);
            continue;
        }
        if (routineReady(e.handle)) resumeRoutine(e);
    }
    // A routine stopped while running keeps its handle until resumeRoutine frees it, so both
    // conditions are needed.
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.stopped && !e.handle; });
}

// Frees the coroutine at once unless it is running, but leaves the entry in the list so that loops
// over routines_ stay valid. An unknown or already stopped id does nothing.
void World::stopRoutine(RoutineId id) {
    for (auto& e : routines_) {
        if (e.id != id || e.stopped) continue;
        e.stopped = true;
        if (std::find(running_.begin(), running_.end(), id) != running_.end()) continue;
        if (e.handle) {
            Routine::Handle h = e.handle;
            e.handle = {};
            destroyChain(h);
        }
    }
}

void World::stopRoutines(const Component& c) {
    for (auto& e : routines_) {
        if (e.stopped) continue;
        auto owner = e.owner.lock();
        // Routines whose owner has expired are stopped here too, whichever component was asked
        // for.
        if (!owner || owner.get() == &c) stopRoutine(e.id);
    }
}

void World::stopRoutinesOf(const GameObject& o) {
    for (auto& c : o.components()) stopRoutines(*c);
}

} // namespace dw
