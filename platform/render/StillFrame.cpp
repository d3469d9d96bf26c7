#include "platform/render/StillFrame.h"

#include <cstring>

namespace dw {

namespace {
template <class T> bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
bool sameColor(const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof(Color)) == 0; }
std::uint64_t versionOf(const SpritePtr& s) { return s ? s->version : 0; }
} // namespace

static_assert(sizeof(UIVertex) == sizeof(float) * 8, "a vertex is compared as its bytes: it has no padding");

bool StillFrame::List::same(const UIDrawList* list) const {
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
        if (k.texture != c.texture || k.sprite != c.sprite || k.version != versionOf(c.sprite) ||
            k.firstIndex != c.firstIndex || k.indexCount != c.indexCount || k.alphaMask != c.alphaMask)
            return false;
    }
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        const Overlay& k = overlays[i];
        const UIDrawList::Overlay& o = list->overlays[i];
        if (k.sprite != o.sprite || k.version != versionOf(o.sprite) || !sameColor(k.color, o.color)) return false;
    }
    return sameBytes(indices, list->indices) && sameBytes(vertices, list->vertices);
}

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

void StillFrame::keep(const UIDrawList* ui, const UIDrawList* overlay, int width, int height) {
    width_ = width;
    height_ = height;
    ui_.keep(ui);
    overlay_.keep(overlay);
    valid_ = true;
}

} // namespace dw
