#pragma once
// Shapes a paragraph with HarfBuzz. HarfBuzz sets one font and one script at a
// time and falls back to nothing, so the paragraph is first split into runs by
// the face that has its letters (Latin and Cyrillic, Thai, CJK) and by script,
// and each run is shaped on its own with the whole paragraph as context.
#include "platform/ui/text/FontLibrary.h"

#include <cstdint>
#include <span>
#include <vector>

struct hb_buffer_t;

namespace dw {

inline constexpr FontId noFont = 0xFF;

struct ShapedGlyph {
    FontId font = noFont;                        // noFont: an advance with nothing to draw (a tab)
    std::uint32_t glyph = 0;                     // 0 in a real font is .notdef, the missing-letter box
    std::uint32_t cluster = 0;                   // index of the first code point it stands for
    float advance = 0, xOffset = 0, yOffset = 0; // pixels at the shaped size; y up
};

struct TextRun {
    std::size_t begin = 0, end = 0; // code point range
    FontId font = noFont;
    std::uint32_t script = 0; // hb_script_t
    bool tab = false;
};

class TextShaper {
public:
    explicit TextShaper(const FontLibrary& fonts);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    std::vector<TextRun> itemize(std::span<const char32_t> para, bool bold) const;
    // Glyphs in visual order (every script of the game runs left to right).
    std::vector<ShapedGlyph> shape(std::span<const char32_t> para, float size, bool bold);

    // A tab advances by this many spaces.
    static constexpr float tabSpaces = 4;

private:
    FontId pickFont(char32_t cp, std::uint32_t script, FontId current, bool bold) const;
    float spaceAdvance(FontId font, float size) const;

    const FontLibrary& fonts_;
    hb_buffer_t* buffer_;
};

} // namespace dw
