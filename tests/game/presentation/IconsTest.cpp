// The item icons without a GPU: placeholders first, then painted by each
// renderer that starts (a stand-in here).
#include "game/presentation/Icons.h"

#include "game/presentation/ItemMeshes.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"

#include <gtest/gtest.h>

using namespace dw;
using namespace game;

namespace {

// Follows icons from placeholder to painted picture without a GPU, first through a plain painter
// function and then through a fake renderer plugged into Graphics. An icon is one shared sprite
// that is repainted in place, so a pointer taken early shows each later picture. The painter and
// the renderer hooks are global, so they are removed again before the objects they refer to go
// away.
TEST(Icons, AreOneSpritePerKindWithAPlaceholderUntilARendererPaintsThem) {
    SpritePtr barrel = Icons::get("barrels");
    ASSERT_TRUE(barrel);
    EXPECT_EQ(barrel, Icons::get("barrel"));
    EXPECT_EQ(barrel->name, "icon_barrel");
    EXPECT_EQ(barrel->width, Icons::size);
    ASSERT_EQ(barrel->rgba.size(), std::size_t(Icons::size * Icons::size * 4));
    EXPECT_EQ(barrel->rgba[3], 0) << "the placeholder's corner is clear";
    EXPECT_EQ(barrel->rgba[std::size_t((Icons::size / 2 * Icons::size + Icons::size / 2) * 4 + 3)], 255);
    EXPECT_NE(Icons::get("crate")->rgba, barrel->rgba) << "placeholders already differ by colour";
    EXPECT_FALSE(Icons::painted("barrel"));

    int painted = 0;
    // Kept from before the painting, so that the repaint can be seen to raise the sprite's
    // version.
    std::uint64_t before = barrel->version;
    // Installing the painter paints the barrel and crate already asked for, before this call
    // returns. The painter fills every byte with one value, 200 for the barrel and 100 for others,
    // so a single byte tells which mesh was used.
    Icons::setPainter([&](const MeshPtr& mesh, Sprite& s) {
        ++painted;
        s.rgba.assign(s.rgba.size(), mesh->name() == "barrel" ? 200 : 100);
        return true;
    });
    EXPECT_GE(painted, 2) << "icons made before the renderer came are painted then";
    EXPECT_GT(barrel->version, before);
    EXPECT_EQ(barrel->rgba[0], 200);
    EXPECT_TRUE(Icons::painted("barrel"));
    SpritePtr hammer = Icons::get("Hammar");
    EXPECT_EQ(hammer->rgba[0], 100) << "icons asked for later are painted at once";
    // The painter holds a reference to the local counter, so it must be gone before the test
    // returns.
    Icons::setPainter({});
}

// A stand-in for the window's renderer: every snapshot is an opaque white
// square over the middle half of the picture.
struct FakeRenderer {
    int snapshots = 0;
    bool canDraw = true;
    FakeRenderer() {
        Graphics::setCameraRenderer([](Camera&) {});
        Graphics::setMeshSnapshotter([this](const MeshPtr&, const SnapshotView& v, Snapshot& out) {
            // Counted before the canDraw check, so refused snapshots count as well.
            ++snapshots;
            if (!canDraw) return false;
            int n = v.size;
            out.size = n;
            out.rgba.assign(std::size_t(n * n * 4), 0.0f);
            // For a size of 64 this fills rows and columns 16 to 47 and leaves the rest fully
            // clear.
            for (int y = n / 4; y < 3 * n / 4; ++y)
                for (int x = n / 4; x < 3 * n / 4; ++x)
                    for (int k = 0; k < 4; ++k) out.rgba[std::size_t((y * n + x) * 4 + k)] = 1;
            return true;
        });
    }
    // The hooks capture this object, so they are cleared before it dies, after the renderer has
    // been reported as stopped.
    ~FakeRenderer() {
        Graphics::rendererStopped();
        Graphics::setMeshSnapshotter({});
        Graphics::setCameraRenderer({});
    }
};

TEST(Icons, EachRendererPaintsEveryItemOnceWithAnOutlineAndThePicturesOutliveIt) {
    Log::setEcho(false);
    Log::clear();
    FakeRenderer gpu;
    Icons::paintWithEachRenderer();
    // A second registration that took effect would double the snapshot count checked below.
    Icons::paintWithEachRenderer(); // once is enough
    EXPECT_EQ(gpu.snapshots, 0) << "nothing is painted before a renderer starts";
    Graphics::rendererStarted();
    EXPECT_EQ(gpu.snapshots, int(ItemMeshes::kinds().size())) << "every item's icon at start-up, each once";
    for (const auto& kind : ItemMeshes::kinds()) EXPECT_TRUE(Icons::painted(kind)) << kind;

    SpritePtr barrel = Icons::get("barrels");
    const int n = Icons::size;
    // Goes through the sprite on each call, so it reads the current pixels even after a repaint
    // has replaced the buffer.
    auto px = [&](int x, int y) { return &barrel->rgba[std::size_t((y * n + x) * 4)]; };
    EXPECT_EQ(px(n / 2, n / 2)[0], 255);
    EXPECT_EQ(px(n / 2, n / 2)[3], 255);
    // Column n/4 - 1 is the last one left of the white square. The 153 is 0.6 of 255.
    EXPECT_EQ(px(n / 4 - 1, n / 2)[3], 153) << "a soft dark outline just outside the silhouette";
    EXPECT_LT(px(n / 4 - 1, n / 2)[0], 40);
    EXPECT_EQ(px(0, 0)[3], 0) << "clear further out";

    Graphics::rendererStopped();
    EXPECT_FALSE(Icons::painted("barrel"));
    EXPECT_EQ(px(n / 2, n / 2)[3], 255) << "the last picture stays when the renderer goes";

    // A renderer that starts but cannot draw must leave the earlier pixels alone and the icon
    // marked as unpainted.
    gpu.canDraw = false;
    Graphics::rendererStarted();
    EXPECT_FALSE(Icons::painted("barrel"));
    EXPECT_EQ(px(n / 2, n / 2)[3], 255);
    int lines = 0;
    // Counts exact matches since the log was cleared, so a line for each failing kind would show
    // up as more than one.
    for (const auto& l : Log::lines()) lines += l == "item icons cannot be rendered on this GPU; the plain ones stay";
    EXPECT_EQ(lines, 1);
    Log::setEcho(true);
}

} // namespace
