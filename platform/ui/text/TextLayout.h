#pragma once
// A shaped, wrapped text ready to draw: glyphs placed on lines, in canvas
// pixels at the text's size, relative to the top-left of the text block.
// Each line starts at x 0; the label shifts it for its alignment.
#include "platform/core/Math.h"
#include "platform/ui/text/FontLibrary.h"

#include <cstdint>
#include <vector>

namespace dw {

struct TextStyle {
    float size = 24;
    bool bold = false;
    float lineSpacing = 1; // times the fonts' own line height
    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    FontId font = 0;
    std::uint32_t glyph = 0;
    Vec2 pos{0};                  // pen position on the baseline
    std::uint32_t byteOffset = 0; // where its text starts in the source string
};

struct TextLine {
    float width = 0;    // without trailing spaces
    float baseline = 0; // from the top of the block
    std::uint32_t firstGlyph = 0, glyphCount = 0;
    std::uint32_t textBegin = 0, textEnd = 0; // byte range of the source, trailing spaces and newline excluded
};

struct TextLayout {
    TextStyle style;
    float maxWidth = 0; // 0: no wrapping
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0, height = 0;
    float ascent = 0, descent = 0, lineHeight = 0;
    int missingGlyphs = 0; // letters no font has (drawn as boxes)
};

} // namespace dw
