/*
 * Finds where text may wrap: the result has one byte per character, and a 1 at i lets a new line
 * start at i. The first pass of find marks breaks after spaces and around ideographs, the second
 * gives each run of Thai to markThaiBreaks, and the last clears the marks around joiners. That one
 * must stay last, since the others only set marks.
 */
#include "platform/ui/text/LineBreaker.h"

#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

namespace dw {

namespace {
// A line must not start with a closing mark, a stop or a small kana, nor end with an opening mark.
constexpr std::u32string_view closers = U"!?,.:;)]}%\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF09\u300D\u300F"
                                        U"\u3011\u3009\u300B\u30FC\u2026\u201D\u2019\u3005\u3063\u30C3";
constexpr std::u32string_view openers = U"([{\uFF08\u300C\u300E\u3010\u3008\u300A\u201C\u2018";

bool noBreakBefore(char32_t c) {
    // The small hiragana vowels are the odd code points here, each just before its full-size form:
    // U+3041 may not start a line, U+3042 may.
    const bool smallKana = c >= 0x3041 && c <= 0x3049 && (c & 1);
    return smallKana || closers.find(c) != std::u32string_view::npos;
}
bool noBreakAfter(char32_t c) { return openers.find(c) != std::u32string_view::npos; }

ThBrk* thaiBreaker() {
    // The dictionary loads once; a missing one falls back to breaking between
    // Thai letters, which at least never splits a letter from its marks.
    static ThBrk* brk = [] {
        ThBrk* b = th_brk_new(nullptr);
        if (!b) log("text: libthai's word dictionary is missing; Thai wraps between letters");
        return b;
    }();
    return brk;
}

bool isThaiMark(char32_t c) { return c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); }

void markThaiBreaks(std::span<const char32_t> text, size_t begin, size_t end, std::vector<std::uint8_t>& breaks) {
    ThBrk* brk = thaiBreaker();
    if (!brk) {
        // U+0E30 and U+0E32 are vowels written after their consonant, so they are kept with it as
        // the marks are.
        for (size_t i = begin + 1; i < end; ++i)
            if (!isThaiMark(text[i]) && text[i] != 0x0E30 && text[i] != 0x0E32) breaks[i] = 1;
        return;
    }
    // Thai code points fit one wchar_t even where it has 16 bits, so positions in the run match
    // those in the text, less begin.
    std::wstring run(text.begin() + long(begin), text.begin() + long(end));
    std::vector<int> pos(run.size() + 1);
    int n = th_brk_wc_find_breaks(brk, reinterpret_cast<const thwchar_t*>(run.c_str()), pos.data(), pos.size());
    // Position 3 in a run starting at 10 marks index 13. The run's two edges are left out; its end
    // could lie past the last element of breaks.
    for (int k = 0; k < n; ++k)
        if (pos[k] > 0 && size_t(pos[k]) < run.size()) breaks[begin + size_t(pos[k])] = 1;
}
} // namespace

// Wider than its name: kana, CJK punctuation and full-width forms count too. Hangul syllables do
// not, so Korean wraps at its spaces.
bool LineBreaker::isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

std::vector<std::uint8_t> LineBreaker::find(std::span<const char32_t> text) {
    const size_t n = text.size();
    std::vector<std::uint8_t> breaks(n, 0);
    for (size_t i = 1; i < n; ++i) {
        char32_t prev = text[i - 1], cur = text[i];
        // In "a", two spaces, "b", only "b" is marked, so the spaces stay at the end of the line
        // before.
        if (isSpace(prev) && !isSpace(cur))
            breaks[i] = 1;
        else if ((isIdeographic(prev) || isIdeographic(cur)) && !isSpace(cur) && !noBreakBefore(cur) &&
                 !noBreakAfter(prev))
            breaks[i] = 1;
    }
    for (size_t i = 0; i < n;) {
        if (!isThai(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < n && isThai(text[end])) ++end;
        markThaiBreaks(text, i, end, breaks);
        i = end;
    }
    // A joiner holds its neighbours together whatever the rules above said.
    for (size_t i = 0; i < n; ++i)
        if (isJoiner(text[i])) {
            breaks[i] = 0;
            if (i + 1 < n) breaks[i + 1] = 0;
        }
    return breaks;
}

} // namespace dw
