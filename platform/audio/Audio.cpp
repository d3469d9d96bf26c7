/*
 * Makes clips by name on first use, plays them through SDL_mixer when a device is open, and
 * records the requests whether or not they are heard. One shared State holds the makers, the made
 * clips, their device copies, the silence flags and the history. start() records the request, has
 * chunkFor() convert the clip and takes a mixer channel. Without a device it still returns a
 * Voice, which isPlaying() then times by the world's clock, so callers need no separate path.
 */
#include "platform/audio/Audio.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <map>

namespace dw::Audio {
namespace {

// A clip converted to the device's format. The mixer borrows the bytes.
struct DeviceChunk {
    AudioClipPtr clip; // keeps the key's address from being reused
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
};

struct State {
    std::map<std::string, std::function<AudioClipPtr()>, std::less<>> makers;
    std::map<std::string, AudioClipPtr, std::less<>> clips; // made so far
    bool paused = false;
    // A second reason for silence beside paused: clearing one keeps the sound silent while the
    // other is set.
    bool held = false;
    bool silent() const { return paused || held; }
    bool device = false;
    std::map<const AudioClip*, DeviceChunk> chunks;
    std::vector<PlayRecord> history;
};

State& state() {
    static State s;
    return s;
}

Mix_Chunk* chunkFor(const AudioClipPtr& clip) {
    auto& s = state();
    auto it = s.chunks.find(clip.get());
    if (it != s.chunks.end()) return it->second.chunk;

    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Asks the mixer what it really opened with, as the device may not run at the rate and channel
    // count openDevice() requested.
    if (!Mix_QuerySpec(&freq, &format, &channels)) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, format, Uint8(channels), freq) < 0) {
        log("the sound " + clip->name + " cannot be converted for the audio device: " + SDL_GetError());
        return nullptr;
    }
    DeviceChunk dc;
    dc.clip = clip;
    const int len = int(clip->samples.size() * sizeof(float));
    // SDL converts in place, so the buffer needs room for the largest intermediate form: 1000
    // samples are 4000 bytes, and a len_mult of 2 makes that 8000.
    dc.bytes.resize(size_t(len) * std::max(1, cvt.len_mult));
    std::memcpy(dc.bytes.data(), clip->samples.data(), len);
    cvt.buf = dc.bytes.data();
    cvt.len = len;
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        log("the sound " + clip->name + " cannot be converted for the audio device: " + SDL_GetError());
        return nullptr;
    }
    // Cut to the converted length before the chunk is made, or the spare room at the end would be
    // played too.
    dc.bytes.resize(cvt.needed ? size_t(cvt.len_cvt) : size_t(len));
    dc.chunk = Mix_QuickLoad_RAW(dc.bytes.data(), Uint32(dc.bytes.size()));
    if (!dc.chunk) return nullptr;
    // Moving the vector keeps its storage, so the address the chunk borrowed stays valid inside
    // the map. Failed conversions are not stored and are tried again at the next start().
    return s.chunks.emplace(clip.get(), std::move(dc)).first->second.chunk;
}

double now() { return World::current().realtime(); }

void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// With no sound card, ALSA writes a dozen lines of its own to stderr while SDL
// probes it. The game says it once, in its log, so ALSA's handler is silenced
// (loaded here by name, as SDL does: a machine without ALSA needs nothing).
void quietAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
#ifdef __EMSCRIPTEN__
    return; // a browser's sound has no ALSA to quieten
#endif
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return; // kept loaded: SDL shares it, and the handler must stay set
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&ignoreAlsa);
}

} // namespace

void addClip(std::string name, std::function<AudioClipPtr()> make) {
    auto& s = state();
    // Drops a clip made by an earlier maker, so the next clip() call uses the new one. This must
    // come before name is moved from.
    s.clips.erase(name);
    s.makers[std::move(name)] = std::move(make);
}

