/*
 * Writes and reads PNG pictures through stb, with pixels as RGBA8 in tightly packed rows. The
 * readers copy stb's buffer into a vector and free it at once, so callers own plain memory. On
 * failure they return an empty vector with w and h set to 0.
 */
#include "platform/ui/PngFile.h"

// Static, so another module that also builds stb into itself links cleanly.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/core/Log.h"

namespace dw {

bool writePng(const std::string& path, int w, int h, const std::vector<std::uint8_t>& rgba) {
    // Widened to size_t before multiplying, so large sides do not overflow int; extra bytes at the
    // end are tolerated.
    if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * size_t(h) * 4) {
        log("png: not writing " + path + ": the picture is empty or short");
        return false;
    }
    if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) {
        log("png: could not write " + path);
        return false;
    }
    return true;
}

std::vector<std::uint8_t> readPng(const std::string& path, int& w, int& h) {
    int channels = 0;
    w = h = 0;
    // The final 4 makes stb expand grey or RGB pictures to RGBA; `channels` receives the file's
    // own count and is not used.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        log("png: could not read " + path);
        w = h = 0;
        return {};
    }
    std::vector<std::uint8_t> out(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return out;
}

std::vector<std::uint8_t> decodePng(std::string_view bytes, int& w, int& h, int maxSide) {
    w = h = 0;
    int channels = 0;
    auto* p = reinterpret_cast<const stbi_uc*>(bytes.data());
    // stb takes the length as an int, so a longer buffer becomes 0 and is refused below.
    const int len = bytes.size() > 0x7fffffff ? 0 : int(bytes.size());
    // The size is read from the header first: a huge picture is refused before it is unpacked.
    if (len == 0 || !stbi_info_from_memory(p, len, &w, &h, &channels) || w <= 0 || h <= 0 || w > maxSide ||
        h > maxSide) {
        // The header read may already have filled in the sizes, so they are reset to match the
        // empty result.
        w = h = 0;
        return {};
    }
    unsigned char* data = stbi_load_from_memory(p, len, &w, &h, &channels, 4);
    if (!data) {
        w = h = 0;
        return {};
    }
    std::vector<std::uint8_t> out(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return out;
}

} // namespace dw
