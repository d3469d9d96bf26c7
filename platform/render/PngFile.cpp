#include "platform/render/PngFile.h"

#include "platform/core/Log.h"

// Private to this file: the UI module may carry its own copy of the writer,
// and two public copies would clash at link time.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace dw {

bool writePngFile(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        log("screenshot " + path + " not written: there is no picture to save");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        log("screenshot " + path + " could not be written (is the folder there and writable?)");
        return false;
    }
    return true;
}

} // namespace dw
