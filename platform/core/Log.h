#pragma once
// The debug log: plain text lines, no level or format beyond the text.
// Every line goes to stderr, to the log file in the data folder (once one is
// opened) and to an in-memory list that tests and scenarios read.
#include <string>
#include <string_view>
#include <cstddef>
#include <vector>

namespace dw {

void log(std::string_view line);

namespace Log {
// Opens (appends to) the log file; lines logged before this are written on open.
void openFile(const std::string& path);
void closeFile();
// Recent lines (the oldest are let go past 100,000), for tests and `expect log`.
const std::vector<std::string>& lines();
// How many lines have been logged since start or the last clear: a line's
// number minus dropped() is its place in lines().
std::size_t total();
std::size_t dropped();
void clear();
// Silences stderr (tests that provoke many faults).
void setEcho(bool toStderr);
} // namespace Log

} // namespace dw
