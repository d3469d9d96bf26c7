/*
 * Serves layouts from a least-recently-used cache and builds them through the layouter on a miss.
 * The list owns the entries and the map points into it by key, so both must change together.
 */
#include "platform/ui/text/TextEngine.h"

#include <cmath>
#include <cstring>

namespace dw {

namespace {
void appendBits(std::string& key, float v) {
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    key.append(b, sizeof v);
}
} // namespace

TextEngine& TextEngine::instance() {
    static TextEngine engine;
    return engine;
}

// The shaper, layouter and atlas keep references to the fonts, which are therefore declared, and
// so built, first.
TextEngine::TextEngine() : shaper_(fonts_), layouter_(fonts_, shaper_), atlas_(fonts_) {}

TextLayoutPtr TextEngine::layout(std::string_view text, const TextStyle& style, float maxWidth) {
    // Widths that differ by float noise must not miss the cache.
    maxWidth = maxWidth > 0 ? std::round(maxWidth * 16) / 16 : 0;
    std::string key;
    // The three floats and the weight letter take a fixed 13 bytes, so the text after them cannot
    // be confused with the style.
    key.reserve(text.size() + 16);
    appendBits(key, style.size);
    appendBits(key, style.lineSpacing);
    appendBits(key, maxWidth);
    key.push_back(style.bold ? 'b' : 'r');
    key.append(text);
    if (auto it = index_.find(key); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->second;
    }
    ++made_;
    auto made = std::make_shared<const TextLayout>(layouter_.layout(text, style, maxWidth));
    lru_.emplace_front(key, made);
    index_[std::move(key)] = lru_.begin();
    if (lru_.size() > cacheCapacity) {
        // The map entry goes first, because its key is read from the list node.
        index_.erase(lru_.back().first);
        lru_.pop_back();
    }
    return made;
}

void TextEngine::clearCache() {
    lru_.clear();
    index_.clear();
}

} // namespace dw
