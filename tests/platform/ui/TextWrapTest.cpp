/*
 * Checks where the text engine breaks a string into lines and how tall those lines come out. The
 * tests lay text out at a pixel width, then use each line's textBegin and textEnd as byte offsets
 * into the same string, so source and layout have to be kept together. Joining the slices again
 * shows whether a break lost, repeated or split anything. Layouts made without a width stay
 * unwrapped and serve as reference measurements or as input for the newline and line-height tests.
 */
#include "TextFixture.h"

#include <numeric>
#include <set>

namespace uitest {
namespace {

// Byte offsets where the words of `words` meet when joined with `sep`.
std::set<std::uint32_t> boundaries(const std::vector<std::string>& words, const std::string& sep = "") {
    // Holds the start of each word but not the end of the text: "ab" and "c" with no separator
    // give {0, 2}. Offsets count UTF-8 bytes, so the three code points of the first Thai word put
    // the second word at 9.
    std::set<std::uint32_t> out;
    std::uint32_t at = 0;
    for (const auto& w : words) {
        out.insert(at);
        at += std::uint32_t(w.size() + sep.size());
    }
    return out;
}

std::string join(const std::vector<std::string>& words, const std::string& sep = "") {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) out += (i ? sep : "") + words[i];
    return out;
}

void expectLinesFit(const dw::TextLayout& l, float width, const std::string& text) {
    // The extra 0.01 px absorbs float rounding, so a line that exactly fills the width still
    // passes.
    for (const auto& line : l.lines) EXPECT_LE(line.width, width + 0.01f) << text;
}

// The parameter is the wrap width in pixels.
class ThaiWrap : public ::testing::TestWithParam<float> {};

// "You want to erase all existing data", word by word as a Thai reader splits it.
const std::vector<std::string> thaiWords{"คุณ", "ต้องการ", "ลบ", "ข้อมูล", "ที่", "มี", "อยู่", "ทั้งหมด"};

TEST_P(ThaiWrap, BreaksOnlyBetweenWords) {
    const float width = GetParam();
    const std::string text = join(thaiWords);
    auto l = layoutOf(text, 24, width);
    // Text that stayed on one line would satisfy all the checks below without showing a single
    // break.
    ASSERT_GT(l->lines.size(), 1u);
    expectLinesFit(*l, width, text);
    const auto words = boundaries(thaiWords);
    std::string rejoined;
    for (const auto& line : l->lines) {
        EXPECT_TRUE(words.count(line.textBegin)) << "a line starts inside a word at byte " << line.textBegin;
        rejoined += text.substr(line.textBegin, line.textEnd - line.textBegin);
    }
    // Equality means no byte is dropped at a Thai break, as there is no space to lose. The lines
    // therefore follow each other without gaps, and checking where they start also covers where
    // they end.
    EXPECT_EQ(rejoined, text);
}

INSTANTIATE_TEST_SUITE_P(Widths, ThaiWrap, ::testing::Values(90.0f, 120.0f, 160.0f, 220.0f),
                         [](const auto& info) { return std::to_string(int(info.param)) + "pixelsWide"; });

TEST(TextWrap, SpacedScriptsBreakAtSpacesAndDropTheSpaceAtTheBreak) {
    const std::vector<std::vector<std::string>> texts{
        {"You", "want", "to", "erase", "all", "existing", "data"},
        {"Вы", "хотите", "стереть", "все", "существующие", "данные"},
        {"Bạn", "muốn", "xóa", "tất", "cả", "dữ", "liệu", "hiện", "có"},
    };
    for (const auto& words : texts) {
        const std::string text = join(words, " ");
        for (float width : {200.0f, 300.0f}) {
            auto l = layoutOf(text, 24, width);
            ASSERT_GT(l->lines.size(), 1u) << text;
            expectLinesFit(*l, width, text);
            // The slices leave out the space at the break, so joining them with one space restores
            // the text. A cut inside a word would gain a space here and fail.
            auto lines = linesOf(text, *l);
            EXPECT_EQ(join(lines, " "), text) << "only whole words, one space lost per break";
            for (const auto& line : lines) EXPECT_NE(line.back(), ' ');
        }
    }
}

TEST(TextWrap, ChineseBreaksBetweenIdeographsButNotBeforeClosingPunctuation) {
    const std::string text = "有一项数值耗尽了。以满状态（装货）";
    // One ideograph's width is the unit for the line widths below. The extra pixel keeps rounding
    // from pushing the last ideograph of a full line onto the next.
    const float one = layoutOf("有")->width;
    for (int perLine = 2; perLine <= 11; ++perLine) {
        const float width = one * float(perLine) + 1;
        auto l = layoutOf(text, 24, width);
        expectLinesFit(*l, width, text);
        auto lines = linesOf(text, *l);
        EXPECT_EQ(join(lines), text);
        // rfind with position 0 can match only at the start, so it acts as a starts-with test. At
        // 8 per line the first eight ideographs fill the line and the full stop would open the
        // next one, so the break has to come earlier.
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NE(lines[i].rfind("。", 0), 0u) << "line " << i << " at " << perLine << " per line";
            EXPECT_NE(lines[i].rfind("）", 0), 0u);
            EXPECT_FALSE(lines[i].ends_with("（")) << "an opening mark stays with what it opens";
        }
        // Shows that a line is filled as far as it goes: two ideographs fit, and no punctuation is
        // near enough to move the break.
        if (perLine == 2) {
            EXPECT_EQ(lines[0], "有一");
        }
    }
}

