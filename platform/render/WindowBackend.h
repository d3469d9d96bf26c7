#pragma once
// The windowed backend: an SDL2 window with an OpenGL context, landscape
// 1280x720 by default and resizable. Each frame it polls SDL's events (handing
// every one to the app's handler; closing the window asks to quit), measures
// real frame time and renders the World and the UI.
//
// With no display at all (DISPLAY and WAYLAND_DISPLAY unset, no SDL_VIDEODRIVER
// chosen) it uses SDL's "offscreen" driver over EGL, so screenshots and
// rendering tests work on a bare server; `xvfb-run -a` works as well.
#include "platform/core/World.h"
#include "platform/render/RenderThread.h"

#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace dw {

class Renderer;
struct UIDrawList;

class WindowBackend : public Backend {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool resizable = true;
        bool hidden = false; // no window on screen (tests, benchmarks)
        bool vsync = true;
        bool gles = false; // ask for OpenGL ES 3.0 first, as a phone does
        // GL submitted by a render thread of its own: the main thread records a
        // frame and goes on while the last one is drawn.
        bool renderThread = false;
        // A frame with no 3D camera that would draw what the last one drew is only
        // shown again (the game's window; tests and benchmarks draw every frame).
        bool reuseStillFrames = false;
        std::string title;
    };

    WindowBackend();
    explicit WindowBackend(Options options);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Makes the window, the context and the renderer. False, with one log line
    // saying why, when there is no display or no usable OpenGL.
    bool open();
    void close();
    bool isOpen() const;

    void setEventHandler(std::function<void(const SDL_Event&)> handler);
    // Where the UI's draw list comes from each rendered frame. Unset, it is the
    // world's UI system (UI::buildDrawList), sized to the window, if the world has one.
    void setUISource(std::function<const UIDrawList*()> source);

    // Where the swap does not wait for the display (no vsync, or a virtual display
    // that ignores it), sleeps what is left of the display's frame since the last
    // call, so the window never draws more frames than the display shows. The
    // desktop loop calls it once a frame, after the frame.
    void paceToDisplay();
    double displayFrameSeconds() const { return displayFrame_; } // 1 / the display's refresh rate (60 Hz unknown)

    void beginFrame(World& world) override;
    void render(World& world) override;
    bool quitRequested() const override { return quit_; }
    double frameSeconds() override;

    // Writes the last rendered frame as a PNG; false (and a log line) if there is none.
    bool screenshot(const std::string& pngPath);

    int drawableWidth() const { return drawW_; }
    int drawableHeight() const { return drawH_; }
    std::string videoDriver() const;
    bool isGles() const;
    Renderer* renderer() { return renderer_.get(); }

    // Makes this window's GL current: its context on this thread, or its render thread.
    void makeCurrent();
    // Waits until every frame handed to the render thread is drawn (at once without one).
    void finish();
    bool rendersOnItsOwnThread() const { return thread_.running(); }
    const RenderThread& renderThread() const { return thread_; }

private:
    void updateDrawableSize();
    void reportDraws(); // with `--verbose`, one log line a second of what a frame drew

    Options options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    RenderThread thread_;
    std::function<void(const SDL_Event&)> onEvent_;
    std::function<const UIDrawList*()> uiSource_;
    bool quit_ = false;
    bool videoInited_ = false;
    int drawW_ = 0, drawH_ = 0;
    unsigned long long lastCounter_ = 0;
    double displayFrame_ = 1.0 / 60.0;
    unsigned long long paced_ = 0; // the counter when the last paced frame ended
    unsigned long long lastReport_ = 0;
    int framesSinceReport_ = 0;
};

} // namespace dw
