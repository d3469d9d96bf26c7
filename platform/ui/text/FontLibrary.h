#pragma once
// The fonts every label draws with: Noto families shipped with the game, read
// once per process from the font folder. HarfBuzz does no fallback of its own,
// so each piece of text is given to the first of these faces that has its letters.
#include <array>
#include <cstdint>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace dw {

// Where the font files are read from: "fonts" in the streaming-assets folder
// beside the game unless set otherwise (before the first text is laid out;
// a build whose files live elsewhere, such as a browser's file system, sets it).
std::string fontFolder();
void setFontFolder(const std::string& path);

// Which family a run of text is set in.
enum class FontFamily : std::uint8_t { Sans, Thai, Cjk };
inline constexpr int fontFamilyCount = 3;

// One loaded face. Metrics are in ems (multiply by the pixel size).
struct FontFace {
    std::string file;
    int index = 0;
    FT_FaceRec_* ft = nullptr;
    hb_font_t* hb = nullptr; // scaled to units per em: positions divide by `upem`
    float upem = 1000;
    float ascender = 0.8f;  // above the baseline, positive
    float descender = 0.2f; // below the baseline, positive
    float lineGap = 0;
    bool covers(char32_t cp) const;
};

// A face is named by a small id: family * 2 + bold.
using FontId = std::uint8_t;
inline constexpr FontId fontIdOf(FontFamily f, bool bold) { return FontId(int(f) * 2 + (bold ? 1 : 0)); }
inline constexpr FontFamily familyOf(FontId id) { return FontFamily(id / 2); }

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the family could not be found (its text then shows boxes).
    // A missing bold face answers with the regular one.
    const FontFace* face(FontId id) const;
    bool anyLoaded() const;
    FT_LibraryRec_* freetype() const { return ft_; }

private:
    bool load(FontId id, const std::string& file);

    FT_LibraryRec_* ft_ = nullptr;
    std::array<FontFace, fontFamilyCount * 2> faces_{};
    std::array<bool, fontFamilyCount * 2> loaded_{};
};

} // namespace dw
