#pragma once
// Layouts straight from the text engine, and where their glyphs put ink.
#include "platform/ui/Rect.h"
#include "platform/ui/text/TextEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uitest {

inline dw::TextLayoutPtr layoutOf(const std::string& text, float size = 24, float width = 0, bool bold = false) {
    return dw::TextEngine::instance().layout(text, dw::TextStyle{size, bold, 1}, width);
}

// The glyph's inked pixels relative to the layout's top-left; empty for a space.
inline dw::Rect inkOf(const dw::TextLayout& l, const dw::PlacedGlyph& g) {
    const dw::AtlasGlyph* a = dw::TextEngine::instance().atlas().glyph(g.font, g.glyph, int(std::lround(l.style.size)));
    if (!a || a->w == 0) return {};
    return {g.pos.x + float(a->left), g.pos.y - float(a->top), float(a->w), float(a->h)};
}

// The source text of each line.
inline std::vector<std::string> linesOf(const std::string& text, const dw::TextLayout& l) {
    std::vector<std::string> out;
    for (const auto& line : l.lines) out.push_back(text.substr(line.textBegin, line.textEnd - line.textBegin));
    return out;
}

} // namespace uitest
