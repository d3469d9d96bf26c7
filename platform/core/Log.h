#pragma once
// The debug log: plain text lines, no level or format beyond the text.
// Every line goes to an in-memory list that tests and scenarios read, to
// stderr and to the log file in the data folder (once one is opened).
//
// Two things keep the log small however the game behaves:
// - A line longer than kMaxLineBytes is cut (at a UTF-8 character boundary)
//   and ends in a marker saying how long it was, in every sink.
// - A line logged again in the same or the next frame (a warning raised every
//   frame) is a repeat. The in-memory list keeps every repeat, so counting a
//   line there counts each time it was logged; stderr and the file write the
//   line once and, when the run of repeats ends (the line skipped a frame, the
//   file closes, or every kRepeatSummaryEvery repeats), one line
//   "TEXT (repeated N times)" with the number of repeats not written.
// The file rotates: when it passes its size limit it becomes "<path>.1"
// (replacing the one before) and a fresh file starts.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

void log(std::string_view line);

namespace Log {
inline constexpr std::size_t kMaxLineBytes = 1000;
inline constexpr std::size_t kRepeatSummaryEvery = 10000;
inline constexpr std::size_t kDefaultFileLimit = 1 << 20;
inline constexpr std::size_t kMaxLines = 100000; // the in-memory list lets its oldest half go past this

// Opens (appends to) the log file; lines logged before this reach only stderr
// and memory. A file already past `limitBytes` is rotated first.
void openFile(const std::string& path, std::size_t limitBytes = kDefaultFileLimit);
// Writes the summaries of runs of repeats still open, then closes the file.
void closeFile();
// Recent lines, for tests and `expect log`.
const std::vector<std::string>& lines();
// How many lines have been logged since start or the last clear: a line's
// number minus dropped() is its place in lines().
std::size_t total();
std::size_t dropped();
// Forgets the in-memory lines and the runs of repeats.
void clear();
// Silences stderr (tests that provoke many faults).
void setEcho(bool toStderr);
bool echoes(); // lines go to stderr too (`--verbose`)
} // namespace Log

} // namespace dw
