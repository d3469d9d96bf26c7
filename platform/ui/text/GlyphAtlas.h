#pragma once
// The glyph atlas: one 8-bit coverage texture holding every glyph drawn so far,
// keyed by face, glyph and pixel size, rasterised by FreeType on first use.
// Shelves fill left to right; the texture grows taller when full and starts
// over (with a log line) only at its largest size.
#include "platform/ui/text/FontLibrary.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace dw {

struct AtlasGlyph {
    std::uint16_t x = 0, y = 0, w = 0, h = 0; // texels; w or h 0: nothing to draw (a space)
    std::int16_t left = 0, top = 0;           // bitmap offset from the pen: right and up
};

class GlyphAtlas {
public:
    static constexpr int width = 2048;
    static constexpr int maxHeight = 4096;

    explicit GlyphAtlas(const FontLibrary& fonts);

    // Null only when the face is missing. May grow or reset the atlas: read
    // pixels() and size only after the frame's glyphs are all in.
    const AtlasGlyph* glyph(FontId font, std::uint32_t glyphIndex, int pixelSize);

    int height() const { return height_; }
    const std::uint8_t* pixels() const { return pixels_.data(); }
    std::uint64_t version() const { return version_; } // rises whenever the pixels change
    std::uint64_t resets() const { return resets_; }   // glyphs placed before a reset are stale

private:
    bool place(int w, int h, int& x, int& y);
    void reset();

    const FontLibrary& fonts_;
    int height_ = 256;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int shelfY_ = 0, shelfH_ = 0, cursorX_ = 0;
    std::uint64_t version_ = 1, resets_ = 0;
};

} // namespace dw
