/*
 * Opens the shipped font files and hands out their faces by FontId. The constructor starts
 * FreeType and passes each family's files to load, which opens a file in both FreeType and
 * HarfBuzz and fills the slot of its id; face then answers from those slots. The folder is read in
 * the constructor, so setFontFolder does nothing for a library already made. A failure leaves its
 * slot empty instead of throwing.
 */
#include "platform/ui/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include "platform/core/Log.h"
#include "platform/device/Device.h"

#include <filesystem>
#include <hb-ot.h>
#include <hb.h>

#include <filesystem>

namespace dw {

namespace {
// The files of each family in the font folder, regular and bold. They are cut
// down to the characters of the game's texts (scripts/make-fonts), so every
// machine draws the same letters with the same metrics.
struct Shipped {
    FontFamily family;
    const char* name;
    const char* regular;
    const char* bold;
};
constexpr Shipped shipped[] = {
    {FontFamily::Sans, "Noto Sans", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {FontFamily::Thai, "Noto Sans Thai", "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"},
    {FontFamily::Cjk, "Noto Sans CJK SC", "NotoSansCJKsc-Regular.otf", "NotoSansCJKsc-Bold.otf"},
};

// A static inside a function is built on first use, so the folder can be set from another file's
// static initialiser.
std::string& chosenFolder() {
    static std::string folder;
    return folder;
}
} // namespace

std::string fontFolder() {
    const std::string& f = chosenFolder();
    return f.empty() ? (std::filesystem::path(Device::streamingAssetsFolder()) / "fonts").string() : f;
}

void setFontFolder(const std::string& path) { chosenFolder() = path; }

// FreeType answers glyph 0 for a character the font does not map.
bool FontFace::covers(char32_t cp) const { return ft && FT_Get_Char_Index(ft, cp) != 0; }

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&ft_) != 0) {
        log("text: FreeType did not start; labels will be empty");
        ft_ = nullptr;
        return;
    }
    const std::filesystem::path folder = fontFolder();
    for (const auto& f : shipped) {
        if (!load(fontIdOf(f.family, false), (folder / f.regular).string())) {
            log(std::string("text: no usable font ") + f.name + " in " + folder.string() +
                "; its letters will show as boxes");
            // Without a regular face the bold one is not tried, so a family with any face has the
            // one that face() falls back on.
            continue;
        }
        if (!load(fontIdOf(f.family, true), (folder / f.bold).string()))
            log(std::string("text: font ") + f.name + " Bold not found; bold labels use the regular face");
    }
}

FontLibrary::~FontLibrary() {
    // Faces are closed before the library, because FT_Done_FreeType frees those still open and
    // closing them afterwards would touch freed memory.
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (!loaded_[i]) continue;
        hb_font_destroy(faces_[i].hb);
        FT_Done_Face(faces_[i].ft);
    }
    if (ft_) FT_Done_FreeType(ft_);
}

bool FontLibrary::load(FontId id, const std::string& file) {
    if (!ft_) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    FontFace f;
    f.file = file;
    if (FT_New_Face(ft_, f.file.c_str(), f.index, &f.ft) != 0) {
        log("text: could not open the font file " + f.file);
        return false;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(f.file.c_str());
    if (!blob) {
        log("text: HarfBuzz could not read the font file " + f.file);
        // The destructor closes only slots marked as loaded, so this face must be closed here.
        FT_Done_Face(f.ft);
        return false;
    }
    hb_face_t* hbFace = hb_face_create(blob, unsigned(f.index));
    // HarfBuzz counts references: the face holds the blob and the font holds the face. Dropping
    // ours leaves f.hb owning all three.
    hb_blob_destroy(blob);
    f.hb = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    f.upem = float(f.ft->units_per_EM ? f.ft->units_per_EM : 1000);
    hb_font_set_scale(f.hb, int(f.upem), int(f.upem));
    // The hhea ascender and descender are what the design gives for stacked marks
    // (Vietnamese capitals), so lines spaced by them never collide.
    f.ascender = float(f.ft->ascender) / f.upem;
    // FreeType gives the descender as negative below the baseline; at 1000 units per em, -300 is
    // kept as 0.3.
    f.descender = float(-f.ft->descender) / f.upem;
    // The height runs from baseline to baseline: 1400 with an ascender of 1000 and a descender of
    // -300 leaves a gap of 0.1 em.
    f.lineGap = float(f.ft->height - (f.ft->ascender - f.ft->descender)) / f.upem;
    if (f.lineGap < 0) f.lineGap = 0;
    faces_[id] = std::move(f);
    loaded_[id] = true;
    return true;
}

const FontFace* FontLibrary::face(FontId id) const {
    if (id >= faces_.size()) return nullptr;
    if (loaded_[id]) return &faces_[id];
    // Clearing the lowest bit turns a bold id into its family's regular one, such as 3 into 2 for
    // Thai.
    FontId regular = FontId(id & ~1u);
    return loaded_[regular] ? &faces_[regular] : nullptr;
}

bool FontLibrary::anyLoaded() const {
    for (bool b : loaded_)
        if (b) return true;
    return false;
}

} // namespace dw