TEST(TextWrap, AWordJoinerKeepsTogetherWhatTheRulesWouldSplit) {
    struct Case {
        std::string lead, left, right; // left and right are joined by U+2060
    };
    const Case cases[] = {
        {"เริ่มภารกิจใหม่ด้วยพลัง", "เต็ม", "เปี่ยม"}, // a compound libthai's dictionary splits in two
        {"有一项数", "值", "耗尽了"},                 // ideographs, which may break anywhere
    };
    const std::string joiner = "\u2060";
    for (const auto& c : cases) {
        const std::string plain = c.lead + c.left + c.right, joined = c.lead + c.left + joiner + c.right;
        // Byte offset where the right part starts in the plain text and where the joiner starts in
        // the joined one. In the ideograph case that is 12 + 3 = 15; the joiner takes three bytes,
        // so the right part then starts at 18. A line must begin at neither place.
        const size_t at = c.lead.size() + c.left.size();
        auto whole = layoutOf(joined);
        EXPECT_EQ(whole->missingGlyphs, 0) << joined;
        EXPECT_NEAR(whole->width, layoutOf(plain)->width, 0.01f) << "the joiner draws nothing";
        // Gathered over all widths, since the plain text need not split at this spot at each of
        // them. One split is enough to prove that the joiner makes the difference.
        bool plainSplits = false;
        // From the joined word's own width (narrower, it would be cut between letters) to one line.
        for (float width = layoutOf(c.left + joiner + c.right)->width + 1; width < whole->width; width += 3) {
            for (const auto& line : layoutOf(plain, 24, width)->lines) plainSplits |= line.textBegin == at;
            auto l = layoutOf(joined, 24, width);
            expectLinesFit(*l, width, joined);
            for (const auto& line : l->lines) {
                EXPECT_NE(line.textBegin, at) << joined << " at " << width;
                EXPECT_NE(line.textBegin, at + joiner.size()) << joined << " at " << width;
            }
        }
        EXPECT_TRUE(plainSplits) << "without the joiner " << plain << " breaks there";
    }
}

