/*
 * Turns a paragraph of code points into positioned glyphs. Itemizing first gives every code point
 * a script, then a face, and joins neighbours that agree on both into runs; shaping then takes the
 * runs in order and appends their glyphs to one list. The face chosen for one code point is passed
 * to the choice for the next, so the result depends on scanning from the start. All runs go
 * through the single buffer the shaper owns, so two shape calls on one shaper must not overlap.
 */
#include "platform/ui/text/TextShaper.h"

#include <hb.h>

namespace dw {

namespace {
bool isStrong(hb_script_t s) { return s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN; }

bool isCjkScript(hb_script_t s) {
    return s == HB_SCRIPT_HAN || s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA || s == HB_SCRIPT_BOPOMOFO ||
           s == HB_SCRIPT_HANGUL;
}

FontFamily preferredFamily(hb_script_t s) {
    if (s == HB_SCRIPT_THAI) return FontFamily::Thai;
    if (isCjkScript(s)) return FontFamily::Cjk;
    return FontFamily::Sans;
}

// Picks the language HarfBuzz shapes with: Chinese needs the simplified forms of
// the CJK face, and Thai its own rules.
hb_language_t languageFor(hb_script_t s) {
    if (isCjkScript(s)) return hb_language_from_string("zh-Hans", -1);
    if (s == HB_SCRIPT_THAI) return hb_language_from_string("th", -1);
    return HB_LANGUAGE_INVALID;
}

// Every code point gets the script of its neighbours when it has none of its
// own (spaces, digits, punctuation, combining marks).
std::vector<hb_script_t> resolveScripts(std::span<const char32_t> para) {
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> out(para.size(), HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_COMMON;
    for (size_t i = 0; i < para.size(); ++i) {
        hb_script_t s = hb_unicode_script(uf, para[i]);
        if (isStrong(s)) last = s;
        out[i] = isStrong(s) ? s : last;
    }
    // After the forward pass only code points ahead of the first strong letter are still
    // unresolved. Walking backwards gives them that letter's script: in "12 ไทย" the digits and
    // the space become Thai. A paragraph with no strong letter at all, such as "123", becomes
    // Latin.
    hb_script_t next = HB_SCRIPT_LATIN;
    for (size_t i = para.size(); i-- > 0;) {
        if (isStrong(out[i]))
            next = out[i];
        else
            out[i] = next;
    }
    return out;
}
} // namespace

// The font library is held by reference and must outlive the shaper.
TextShaper::TextShaper(const FontLibrary& fonts) : fonts_(fonts), buffer_(hb_buffer_create()) {}
TextShaper::~TextShaper() { hb_buffer_destroy(buffer_); }

FontId TextShaper::pickFont(char32_t cp, std::uint32_t script, FontId current, bool bold) const {
    hb_script_t raw = hb_unicode_script(hb_unicode_funcs_get_default(), cp);
    // A mark stays with its letter: HarfBuzz can only place it on a base in the same face.
    // Joiners too, which draw nothing (HarfBuzz hides them) and must not split a word's run.
    if (current != noFont && (raw == HB_SCRIPT_INHERITED || cp == 0x200C || cp == 0x200D || cp == 0x2060))
        return current;
    FontId preferred = fontIdOf(preferredFamily(hb_script_t(script)), bold);
    if (const FontFace* f = fonts_.face(preferred); f && f->covers(cp)) return preferred;
    // A space, digit or punctuation mark the preferred face lacks stays in the face before it, if
    // that has it, which avoids an extra run. Letters with a script of their own skip this step.
    if (current != noFont && !isStrong(raw))
        if (const FontFace* f = fonts_.face(current); f && f->covers(cp)) return current;
    for (int fam = 0; fam < fontFamilyCount; ++fam) {
        FontId id = fontIdOf(FontFamily(fam), bold);
        if (const FontFace* f = fonts_.face(id); f && f->covers(cp)) return id;
    }
    // Nobody has it: the preferred face draws its missing-letter box.
    if (fonts_.face(preferred)) return preferred;
    // The returned id may have no face loaded; shape then emits placeholder advances.
    return current != noFont ? current : fontIdOf(FontFamily::Sans, bold);
}

std::vector<TextRun> TextShaper::itemize(std::span<const char32_t> para, bool bold) const {
    std::vector<TextRun> runs;
    auto scripts = resolveScripts(para);
    FontId current = noFont;
    for (size_t i = 0; i < para.size(); ++i) {
        if (para[i] == U'\t') {
            runs.push_back({i, i + 1, current, std::uint32_t(scripts[i]), true});
            continue;
        }
        FontId f = pickFont(para[i], scripts[i], current, bold);
        current = f;
        // Runs cover the paragraph without gaps or overlaps: "ab\tc" gives [0,2), the tab [2,3)
        // and [3,4).
        if (!runs.empty() && !runs.back().tab && runs.back().font == f && runs.back().script == scripts[i]) {
            runs.back().end = i + 1;
        } else {
            runs.push_back({i, i + 1, f, std::uint32_t(scripts[i]), false});
        }
    }
    // A leading tab takes the face of the text it indents.
    for (size_t r = runs.size(); r-- > 0;)
        if (runs[r].tab && runs[r].font == noFont) runs[r].font = r + 1 < runs.size() ? runs[r + 1].font : current;
    // In a paragraph of tabs alone they still hold noFont, and spaceAdvance measures them with the
    // regular Sans face.
    return runs;
}

float TextShaper::spaceAdvance(FontId font, float size) const {
    const FontFace* f = fonts_.face(font == noFont ? fontIdOf(FontFamily::Sans, false) : font);
    if (!f) return size * 0.26f;
    hb_codepoint_t g = 0;
    if (!hb_font_get_nominal_glyph(f->hb, U' ', &g)) return size * 0.26f;
    // Font units become pixels: an advance of 512 at 2048 units per em and size 24 is 6 pixels, so
    // a tab is 24.
    return float(hb_font_get_glyph_h_advance(f->hb, g)) * size / f->upem;
}

std::vector<ShapedGlyph> TextShaper::shape(std::span<const char32_t> para, float size, bool bold) {
    std::vector<ShapedGlyph> out;
    std::vector<uint32_t> cps(para.begin(), para.end());
    for (const TextRun& run : itemize(para, bold)) {
        if (run.tab) {
            out.push_back({noFont, 0, std::uint32_t(run.begin), tabSpaces * spaceAdvance(run.font, size), 0, 0});
            continue;
        }
        const FontFace* face = fonts_.face(run.font);
        if (!face) {
            // No font at all: keep the advances plausible so layout still works.
            for (size_t i = run.begin; i < run.end; ++i)
                out.push_back({run.font, 0, std::uint32_t(i), size * 0.5f, 0, 0});
            continue;
        }
        // After shaping, the buffer holds glyphs and must be emptied before it takes text again.
        // This also drops script, direction and language, so each run sets them anew.
        hb_buffer_clear_contents(buffer_);
        // Clusters count from the start of the paragraph, not the run: a run [5,8) yields values
        // from 5 to 7.
        hb_buffer_add_codepoints(buffer_, cps.data(), int(cps.size()), unsigned(run.begin), int(run.end - run.begin));
        hb_script_t script = hb_script_t(run.script);
        hb_buffer_set_script(buffer_, script);
        // Scripts for which HarfBuzz reports no fixed direction count as left to right.
        hb_buffer_set_direction(buffer_, hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL
                                             ? HB_DIRECTION_RTL
                                             : HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer_, languageFor(script));
        // A letter and its marks share one cluster value, so cutting between clusters never parts
        // them.
        hb_buffer_set_cluster_level(buffer_, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_GRAPHEMES);
        hb_shape(face->hb, buffer_, nullptr, 0);
        unsigned count = 0;
        // Once shaped, the codepoint field holds a glyph index. The arrays belong to the buffer,
        // so they are copied out before the next run clears it.
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
        const float k = size / face->upem;
        for (unsigned g = 0; g < count; ++g)
            out.push_back({run.font, info[g].codepoint, info[g].cluster, float(pos[g].x_advance) * k,
                           float(pos[g].x_offset) * k, float(pos[g].y_offset) * k});
    }
    return out;
}

} // namespace dw
