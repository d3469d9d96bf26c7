#pragma once
// Turns a UTF-8 string into a TextLayout: paragraphs at "\n", each shaped whole,
// then wrapped greedily at the line breaker's opportunities. A word wider than
// the line is cut between its letters (never between a letter and its marks).
// Lines are spaced by the largest ascender and descender among the faces the
// text uses, so stacked Vietnamese marks stay clear of the line above.
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/TextShaper.h"

#include <string_view>
#include <vector>

namespace dw {

class TextLayouter {
public:
    TextLayouter(const FontLibrary& fonts, TextShaper& shaper) : fonts_(fonts), shaper_(shaper) {}
    // maxWidth <= 0: no wrapping.
    TextLayout layout(std::string_view utf8, const TextStyle& style, float maxWidth);

    // Code points of `utf8` (bad bytes read as U+FFFD, carriage returns dropped);
    // byteOffsets gets each one's start and, last, the string's length.
    static std::vector<char32_t> decodeUtf8(std::string_view utf8, std::vector<std::uint32_t>* byteOffsets);

private:
    void layoutParagraph(std::span<const char32_t> cps, std::span<const std::uint32_t> offs, TextLayout& out,
                         std::vector<bool>& fontsUsed);
    void addLine(const std::vector<ShapedGlyph>& glyphs, std::span<const char32_t> cps,
                 std::span<const std::uint32_t> offs, const std::vector<float>& clusterAdvance, size_t begin,
                 size_t end, TextLayout& out);

    const FontLibrary& fonts_;
    TextShaper& shaper_;
};

} // namespace dw
