// The log stays small: long lines are cut, a line logged every frame is written
// once with a count, and the file rotates. The in-memory list still holds every
// line, so a scenario counting a line counts each time it was logged.
#include "platform/core/Log.h"

#include "platform/core/World.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> fileLines(const fs::path& p) {
    std::vector<std::string> out;
    std::ifstream in(p);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

long countIn(const std::vector<std::string>& lines, const std::string& text) {
    return long(std::count(lines.begin(), lines.end(), text));
}

bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

struct LogTest : ::testing::Test {
    fs::path dir;
    fs::path file;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("dw-log-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "driftwood.log";
        dw::Log::setEcho(false);
        dw::Log::clear();
    }
    void TearDown() override {
        dw::Log::closeFile();
        dw::Log::clear();
        dw::Log::setEcho(true);
        fs::remove_all(dir);
    }
};

TEST_F(LogTest, ALongLineIsCutAtACharacterBoundaryWithAMarker) {
    struct Case {
        const char* name;
        std::string line;
        bool cut;
    };
    const std::string thai = "\xe0\xb8\xa0"; // three bytes
    std::string thais;
    while (thais.size() < 5000) thais += thai;
    const Case cases[] = {
        {"a stored string of 50 MB", std::string(50u << 20, 'x'), true},
        {"three-byte characters across the limit", thais, true},
        {"exactly at the limit", std::string(dw::Log::kMaxLineBytes, 'y'), false},
        {"a short line", "Food1", false},
    };
    dw::Log::openFile(file.string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dw::Log::clear();
        dw::log(c.line);
        ASSERT_EQ(dw::Log::lines().size(), 1u);
        const std::string& kept = dw::Log::lines()[0];
        EXPECT_TRUE(validUtf8(kept));
        if (!c.cut) {
            EXPECT_EQ(kept, c.line);
            continue;
        }
        EXPECT_LE(kept.size(), dw::Log::kMaxLineBytes + 64);
        EXPECT_EQ(kept.compare(0, 100, c.line, 0, 100), 0) << "the line keeps its start";
        EXPECT_NE(kept.find("(cut: " + std::to_string(c.line.size()) + " bytes in all)"), std::string::npos) << kept;
    }
    dw::Log::closeFile();
    EXPECT_LT(fs::file_size(file), 4000u);
}

TEST_F(LogTest, ControlBytesAreWrittenOutAndEveryLineStaysOneLine) {
    struct Case {
        const char* name;
        std::string line, kept;
    };
    const Case cases[] = {
        {"a line break from an integrity check", "check failed: *** in database main ***\nPage 5: bad",
         "check failed: *** in database main ***\\nPage 5: bad"},
        {"a terminal colour, a bell and a NUL", std::string("key \x1b[31mred\x07\0end", 17),
         "key \\x1b[31mred\\x07\\x00end"},
        {"a C1 control and a DEL",
         "a\xc2\x9b"
         "2Jb\x7f",
         "a\\u009b2Jb\\x7f"},
        {"text of other scripts passes", "\xe0\xb8\xa0 \xc3\xa9 tab\there", "\xe0\xb8\xa0 \xc3\xa9 tab\\there"},
    };
    dw::Log::openFile(file.string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dw::Log::clear();
        dw::log(c.line);
        ASSERT_EQ(dw::Log::lines().size(), 1u);
        EXPECT_EQ(dw::Log::lines()[0], c.kept);
    }
    dw::Log::closeFile();
    EXPECT_EQ(fileLines(file).size(), std::size(cases)) << "one line in the file for each line logged";
}

TEST_F(LogTest, LinesLoggedEveryFrameAreWrittenOnceWithTheirCountWhenTheyChange) {
    dw::Log::openFile(file.string());
    dw::World world;
    // The hunger and thirst warnings, both in their band for 600 frames.
    for (int f = 0; f < 600; ++f) {
        world.frame();
        dw::log("Food1");
        dw::log("Bottle1");
    }
    world.frame();
    dw::log("Food0"); // a can eaten: the line changes, and thirst drops out of its band
    world.frame();
    dw::log("Food0");
    world.frame();
    world.frame();
    dw::log("Food0"); // after a frame without it: a new line, not a repeat

    EXPECT_EQ(countIn(dw::Log::lines(), "Food1"), 600);
    EXPECT_EQ(countIn(dw::Log::lines(), "Bottle1"), 600);
    EXPECT_EQ(countIn(dw::Log::lines(), "Food0"), 3);

    dw::Log::closeFile();
    // A run is known to have ended only once a frame passes without it, so the
    // summaries follow the first line of the frame after.
    const std::vector<std::string> expected = {
        "Food1",
        "Bottle1",
        "Food0",
        "Food1 (repeated 599 times)",
        "Bottle1 (repeated 599 times)",
        "Food0 (repeated 1 times)",
        "Food0",
    };
    auto written = fileLines(file);
    ASSERT_EQ(written.size(), expected.size());
    if (written[3] != expected[3]) std::swap(written[3], written[4]); // the two summaries in either order
    EXPECT_EQ(written, expected);
}

TEST_F(LogTest, ALineRepeatingForeverIsSummedUpNowAndThen) {
    dw::Log::openFile(file.string());
    dw::World world;
    const std::size_t frames = 2 * dw::Log::kRepeatSummaryEvery + 5;
    for (std::size_t f = 0; f < frames; ++f) {
        world.frame();
        dw::log("Bottle1");
    }
    // Before the file closes: the summaries so far are already on disk.
    auto before = fileLines(file);
    const std::string every = "Bottle1 (repeated " + std::to_string(dw::Log::kRepeatSummaryEvery) + " times)";
    EXPECT_EQ(before, (std::vector<std::string>{"Bottle1", every, every}));
    dw::Log::closeFile();
    EXPECT_EQ(fileLines(file).back(), "Bottle1 (repeated 4 times)");
    EXPECT_EQ(dw::Log::lines().size(), frames);
}

TEST_F(LogTest, TheFileRotatesAtItsLimitKeepingOnePreviousFile) {
    const std::size_t limit = 4096;
    {
        std::ofstream old(file);
        old << std::string(limit + 10, 'o') << '\n'; // a run before this one left a full file
    }
    dw::Log::openFile(file.string(), limit);
    EXPECT_TRUE(fs::exists(dir / "driftwood.log.1"));
    EXPECT_EQ(fs::file_size(file), 0u) << "a file already past the limit is rotated at open";

    for (int i = 0; i < 1000; ++i) dw::log("line " + std::to_string(i) + std::string(90, '.'));
    EXPECT_LE(fs::file_size(file), limit + 100);
    EXPECT_LE(fs::file_size(dir / "driftwood.log.1"), limit + 100);
    EXPECT_FALSE(fs::exists(dir / "driftwood.log.2"));
    std::size_t files = std::distance(fs::directory_iterator(dir), fs::directory_iterator{});
    EXPECT_EQ(files, 2u);
    // Nothing between the two files is lost: the newest line is in the current file,
    // and the previous file ends where the current one starts.
    auto now = fileLines(file);
    auto prev = fileLines(dir / "driftwood.log.1");
    ASSERT_FALSE(now.empty());
    ASSERT_FALSE(prev.empty());
    EXPECT_EQ(now.back(), "line 999" + std::string(90, '.'));
    auto number = [](const std::string& l) { return std::stoi(l.substr(5)); };
    EXPECT_EQ(number(prev.back()) + 1, number(now.front()));
}

} // namespace
