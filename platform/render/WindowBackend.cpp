/*
 * Owns an SDL window and its OpenGL context and drives the frames drawn into it. Opening starts
 * SDL video, then makes the window, the context, the renderer and, if asked for, a render thread;
 * closing undoes these in reverse, and a failed opening leaves nothing behind. In a frame, the
 * event step takes in resizes and quit requests, and the render step gathers the UI's draw list,
 * draws, presents and queues the swap. Whether GL goes to this thread's context or to the render
 * thread is settled by makeCurrent, which must come before GL work.
 */
#include "platform/render/WindowBackend.h"

#include "platform/core/Log.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/ui/PngFile.h"
#include "platform/ui/UISystem.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <epoxy/gl.h>

namespace dw {

namespace {
// A variable set to nothing counts as unset, so an empty DISPLAY still leads to the offscreen
// driver.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// SDL reads these attributes when it creates a window and context, so this must run before both.
// True asks for ES 3.0, false for core 3.3.
void requestContext(bool gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    // The frame is drawn into the renderer's own target and only its colour is copied to
    // the window: a depth buffer of the window's would be memory nothing reads.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}
} // namespace

WindowBackend::WindowBackend() : WindowBackend(Options{}) {}
WindowBackend::WindowBackend(Options options) : options_(std::move(options)) {}
WindowBackend::~WindowBackend() { close(); }

bool WindowBackend::open() {
    if (window_) return true;
    bool chosen = envSet("SDL_VIDEODRIVER");
#ifdef __EMSCRIPTEN__
    chosen = true; // the page's canvas is the display
#endif
    // A driver named in SDL_VIDEODRIVER is kept, and if it fails to start, the offscreen fallback
    // below is not tried either.
    if (!chosen && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!started && !chosen) {
        // A display that is set but gone (a closed X session): draw off-screen instead.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!started) {
        log(std::string("no window: SDL video does not start (") + SDL_GetError() + ")");
        return false;
    }
    videoInited_ = true;
    // Each side falls back by itself: 0 x 600 opens as 1280 x 600.
    int w = options_.width > 0 ? options_.width : 1280, h = options_.height > 0 ? options_.height : 720;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    // The preferred API is tried first, then the other. The window is destroyed and made again
    // between tries because it was created for the first try's attributes.
    for (bool gles : {options_.gles, !options_.gles}) {
        requestContext(gles);
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!window_) continue;
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!window_ || !context_) {
        log(std::string("no window: no OpenGL 3.3 or ES 3.0 context (") + SDL_GetError() + ")");
        close();
        return false;
    }
#ifndef __EMSCRIPTEN__
    SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0); // a page swaps on the browser's animation frame
#endif
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL gives a refresh rate of 0 when it is unknown, and then displayFrame_ keeps its value. A
    // 144 Hz display gives about 0.0069 seconds.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        displayFrame_ = 1.0 / double(mode.refresh_rate);
    paced_ = 0;
    updateDrawableSize();
    renderer_ = std::make_unique<Renderer>();
    // This runs while the context is still current on this thread, before a render thread may take
    // it.
    if (!renderer_->init(drawW_, drawH_)) {
        close();
        return false;
    }
    renderer_->setReuseStillFrames(options_.reuseStillFrames);
    if (options_.renderThread) {
        if (RenderThread::current()) {
            log("another window draws on a render thread; this one submits its GL from the main thread");
        } else {
            // The lambdas hold copies of the two handles, so they don't read this object's members
            // from the other thread. If the thread doesn't start, the context is bound here again.
            SDL_Window* w = window_;
            void* c = context_;
            SDL_GL_MakeCurrent(window_, nullptr); // a context is current on one thread at a time
            if (thread_.start([w, c] { SDL_GL_MakeCurrent(w, static_cast<SDL_GLContext>(c)); },
                              [w] { SDL_GL_MakeCurrent(w, nullptr); }))
                RenderThread::makeCurrent(&thread_);
            else
                SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
        }
    }
    // Zero makes the first frameSeconds return 1/60 instead of counting the time since an earlier
    // run.
    lastCounter_ = 0;
    quit_ = false;
    return true;
}

