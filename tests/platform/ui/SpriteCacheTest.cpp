// The pictures cache: painted once, read on later runs, painted again when the
// file is of another version, damaged or gone, and a folder that cannot be
// written only means painting every time.
#include "platform/ui/SpriteCache.h"

#include "platform/core/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dw;
namespace fs = std::filesystem;

namespace {

// The bytes depend only on the size and the seed, so a test can compare a cached picture with a
// fresh call. They count up by 7 and wrap at 256: seed 1 gives 1, 8, 15 and so on.
SpritePtr checker(int w, int h, std::uint8_t seed) {
    auto s = std::make_shared<Sprite>();
    s->name = "checker";
    s->width = w;
    s->height = h;
    for (int i = 0; i < w * h * 4; ++i) s->rgba.push_back(std::uint8_t(i * 7 + seed));
    return s;
}

int linesWith(const std::string& part) {
    int n = 0;
    for (const auto& l : Log::lines()) n += l.find(part) != std::string::npos;
    return n;
}

// Gives each test an empty folder and a cache path inside it where no file exists yet. run goes
// through a whole open, bake and save cycle, and leaves the result of the save in saved because
// its return value is the paint count.
class SpriteCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sprite_cache_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "pictures.cache").string();
        Log::clear();
    }
    void TearDown() override {
        // One test takes away the right to write here, and remove_all could not delete the
        // contents without it.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    // One run: opens the cache, asks for the two pictures, saves; returns how many were painted.
    int run(std::uint32_t version, SpritePtr* first = nullptr) {
        // A new cache object on each call, so pictures can pass from one run to the next only
        // through the file.
        SpriteCache c;
        c.open(path, version);
        int painted = 0;
        // The comma operator counts the call and then returns the picture, so painted rises only
        // when the cache really calls the painter.
        SpritePtr a = c.bake("a 16x8", [&] { return ++painted, checker(16, 8, 1); });
        SpritePtr b = c.bake("b 4x4", [&] { return ++painted, checker(4, 4, 2); });
        EXPECT_EQ(a->rgba, checker(16, 8, 1)->rgba) << "the picture is the same read or painted";
        EXPECT_EQ(b->rgba, checker(4, 4, 2)->rgba);
        EXPECT_EQ(a->name, "checker");
        EXPECT_EQ(a->width, 16);
        if (first) *first = a;
        saved = c.save();
        return painted;
    }
    fs::path dir;
    std::string path;
    bool saved = false;
};

TEST_F(SpriteCacheTest, PaintedOnceThenReadOnEveryLaterRun) {
    EXPECT_EQ(run(1), 2);
    EXPECT_TRUE(saved);
    EXPECT_EQ(linesWith("pictures cache: none at"), 1);
    EXPECT_TRUE(fs::exists(path));
    // A save must not leave a file with this suffix beside the cache.
    EXPECT_FALSE(fs::exists(path + ".new"));
    Log::clear();
    EXPECT_EQ(run(1), 0) << "the second run paints nothing";
    EXPECT_EQ(run(1), 0);
    EXPECT_TRUE(Log::lines().empty()) << "a good cache says nothing";
}

TEST_F(SpriteCacheTest, AnotherVersionIsPaintedAgainAndKept) {
    run(1);
    Log::clear();
    EXPECT_EQ(run(2), 2);
    EXPECT_EQ(linesWith("holds version 1 of the pictures, not 2"), 1);
    EXPECT_EQ(run(2), 0) << "the cache now holds version 2";
    // The file holds one version at a time: run(2) replaced the pictures of version 1, so they
    // cannot be read back.
    EXPECT_EQ(run(1), 2) << "and going back paints again";
}

TEST_F(SpriteCacheTest, PicturesNotAskedForInARunStayInTheFile) {
    run(1);
    // This run asks only for "c 2x2", so its save has to carry over the two pictures that run(1)
    // wrote.
    SpriteCache c;
    c.open(path, 1);
    int painted = 0;
    c.bake("c 2x2", [&] { return ++painted, checker(2, 2, 3); });
    EXPECT_EQ(painted, 1);
    EXPECT_TRUE(c.save());
    SpriteCache again;
    again.open(path, 1);
    Sprite s;
    EXPECT_TRUE(again.fill("a 16x8", s)) << "a picture not asked for in a run stays in the file";
    // The same sprite is filled twice, so the second fill has to replace the 512 bytes of the 16x8
    // picture with the 16 bytes of the 2x2 one, not add to them.
    EXPECT_TRUE(again.fill("c 2x2", s));
    EXPECT_EQ(s.rgba, checker(2, 2, 3)->rgba);
}