AudioClipPtr clip(std::string_view name) {
    auto& s = state();
    if (auto made = s.clips.find(name); made != s.clips.end()) return made->second;
    auto it = s.makers.find(name);
    AudioClipPtr c = it != s.makers.end() && it->second ? it->second() : nullptr;
    if (!c) {
        log("there is no sound named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Only a real clip is remembered; after a failure the next lookup runs the maker, if there is
    // one, and logs again.
    s.clips.emplace(std::string(name), c);
    return c;
}

namespace {
void applySilence(State& s, bool wasSilent) {
    // Works on the combined state: releasing the pause while held leaves silent() true, and
    // nothing resumes. Callers must read wasSilent before they set their flag.
    if (!s.device || wasSilent == s.silent()) return;
    if (s.silent())
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}
} // namespace

void setPaused(bool on) {
    auto& s = state();
    bool was = s.silent();
    s.paused = on;
    applySilence(s, was);
}
bool paused() { return state().paused; }

void setHeld(bool on) {
    auto& s = state();
    bool was = s.silent();
    s.held = on;
    applySilence(s, was);
}
bool held() { return state().held; }
bool silent() { return state().silent(); }

bool openDevice() {
    auto& s = state();
    if (s.device) return true;
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        log(std::string("no sound device (") + SDL_GetError() + "); playing without sound");
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) < 0) {
        log(std::string("no sound device (") + Mix_GetError() + "); playing without sound");
        // Undoes the successful init above, because SDL counts how often a subsystem was started.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    s.device = true;
    if (s.silent()) Mix_Pause(-1);
    return true;
}

void closeDevice() {
    auto& s = state();
    if (!s.device) return;
    Mix_HaltChannel(-1);
    // Chunks are freed before the bytes they borrow. The conversions are dropped because a
    // reopened device may use another format.
    for (auto& [key, dc] : s.chunks) Mix_FreeChunk(dc.chunk);
    s.chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.device = false;
}
bool deviceOpen() { return state().device; }

const std::vector<PlayRecord>& history() { return state().history; }

int playedCount(std::string_view name) {
    auto& h = state().history;
    return int(std::count_if(h.begin(), h.end(), [&](auto& r) { return r.clip == name && !r.suppressed; }));
}
int suppressedCount(std::string_view name) {
    auto& h = state().history;
    return int(std::count_if(h.begin(), h.end(), [&](auto& r) { return r.clip == name && r.suppressed; }));
}
std::string lastPlayed() {
    auto& h = state().history;
    for (auto it = h.rbegin(); it != h.rend(); ++it)
        if (!it->suppressed) return it->clip;
    return {};
}
void clearHistory() { state().history.clear(); }

Voice start(const AudioClipPtr& clip, float volume, bool loop) {
    auto& s = state();
    Voice v;
    if (!clip) return v;
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Recorded before the silence check, so suppressed requests also reach the history, with the
    // clamped volume.
    s.history.push_back({clip->name, volume, s.silent()});
    // A one-shot asked for while silent is gone; a loop waits for the silence to lift.
    if (s.silent() && !loop) return v;
    v.clip = clip;
    v.loop = loop;
    v.startedAt = now();
    v.active = true;
    if (s.device) {
        if (Mix_Chunk* chunk = chunkFor(clip)) {
            // Gives -1 when no channel is free; the voice stays active and isPlaying() then goes
            // by the clock.
            v.channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
            if (v.channel >= 0) {
                Mix_Volume(v.channel, int(volume * MIX_MAX_VOLUME));
                if (s.silent()) Mix_Pause(v.channel);
            }
        }
    }
    return v;
}

bool isPlaying(const Voice& v) {
    if (!v.active || !v.clip) return false;
    if (state().device && v.channel >= 0) {
        auto it = state().chunks.find(v.clip.get());
        // The channel may have passed to another clip since this voice ended, so its chunk must
        // match as well.
        return it != state().chunks.end() && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == it->second.chunk;
    }
    // Without a channel, a 2-second clip started at 10 counts as playing until 12, and a loop
    // until stop().
    return v.loop || now() - v.startedAt < v.clip->seconds();
}

void stop(Voice& v) {
    // The isPlaying() test keeps an ended voice from halting a different clip that now uses its
    // channel.
    if (isPlaying(v) && state().device && v.channel >= 0) Mix_HaltChannel(v.channel);
    v.active = false;
}

} // namespace dw::Audio
