#include "TextFixture.h"

namespace uitest {
namespace {

using dw::FontFamily;

struct Sample {
    const char* language;
    const char* text;
    FontFamily family; // the face every letter must come from
};

// Pangram-like lines with every letter shape the language's texts use (the Chinese one
// from the game's texts: the shipped CJK face has only the ideographs they use).
const Sample samples[] = {
    {"English", "The quick brown fox jumps over the lazy dog 0123456789", FontFamily::Sans},
    {"Chinese", "有一项数值耗尽了。选择你的语言，装货！", FontFamily::Cjk},
    {"Indonesian", "Muharjo seorang xenofobia universal yang takut pada warga jazirah, contohnya Qatar",
     FontFamily::Sans},
    {"Portuguese", "Luís argüia à Júlia que «brações, fé, chá, óxido, pôr, zângão» eram palavras do português",
     FontFamily::Sans},
    {"Russian", "Съешь же ещё этих мягких французских булок, да выпей чаю. ЁЖИК", FontFamily::Sans},
    {"Thai", "เป็นมนุษย์สุดประเสริฐเลิศคุณค่า กว่าบรรดาฝูงสัตว์เดรัจฉาน จงฝ่าฟันพัฒนาวิชาการ", FontFamily::Thai},
    {"Turkish", "Pijamalı hasta yağız şoföre çabucak güvendi. İĞÜŞÖÇ ığüşöç", FontFamily::Sans},
    {"Vietnamese", "Bạn muốn xóa tất cả dữ liệu hiện có? Ấ Ầ Ẩ Ẫ Ậ Ắ Ằ Ẳ Ẵ Ặ Ễ Ỗ Ữ Ự Đ đ ơ ư", FontFamily::Sans},
};

// Eight samples, each in regular and bold, make sixteen tests.
class EveryLanguage : public ::testing::TestWithParam<std::tuple<Sample, bool>> {};

TEST_P(EveryLanguage, ShapesEveryLetterWithTheRightFace) {
    const auto& [s, bold] = GetParam();
    auto l = layoutOf(s.text, 24, 0, bold);
    ASSERT_FALSE(l->glyphs.empty());
    EXPECT_EQ(l->missingGlyphs, 0);
    for (const auto& g : l->glyphs) {
        // Stops at the first wrong face, since a wrong run would otherwise fail once per glyph.
        ASSERT_EQ(dw::familyOf(g.font), s.family) << "at byte " << g.byteOffset;
        // The lowest bit of a font id is set for the bold face.
        EXPECT_EQ((g.font & 1) != 0, bold);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, EveryLanguage, ::testing::Combine(::testing::ValuesIn(samples), ::testing::Bool()),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, hence
                             // English_bold and not a dash or a space.
                             return std::string(std::get<0>(info.param).language) +
                                    (std::get<1>(info.param) ? "_bold" : "_regular");
                         });

TEST(TextShaping, MixedScriptsFallBackRunByRun) {
    struct Case {
        std::string text;
        std::string faces; // per glyph: S sans, T Thai, C CJK
    };
    // The space between two scripts takes the face of the text before it: รับ gives three Thai
    // glyphs and the space a fourth, then w, i and the ligature give SSS.
    const Case cases[] = {
        {"连接到wifi", "CCCSSS"}, // "fi" is one ligature glyph
        {"รับ wifi", "TTTTSSS"},
        {"уровень 水平", "SSSSSSSSCC"},
        {"Level 3: 水平", "SSSSSSSSSCC"},
    };
    for (const auto& c : cases) {
        auto l = layoutOf(c.text);
        EXPECT_EQ(l->missingGlyphs, 0) << c.text;
        std::string faces;
        // Indexes the letters by the enum's value, so this holds as long as the families number
        // Sans 0, Thai 1 and Cjk 2.
        for (const auto& g : l->glyphs) faces += "STC"[int(dw::familyOf(g.font))];
        EXPECT_EQ(faces, c.faces) << c.text;
    }
}

TEST(TextShaping, ALetterNoFontHasIsCountedAsMissing) {
    auto l = layoutOf("ok \xF3\xBF\xBF\xBD"); // a private-use code point
    EXPECT_EQ(l->missingGlyphs, 1);
    EXPECT_EQ(layoutOf("ok \xFF")->missingGlyphs, 0) << "a bad byte reads as U+FFFD, which Noto Sans has";
}

TEST(TextShaping, ALeadingTabIndentsByFourSpaces) {
    // Where b stands with the space and without it; the width of a cancels out.
    const float space = layoutOf("a b")->glyphs[2].pos.x - layoutOf("ab")->glyphs[1].pos.x;
    ASSERT_GT(space, 2.0f);
    for (const std::string text : {"Loading", "装货", "Yükleniyor", "Đang tải", "ภาษา"}) {
        auto plain = layoutOf(text);
        auto tabbed = layoutOf("\t" + text);
        // Equal counts mean that glyph 0 is the same letter in both layouts, which the subtraction
        // below needs.
        ASSERT_EQ(tabbed->glyphs.size(), plain->glyphs.size()) << "the tab itself draws nothing: " << text;
        const float indent = tabbed->glyphs[0].pos.x - plain->glyphs[0].pos.x;
        // The face of the text sets the space, so allow for the CJK and Thai ones.
        EXPECT_NEAR(indent, 4 * space, 2 * space) << text;
        // Together with the check above this allows an indent from 2.5 to 6 spaces.
        EXPECT_GT(indent, 2.5f * space) << text;
        EXPECT_NEAR(tabbed->width - plain->width, indent, 0.01f) << text;
    }
}

TEST(TextShaping, ThaiMarksSitOnTheirBaseLetters) {
    // ที่ : tho thahan with sara ii and mai ek stacked above it.
    const std::string text = "ที่";
    auto l = layoutOf(text, 48);
    // The checks below index the glyphs as base, vowel and tone mark, so another count has to stop
    // the test here.
    ASSERT_EQ(l->glyphs.size(), 3u);
    const dw::Rect base = inkOf(*l, l->glyphs[0]);
    for (size_t i = 1; i < 3; ++i) {
        const dw::Rect mark = inkOf(*l, l->glyphs[i]);
        EXPECT_GT(mark.center().x, base.x) << "mark " << i;
        EXPECT_LT(mark.center().x, base.x + base.w) << "mark " << i;
        // y grows downwards: the bottom of the mark may reach at most 2 pixels below the top of
        // the base.
        EXPECT_LE(mark.y + mark.h, base.y + 2) << "mark " << i << " is above its base";
    }
    const dw::Rect lower = inkOf(*l, l->glyphs[1]), upper = inkOf(*l, l->glyphs[2]);
    EXPECT_LT(upper.y, lower.y) << "the tone mark stacks over the vowel";
}

TEST(TextShaping, DecomposedVietnameseShapesLikeThePrecomposedText) {
    auto pre = layoutOf("Đang tải ngôn ngữ");
    auto dec = layoutOf("Đang ta\xCC\x89i ngo\xCC\x82n ng\xC6\xB0\xCC\x83"); // a + hook, o + circumflex, ư + tilde
    EXPECT_EQ(dec->missingGlyphs, 0);
    EXPECT_NEAR(dec->width, pre->width, 0.5f);
}

} // namespace
} // namespace uitest
