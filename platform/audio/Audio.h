#pragma once
// The game's sound: its clips by name, the global pause (the menu's sound
// switch) and the device. The device opens only in windowed runs;
// without it every play is recorded instead of heard, so tests and scenarios
// can check what would have played. Plays are recorded with a device too.
#include "platform/audio/AudioClip.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dw::Audio {

// A clip the game offers by name, made by `make` the first time it is asked
// for (a game gives its clips at start-up). A name given again is replaced.
void addClip(std::string name, std::function<AudioClipPtr()> make);
// The clip of that name; null with a log line for a name no clip has.
AudioClipPtr clip(std::string_view name);

// The global pause lasts for the app's run, across scene loads. While paused
// nothing is heard: one-shots are dropped, loops wait silently for the pause to lift.
void setPaused(bool paused);
bool paused();
// The device's own hold, apart from the game's switch: the system silences the
// app while something else covers it (a full-screen ad). Nothing is heard while
// either holds; lifting one leaves the other as it was.
void setHeld(bool held);
bool held();
bool silent(); // paused() or held()

// Opens the mixer on the default output. Without one it returns false and logs
// one line; nothing else reaches the terminal, and the game plays on silently.
bool openDevice();
void closeDevice();
bool deviceOpen();

struct PlayRecord {
    std::string clip;
    float volume = 1;
    bool suppressed = false; // asked for while silent: not heard
};
// Every play asked for since start or clearHistory(), in order.
const std::vector<PlayRecord>& history();
int playedCount(std::string_view clipName);     // heard
int suppressedCount(std::string_view clipName); // asked for while paused
std::string lastPlayed();                       // the last clip heard; empty if none
void clearHistory();

// A sound started by an AudioSource.
struct Voice {
    AudioClipPtr clip;
    int channel = -1;     // mixer channel with a device open
    double startedAt = 0; // realtime, for the headless length
    bool loop = false;
    bool active = false;
};
Voice start(const AudioClipPtr& clip, float volume, bool loop);
bool isPlaying(const Voice& v);
void stop(Voice& v);

} // namespace dw::Audio
