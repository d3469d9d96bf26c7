#pragma once
// Holds the input state of a World and applies queued events at the start of
// each frame. Add it with world.addSystem<InputSystem>() before any system
// that reads input during beginFrame; the Input:: functions reach it.
#include "platform/core/World.h"
#include "platform/input/Input.h"

#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace dw {

class InputSystem : public System {
public:
    struct PointerEvent {
        enum class Kind { Down, Move, Up } kind;
        int id;
        Vec2 pos;
    };
    struct KeyEvent {
        std::string name;
        bool down;
    };
    struct ReleaseAll {};
    using Event = std::variant<PointerEvent, KeyEvent, ReleaseAll>;

    // Each kind is made in place in the queue (a variant moved in whole makes gcc see a maybe-unset member).
    template <class E>
    void queue(E&& e) {
        queue_.emplace_back(std::forward<E>(e));
    }

    // A layer the system draws over the game (an ad, as on a phone) sees each
    // pointer event first; one it takes reaches neither the UI nor the game.
    // While `coversAll` answers true, keys are held back too. Empty: none.
    struct Cover {
        std::function<bool(const PointerEvent&)> takes;
        std::function<bool()> coversAll;
    };
    void setCover(Cover c) { cover_ = std::move(c); }
    bool coveredAll() const { return cover_.coversAll && cover_.coversAll(); }
    void beginFrame() override;
    void sceneUnloading() override; // touches do not carry into the next scene

    // --- read by Input::
    const std::vector<Pointer>& pointers() const { return pointers_; }
    Pointer* pointer(int id);
    int primaryId() const { return primaryId_; }
    Vec2 pointerPosition() const { return pointerPos_; }
    Vec2 pointerDelta() const { return pointerDelta_; }
    bool primaryDown() const { return primaryDown_; }
    bool primaryUp() const { return primaryUp_; }
    bool keyHeld(std::string_view k) const { return held_.find(k) != held_.end(); }
    bool keyWentDown(std::string_view k) const { return down_.find(k) != down_.end(); }
    bool keyWentUp(std::string_view k) const { return up_.find(k) != up_.end(); }

    // Set by the app (Input::setWindowMapping); without it the UI's screen scaling applies.
    bool mappingSet = false;
    Vec2 windowSize{1280, 720};
    float windowScale = 1;
    Vec2 windowOffset{0};

private:
    void apply(const PointerEvent& e);
    void apply(const KeyEvent& e);
    void apply(const ReleaseAll&);

    bool coverTakes(const Event& e) const;

    Cover cover_;
    std::vector<Event> queue_;
    std::vector<Pointer> pointers_;
    int primaryId_ = 0;
    bool hasPrimary_ = false;
    Vec2 pointerPos_{0};
    Vec2 pointerDelta_{0};
    bool primaryDown_ = false, primaryUp_ = false;
    std::set<std::string, std::less<>> held_, down_, up_;
};

} // namespace dw
