/*
 * Keeps the pointers and keys that components read during a frame. beginFrame clears the previous
 * frame's edges, then passes each queued event through coverTakes and, if the cover leaves it, to
 * the matching apply overload. Those update the pointer list, the key sets and the primary
 * pointer, and tell the UI about presses, moves and releases.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/UIHandOff.h"

#include <algorithm>

namespace dw {

Pointer* InputSystem::pointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void InputSystem::beginFrame() {
    // Last frame's edges go; pointers that ended last frame are gone now.
    std::erase_if(pointers_, [](const Pointer& p) { return p.phase == TouchPhase::Ended; });
    for (auto& p : pointers_) {
        p.phase = TouchPhase::Stationary;
        p.delta = Vec2(0);
        p.wentDown = false;
    }
    down_.clear();
    up_.clear();
    primaryDown_ = primaryUp_ = false;
    pointerDelta_ = Vec2(0);

    // The queue is emptied before anything is applied, so an event queued during the loop waits
    // for the next frame and cannot disturb the iteration.
    auto events = std::move(queue_);
    queue_.clear();
    for (auto& e : events)
        if (!coverTakes(e)) std::visit([this](auto& ev) { apply(ev); }, e);
}

// True means the game never sees the event. Presses are always offered to the cover, keys are
// withheld only under a full cover, and ReleaseAll always gets through.
bool InputSystem::coverTakes(const Event& e) const {
    if (const auto* p = std::get_if<PointerEvent>(&e)) {
        // A finger the game already holds ends with the game; the cover lets go of it then.
        if (p->kind != PointerEvent::Kind::Down && !coveredAll()) {
            for (const auto& q : pointers_)
                if (q.id == p->id && q.phase != TouchPhase::Ended) return false;
        }
        return cover_.takes && cover_.takes(*p);
    }
    if (std::holds_alternative<KeyEvent>(e)) return coveredAll();
    return false;
}

void InputSystem::sceneUnloading() {
    // A finger held across a scene load would steer the new scene's controls;
    // the UI forgets its presses itself.
    pointers_.clear();
    // The next press becomes primary. A late move or release of a cleared finger finds no entry
    // and is ignored.
    hasPrimary_ = false;
}

void InputSystem::apply(const PointerEvent& e) {
    Pointer* p = pointer(e.id);
    const bool isPrimary = hasPrimary_ && primaryId_ == e.id;
    switch (e.kind) {
    case PointerEvent::Kind::Down: {
        if (p && p->phase != TouchPhase::Ended) return; // a second down for a held pointer
        // Down, up and down again within one frame: the ended entry is replaced, so an id is
        // listed once.
        if (p) std::erase_if(pointers_, [&](const Pointer& q) { return q.id == e.id; });
        const Pointer* primary = hasPrimary_ ? pointer(primaryId_) : nullptr;
        // Only a press can become primary. If finger 1 lifts while finger 2 is held, finger 2 is
        // not promoted, but a newly pressed finger 3 is.
        const bool primaryFree = !primary || primary->phase == TouchPhase::Ended;
        Pointer np;
        np.id = e.id;
        np.position = np.startPosition = e.pos;
        np.phase = TouchPhase::Began;
        np.wentDown = true;
        np.takenByUI = detail::uiPointerDown(e.id, e.pos, np.uiTargetId);
        pointers_.push_back(np);
        if (primaryFree) {
            hasPrimary_ = true;
            primaryId_ = e.id;
            primaryDown_ = true;
            pointerPos_ = e.pos;
        }
        return;
    }
    case PointerEvent::Kind::Move:
        if (isPrimary || (!p && e.id == Input::kMouse)) {
            // The mouse moves the pointer while hovering too.
            pointerDelta_ += e.pos - pointerPos_;
            pointerPos_ = e.pos;
        }
        if (!p || p->phase == TouchPhase::Ended) return;
        // Several moves in one frame add up: 3 pixels and then 4 give a delta of 7.
        p->delta += e.pos - p->position;
        p->position = e.pos;
        // Began lasts the whole first frame, even if the pointer also moves in it.
        if (p->phase != TouchPhase::Began) p->phase = TouchPhase::Moved;
        detail::uiPointerMove(e.id, e.pos);
        return;
    case PointerEvent::Kind::Up:
        if (!p || p->phase == TouchPhase::Ended) return;
        p->delta += e.pos - p->position;
        p->position = e.pos;
        // The entry stays until the next beginFrame so components can see the end. After a tap
        // within one frame, wentDown is still set beside Ended.
        p->phase = TouchPhase::Ended;
        detail::uiPointerUp(e.id, e.pos);
        if (isPrimary) {
            pointerDelta_ += e.pos - pointerPos_;
            pointerPos_ = e.pos;
            primaryUp_ = true;
        }
        return;
    }
}

void InputSystem::apply(const KeyEvent& e) {
    if (e.down) {
        // Only a key not yet held makes an edge. One pressed and released in the same frame is in
        // both down_ and up_, though no longer held.
        if (held_.insert(e.name).second) down_.insert(e.name);
    } else if (held_.erase(e.name)) {
        up_.insert(e.name);
    }
}

void InputSystem::apply(const ReleaseAll&) {
    for (auto& k : held_) up_.insert(k);
    held_.clear();
    // Releasing each pointer where it already is adds no movement, and going through apply lets
    // the UI hear of it too.
    for (auto& p : pointers_)
        if (p.phase != TouchPhase::Ended) apply(PointerEvent{PointerEvent::Kind::Up, p.id, p.position});
}

} // namespace dw
