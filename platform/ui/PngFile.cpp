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

#include <cstring>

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

namespace {

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

// What a PNG's chunks declare, held to the file before stb sees it: stb trusts
// a data chunk's length enough to allocate it, and copies from an empty first
// data chunk through a null pointer. Empty when the picture may be decoded.
std::string checkDeclaredSizes(std::string_view bytes, int maxSide) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Deflate unpacks at most 1032 bytes from one (zlib's own bound).
    static constexpr std::uint64_t kMaxInflation = 1032, kSlack = 1024;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 8 || std::memcmp(b, kSignature, 8) != 0) return "it has no PNG signature";
    std::size_t at = 8;
    std::uint64_t width = 0, height = 0, bitsPerPixel = 0, data = 0;
    bool header = false;
    while (true) {
        if (bytes.size() - at < 12) return "a chunk runs past the end of the file";
        const std::uint32_t length = bigEndian(b + at);
        const std::string_view type(bytes.data() + at + 4, 4);
        if (length > bytes.size() - at - 12) return "a chunk declares more bytes than the file holds";
        const unsigned char* body = b + at + 8;
        if (!header && type == "CgBI") {
            // an iPhone-optimised picture's leading chunk, which stb reads
        } else if (!header) {
            if (type != "IHDR" || length != 13) return "it does not start with its header";
            static constexpr int kChannels[7] = {1, 0, 3, 1, 2, 0, 4}; // by colour type
            width = bigEndian(body);
            height = bigEndian(body + 4);
            const int depth = body[8], colour = body[9];
            if (colour > 6 || kChannels[colour] == 0 || depth == 0) return "its header names no pixel format";
            bitsPerPixel = std::uint64_t(kChannels[colour]) * std::uint64_t(depth);
            if (width == 0 || height == 0 || width > std::uint64_t(maxSide) || height > std::uint64_t(maxSide))
                return "it is " + std::to_string(width) + "x" + std::to_string(height) + ", not at most " +
                       std::to_string(maxSide) + " pixels a side";
            header = true;
        } else if (type == "IDAT") {
            if (length == 0 && data == 0) return "its first data chunk is empty";
            data += length;
        } else if (type == "IEND") {
            break;
        }
        at += 12 + std::size_t(length);
    }
    if (data == 0) return "it holds no picture data";
    // Rows of filter byte and pixels, the least an uninterlaced picture of that size unpacks to.
    const std::uint64_t unpacked = height * (1 + (width * bitsPerPixel + 7) / 8);
    if (unpacked > data * kMaxInflation + kSlack) return "its data is too short for the size its header declares";
    return {};
}

} // namespace

std::vector<std::uint8_t> decodePng(std::string_view bytes, int& w, int& h, int maxSide, std::string* why) {
    w = h = 0;
    int channels = 0;
    auto* p = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int len = bytes.size() > 0x7fffffff ? 0 : int(bytes.size());
    // The sizes are read from the chunks first: a huge or lying picture is refused before it is unpacked.
    std::string problem = len == 0 ? "it is empty or larger than 2 GB" : checkDeclaredSizes(bytes, maxSide);
    auto stbReason = [] {
        const char* r = stbi_failure_reason();
        return std::string(r ? r : "stb cannot read it");
    };
    if (problem.empty() && !stbi_info_from_memory(p, len, &w, &h, &channels)) problem = stbReason();
    if (!problem.empty()) {
        if (why) *why = problem;
        w = h = 0;
        return {};
    }
    unsigned char* data = stbi_load_from_memory(p, len, &w, &h, &channels, 4);
    if (!data) {
        if (why) *why = stbReason();
        w = h = 0;
        return {};
    }
    std::vector<std::uint8_t> out(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return out;
}

} // namespace dw
