#pragma once
// What the UI hands the renderer each frame: textured, coloured triangles in
// canvas pixels (origin top-left, the 1280x720 reference canvas scaled to the
// window), in draw order. The renderer owns every GPU object; the UI only
// describes what to draw, so it runs the same with no GPU at all.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace dw {

// A picture the UI can show: RGBA8 pixels made in code (or rendered from a
// mesh by the renderer, as the item icons are). `version` rises when the
// pixels change, so the renderer knows to upload them again.
struct Sprite {
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // width*height*4, top row first
    std::uint64_t version = 1;
    // Set where the pixels of `reloadVersion` can be read again (the pictures cache):
    // the renderer then lets `rgba` go once its GPU copy is made and calls `reload`
    // to fill it again (a new context), so a picture lives in memory once, not twice.
    std::function<bool(Sprite&)> reload;
    std::uint64_t reloadVersion = 0;
    bool canReload() const { return reload && reloadVersion == version; }
};
using SpritePtr = std::shared_ptr<Sprite>;

struct UIVertex {
    Vec2 pos; // canvas pixels
    Vec2 uv;
    Color color;
};

struct UIDrawCmd {
    enum class Texture { None, GlyphAtlas, Sprite } texture = Texture::None;
    SpritePtr sprite;          // when texture == Sprite
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool alphaMask = false;    // the texture's single channel is coverage (glyphs)
};

struct UIDrawList {
    Vec2 canvasSize{1280, 720};
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UIDrawCmd> commands;
    // The glyph atlas: one 8-bit coverage channel, rows top first like sprites
    // (uv 0,0 is the first texel of the first row). `atlasVersion` rises
    // whenever its pixels change (a new glyph, growth, a reset): upload it again then.
    int atlasWidth = 0, atlasHeight = 0;
    const std::uint8_t* atlasPixels = nullptr;
    std::uint64_t atlasVersion = 0;
    // The full-screen overlay (the fade): drawn last, over everything.
    struct Overlay {
        SpritePtr sprite; // null: a plain colour
        Color color{0, 0, 0, 0};
    };
    std::vector<Overlay> overlays;
    void clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
        overlays.clear();
    }
};

} // namespace dw
