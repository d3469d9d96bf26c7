// Decoding a PNG held in memory that may come from anywhere: its declared
// sizes are held to the file before it is unpacked.
#include "platform/ui/PngFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace dw {
namespace {

namespace fs = std::filesystem;

std::string be32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
// One chunk; `declared` stands in for its true length when a test lies about it.
std::string chunk(const std::string& type, const std::string& body, long long declared = -1) {
    return be32(std::uint32_t(declared < 0 ? body.size() : std::size_t(declared))) + type + body + be32(0);
}
const std::string kSignature = "\x89PNG\r\n\x1a\n";
std::string header(std::uint32_t w, std::uint32_t h) {
    return chunk("IHDR", be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5)); // 8-bit RGBA
}

// A real 8x4 picture made by the writer, split at its first data chunk.
struct GoodPng {
    std::string bytes;
    std::size_t firstData = 0; // where the first IDAT chunk starts
    std::vector<std::uint8_t> rgba;
    GoodPng() {
        for (int i = 0; i < 8 * 4 * 4; ++i) rgba.push_back(std::uint8_t(i * 13));
        const fs::path p = fs::temp_directory_path() / ("dw-png-" + std::to_string(::getpid()) + ".png");
        EXPECT_TRUE(writePng(p.string(), 8, 4, rgba));
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        bytes = s.str();
        fs::remove(p);
        firstData = bytes.find("IDAT") - 4;
    }
    std::string withBefore(const std::string& extra) const {
        return bytes.substr(0, firstData) + extra + bytes.substr(firstData);
    }
    std::string withAfterFirstData(const std::string& extra) const {
        const std::size_t length = std::size_t(std::uint8_t(bytes[firstData])) << 24 |
                                   std::size_t(std::uint8_t(bytes[firstData + 1])) << 16 |
                                   std::size_t(std::uint8_t(bytes[firstData + 2])) << 8 |
                                   std::size_t(std::uint8_t(bytes[firstData + 3]));
        const std::size_t end = firstData + 12 + length;
        return bytes.substr(0, end) + extra + bytes.substr(end);
    }
};

TEST(PngDecode, AGoodPictureDecodesAndAnEmptyLaterDataChunkIsHarmless) {
    GoodPng good;
    for (const std::string& bytes : {good.bytes, good.withAfterFirstData(chunk("IDAT", ""))}) {
        int w = 0, h = 0;
        std::string why;
        EXPECT_EQ(decodePng(bytes, w, h, 2048, &why), good.rgba) << why;
        EXPECT_EQ(w, 8);
        EXPECT_EQ(h, 4);
    }
}

TEST(PngDecode, DeclaredSizesTheFileCannotHoldAreRefusedBeforeDecoding) {
    GoodPng good;
    const std::string data = good.bytes.substr(good.firstData); // the picture's own IDAT and IEND
    struct Case {
        const char* what;
        std::string bytes;
        const char* why;
    } cases[] = {
        // 72 bytes in all, one data chunk claiming 1.2 GB
        {"a data chunk longer than the file", kSignature + header(1, 1) + chunk("IDAT", std::string(27, 'x'), 1200000000),
         "declares more bytes than the file holds"},
        {"an empty first data chunk", good.withBefore(chunk("IDAT", "")), "its first data chunk is empty"},
        {"a side past the limit", kSignature + header(4096, 1) + data, "not at most 2048 pixels a side"},
        {"a size its data cannot unpack to", kSignature + header(2048, 2048) + data,
         "too short for the size its header declares"},
        {"cut before its end chunk", good.bytes.substr(0, good.bytes.size() - 12), "runs past the end of the file"},
        {"no header first", kSignature + data, "does not start with its header"},
        {"no picture data", kSignature + header(1, 1) + chunk("IEND", ""), "holds no picture data"},
        {"not a PNG", "GIF89a and more", "no PNG signature"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int w = 7, h = 7;
        std::string why;
        EXPECT_TRUE(decodePng(c.bytes, w, h, 2048, &why).empty());
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
    }
}

} // namespace
} // namespace dw
