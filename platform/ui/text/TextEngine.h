#pragma once
// Text for the whole process: the fonts, the shaper, the glyph atlas and a
// cache of finished layouts. The game's localizers write the same texts into
// their labels every frame, so a layout is kept and shared by every label
// asking for the same text, style and width.
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/TextLayouter.h"
#include "platform/ui/text/TextShaper.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dw {

using TextLayoutPtr = std::shared_ptr<const TextLayout>;

class TextEngine {
public:
    static TextEngine& instance(); // the fonts load on first use

    TextLayoutPtr layout(std::string_view text, const TextStyle& style, float maxWidth);

    const FontLibrary& fonts() const { return fonts_; }
    GlyphAtlas& atlas() { return atlas_; }
    TextShaper& shaper() { return shaper_; }
    // How many layouts were made (not found in the cache): a test's window on caching.
    std::uint64_t layoutsMade() const { return made_; }
    void clearCache();

    static constexpr size_t cacheCapacity = 1024;

private:
    TextEngine();

    FontLibrary fonts_;
    TextShaper shaper_;
    TextLayouter layouter_;
    GlyphAtlas atlas_;
    // Least recently used at the back.
    std::list<std::pair<std::string, TextLayoutPtr>> lru_;
    std::unordered_map<std::string, decltype(lru_)::iterator> index_;
    std::uint64_t made_ = 0;
};

} // namespace dw