// One way to spoil a good cache file: harm is given its path, and line is a part of the log line
// that the next open must produce.
struct Damage {
    const char* what;
    void (*harm)(const std::string& path);
    const char* line;
};

void truncateHalf(const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); }
// Changes the fifth byte from the end and keeps the length, so a check of the size alone cannot
// notice it. The XOR with 0x40 always gives a different value, for example 0x00 becomes 0x40.
void flipOneByte(const std::string& p) {
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(std::streamoff(fs::file_size(p) - 5));
    char c = 0;
    f.read(&c, 1);
    // Reading moved the position on by one, and a file stream needs a seek between a read and a
    // write.
    f.seekp(std::streamoff(fs::file_size(p) - 5));
    c = char(c ^ 0x40);
    f.write(&c, 1);
}
void garbage(const std::string& p) { std::ofstream(p, std::ios::binary) << "not a cache at all"; }
// Truncating leaves a file of zero length in place, which is reported differently from a missing
// one.
void emptyFile(const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::trunc); }
void removeIt(const std::string& p) { fs::remove(p); }
// Neither is read: a FIFO would hold the start, a file that large is no cache of ours.
void fifoInItsPlace(const std::string& p) {
    // mkfifo fails when the path already exists, so the cache file has to go first.
    fs::remove(p);
    ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
}
// One byte over 128 MiB, which is 134217729 bytes.
void grownPastAnyPictures(const std::string& p) { fs::resize_file(p, (128ull << 20) + 1); } // sparse: no disk

const Damage kDamages[] = {
    {"cut in half", truncateHalf, "is damaged (cut short or too long)"},
    {"one byte of a picture changed", flipOneByte, "is damaged (its checksum is wrong)"},
    {"another file in its place", garbage, "is damaged (not a pictures cache)"},
    {"empty", emptyFile, "is damaged (not a pictures cache)"},
    {"gone", removeIt, "pictures cache: none at"},
    {"a FIFO in its place", fifoInItsPlace, "is not a regular file; the pictures are painted again"},
    {"grown past what the pictures can need", grownPastAnyPictures, "is larger than the pictures can need"},
};

TEST_F(SpriteCacheTest, ADamagedOrMissingFileIsPaintedAgainWithOneLineAndMadeWhole) {
    for (const auto& d : kDamages) {
        SCOPED_TRACE(d.what);
        // Makes sure a good file is there before each kind of damage, whatever the round before it
        // did.
        run(1);
        d.harm(path);
        Log::clear();
        // This run also saves over the damaged file, which for the FIFO means putting a regular
        // file in its place. The run after it proves that by painting nothing.
        EXPECT_EQ(run(1), 2);
        EXPECT_EQ(linesWith(d.line), 1);
        EXPECT_EQ(Log::lines().size(), 1u) << "one line, and only one";
        Log::clear();
        EXPECT_EQ(run(1), 0) << "the file was made again";
    }
}

TEST_F(SpriteCacheTest, AFolderThatCannotBeWrittenMeansPaintingInMemory) {
    if (::geteuid() == 0) {
        // root writes through permissions: a path under a plain file cannot be made by anyone.
        std::ofstream(dir / "file") << "x";
        path = (dir / "file" / "pictures.cache").string();
    } else {
        // Read and execute still let the folder be listed and entered, but no file can be created
        // in it.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    }
    SpriteCache c;
    c.open(path, 1);
    int painted = 0;
    SpritePtr a = c.bake("a 16x8", [&] { return ++painted, checker(16, 8, 1); });
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rgba, checker(16, 8, 1)->rgba);
    EXPECT_FALSE(c.save());
    // A second picture and a second save make the write fail again, which shows that the log line
    // is not repeated for each failure.
    c.bake("b 4x4", [&] { return ++painted, checker(4, 4, 2); });
    EXPECT_FALSE(c.save());
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(linesWith("cannot be written"), 1) << "said once for the whole run";
}

