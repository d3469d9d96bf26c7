/*
 * Connects components and event sources to the InputSystem of the current world, which is looked
 * up afresh on every call. The feeding functions convert window positions to canvas pixels and key
 * names to lower case, then queue events; the reading functions see their effect only after the
 * system's next beginFrame. Without a world or system, reads give a neutral answer such as false,
 * zero or an empty list.
 */
#include "platform/input/Input.h"

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/UIHandOff.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <set>

namespace dw::Input {
namespace {

InputSystem* sys() {
    World* w = World::currentOrNull();
    return w ? w->system<InputSystem>() : nullptr;
}

// Injection into a world without input is a wiring fault: say so once.
InputSystem* sysForFeeding() {
    // The flag is static, so the warning comes once per process, not once per world.
    InputSystem* s = sys();
    static bool warned = false;
    if (!s && !warned) {
        warned = true;
        log("input arrived but the world has no InputSystem; it is dropped");
    }
    return s;
}

// pointers() returns a reference, so the empty list has to outlive the call.
const std::vector<Pointer>& noPointers() {
    static const std::vector<Pointer> none;
    return none;
}

// Brings SDL's key names to the form components ask for: "Left Shift" becomes "left shift". The
// unsigned char matters because tolower is undefined for negative values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The UI's own conversion wins until setWindowMapping has been called; after that, or when the UI
// has no answer, the stored mapping applies. With offset (0, 60) and scale 0.5, window point (200,
// 160) becomes canvas (100, 50).
Vec2 toCanvas(InputSystem& s, Vec2 window) {
    if (!s.mappingSet)
        if (auto c = detail::uiScreenToCanvas(window)) return *c;
    return (window - s.windowOffset) * s.windowScale;
}
Vec2 windowSize(InputSystem& s) {
    if (!s.mappingSet)
        if (auto sz = detail::uiScreenSize()) return *sz;
    return s.windowSize;
}

void queuePointer(InputSystem::PointerEvent::Kind kind, int id, Vec2 pos) {
    if (auto* s = sysForFeeding()) s->queue(InputSystem::PointerEvent{kind, id, pos});
}

} // namespace

Vec2 pointerPosition() {
    auto* s = sys();
    return s ? s->pointerPosition() : Vec2(0);
}
bool pointerDown() {
    auto* s = sys();
    return s && s->primaryDown();
}
// The primary id outlives its pointer, and an ended pointer stays listed for the rest of its
// frame, so both the lookup and the phase are checked. A hovering mouse has no entry and does not
// count as held.
bool pointerHeld() {
    auto* s = sys();
    if (!s) return false;
    const Pointer* p = pointer(s->primaryId());
    return p && p->phase != TouchPhase::Ended;
}
bool pointerUp() {
    auto* s = sys();
    return s && s->primaryUp();
}
bool pointerTakenByUI() {
    auto* s = sys();
    if (!s) return false;
    const Pointer* p = pointer(s->primaryId());
    return p && p->takenByUI;
}

const std::vector<Pointer>& pointers() {
    auto* s = sys();
    return s ? s->pointers() : noPointers();
}
// The result points into the system's list, which changes as events are applied: use it within the
// frame and do not keep it.
const Pointer* pointer(int id) {
    auto* s = sys();
    return s ? s->pointer(id) : nullptr;
}
std::vector<Pointer> touches() {
    std::vector<Pointer> out;
    for (auto& p : pointers())
        if (p.id != kMouse) out.push_back(p);
    return out;
}

// Claiming again with the same owner succeeds, so a control may repeat the call. There is no
// release: the claim goes when the pointer's entry is removed.
bool claim(int pointerId, const void* owner) {
    auto* s = sys();
    Pointer* p = s ? s->pointer(pointerId) : nullptr;
    if (!p || (p->owner && p->owner != owner)) return false;
    p->owner = owner;
    return true;
}

bool key(std::string_view name) {
    auto* s = sys();
    return s && s->keyHeld(name);
}
bool keyDown(std::string_view name) {
    auto* s = sys();
    return s && s->keyWentDown(name);
}
bool keyUp(std::string_view name) {
    auto* s = sys();
    return s && s->keyWentUp(name);
}

float axis(std::string_view name) {
    auto* s = sys();
    if (!s) return 0;
    // Opposite keys cancel out: "d" and "a" together give 1 - 1 = 0.
    auto held = [&](const char* a, const char* b) { return s->keyHeld(a) || s->keyHeld(b) ? 1.0f : 0.0f; };
    if (name == "Horizontal") return held("d", "right") - held("a", "left");
    if (name == "Vertical") return held("w", "up") - held("s", "down");
    if (name == "Mouse X") return s->pointerDelta().x * 0.1f;
    // Canvas y grows downwards, hence the sign: moving up 20 pixels is a delta of -20 and reads as
    // 2.
    if (name == "Mouse Y") return -s->pointerDelta().y * 0.1f;
    // Remembers the unknown names so that a component asking every frame logs each one only once.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second) log("there is no input axis named \"" + std::string(name) + "\"");
    return 0;
}

// Uses sys() rather than sysForFeeding(), so window events that arrive before there is an
// InputSystem are dropped without a warning.
void handleSdlEvent(const SDL_Event& e) {
    auto* s = sys();
    if (!s) return;
    using Kind = InputSystem::PointerEvent::Kind;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        s->queue(InputSystem::PointerEvent{e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, kMouse,
                                           toCanvas(*s, Vec2(e.button.x, e.button.y))});
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        s->queue(InputSystem::PointerEvent{Kind::Move, kMouse, toCanvas(*s, Vec2(e.motion.x, e.motion.y))});
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // The mask below leaves the id non-negative, so a finger can never pass for kMouse, which
        // is -1.
        Kind k = e.type == SDL_FINGERDOWN ? Kind::Down : e.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
        // Finger ids are 64-bit; a game never holds enough fingers for the fold to collide.
        int id = int(e.tfinger.fingerId & 0x7fffffff);
        // Finger coordinates are fractions of the window: x = 0.5 in a window 1280 wide is pixel
        // 640, which is then mapped to the canvas.
        s->queue(InputSystem::PointerEvent{k, id, toCanvas(*s, Vec2(e.tfinger.x, e.tfinger.y) * windowSize(*s))});
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat) return;
        s->queue(InputSystem::KeyEvent{lower(SDL_GetKeyName(e.key.keysym.sym)), e.type == SDL_KEYDOWN});
        return;
    case SDL_WINDOWEVENT:
        // Key and button releases may go to another window once focus is lost, so everything is
        // let go here or it would stay held.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) s->queue(InputSystem::ReleaseAll{});
        return;
    default:
        return;
    }
}

// Takes effect at once, not through the queue: events already queued keep the canvas positions
// they were given.
void setWindowMapping(Vec2 windowSize, float scale, Vec2 offset) {
    if (auto* s = sysForFeeding()) {
        s->mappingSet = true;
        s->windowSize = windowSize;
        s->windowScale = scale;
        s->windowOffset = offset;
    }
}

// Injected positions are canvas pixels already, so they skip toCanvas.
void injectPointerDown(Vec2 pos, int id) { queuePointer(InputSystem::PointerEvent::Kind::Down, id, pos); }
void injectPointerMove(Vec2 pos, int id) { queuePointer(InputSystem::PointerEvent::Kind::Move, id, pos); }
void injectPointerUp(Vec2 pos, int id) { queuePointer(InputSystem::PointerEvent::Kind::Up, id, pos); }
void injectKey(std::string_view name, bool down) {
    if (auto* s = sysForFeeding()) s->queue(InputSystem::KeyEvent{lower(std::string(name)), down});
}
void releaseAll() {
    if (auto* s = sysForFeeding()) s->queue(InputSystem::ReleaseAll{});
}
bool coveredAll() {
    auto* s = sys();
    return s && s->coveredAll();
}

} // namespace dw::Input
