/*
 * Turns gestures and key presses into timed steps in one queue and feeds them to the engine's
 * input. The gesture methods only append to steps_, so calls made back to back play in that order
 * without overlapping, and nothing reaches the input until play() takes the front step. clear() is
 * the way to cut a sequence short.
 */
#include "game/autoplay/Hands.h"

#include "platform/input/Input.h"

namespace game::autoplay {

void Hands::tap(dw::Vec2 at) {
    steps_.push_back({Kind::Down, at, {}, 1});
    steps_.push_back({Kind::Up, at, {}, 1});
}

void Hands::hold(dw::Vec2 at, int frames) {
    steps_.push_back({Kind::Down, at, {}, frames < 1 ? 1 : frames});
    steps_.push_back({Kind::Up, at, {}, 1});
}

void Hands::drag(dw::Vec2 from, dw::Vec2 to, int frames) {
    if (frames < 1) frames = 1;
    steps_.push_back({Kind::Down, from, {}, 1});
    for (int i = 1; i <= frames; ++i) {
        // Counting starts at 1 because Down already stands at `from`, and the last step has f = 1,
        // so it lands on `to`. Four frames give 0.25, 0.5, 0.75 and 1.
        float f = float(i) / float(frames);
        steps_.push_back({Kind::Move, from + (to - from) * f, {}, 1});
    }
    steps_.push_back({Kind::Up, to, {}, 1});
}

void Hands::push(dw::Vec2 from, dw::Vec2 to, int frames) {
    steps_.push_back({Kind::Down, from, {}, 1});
    steps_.push_back({Kind::Move, from + (to - from) * 0.5f, {}, 1});
    steps_.push_back({Kind::Move, to, {}, frames < 1 ? 1 : frames});
    steps_.push_back({Kind::Up, to, {}, 1});
}

void Hands::press(const std::string& key, int frames) {
    steps_.push_back({Kind::KeyDown, {}, key, frames < 1 ? 1 : frames});
    steps_.push_back({Kind::KeyUp, {}, key});
}

void Hands::rest(int frames) {
    if (frames > 0) steps_.push_back({Kind::Wait, {}, {}, frames});
}

void Hands::play() {
    while (!steps_.empty()) {
        Step& s = steps_.front();
        if (s.frames <= 0) {
            steps_.pop_front();
            continue;
        }
        if (s.frames > 0 && s.kind != Kind::Wait) {
            switch (s.kind) {
            case Kind::Down:
                dw::Input::injectPointerDown(s.at);
                break;
            case Kind::Move:
                dw::Input::injectPointerMove(s.at);
                break;
            case Kind::Up:
                dw::Input::injectPointerUp(s.at);
                break;
            case Kind::KeyDown:
                dw::Input::injectKey(s.key, true);
                break;
            case Kind::KeyUp:
                dw::Input::injectKey(s.key, false);
                break;
            case Kind::Wait:
                break;
            }
            // Turning the step into a wait makes its input go in just once: a hold of 3 frames
            // sends Down on the first call, waits through two more, and Up goes out on the fourth.
            s.kind = Kind::Wait; // done; the rest of its frames are a wait
        }
        if (--s.frames <= 0) steps_.pop_front();
        return; // one step a frame
    }
}

void Hands::clear() {
    // A finger that is down lets go, so nothing stays pressed.
    steps_.clear();
    dw::Input::releaseAll();
}

} // namespace game::autoplay
