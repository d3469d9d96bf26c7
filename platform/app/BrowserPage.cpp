#include "platform/app/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/AdNetwork.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIRect.h"

#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace dw::browser {

bool saveDue(std::uint64_t commits, std::uint64_t copiedAt, double now, double lastCopy) {
    return commits != copiedAt && now - lastCopy >= kSaveEverySeconds;
}

#ifdef __EMSCRIPTEN__

// The page's side lives in web/page.js, as Module.dwPage.
EM_JS(void, dw_page_copy_saves, (), { if (Module.dwPage) Module.dwPage.copySaves(); });
EM_JS(void, dw_page_ready, (), { if (Module.dwPage) Module.dwPage.ready(); });
EM_JS(void, dw_page_fault, (const char* text), { if (Module.dwPage) Module.dwPage.fault(UTF8ToString(text)); });
EM_JS(int, dw_page_portrait, (), { return Module.dwPage && Module.dwPage.portrait() ? 1 : 0; });
EM_JS(void, dw_page_scene, (int index), { if (Module.dwPage) Module.dwPage.scene = index; });

namespace {
struct PageState {
    std::uint64_t copiedAt = 0;
    double lastCopy = -1e9;
    bool hidden = false;
    bool portrait = false;
    int scene = -1; // the scene the page was last told of
};
PageState& page() {
    static PageState p;
    return p;
}

void setHidden(bool hidden) {
    auto& p = page();
    if (p.hidden == hidden) return;
    p.hidden = hidden;
    if (hidden) Input::releaseAll();
    SDL_PauseAudio(hidden ? 1 : 0); // the device itself: the game's own pause and holds stay as they are
    World::current().setFocus(!hidden);
    if (hidden) {
        // What the last frame committed goes out now: the tab may be killed next.
        p.copiedAt = Prefs::writtenCommits();
        p.lastCopy = emscripten_get_now() / 1000.0;
        dw_page_copy_saves();
    }
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    setHidden(e->hidden);
    return EM_FALSE;
}
} // namespace

void install() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
}

void afterFrame() {
    auto& p = page();
    bool portrait = dw_page_portrait() != 0;
    if (portrait != p.portrait) {
        p.portrait = portrait;
        World::current().setClockHeld(portrait);
        if (portrait) Input::releaseAll();
    }
    // The page (and its tests) can tell which scene plays.
    if (int scene = World::current().activeSceneIndex(); scene != p.scene) {
        p.scene = scene;
        dw_page_scene(scene);
    }
    double now = emscripten_get_now() / 1000.0;
    std::uint64_t commits = Prefs::writtenCommits();
    if (!saveDue(commits, p.copiedAt, now, p.lastCopy)) return;
    p.copiedAt = commits;
    p.lastCopy = now;
    dw_page_copy_saves();
}

void firstFrameShown() { dw_page_ready(); }

// What the page's tests read of the game, through Module.ccall: where a widget is drawn, a saved value,
// and an item put where the hook lies, so a real throw can catch it.
extern "C" {
// "x y w h" in the screen's pixels (the drawing buffer's), or "" while the object is not shown.
// "ad-close" is a full-screen ad's close button, once it can be pressed.
EMSCRIPTEN_KEEPALIVE const char* dw_page_rect(const char* path) {
    static std::string out;
    out.clear();
    Rect c;
    if (std::string_view(path) == "ad-close") {
        const auto& ad = AdNetwork::screen().fullScreen;
        if (!AdNetwork::covering() || !ad || !ad->closeButton) return out.c_str();
        AdNetwork::Box b = AdNetwork::closeButtonBox(UI::system().canvasSize());
        c = Rect{b.x, b.y, b.w, b.h};
    } else {
        GameObject* o = World::current().find(path);
        UIRect* r = o ? o->getComponent<UIRect>() : nullptr;
        if (!r) return out.c_str();
        c = r->canvasRect();
    }
    Vec2 a = UI::system().canvasToScreen(c.min()), b = UI::system().canvasToScreen(c.max());
    out = std::to_string(a.x) + " " + std::to_string(a.y) + " " + std::to_string(b.x - a.x) + " " + std::to_string(b.y - a.y);
    return out.c_str();
}
// The saved value of `key` as text, or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* dw_page_key(const char* key) {
    static std::string out;
    out.clear();
    for (const auto& e : Prefs::entries())
        if (e.key == key) out = e.valueText();
    return out.c_str();
}
// "x y z", where an active object is in the world, or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* dw_page_position(const char* path) {
    static std::string out;
    out.clear();
    if (GameObject* o = World::current().find(path)) {
        Vec3 p = o->transform().position();
        out = std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
    }
    return out.c_str();
}
// Puts a copy of `templatePath` where `near` is; false when either is missing.
EMSCRIPTEN_KEEPALIVE int dw_page_spawn_at(const char* templatePath, const char* near) {
    World& w = World::current();
    GameObject* t = w.findIncludingInactive(templatePath);
    GameObject* n = w.find(near);
    if (!t || !n) return 0;
    w.instantiate(*t, n->transform().position(), t->transform().rotation());
    return 1;
}
}

void showFault(const std::string& text) {
    log(text);
    dw_page_fault(text.c_str());
}

#endif

} // namespace dw::browser
