#include "platform/ui/text/FontLibrary.h"

#if !DW_FONT_FOLDER_SET
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include "platform/core/Log.h"

#include <filesystem>
#include <hb-ot.h>
#include <hb.h>

namespace dw {

namespace {
struct Wanted {
    FontFamily family;
    const char* name;
};
constexpr Wanted wanted[] = {
    {FontFamily::Sans, "Noto Sans"},
    {FontFamily::Thai, "Noto Sans Thai"},
    {FontFamily::Cjk, "Noto Sans CJK SC"},
};

#if DW_FONT_FOLDER_SET
// The build carries its font files in one folder (the browser's preloaded files): a family is its
// file names there, and a file that is not there is a family not found.
struct FontFiles {
    const char* family;
    const char* regular;
    const char* bold;
    int index; // in a collection
};
constexpr FontFiles fontFiles[] = {
    {"Noto Sans", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0},
    {"Noto Sans Thai", "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", 0},
    {"Noto Sans CJK SC", "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 2},
};

bool findFont(const char* family, bool bold, std::string& file, int& index) {
    for (const auto& f : fontFiles) {
        if (std::string(f.family) != family) continue;
        std::filesystem::path path = std::filesystem::path(DW_FONT_FOLDER) / (bold ? f.bold : f.regular);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return false;
        file = path.string();
        index = f.index;
        return true;
    }
    return false;
}
#else
// fontconfig always answers with something; only the family we asked for will do,
// since a stand-in would have different metrics and coverage.
bool findFont(const char* family, bool bold, std::string& file, int& index) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    FcPatternDestroy(pat);
    if (!match) return false;
    bool ok = false;
    FcChar8* fam = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
        if (std::string(reinterpret_cast<char*>(fam)) == family) ok = true;
    int weight = 0;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    if (bold && weight < FC_WEIGHT_DEMIBOLD) ok = false;
    FcChar8* path = nullptr;
    if (ok && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = reinterpret_cast<char*>(path);
        index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
    } else {
        ok = false;
    }
    FcPatternDestroy(match);
    return ok;
}
#endif
} // namespace

bool FontFace::covers(char32_t cp) const { return ft && FT_Get_Char_Index(ft, cp) != 0; }

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&ft_) != 0) {
        log("text: FreeType did not start; labels will be empty");
        ft_ = nullptr;
        return;
    }
#if !DW_FONT_FOLDER_SET
    if (!FcInit()) log("text: fontconfig did not start; looking for fonts anyway");
#endif
    for (const auto& w : wanted) {
        if (!load(fontIdOf(w.family, false), w.name, false)) {
            log(std::string("text: font ") + w.name + " not found; its letters will show as boxes");
            continue;
        }
        if (!load(fontIdOf(w.family, true), w.name, true))
            log(std::string("text: font ") + w.name + " Bold not found; bold labels use the regular face");
    }
}

FontLibrary::~FontLibrary() {
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (!loaded_[i]) continue;
        hb_font_destroy(faces_[i].hb);
        FT_Done_Face(faces_[i].ft);
    }
    if (ft_) FT_Done_FreeType(ft_);
#if !DW_FONT_FOLDER_SET
    FcFini(); // lets leak checkers see fontconfig's caches go
#endif
}

bool FontLibrary::load(FontId id, const char* family, bool bold) {
    if (!ft_) return false;
    FontFace f;
    if (!findFont(family, bold, f.file, f.index)) return false;
    if (FT_New_Face(ft_, f.file.c_str(), f.index, &f.ft) != 0) {
        log("text: could not open the font file " + f.file);
        return false;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(f.file.c_str());
    if (!blob) {
        log("text: HarfBuzz could not read the font file " + f.file);
        FT_Done_Face(f.ft);
        return false;
    }
    hb_face_t* hbFace = hb_face_create(blob, unsigned(f.index));
    hb_blob_destroy(blob);
    f.hb = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    f.upem = float(f.ft->units_per_EM ? f.ft->units_per_EM : 1000);
    hb_font_set_scale(f.hb, int(f.upem), int(f.upem));
    // The hhea ascender and descender are what the design gives for stacked marks
    // (Vietnamese capitals), so lines spaced by them never collide.
    f.ascender = float(f.ft->ascender) / f.upem;
    f.descender = float(-f.ft->descender) / f.upem;
    f.lineGap = float(f.ft->height - (f.ft->ascender - f.ft->descender)) / f.upem;
    if (f.lineGap < 0) f.lineGap = 0;
    faces_[id] = std::move(f);
    loaded_[id] = true;
    return true;
}

const FontFace* FontLibrary::face(FontId id) const {
    if (id >= faces_.size()) return nullptr;
    if (loaded_[id]) return &faces_[id];
    FontId regular = FontId(id & ~1u);
    return loaded_[regular] ? &faces_[regular] : nullptr;
}

bool FontLibrary::anyLoaded() const {
    for (bool b : loaded_)
        if (b) return true;
    return false;
}

} // namespace dw
