// The fonts come from one folder: the shipped one by default, another when set.
// A face that is missing or broken is one log line and the others still load.
#include "platform/core/Log.h"
#include "platform/ui/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace uitest {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own, named by process id and test name, and an emptied log, so
// linesWith counts only what that test caused. The font folder is a setting shared by the whole
// process, so TearDown has to put it back.
class FontFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dw::Log::setEcho(false);
        dw::Log::clear();
        // Read before a test changes the setting, since copy still needs the shipped folder once
        // the setting points at dir.
        shipped = dw::fontFolder();
        dir = fs::temp_directory_path() / ("dw-fonts-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The empty name selects the shipped folder again. Without this the next SetUp would
        // record a deleted folder as the shipped one.
        dw::setFontFolder("");
        fs::remove_all(dir);
    }
    void copy(const std::string& name) { fs::copy_file(fs::path(shipped) / name, dir / name); }
    int linesWith(const std::string& words) {
        int n = 0;
        // The comparison adds 0 or 1, so a line holding the words twice still counts once.
        for (const auto& l : dw::Log::lines()) n += l.find(words) != std::string::npos;
        return n;
    }
    std::string shipped;
    fs::path dir;
};

TEST_F(FontFolder, IsTheShippedOneUnlessSet) {
    EXPECT_EQ(fs::path(shipped).filename(), "fonts");
    dw::setFontFolder(dir.string());
    EXPECT_EQ(dw::fontFolder(), dir.string());
    dw::setFontFolder("");
    EXPECT_EQ(dw::fontFolder(), shipped);
}

TEST_F(FontFolder, MissingOrBrokenFacesAreLoggedAndTheRestLoad) {
    copy("NotoSans-Regular.ttf"); // no bold: bold labels use it
    copy("NotoSansThai-Regular.ttf");
    copy("NotoSansThai-Bold.ttf");
    // This file exists but cannot be parsed, so it takes the "could not open" path, while the
    // absent Sans bold takes the "not found" one.
    std::ofstream(dir / "NotoSansCJKsc-Regular.otf") << "not a font";
    dw::setFontFolder(dir.string());
    dw::FontLibrary fonts;

    const dw::FontFace* sansBold = fonts.face(dw::fontIdOf(dw::FontFamily::Sans, true));
    ASSERT_NE(sansBold, nullptr);
    // The same pointer, not merely an equal face: the bold id falls back to the regular face.
    EXPECT_EQ(sansBold, fonts.face(dw::fontIdOf(dw::FontFamily::Sans, false)));
    EXPECT_TRUE(sansBold->covers(U'A'));
    EXPECT_NE(fonts.face(dw::fontIdOf(dw::FontFamily::Thai, true)), fonts.face(dw::fontIdOf(dw::FontFamily::Thai, false)));
    EXPECT_EQ(fonts.face(dw::fontIdOf(dw::FontFamily::Cjk, false)), nullptr);
    EXPECT_EQ(fonts.face(dw::fontIdOf(dw::FontFamily::Cjk, true)), nullptr);

    EXPECT_EQ(linesWith("Noto Sans Bold not found"), 1);
    EXPECT_EQ(linesWith("could not open the font file " + (dir / "NotoSansCJKsc-Regular.otf").string()), 1);
    // Both Cjk ids were asked for above, yet the family is reported once.
    EXPECT_EQ(linesWith("no usable font Noto Sans CJK SC in " + dir.string()), 1);
    EXPECT_EQ(linesWith("Thai"), 0);
}

TEST_F(FontFolder, AnEmptyFolderLoadsNothingAndSaysSoPerFamily) {
    dw::setFontFolder(dir.string());
    dw::FontLibrary fonts;
    EXPECT_FALSE(fonts.anyLoaded());
    EXPECT_EQ(linesWith("no usable font"), 3);
}

} // namespace
} // namespace uitest
