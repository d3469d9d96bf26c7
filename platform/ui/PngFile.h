#pragma once
// PNG pictures of the UI (stb_image_write), and reading them back for comparisons.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// RGBA8, top row first. False, with a log line, when the file cannot be written.
bool writePng(const std::string& path, int w, int h, const std::vector<std::uint8_t>& rgba);
// Empty, with a log line, when the file is missing or not a PNG.
std::vector<std::uint8_t> readPng(const std::string& path, int& w, int& h);
// A PNG held in memory, at most `maxSide` pixels a side; empty when it is not one
// (`why` says what is wrong). Its chunks are held to the file's size before it is unpacked.
std::vector<std::uint8_t> decodePng(std::string_view bytes, int& w, int& h, int maxSide, std::string* why = nullptr);

} // namespace dw