// The pixels of a picture handed out, as the renderer asks for them once it let its own go.
std::vector<std::uint8_t> pixelsOf(Sprite& s) {
    // Emptied first, so the bytes returned can only have come from reload.
    s.rgba.clear();
    EXPECT_TRUE(s.canReload());
    EXPECT_TRUE(s.reload && s.reload(s));
    return s.rgba;
}

TEST_F(SpriteCacheTest, APictureOfAKnownSizeIsPaintedWhenFirstAskedForAsTheSameBytes) {
    int painted = 0;
    auto paint = [&] { return ++painted, checker(16, 8, 1); };
    SpritePtr kept;
    {
        // The inner scope destroys this cache while kept still holds its picture, so the later
        // reload has to work without the cache object.
        SpriteCache c;
        c.open(path, 1);
        // With the name and size given, bake can return a sprite that is complete except for its
        // pixels; paint waits until reload is called.
        SpritePtr a = c.bake("a 16x8", "checker", 16, 8, paint);
        EXPECT_EQ(painted, 0) << "nothing is painted before it is drawn";
        EXPECT_EQ(a->name, "checker");
        EXPECT_EQ(a->width, 16);
        EXPECT_EQ(a->height, 8);
        EXPECT_TRUE(a->rgba.empty());
        EXPECT_EQ(pixelsOf(*a), checker(16, 8, 1)->rgba);
        EXPECT_EQ(pixelsOf(*a), checker(16, 8, 1)->rgba);
        EXPECT_EQ(painted, 1) << "painted once, read back after that";
        EXPECT_TRUE(c.save());
        kept = a;
    }
    EXPECT_EQ(pixelsOf(*kept), checker(16, 8, 1)->rgba) << "a picture outlives its cache and still reads";

    SpriteCache c;
    c.open(path, 1);
    SpritePtr again = c.bake("a 16x8", "checker", 16, 8, paint);
    EXPECT_EQ(pixelsOf(*again), checker(16, 8, 1)->rgba);
    // The counter runs on from the first cache, so a value still at 1 means the second cache never
    // called paint.
    EXPECT_EQ(painted, 1) << "the next run reads it from the file";
    // A picture painted at once comes out the same as one painted when asked for.
    SpritePtr atOnce = c.bake("b 4x4", [] { return checker(4, 4, 2); });
    // This cache is never opened and is gone at the end of the statement, so the pixels must
    // already be in the sprite: later is compared below without a reload.
    SpritePtr later = SpriteCache().bake("b 4x4", "checker", 4, 4, [] { return checker(4, 4, 2); });
    EXPECT_EQ(atOnce->rgba, checker(4, 4, 2)->rgba) << "not opened, it paints at once";
    EXPECT_EQ(pixelsOf(*atOnce), later->rgba);
}

TEST_F(SpriteCacheTest, APictureThatPaintsAtAnotherSizeIsNotDrawnAndSaidOnce) {
    SpriteCache c;
    c.open(path, 1);
    int painted = 0;
    // The painter returns 8x8, or 256 bytes, where 16x8 needs 512. bake cannot tell yet, as it has
    // not painted, so the mismatch shows up at the first reload.
    SpritePtr a = c.bake("a 16x8", "checker", 16, 8, [&] { return ++painted, checker(8, 8, 1); });
    Log::clear();
    // Each reload fails, but the failure is remembered: the painter is not called again and the
    // log line is not repeated.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(a->reload(*a));
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(linesWith("was not painted at the size it was asked for"), 1);
    EXPECT_TRUE(a->rgba.empty());
}

TEST_F(SpriteCacheTest, NotOpenedItOnlyPaints) {
    SpriteCache c;
    int painted = 0;
    // The same key twice paints twice, because a cache that was not opened keeps nothing between
    // calls.
    for (int i = 0; i < 2; ++i) c.bake("a 16x8", [&] { return ++painted, checker(16, 8, 1); });
    EXPECT_EQ(painted, 2);
    // Having no file to write to is not a failed save, so the result is true although nothing
    // appears on disk.
    EXPECT_TRUE(c.save());
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
