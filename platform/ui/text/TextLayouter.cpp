/*
 * Builds a finished layout from UTF-8 text. The string is decoded to code points with byte
 * offsets, split into paragraphs at newlines, and each paragraph is shaped once and then cut into
 * lines. Vertical placement waits until the last paragraph is done, because line height depends on
 * which faces the whole text ended up using.
 */
#include "platform/ui/text/TextLayouter.h"

#include "platform/ui/text/LineBreaker.h"

#include <algorithm>

namespace dw {

std::vector<char32_t> TextLayouter::decodeUtf8(std::string_view s, std::vector<std::uint32_t>* offs) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    if (offs) offs->clear();
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t cp = 0xFFFD;
        if (len == 1) {
            cp = b;
        } else if (len > 1 && i + len <= s.size()) {
            // The mask keeps the lead byte's payload bits. E0 B8 81 has length 3: the lead gives
            // 0, the next byte 0x38, and the last makes (0x38 << 6) | 1 = U+0E01.
            cp = b & (0x7F >> len);
            for (size_t k = 1; k < len; ++k) {
                auto c = static_cast<unsigned char>(s[i + k]);
                if ((c & 0xC0) != 0x80) {
                    cp = 0xFFFD;
                    // Stops short of the byte that broke the sequence, so that byte is read again
                    // as a start of its own.
                    len = k;
                    break;
                }
                cp = (cp << 6) | (c & 0x3F);
            }
        } else {
            // A stray continuation byte, an invalid lead or a sequence cut off by the end of the
            // string uses up one byte, so decoding always moves on.
            len = 1;
        }
        if (cp != U'\r') {
            if (offs) offs->push_back(std::uint32_t(i));
            out.push_back(cp);
        }
        i += len;
    }
    // This extra entry lets a line that ends with the text look up its end offset like any other.
    if (offs) offs->push_back(std::uint32_t(s.size()));
    return out;
}

TextLayout TextLayouter::layout(std::string_view utf8, const TextStyle& style, float maxWidth) {
    TextLayout out;
    out.style = style;
    out.maxWidth = maxWidth > 0 ? maxWidth : 0;
    std::vector<std::uint32_t> offs;
    auto cps = decodeUtf8(utf8, &offs);
    std::vector<bool> used(fontFamilyCount * 2, false);
    if (!cps.empty()) {
        size_t start = 0;
        // Runs one step past the end so the last paragraph is laid out too: "a\n" gives two lines,
        // the second empty. An empty string skips this and gets no lines.
        for (size_t i = 0; i <= cps.size(); ++i) {
            if (i < cps.size() && cps[i] != U'\n') continue;
            layoutParagraph(std::span(cps).subspan(start, i - start), std::span(offs).subspan(start, i - start + 1),
                            out, used);
            start = i + 1;
        }
    }
    float asc = 0, desc = 0, gap = 0;
    bool any = false;
    for (size_t id = 0; id < used.size(); ++id) {
        const FontFace* f = used[id] ? fonts_.face(FontId(id)) : nullptr;
        if (!f) continue;
        any = true;
        asc = std::max(asc, f->ascender);
        desc = std::max(desc, f->descender);
        gap = std::max(gap, f->lineGap);
    }
    // Text with nothing but newlines uses no face, yet its lines still need a height.
    if (!any)
        if (const FontFace* f = fonts_.face(fontIdOf(FontFamily::Sans, style.bold))) {
            asc = f->ascender, desc = f->descender, gap = f->lineGap;
        }
    out.ascent = asc * style.size;
    out.descent = desc * style.size;
    out.lineHeight = (asc + desc + gap) * style.size * style.lineSpacing;
    for (size_t l = 0; l < out.lines.size(); ++l) {
        TextLine& line = out.lines[l];
        line.baseline = out.ascent + float(l) * out.lineHeight;
        for (std::uint32_t g = 0; g < line.glyphCount; ++g) out.glyphs[line.firstGlyph + g].pos.y += line.baseline;
        out.width = std::max(out.width, line.width);
    }
    // Spacing and line gap count only between lines. At size 24 with ascender 1, descender 0.25,
    // no gap and spacing 1.5, the line height is 45 and two lines stand 45 + 24 + 6 = 75 tall.
    if (!out.lines.empty()) out.height = float(out.lines.size() - 1) * out.lineHeight + out.ascent + out.descent;
    return out;
}

