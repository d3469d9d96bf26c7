#pragma once
// Where a line may wrap. Space-separated scripts wrap after their spaces, CJK
// between any two ideographs (but never before closing or after opening
// punctuation), and Thai, which has no spaces, at the word boundaries of
// libthai's dictionary. A word joiner (U+2060) forbids a break on either side:
// a text marks with it a compound that the dictionary splits in two
// ("เต็ม\u2060เปี่ยม").
#include <cstdint>
#include <span>
#include <vector>

namespace dw {

class LineBreaker {
public:
    // breaks[i] is true when a line may begin at text[i] (breaks[0] is false).
    static std::vector<std::uint8_t> find(std::span<const char32_t> text);

    static bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x200B; }
    static bool isJoiner(char32_t c) { return c == 0x2060 || c == 0xFEFF; }
    static bool isThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
    static bool isIdeographic(char32_t c);
};

} // namespace dw