TEST(TextWrap, AWordWiderThanTheLineIsCutBetweenLetters) {
    const std::string text = "kablosuz ağa bağlanılıyor"; // the last word does not fit in 120 px
    auto l = layoutOf(text, 24, 120);
    expectLinesFit(*l, 120, text);
    auto lines = linesOf(text, *l);
    // Two whole words plus at least two pieces of the long one. This also guards the indexing and
    // the begin() + 2 below.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "kablosuz");
    EXPECT_EQ(lines[1], "ağa");
    EXPECT_EQ(join({lines.begin() + 2, lines.end()}), "bağlanılıyor");
    // A Thai word cut for want of room keeps each letter with its marks.
    auto thai = layoutOf("ทั้งหมด", 24, 20);
    std::vector<std::uint32_t> offsets;
    auto cps = dw::TextLayouter::decodeUtf8("ทั้งหมด", &offsets);
    for (const auto& line : thai->lines) {
        // Turns the line's byte offset into a code point index. An offset that falls inside a code
        // point is not found, and the assertion below then stops the test before cps is read out
        // of range.
        const size_t i = size_t(std::find(offsets.begin(), offsets.end(), line.textBegin) - offsets.begin());
        ASSERT_LT(i, cps.size());
        EXPECT_FALSE(cps[i] == 0x0E31 || cps[i] == 0x0E49) << "a line starts with a mark";
    }
}

TEST(TextWrap, NewlinesStartLinesAndEmptyOnesKeepTheirHeight) {
    auto l = layoutOf("Level\n\n3");
    ASSERT_EQ(l->lines.size(), 3u);
    EXPECT_EQ(l->lines[1].glyphCount, 0u);
    // The empty middle line still takes a full step, so the third baseline lies two line heights
    // below the first. The block's height adds the ascent above the first baseline and the descent
    // below the last.
    EXPECT_NEAR(l->lines[2].baseline - l->lines[0].baseline, 2 * l->lineHeight, 0.01f);
    EXPECT_NEAR(l->height, 2 * l->lineHeight + l->ascent + l->descent, 0.01f);
    // A carriage return and newline pair makes one break; counted separately they would give three
    // lines.
    EXPECT_EQ(layoutOf("a\r\nb")->lines.size(), 2u);
}

TEST(TextWrap, StackedVietnameseCapitalsClearTheLineAbove) {
    const std::string text = "Bạn muốn xóa gì\nẤ Ầ Ẩ Ẫ Ậ Ắ Ằ Ẳ Ẵ Ặ Ễ Ỗ Ữ Ự";
    auto l = layoutOf(text, 32);
    ASSERT_EQ(l->lines.size(), 2u);
    float firstBottom = -1e9f, secondTop = 1e9f;
    for (const auto& line : {0, 1})
        for (std::uint32_t i = 0; i < l->lines[line].glyphCount; ++i) {
            const dw::Rect ink = inkOf(*l, l->glyphs[l->lines[line].firstGlyph + i]);
            if (ink.w == 0) continue;
            if (line == 0)
                firstBottom = std::max(firstBottom, ink.y + ink.h);
            else
                secondTop = std::min(secondTop, ink.y);
        }
    EXPECT_LT(firstBottom, secondTop) << "dots below line 1 must not touch the marks on line 2";
    // Every ink stays inside the block, so a label's rect holds its marks.
    for (const auto& g : l->glyphs) {
        const dw::Rect ink = inkOf(*l, g);
        if (ink.w == 0) continue;
        EXPECT_GE(ink.y, -1.0f);
        EXPECT_LE(ink.y + ink.h, l->height + 1.0f);
    }
}

TEST(TextWrap, TheTallestFaceInTheTextSetsTheLineHeight) {
    auto latin = layoutOf("Level"), thai = layoutOf("ระดับ"), cjk = layoutOf("水平");
    auto mixed = layoutOf("Level ระดับ 水平");
    // Ascent and descent are compared separately, because the largest of each may come from
    // different faces.
    EXPECT_NEAR(mixed->ascent, std::max({latin->ascent, thai->ascent, cjk->ascent}), 0.01f);
    EXPECT_NEAR(mixed->descent, std::max({latin->descent, thai->descent, cjk->descent}), 0.01f);
    for (auto* one : {&latin, &thai, &cjk}) EXPECT_GE(mixed->lineHeight, (*one)->lineHeight);
    // At size 24 the line height has to exceed 28.8 px.
    EXPECT_GT(latin->lineHeight, 24 * 1.2f) << "room for stacked marks, well beyond the em";
}

} // namespace
} // namespace uitest
