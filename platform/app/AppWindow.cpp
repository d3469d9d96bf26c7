// The windowed run: the renderer's window, wired to input, the UI, focus and
// the ad network's test ads over it all.
#include "platform/app/AdLayer.h"
#include "platform/app/AppServices.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowBackend.h"
#include "platform/ui/UI.h"

#include <SDL2/SDL.h>

namespace dw {

namespace {
// Set only when openWindow fails and not cleared by a later success, so it means something only
// right after a null window.
std::string g_windowError;

// The size goes in before the scale factor is read, so that the pointer mapping matches the new
// canvas. The mapping takes the inverse, canvas units per pixel: a factor of 2 gives 0.5, and a
// factor of zero or less falls back to 1.
void fitUiToWindow(WindowBackend& w) {
    int width = w.drawableWidth(), height = w.drawableHeight();
    // An empty drawable leaves the last canvas and mapping in place.
    if (width <= 0 || height <= 0) return;
    UI::setScreenSize(width, height);
    float scale = UI::system().scaleFactor();
    Input::setWindowMapping(Vec2(width, height), scale > 0 ? 1.0f / scale : 1.0f);
}
} // namespace

std::unique_ptr<Backend> openWindow(const std::string& title, int w, int h, bool fullscreen) {
    WindowBackend::Options o;
    o.width = w;
    o.height = h;
    o.fullscreen = fullscreen;
    o.title = title;
    o.reuseStillFrames = true; // a menu left alone costs no drawing
#ifdef __EMSCRIPTEN__
    o.renderThread = false; // the page's GL belongs to its one thread: the work runs in place
    o.resizable = true;
    o.gles = true;
#else
    o.renderThread = true;
#endif
    auto window = std::make_unique<WindowBackend>(o);
    if (!window->open()) {
        g_windowError = "see the log for why";
        return nullptr;
    }
    // The event handler keeps this plain pointer. Moving the unique_ptr out to the caller does not
    // move the window, so it holds for as long as the caller keeps the window.
    WindowBackend* raw = window.get();
    raw->setUISource([] { return &UI::buildDrawList(); });
    raw->renderer()->setOverlay(std::make_unique<AdLayer>());
    raw->setEventHandler([raw](const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                fitUiToWindow(*raw);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                World::current().setFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The key-up or button-up may go to another window once focus is gone, which would
                // leave the input held down here.
                Input::releaseAll();
                World::current().setFocus(false);
                break;
            default:
                break;
            }
        }
        // Window events handled above come through here too, since each break leaves only the
        // switch.
        Input::handleSdlEvent(e);
    });
    return window;
}

void fitWindowUi(Backend& window) {
    if (auto* w = dynamic_cast<WindowBackend*>(&window)) fitUiToWindow(*w);
}

std::string lastWindowError() { return g_windowError; }

void paceToDisplay(Backend& window) {
    if (auto* w = dynamic_cast<WindowBackend*>(&window)) w->paceToDisplay();
}

bool takeScreenshot(Backend& window, const std::string& path) {
    // A backend of another kind gives null and so false, which the windowed run reports as a
    // picture not written.
    auto* w = dynamic_cast<WindowBackend*>(&window);
    return w && w->screenshot(path);
}

} // namespace dw