void TextLayouter::layoutParagraph(std::span<const char32_t> cps, std::span<const std::uint32_t> offs, TextLayout& out,
                                   std::vector<bool>& fontsUsed) {
    const size_t n = cps.size();
    std::vector<ShapedGlyph> glyphs = shaper_.shape(cps, out.style.size, out.style.bold);
    // A cluster's width sits on its first code point; the rest of it cannot start a line.
    std::vector<float> adv(n, 0);
    std::vector<bool> clusterStart(n, false);
    for (const ShapedGlyph& g : glyphs) {
        if (g.cluster >= n) continue;
        adv[g.cluster] += g.advance;
        clusterStart[g.cluster] = true;
        if (g.font != noFont) fontsUsed[g.font] = true;
    }
    auto breaks = LineBreaker::find(cps);
    // The small slack keeps rounding in the summed advances from wrapping text that exactly fits.
    const float limit = out.maxWidth > 0 ? out.maxWidth + 0.01f : 0;

    size_t lineStart = 0;
    // The body runs at least once, so an empty paragraph still adds its blank line.
    do {
        size_t end = n;
        if (limit > 0) {
            float x = 0;
            size_t lastBreak = 0;
            for (size_t i = lineStart; i < n; ++i) {
                // A break inside a cluster is ignored, since its glyphs cannot be shared between
                // two lines.
                if (i > lineStart && breaks[i] && clusterStart[i]) lastBreak = i;
                x += adv[i];
                // Spaces may hang past the limit, and the first code point is accepted whatever
                // its width. With letters and spaces 10 wide and a limit of 50, "aaa bbb"
                // overflows at index 5 and is cut at the break at index 4.
                if (x <= limit || LineBreaker::isSpace(cps[i]) || i == lineStart) continue;
                if (lastBreak > lineStart) {
                    end = lastBreak;
                } else {
                    size_t j = i;
                    while (j > lineStart && !clusterStart[j]) --j;
                    // Backing up reached the line's start, so a single cluster is wider than the
                    // limit. It is taken whole, which keeps the line from being empty and the loop
                    // from standing still.
                    if (j == lineStart) {
                        j = i + 1;
                        while (j < n && !clusterStart[j]) ++j;
                    }
                    end = j;
                }
                break;
            }
        }
        addLine(glyphs, cps, offs, adv, lineStart, end, out);
        lineStart = end;
    } while (lineStart < n);
}

void TextLayouter::addLine(const std::vector<ShapedGlyph>& glyphs, std::span<const char32_t> cps,
                           std::span<const std::uint32_t> offs, const std::vector<float>& adv, size_t begin, size_t end,
                           TextLayout& out) {
    TextLine line;
    size_t inkEnd = end;
    while (inkEnd > begin && LineBreaker::isSpace(cps[inkEnd - 1]) && cps[inkEnd - 1] != U'\t') --inkEnd;
    for (size_t i = begin; i < inkEnd; ++i) line.width += adv[i];
    line.textBegin = offs[begin];
    line.textEnd = offs[inkEnd];
    line.firstGlyph = std::uint32_t(out.glyphs.size());
    float pen = 0;
    for (const ShapedGlyph& g : glyphs) {
        if (g.cluster < begin || g.cluster >= end) continue;
        if (g.font != noFont) {
            if (g.glyph == 0) ++out.missingGlyphs;
            // HarfBuzz offsets point up while canvas y grows downward, hence the sign. The
            // baseline is added later by layout().
            out.glyphs.push_back({g.font, g.glyph, Vec2(pen + g.xOffset, -g.yOffset), offs[g.cluster]});
        }
        // Tabs draw nothing but still move the pen.
        pen += g.advance;
    }
    line.glyphCount = std::uint32_t(out.glyphs.size()) - line.firstGlyph;
    out.lines.push_back(line);
}

} // namespace dw
