#pragma once
// Writes RGBA8 pixels (top row first) as a PNG file; false and a log line if it cannot.
#include <cstdint>
#include <string>
#include <vector>

namespace dw {
bool writePngFile(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
} // namespace dw
