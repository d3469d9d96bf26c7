/*
 * Renders glyphs on demand and packs their coverage bitmaps into one texture. A request the map
 * cannot answer goes through FreeType, takes a rectangle on the current shelf, has its rows copied
 * in and raises the version. When no rectangle is left, the map and pixels are wiped and packing
 * restarts, so pointers and coordinates handed out before that reset no longer hold.
 */
#include "platform/ui/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/Log.h"

#include <algorithm>
#include <cstring>

namespace dw {

namespace {
constexpr int pad = 1; // keeps bilinear sampling from bleeding into neighbours
}

GlyphAtlas::GlyphAtlas(const FontLibrary& fonts) : fonts_(fonts), pixels_(size_t(width) * size_t(height_), 0) {}

void GlyphAtlas::reset() {
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfY_ = shelfH_ = cursorX_ = 0;
    ++resets_;
    ++version_;
}

bool GlyphAtlas::place(int w, int h, int& x, int& y) {
    if (w + pad > width) return false;
    if (cursorX_ + w + pad > width) {
        shelfY_ += shelfH_;
        shelfH_ = 0;
        cursorX_ = 0;
    }
    // The width is fixed, so doubling the height only appends rows: texel positions already handed
    // out stay right.
    while (shelfY_ + h + pad > height_) {
        if (height_ >= maxHeight) return false;
        height_ *= 2;
        pixels_.resize(size_t(width) * size_t(height_), 0);
    }
    x = cursorX_;
    y = shelfY_;
    cursorX_ += w + pad;
    shelfH_ = std::max(shelfH_, h + pad);
    return true;
}

const AtlasGlyph* GlyphAtlas::glyph(FontId font, std::uint32_t glyphIndex, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    // Size is at most 1024 and the glyph index has 32 bits, so the fields cannot overlap. Thai
    // bold (id 3) at 24 pixels sets 3 from bit 48 and 24 from bit 32.
    const std::uint64_t key = (std::uint64_t(font) << 48) | (std::uint64_t(pixelSize) << 32) | glyphIndex;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    const FontFace* face = fonts_.face(font);
    if (!face) return nullptr;

    AtlasGlyph g;
    FT_Face ft = face->ft;
    if (FT_Set_Pixel_Sizes(ft, 0, FT_UInt(pixelSize)) != 0 ||
        FT_Load_Glyph(ft, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return &(glyphs_[key] = g); // drawn as nothing rather than asked for every frame
    }
    const FT_Bitmap& bm = ft->glyph->bitmap;
    g.left = std::int16_t(ft->glyph->bitmap_left);
    g.top = std::int16_t(ft->glyph->bitmap_top);
    if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return &(glyphs_[key] = g);

    int x = 0, y = 0;
    if (!place(int(bm.width), int(bm.rows), x, y)) {
        log("text: the glyph atlas is full; starting it over");
        reset();
        // A bitmap too large even for an empty atlas is remembered with no size, or each request
        // would wipe the atlas again.
        if (!place(int(bm.width), int(bm.rows), x, y)) return &(glyphs_[key] = g);
    }
    // Copied row by row because the bitmap's pitch can differ from its width.
    for (unsigned r = 0; r < bm.rows; ++r)
        std::memcpy(&pixels_[size_t(y + int(r)) * width + size_t(x)], bm.buffer + long(r) * bm.pitch, bm.width);
    g.x = std::uint16_t(x);
    g.y = std::uint16_t(y);
    g.w = std::uint16_t(bm.width);
    g.h = std::uint16_t(bm.rows);
    ++version_;
    return &(glyphs_[key] = g);
}

} // namespace dw