void WindowBackend::close() {
    if (thread_.running()) {
        // Everything recorded is drawn, then the context comes back to this thread for the goodbyes.
        RenderThread::makeCurrent(&thread_);
        thread_.stop();
        RenderThread::makeCurrent(nullptr);
        SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    }
    // Without a render thread, another window's context may be current here, and the renderer must
    // delete its objects in its own.
    makeCurrent();
    renderer_.reset(); // its GL objects go while the context is still current
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    // SDL counts the starts of a subsystem, so this gives back only the one made in open, and
    // other windows keep their video.
    if (videoInited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInited_ = false;
}

bool WindowBackend::isOpen() const { return window_ && renderer_; }

void WindowBackend::setEventHandler(std::function<void(const SDL_Event&)> handler) { onEvent_ = std::move(handler); }
void WindowBackend::setUISource(std::function<const UIDrawList*()> source) { uiSource_ = std::move(source); }

std::string WindowBackend::videoDriver() const {
    // A null name becomes an empty string, since a std::string can't be built from null.
    const char* d = videoInited_ ? SDL_GetCurrentVideoDriver() : nullptr;
    return d ? d : "";
}

bool WindowBackend::isGles() const {
    if (!isOpen()) return false;
    // epoxy answers for the context current on the calling thread, so the question has to run
    // where the context lives.
    if (thread_.running()) {
        RenderThread::makeCurrent(const_cast<RenderThread*>(&thread_));
        return RenderThread::call([] { return !epoxy_is_desktop_gl(); });
    }
    return !epoxy_is_desktop_gl();
}

void WindowBackend::updateDrawableSize() {
    if (!window_) return;
    SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
    // Falls back to the window's own size when the drawable size is not positive.
    if (drawW_ <= 0 || drawH_ <= 0) SDL_GetWindowSize(window_, &drawW_, &drawH_);
    Display::setSize(drawW_, drawH_);
}

void WindowBackend::beginFrame(World&) {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit_ = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                makeCurrent();
                updateDrawableSize();
                if (renderer_) renderer_->resize(drawW_, drawH_);
            }
        }
        // The handler comes after the resize, so it already sees the new drawable size.
        if (onEvent_) onEvent_(e);
    }
}

void WindowBackend::makeCurrent() {
    // The context stays on the render thread; only the routing of GL changes.
    if (thread_.running()) {
        RenderThread::makeCurrent(&thread_);
        return;
    }
    if (window_ && context_) RenderThread::makeCurrent(nullptr);
    // Another window (a second backend in a tool or a test) may have taken the context.
    if (window_ && context_ && SDL_GL_GetCurrentContext() != context_)
        SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void WindowBackend::finish() {
    if (!isOpen()) return;
    makeCurrent();
    RenderThread::finish();
}

void WindowBackend::render(World& world) {
    if (!isOpen()) return;
    makeCurrent();
    const UIDrawList* ui = nullptr;
    if (uiSource_) {
        // A source that is set wins even when it returns null: the world's UI is then not asked.
        ui = uiSource_();
    } else if (auto* uis = world.system<UISystem>()) {
        // The world's UI, laid out for this window's size.
        if (uis->screenSize() != Vec2(float(drawW_), float(drawH_))) uis->setScreenSize(drawW_, drawH_);
        ui = &uis->buildDrawList();
    }
    renderer_->renderFrame(world, ui);
    renderer_->present(0, drawW_, drawH_);
    // Queued after present, because the swap shows what present copied to the window.
    RenderThread::post([w = window_] { SDL_GL_SwapWindow(w); });
    RenderThread::submit();
    if (Log::echoes()) reportDraws();
}

void WindowBackend::reportDraws() {
    const Uint64 now = SDL_GetTicks64();
    ++framesSinceReport_;
    // Zero means no interval has begun, so the first call only starts the clock.
    if (!lastReport_) lastReport_ = now;
    if (now - lastReport_ < 1000) return;
    // The rate covers the whole interval, while the draw counts are those of the latest frame. 61
    // frames in 1016 ms print as 60.
    const double fps = double(framesSinceReport_) * 1000.0 / double(now - lastReport_);
    char rate[48];
    std::snprintf(rate, sizeof rate, "; %.0f frames a second", fps);
    log("a frame drew " + renderer_->frameCounts().describe() + rate);
    lastReport_ = now;
    framesSinceReport_ = 0;
}

void WindowBackend::paceToDisplay() {
    if (!window_) return;
    const double freq = double(SDL_GetPerformanceFrequency());
    Uint64 now = SDL_GetPerformanceCounter();
    // A little short of a whole frame: where the swap does wait, the wait stays its own.
    const auto frame = Uint64(std::max(displayFrame_ - 0.0005, 0.0) * freq);
    if (paced_ && now < paced_ + frame) {
        std::this_thread::sleep_for(std::chrono::duration<double>(double(paced_ + frame - now) / freq));
        now = SDL_GetPerformanceCounter();
    }
    // Taken after the sleep, so a late frame starts a new count and is not made up for by shorter
    // ones.
    paced_ = now;
}

// Each call restarts the measurement, so call it once a frame. The time is returned uncapped: a
// two-second stall gives 2.0.
double WindowBackend::frameSeconds() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = lastCounter_ ? double(now - lastCounter_) / double(SDL_GetPerformanceFrequency()) : 1.0 / 60.0;
    lastCounter_ = now;
    return dt;
}

bool WindowBackend::screenshot(const std::string& pngPath) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (isOpen()) makeCurrent();
    if (!isOpen() || !renderer_->readFrame(rgba, w, h)) {
        log("screenshot " + pngPath + " not taken: there is no window");
        return false;
    }
    // Alpha is the fourth byte of each pixel, at 3, 7, 11 and so on; blending can leave it below
    // 255.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255; // a picture of the screen has no holes
    return writePng(pngPath, w, h, rgba);
}

} // namespace dw
