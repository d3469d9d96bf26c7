// driftwood-appicon DIR: paints the app's home-screen icons, DIR/icon-192.png and DIR/icon-512.png, from the
// game's own art: the barrel as the inventory draws it, floating on a patch of sea. It needs the GL that the
// game's window uses; with no display it opens an offscreen one (SDL's offscreen driver, EGL).
#include "game/presentation/IconStudio.h"
#include "game/presentation/ItemMeshes.h"
#include "platform/core/Log.h"
#include "platform/render/WindowBackend.h"
#include "platform/ui/PngFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

float mix(float a, float b, float t) { return a + (b - a) * t; }

// The sea behind the item: a rounded square, light at the horizon and deep below, the item over it.
std::vector<std::uint8_t> compose(const dw::Sprite& item, int n) {
    std::vector<std::uint8_t> out(std::size_t(n) * n * 4, 0);
    const float radius = n * 0.18f, horizon = n * 0.42f;
    const float sky[3] = {0.55f, 0.80f, 0.92f}, shallow[3] = {0.11f, 0.52f, 0.64f}, deep[3] = {0.04f, 0.24f, 0.36f};
    const int inset = int(std::lround(n * 0.14f)), side = n - 2 * inset;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Coverage of the rounded square, a pixel of soft edge.
            float dx = std::max({radius - (x + 0.5f), (x + 0.5f) - (n - radius), 0.0f});
            float dy = std::max({radius - (y + 0.5f), (y + 0.5f) - (n - radius), 0.0f});
            float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            float c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = y < horizon ? mix(sky[k], shallow[k], float(y) / horizon)
                                   : mix(shallow[k], deep[k], (y - horizon) / (n - horizon));
            // The item, scaled to the middle of the square (nearest of the sprite's pixels: it is painted larger).
            int ix = (x - inset) * item.width / side, iy = (y - inset + int(n * 0.04f)) * item.height / side;
            if (ix >= 0 && iy >= 0 && ix < item.width && iy < item.height) {
                const std::uint8_t* s = &item.rgba[std::size_t((iy * item.width + ix) * 4)];
                float a = s[3] / 255.0f;
                for (int k = 0; k < 3; ++k) c[k] = mix(c[k], s[k] / 255.0f, a);
            }
            std::uint8_t* d = &out[std::size_t((y * n + x) * 4)];
            for (int k = 0; k < 3; ++k) d[k] = std::uint8_t(std::clamp(c[k], 0.0f, 1.0f) * 255 + 0.5f);
            d[3] = std::uint8_t(cover * 255 + 0.5f);
        }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: driftwood-appicon DIR (writes DIR/icon-192.png and DIR/icon-512.png)\n");
        return 2;
    }
    dw::Log::setEcho(true);
    dw::WindowBackend::Options o;
    o.width = 64;
    o.height = 64;
    o.hidden = true;
    o.resizable = false;
    o.vsync = false;
    o.title = "Driftwood icons";
    dw::WindowBackend window(o);
    if (!window.open()) {
        std::fprintf(stderr, "driftwood-appicon: no OpenGL to paint the icons with\n");
        return 1;
    }
    for (int n : {192, 512}) {
        dw::Sprite item;
        if (!game::IconStudio::paint(game::ItemMeshes::get("barrel"), item, n)) {
            std::fprintf(stderr, "driftwood-appicon: the barrel could not be painted at %d pixels\n", n);
            return 1;
        }
        std::string path = std::string(argv[1]) + "/icon-" + std::to_string(n) + ".png";
        if (!dw::writePng(path, n, n, compose(item, n))) return 1;
    }
    return 0;
}
