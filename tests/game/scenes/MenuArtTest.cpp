// The menu's pictures of a known size: with a pictures cache they are painted
// (or read back) only when first drawn, and come out byte for byte as painted
// at once, on the run that paints them and on the next one that reads them.
#include "game/scenes/MenuArt.h"

#include "platform/ui/SpriteCache.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace art = game::art;
namespace fs = std::filesystem;

struct PictureCase {
    const char* what;
    std::function<dw::SpritePtr()> make;
};

const PictureCase kPictures[] = {
    {"a panel", [] { return art::panel(90, 60, 14, {0.1f, 0.2f, 0.3f, 0.9f}, {1, 0.8f, 0.2f, 1}); }},
    {"a thin-rimmed panel", [] { return art::panel(33, 17, 3, {1, 1, 1, 1}, {0, 0, 0, 1}, 1); }},
    {"a button", [] { return art::button(120, 44, {0.4f, 0.7f, 1, 1}, {0.1f, 0.4f, 0.8f, 1}); }},
};

std::vector<std::uint8_t> drawn(dw::Sprite& s) {
    if (s.rgba.empty() && s.canReload()) s.reload(s); // as the renderer does at the first draw
    return s.rgba;
}

TEST(MenuArt, APicturePaintedWhenFirstDrawnIsTheOnePaintedAtOnce) {
    const fs::path dir = fs::temp_directory_path() / ("menu_art_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "pictures.cache").string();
    dw::SpriteCache& cache = dw::SpriteCache::shared();
    for (const auto& c : kPictures) {
        SCOPED_TRACE(c.what);
        fs::remove(path);
        cache.close();
        const dw::SpritePtr atOnce = c.make();
        ASSERT_TRUE(atOnce);
        ASSERT_FALSE(atOnce->rgba.empty()) << "with no cache a picture is painted at once";

        for (const char* run : {"painting it", "reading it back"}) {
            SCOPED_TRACE(run);
            cache.open(path, art::kPicturesVersion);
            const dw::SpritePtr later = c.make();
            EXPECT_TRUE(later->rgba.empty()) << "nothing is painted or read before the picture is drawn";
            EXPECT_EQ(later->name, atOnce->name);
            EXPECT_EQ(later->width, atOnce->width);
            EXPECT_EQ(later->height, atOnce->height);
            EXPECT_EQ(drawn(*later), atOnce->rgba);
            EXPECT_TRUE(cache.save());
            cache.close();
        }
    }
    fs::remove_all(dir);
}

} // namespace
