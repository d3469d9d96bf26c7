// The fonts the game ships draw every text it shows: every label of both
// scenes, in every language, has each of its letters in a shipped face, and so
// does every character the fonts were made from (assets/fonts/characters.txt,
// which `scripts/make-fonts --check` holds to the texts of the sources).
#include "tests/game/inventory/InventorySceneFixture.h"
#include "platform/ui/text/TextEngine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace inventorytest {
namespace {

namespace fs = std::filesystem;

// The code points of `text` that no loaded face has, as "U+XXXX" words.
std::string uncovered(const std::string& text) {
    const dw::FontLibrary& fonts = dw::TextEngine::instance().fonts();
    std::ostringstream out;
    for (char32_t cp : dw::TextLayouter::decodeUtf8(text, nullptr)) {
        if (cp < 0x20) continue; // line breaks and tabs are layout, not letters
        bool found = false;
        for (int id = 0; id < dw::fontFamilyCount * 2 && !found; ++id)
            if (const dw::FontFace* f = fonts.face(dw::FontId(id))) found = f->covers(cp);
        if (!found) out << " U+" << std::hex << std::uppercase << std::uint32_t(cp);
    }
    return out.str();
}

class ShippedFonts : public InventoryScene {};

TEST_F(ShippedFonts, EveryFaceComesFromTheGamesFontFolder) {
    const dw::FontLibrary& fonts = dw::TextEngine::instance().fonts();
    const fs::path folder = fs::weakly_canonical(dw::fontFolder());
    EXPECT_EQ(folder.filename(), "fonts");
    EXPECT_EQ(folder.parent_path().filename(), "StreamingAssets");
    for (int id = 0; id < dw::fontFamilyCount * 2; ++id) {
        const dw::FontFace* f = fonts.face(dw::FontId(id));
        ASSERT_NE(f, nullptr) << "face " << id;
        EXPECT_EQ(fs::weakly_canonical(f->file).parent_path(), folder) << f->file;
        // Bold labels get a bold face of their own, not the regular one again.
        if (id % 2) {
            EXPECT_NE(f->file, fonts.face(dw::FontId(id - 1))->file);
        }
    }
}

TEST_F(ShippedFonts, EveryLabelOfBothScenesHasEachLetterInAShippedFace) {
    for (int quest : {0, 5})
        for (int scene : {0, 1})
            for (int language = 0; language < 8; ++language) {
                dw::Prefs::setInt("Language", language);
                dw::Prefs::setInt("Quests", quest);
                world.loadSceneNow(scene);
                frame();
                frame();
                for (const auto& o : world.objects()) {
                    auto* l = o->isDestroyed() ? nullptr : o->getComponent<dw::Label>();
                    if (!l || l->text.empty()) continue;
                    const std::string missing = uncovered(l->text);
                    EXPECT_TRUE(missing.empty()) << "scene " << scene << ", quest " << quest << ", language "
                                                 << language << ", " << o->name() << " \"" << l->text
                                                 << "\" has" << missing;
                    EXPECT_EQ(dw::TextEngine::instance().layout(l->text, {24, l->bold, 1}, 0)->missingGlyphs, 0)
                        << l->text;
                }
            }
}

TEST_F(ShippedFonts, EveryCharacterTheFontsWereMadeFromIsInOne) {
    const char* src = std::getenv("DW_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    std::ifstream in(fs::path(src) / "assets/fonts/characters.txt");
    ASSERT_TRUE(in) << "no assets/fonts/characters.txt: run scripts/make-fonts";
    std::string line, all;
    while (std::getline(in, line))
        if (!line.starts_with("#")) all += line;
    ASSERT_GT(all.size(), 95u) << "printable ASCII at least";
    EXPECT_EQ(uncovered(all), "");
    EXPECT_EQ(uncovered("\xFF"), "") << "the stand-in for a byte that is no UTF-8";
}

} // namespace
} // namespace inventorytest
