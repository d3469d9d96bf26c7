/*
 * Tells whether a 2D frame must be drawn again, and if so whether a small part of it will do.
 * After a drawing, keep copies both draw lists and the size; for the next frame, same compares
 * everything and changedBox looks for a change confined to vertices of the UI list. Both answer
 * false until keep has run, and again after forget.
 */
#include "platform/render/StillFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dw {

namespace {
template <class T> bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // An empty vector may have a null data pointer, which memcmp must not be given.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
bool sameColor(const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof(Color)) == 0; }
std::uint64_t versionOf(const SpritePtr& s) { return s ? s->version : 0; }
} // namespace

// Padding bytes could differ between equal vertices and force needless redraws.
static_assert(sizeof(UIVertex) == sizeof(float) * 8, "a vertex is compared as its bytes: it has no padding");

// A null list is settled by the first call, so the vertices are compared only when there is a
// list.
bool StillFrame::List::same(const UIDrawList* list) const {
    return sameButVertices(list) && (!list || sameBytes(vertices, list->vertices));
}

bool StillFrame::List::sameButVertices(const UIDrawList* list) const {
    if (!list) return !present;
    if (!present) return false;
    if (std::memcmp(&canvas, &list->canvasSize, sizeof canvas) != 0) return false;
    if (atlasWidth != list->atlasWidth || atlasHeight != list->atlasHeight || atlasPixels != list->atlasPixels ||
        atlasVersion != list->atlasVersion)
        return false;
    if (commands.size() != list->commands.size() || overlays.size() != list->overlays.size()) return false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& k = commands[i];
        const UIDrawCmd& c = list->commands[i];
        // The kept sprite and the new one may be the same object, so its live version would always
        // equal itself; the number copied by keep is what reveals changed pixels.
        if (k.texture != c.texture || k.sprite != c.sprite || k.version != versionOf(c.sprite) ||
            k.firstIndex != c.firstIndex || k.indexCount != c.indexCount || k.alphaMask != c.alphaMask)
            return false;
    }
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        const Overlay& k = overlays[i];
        const UIDrawList::Overlay& o = list->overlays[i];
        if (k.sprite != o.sprite || k.version != versionOf(o.sprite) || !sameColor(k.color, o.color)) return false;
    }
    // changedBox relies on this equal count to index the old and new vertices together.
    return vertices.size() == list->vertices.size() && sameBytes(indices, list->indices);
}

// For a null list the canvas and atlas fields keep old values, which is harmless because
// sameButVertices returns before reading them when present is false.
void StillFrame::List::keep(const UIDrawList* list) {
    present = list != nullptr;
    commands.clear();
    overlays.clear();
    if (!list) {
        vertices.clear();
        indices.clear();
        return;
    }
    canvas = list->canvasSize;
    vertices = list->vertices;
    indices = list->indices;
    for (const UIDrawCmd& c : list->commands)
        commands.push_back({c.texture, c.sprite, versionOf(c.sprite), c.firstIndex, c.indexCount, c.alphaMask});
    for (const UIDrawList::Overlay& o : list->overlays) overlays.push_back({o.sprite, versionOf(o.sprite), o.color});
    atlasWidth = list->atlasWidth;
    atlasHeight = list->atlasHeight;
    atlasPixels = list->atlasPixels;
    atlasVersion = list->atlasVersion;
}

bool StillFrame::same(const UIDrawList* ui, const UIDrawList* overlay, int width, int height) const {
    return valid_ && width == width_ && height == height_ && ui_.same(ui) && overlay_.same(overlay);
}

// For a 1000 x 500 canvas in a 2000 x 1000 frame the scale is 2: a change spanning 10 to 20 on
// both axes gives 20 to 40, padded to the box 18, 18, 42, 42.
bool StillFrame::changedBox(const UIDrawList* ui, const UIDrawList* overlay, int width, int height, int box[4]) const {
    if (!valid_ || !ui || width != width_ || height != height_ || !overlay_.same(overlay) || !ui_.sameButVertices(ui))
        return false;
    const std::vector<UIVertex>& was = ui_.vertices;
    const std::vector<UIVertex>& now = ui->vertices;
    std::vector<bool> changed(now.size());
    bool any = false;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (std::memcmp(&was[i], &now[i], sizeof(UIVertex)) != 0) changed[i] = any = true;
    if (!any) return false;
    Vec2 lo(1e30f), hi(-1e30f);
    const std::vector<std::uint32_t>& idx = ui_.indices;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const std::uint32_t a = idx[t], b = idx[t + 1], c = idx[t + 2];
        if (a >= now.size() || b >= now.size() || c >= now.size()) return false;
        if (!changed[a] && !changed[b] && !changed[c]) continue;
        for (std::uint32_t v : {a, b, c}) {
            // The old position counts too, since the redraw must also clear the place a triangle
            // has left.
            for (const Vec2& p : {was[v].pos, now[v].pos}) {
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
    }
    if (lo.x > hi.x) return false; // changed vertices no triangle uses: nothing shows
    Vec2 canvas = ui->canvasSize;
    if (canvas.x <= 0 || canvas.y <= 0) canvas = Vec2(float(width), float(height));
    const Vec2 scale = Vec2(float(width), float(height)) / canvas;
    // A pixel or two more each side for the filtering of pictures and glyphs.
    const float pad = 2;
    // Clamped while still a float, because casting a value outside int's range is undefined.
    const auto edge = [](float v, int most) { return int(std::clamp(v, 0.0f, float(most))); };
    box[0] = edge(std::floor(lo.x * scale.x - pad), width);
    box[1] = edge(std::floor(lo.y * scale.y - pad), height);
    box[2] = edge(std::ceil(hi.x * scale.x + pad), width);
    box[3] = edge(std::ceil(hi.y * scale.y + pad), height);
    if (box[2] <= box[0] || box[3] <= box[1]) return false;
    // Worked out in double, as the product of two large sides could overflow an int.
    const double area = double(box[2] - box[0]) * double(box[3] - box[1]);
    return area < 0.5 * double(width) * double(height);
}

void StillFrame::keep(const UIDrawList* ui, const UIDrawList* overlay, int width, int height) {
    width_ = width;
    height_ = height;
    ui_.keep(ui);
    overlay_.keep(overlay);
    valid_ = true;
}

} // namespace dw
