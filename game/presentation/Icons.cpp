/*
 * Keeps one sprite per distinct item mesh in a map that lives for the whole run. get() finds or
 * makes the entry, fills a new one with a computed disc and then offers it to the current painter.
 * setPainter() swaps that painter and offers it every entry again, and paintWithEachRenderer()
 * does so whenever a renderer starts or stops. Pixels are replaced inside the existing sprite, so
 * pointers handed out earlier show the new picture.
 */
#include "game/presentation/Icons.h"

#include "game/presentation/IconStudio.h"
#include "game/presentation/ItemMeshes.h"
#include "platform/render/Graphics.h"
#include "platform/ui/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace game::Icons {

using namespace dw;

namespace {
// The mesh is kept beside the sprite so that a later painter can redraw the entry without looking
// the kind up again.
struct Entry {
    SpritePtr sprite;
    MeshPtr mesh;
    bool painted = false;
};

std::map<std::string, Entry, std::less<>>& entries() {
    static std::map<std::string, Entry, std::less<>> m;
    return m;
}
Painter& painter() {
    static Painter p;
    return p;
}

// A soft disc in the mesh's average colour: enough for layout and for the UI's
// own picture tests to tell icons apart.
void placeholder(const Mesh& mesh, Sprite& s) {
    Color avg(0, 0, 0, 1);
    for (const auto& c : mesh.colors) avg = {avg.r + c.r, avg.g + c.g, avg.b + c.b, 1};
    // The floor of 1 avoids dividing by zero: a mesh without vertex colours gives a black disc.
    float n = float(std::max<std::size_t>(mesh.colors.size(), 1));
    avg = {avg.r / n, avg.g / n, avg.b / n, 1};
    s.width = s.height = size;
    s.rgba.assign(std::size_t(size * size * 4), 0);
    // With 128 pixels a side the radius is 48.64 and the centre 63.5, midway between the two
    // middle pixels.
    float r = size * 0.38f, c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(float(x) - c, float(y) - c);
            // The edge fades over one pixel: alpha is 1 up to 48.14 from the centre, a half at
            // 48.64 and 0 from 49.14 on.
            float alpha = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            auto* px = &s.rgba[std::size_t((y * size + x) * 4)];
            px[0] = std::uint8_t(avg.r * 255);
            px[1] = std::uint8_t(avg.g * 255);
            px[2] = std::uint8_t(avg.b * 255);
            px[3] = std::uint8_t(alpha * 255);
        }
    ++s.version;
}

void paint(Entry& e) {
    if (!painter() || e.painted) return;
    // A painter that returns false leaves the flag clear, so the next get() of this kind tries
    // again.
    if (painter()(e.mesh, *e.sprite)) {
        e.painted = true;
        ++e.sprite->version;
    }
}
} // namespace

SpritePtr get(std::string_view kind) {
    MeshPtr mesh = ItemMeshes::get(kind);
    // Keyed by the mesh's name, not by the caller's spelling, so aliases share an entry. Unknown
    // kinds share one too, since they all receive the same fallback mesh.
    const std::string& canonical = mesh->name();
    auto it = entries().find(canonical);
    if (it == entries().end()) {
        Entry e;
        e.mesh = mesh;
        e.sprite = std::make_shared<Sprite>();
        e.sprite->name = "icon_" + canonical;
        placeholder(*mesh, *e.sprite);
        it = entries().emplace(canonical, std::move(e)).first;
    }
    // Outside the block above on purpose: an older entry whose painting failed gets another chance
    // here.
    paint(it->second);
    return it->second.sprite;
}

void setPainter(Painter p) {
    // Must come before the loop, because paint() reads the stored painter. With an empty one the
    // loop only clears the flags, so painted() answers false although the pixels remain.
    painter() = std::move(p);
    // A new renderer paints every icon afresh; without one the last pictures stay.
    for (auto& [name, e] : entries()) {
        e.painted = false;
        paint(e);
    }
}

bool painted(std::string_view kind) {
    auto it = entries().find(ItemMeshes::get(kind)->name());
    return it != entries().end() && it->second.painted;
}

void paintWithEachRenderer() {
    static bool listening = false;
    // Without this guard a second call would register a second listener and each renderer start
    // would do the work twice.
    if (listening) return;
    listening = true;
    Graphics::addRendererListener([](bool running) {
        if (!running) {
            setPainter({});
            return;
        }
        // The studio's pictures are kept in the pictures cache of a windowed run, like the menu's.
        setPainter([](const MeshPtr& mesh, Sprite& sprite) {
            // The size is part of the key, so a picture stored at another size is not taken for
            // this one.
            std::string key = "studio icon " + mesh->name() + " " + std::to_string(size);
            if (SpriteCache::shared().fill(key, sprite)) return true;
            if (!IconStudio::paint(mesh, sprite, size)) return false;
            SpriteCache::shared().put(key, sprite);
            return true;
        });
        // setPainter() reaches only the entries that exist already; this loop makes and paints the
        // rest.
        for (const auto& kind : ItemMeshes::kinds()) get(kind);
    });
}

} // namespace game::Icons
