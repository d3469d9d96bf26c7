// Pictures of a test screen with a label in each of the game's languages,
// compared with reference pictures that a person has looked at. Run with
// DW_UPDATE_REFERENCE=1 to write new references (and then look at them).
#include "UIFixture.h"
#include "platform/ui/PngFile.h"

#include <cstdlib>
#include <filesystem>

namespace uitest {
namespace {

namespace fs = std::filesystem;

fs::path referenceDir() {
    if (const char* src = std::getenv("DW_SOURCE_DIR")) return fs::path(src) / "tests/platform/ui/reference";
    return fs::path(__FILE__).parent_path() / "reference";
}

fs::path outputDir() {
    const char* bin = std::getenv("DW_BINARY_DIR");
    return bin ? fs::path(bin) : fs::temp_directory_path();
}

struct Row {
    const char* text;
    bool bold;
    dw::Label::HAlign align;
};

// Real lines of the game's screens; the Thai and Vietnamese rows wrap.
const Row rows[] = {
    {"English: You want to erase all existing data", false, dw::Label::HAlign::Left},
    {"中文：您要删除所有现有数据。点按即可收集奖励", true, dw::Label::HAlign::Left},
    {"Indonesia: Anda ingin menghapus semua data yang ada", false, dw::Label::HAlign::Center},
    {"Português: Você deseja apagar todos os dados existentes", false, dw::Label::HAlign::Right},
    {"Русский: Вы хотите стереть все существующие данные", true, dw::Label::HAlign::Left},
    {"ไทย: คุณต้องการลบข้อมูลที่มีอยู่ทั้งหมด แตะเพื่อรับรางวัลของคุณ", false, dw::Label::HAlign::Left},
    {"\tTürkçe: Mevcut tüm verileri silmek istiyorsunuz", false, dw::Label::HAlign::Left},
    {"Tiếng Việt: Bạn muốn xóa tất cả dữ liệu hiện có? Ấ Ắ Ễ Ỗ Ữ", true, dw::Label::HAlign::Left},
};

class ReferenceImage : public UIFixture {
protected:
    void buildScreen() {
        auto& c = canvas();
        world.createObject("backdrop", &c).addComponent<dw::UIRect>().fill();
        c.child("backdrop")->addComponent<dw::Image>().color = {0.10f, 0.16f, 0.24f, 1};
        // Rows stretch with the canvas, so a wider screen shows the same rows, wider.
        for (int i = 0; i < 8; ++i) {
            const bool narrow = i == 5 || i == 7;
            auto& bar = world.createObject("row" + std::to_string(i), &c);
            auto& r = bar.addComponent<dw::UIRect>().fill(0, 5, 0, 5);
            r.anchorMin = {narrow ? 0.28f : 0.02f, float(i) / 8};
            r.anchorMax = {narrow ? 0.72f : 0.98f, float(i + 1) / 8};
            bar.addComponent<dw::Image>().color = {0.20f, 0.28f, 0.38f, 1};
            auto& l = world.createObject("text", &bar).addComponent<dw::Label>();
            l.gameObject().addComponent<dw::UIRect>().fill(10, 4, 10, 4);
            l.text = rows[i].text;
            l.bold = rows[i].bold;
            l.hAlign = rows[i].align;
            l.vAlign = dw::Label::VAlign::Middle;
            l.fontSize = narrow ? 26 : 30;
            l.color = {1, 0.95f, 0.85f, 1};
        }
    }

    // Differences a font hinting update could make are allowed; a missing or
    // moved letter is not.
    void compareWith(const std::string& name, int w, int h) {
        const auto got = picture(w, h);
        const fs::path ref = referenceDir() / name;
        if (const char* upd = std::getenv("DW_UPDATE_REFERENCE"); upd && std::string(upd) == "1") {
            fs::create_directories(ref.parent_path());
            ASSERT_TRUE(dw::writePng(ref.string(), w, h, got));
            GTEST_SKIP() << "wrote " << ref << "; look at it before committing";
        }
        int rw = 0, rh = 0;
        const auto want = dw::readPng(ref.string(), rw, rh);
        ASSERT_EQ(rw, w) << "no reference at " << ref << " (make one with DW_UPDATE_REFERENCE=1)";
        ASSERT_EQ(rh, h);
        long differing = 0;
        double total = 0;
        for (size_t i = 0; i < got.size(); i += 4) {
            int worst = 0;
            for (int ch = 0; ch < 3; ++ch) {
                const int d = std::abs(int(got[i + ch]) - int(want[i + ch]));
                worst = std::max(worst, d);
                total += d;
            }
            differing += worst > 64 ? 1 : 0;
        }
        const double share = double(differing) / double(w * h);
        const double mean = total / double(w * h * 3);
        if (share > 0.002 || mean > 1.0) {
            const fs::path out = outputDir() / ("actual_" + name);
            dw::writePng(out.string(), w, h, got);
            ADD_FAILURE() << name << ": " << share * 100 << "% of pixels differ (mean " << mean
                          << "); this run's picture is " << out;
        }
    }
};

TEST_F(ReferenceImage, EightLanguagesAtTheReferenceSize) {
    buildScreen();
    compareWith("eight_languages_1280x720.png", 1280, 720);
}

TEST_F(ReferenceImage, EightLanguagesOnAWidePhoneScreen) {
    ui.setScreenSize(1600, 720); // 20:9: a wider canvas, glyphs rasterised at the screen's scale
    buildScreen();
    compareWith("eight_languages_1600x720.png", 1600, 720);
}

} // namespace
} // namespace uitest
