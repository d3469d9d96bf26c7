#pragma once
// Pointer, touches and keys, read by components during a frame. Events (from
// the window or injected by the scenario runner) queue up and are applied at
// the start of the next frame by the InputSystem, which also clears the last
// frame's edges; so "down this frame" means the same thing to every component.
//
// Positions are canvas pixels: the 1280x720 reference canvas, origin top-left.
#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace dw {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger, or the mouse while its left button is down.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    Vec2 startPosition{0};
    Vec2 delta{0}; // movement this frame
    TouchPhase phase = TouchPhase::Began;
    bool wentDown = false;        // went down this frame (it may also have ended this frame)
    bool takenByUI = false;       // the UI took it when it went down: the world leaves it alone
    std::uint64_t uiTargetId = 0; // the object the UI gave it to (a control may be that object)
    const void* owner = nullptr;  // the touch control that claimed it
};

namespace Input {

inline constexpr int kMouse = -1; // the mouse, and the pointer the scenario runner injects

// --- the primary pointer: the mouse, or the first finger down
Vec2 pointerPosition();
bool pointerDown(); // went down this frame
bool pointerHeld();
bool pointerUp();        // came up this frame
bool pointerTakenByUI(); // the primary pointer, while held, belongs to the UI

// --- every pointer (fingers and the mouse), including those that ended this frame
const std::vector<Pointer>& pointers();
const Pointer* pointer(int id);
std::vector<Pointer> touches(); // fingers only

// A touch control takes a pointer for itself; false if another already has it.
bool claim(int pointerId, const void* owner);

// --- keys by name: "w", "a", "s", "d", "space", "escape", "left shift", "up", "j", ...
bool key(std::string_view name);
bool keyDown(std::string_view name);
bool keyUp(std::string_view name);

// "Horizontal" and "Vertical": WASD or the arrows, -1..1. "Mouse X" and "Mouse Y":
// the pointer's movement this frame, 0.1 per canvas pixel, Y up.
float axis(std::string_view name);

// --- feeding
void handleSdlEvent(const SDL_Event& e);
// Window pixels to canvas pixels: canvas = (window - offset) * scale. Finger
// events come normalised to the window, hence its size.
void setWindowMapping(Vec2 windowSize, float scale, Vec2 offset = Vec2(0));
void injectPointerDown(Vec2 canvasPos, int id = kMouse);
void injectPointerMove(Vec2 canvasPos, int id = kMouse);
void injectPointerUp(Vec2 canvasPos, int id = kMouse);
void injectKey(std::string_view name, bool down);
// Lets go of every key and pointer (the app lost focus).
void releaseAll();
// Something the system draws covers the whole game (InputSystem::Cover): no touch reaches it.
bool coveredAll();

} // namespace Input
} // namespace dw
