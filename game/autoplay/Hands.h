#pragma once
// The bot's hands: a queue of touches and key presses, played out one frame at
// a time through the engine's input, exactly as a finger or a keyboard would
// reach the game. A tap is a press and, a frame later, a release at the same
// spot; a drag moves in even steps; a hold keeps a finger down for a number
// of frames.
#include "platform/core/Math.h"

#include <deque>
#include <string>

namespace game::autoplay {

class Hands {
public:
    bool busy() const { return !steps_.empty(); }
    void tap(dw::Vec2 at);
    void hold(dw::Vec2 at, int frames);
    void drag(dw::Vec2 from, dw::Vec2 to, int frames);
    // A finger down at `from`, moved to `to` and kept there for `frames`, then lifted (a stick pushed).
    void push(dw::Vec2 from, dw::Vec2 to, int frames);
    void press(const std::string& key, int frames); // a key held down for that long
    void rest(int frames);                          // nothing, for a while
    // Plays this frame's part of the queue; call once before each frame.
    void play();
    void clear();

private:
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Wait };
    struct Step {
        Kind kind;
        dw::Vec2 at{0};
        std::string key;
        int frames = 1; // frames this step takes before the next one
    };
    std::deque<Step> steps_;
};

} // namespace game::autoplay
