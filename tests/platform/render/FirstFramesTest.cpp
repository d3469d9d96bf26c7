// What the first frames cost: a program compiles at its first draw and no
// sooner, a picture gets mipmaps only once it is drawn smaller than it is, and
// nothing under an opaque full-screen panel is drawn, while the
// picture stays exactly what it would be.
#include "platform/app/ResidentMemory.h"
#include "platform/render/Camera.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuCache.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/render/SeaSurface.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/DrawList.h"
#include "tests/platform/render/GlFixture.h"

using namespace dw;
using namespace dw::test;

namespace {

// Appends one quad and the command that draws it. The indices count from the vertices already in
// the list: a second rect starts at vertex 4 and adds 4, 5, 6, 4, 6, 7. Texture coordinates run
// from 0 to 1, so a sprite is stretched over the whole quad.
void rect(UIDrawList& l, Vec2 a, Vec2 b, Color c, SpritePtr sprite = nullptr) {
    auto base = std::uint32_t(l.vertices.size());
    l.vertices.push_back({a, {0, 0}, c});
    l.vertices.push_back({{b.x, a.y}, {1, 0}, c});
    l.vertices.push_back({b, {1, 1}, c});
    l.vertices.push_back({{a.x, b.y}, {0, 1}, c});
    UIDrawCmd cmd;
    // Chosen before the next line moves the sprite away and leaves the parameter empty.
    cmd.texture = sprite ? UIDrawCmd::Texture::Sprite : UIDrawCmd::Texture::None;
    cmd.sprite = std::move(sprite);
    // Must be taken before the indices are inserted, so that it points at the first of this quad's
    // six: 0 for the first rect, 6 for the second.
    cmd.firstIndex = std::uint32_t(l.indices.size());
    cmd.indexCount = 6;
    l.indices.insert(l.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    l.commands.push_back(cmd);
}

// Makes a 4 by 4 picture of one colour. The last of its 64 bytes is the alpha of the last pixel,
// so lastAlpha 0 gives a picture with a single clear pixel and 255 one that is opaque throughout.
SpritePtr plainSprite(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t lastAlpha) {
    auto s = std::make_shared<Sprite>();
    s->name = "plain";
    s->width = s->height = 4;
    for (int i = 0; i < 16; ++i) s->rgba.insert(s->rgba.end(), {r, g, b, 255});
    s->rgba.back() = lastAlpha;
    return s;
}

// A red box under a sun, filling the middle of the picture.
void redBox(World& w, CameraClear clear) {
    auto& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 1, -5});
    auto& c = cam.addComponent<Camera>();
    c.clearFlags = clear;
    c.backgroundColor = {0, 0, 0, 1};
    w.createObject("Sun").addComponent<Light>().shadows = false;
    auto& box = w.createObject("Box");
    box.transform().setPosition({0, 1, 0});
    box.addComponent<MeshRenderer>(Meshes::box(Vec3(2.5f), {0.9f, 0.1f, 0.1f}));
}

using FirstFrames = GlSuite<320, 180>;

TEST_F(FirstFrames, AProgramCompilesAtItsFirstDrawAndNoSooner) {
    // The checks below use these by position: 0 is lit, 1 is sea, 2 is sky.
    const char* scene[] = {"lit", "sea", "sky", "shadow", "fx"};
    int before[5];
    // The counts are kept outside the test and may already hold earlier compiles, so later checks
    // compare with these starting values and not with zero.
    for (int i = 0; i < 5; ++i) before[i] = GlProgram::timesCompiled(scene[i]);

    UIDrawList list;
    list.canvasSize = {320, 180};
    rect(list, {0, 0}, {80, 45}, {0, 1, 0, 1});
    // The source hands out a pointer to the local list, which must live as long as frames are
    // drawn with it. SetUp clears the source before the next test draws.
    backend().setUISource([&] { return &list; });
    Picture p = frame(2);
    EXPECT_GT(p.at(10, 10).g, 0.95f) << "the UI drew";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(GlProgram::timesCompiled(scene[i]), before[i]) << scene[i] << " compiled with nothing to draw";

    // The box arrives only after frames with nothing but UI, so the lit program has to compile in
    // the middle of a run.
    redBox(world(), CameraClear::SolidColor);
    p = frame(2);
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
    Vec3 middle = p.mean(0.45f, 0.45f, 0.55f, 0.55f);
    EXPECT_GT(middle.r, middle.g + 0.3f) << "the box compiled late draws as red as ever";
    EXPECT_GT(p.at(10, 10).g, 0.95f);
    // Two frames were drawn with the box, so a rise of exactly one also shows that the second
    // frame reused the program.
    EXPECT_EQ(GlProgram::timesCompiled("lit"), before[0] + 1) << "once, at its first draw";
    EXPECT_EQ(GlProgram::timesCompiled("sea"), before[1]) << "no sea in sight";
    EXPECT_EQ(GlProgram::timesCompiled("sky"), before[2]) << "a solid-colour camera draws no sky";

    // The sea brings in its own program, while the box, still in view, must not make the lit one
    // compile again.
    world().createObject("Sea").addComponent<SeaSurface>();
    frame();
    EXPECT_EQ(GlProgram::timesCompiled("sea"), before[1] + 1);
    EXPECT_EQ(GlProgram::timesCompiled("lit"), before[0] + 1) << "and never again";
}

struct Cover {
    const char* what;
    Vec2 from, to;
    Color color;
    SpritePtr sprite;
    // Whether the panel hides all below it: it must be opaque in every pixel and reach over the
    // whole canvas.
    bool covers;
};

TEST_F(FirstFrames, NothingUnderAnOpaqueFullScreenPanelIsDrawn) {
    const Cover kCovers[] = {
        {"a solid colour over the whole canvas", {0, 0}, {320, 180}, {0.2f, 0.4f, 0.6f, 1}, nullptr, true},
        {"an opaque picture", {0, 0}, {320, 180}, {1, 1, 1, 1}, plainSprite(50, 100, 150, 255), true},
        {"larger than the canvas", {-10, -10}, {330, 190}, {0.2f, 0.4f, 0.6f, 1}, nullptr, true},
        {"see-through", {0, 0}, {320, 180}, {0.2f, 0.4f, 0.6f, 0.99f}, nullptr, false},
        {"a picture with one clear pixel", {0, 0}, {320, 180}, {1, 1, 1, 1}, plainSprite(50, 100, 150, 0), false},
        {"one pixel short", {0, 0}, {320, 179}, {0.2f, 0.4f, 0.6f, 1}, nullptr, false},
    };
    redBox(world(), CameraClear::Skybox);
    for (const auto& c : kCovers) {
        SCOPED_TRACE(c.what);
        UIDrawList list;
        list.canvasSize = {320, 180};
        rect(list, {0, 0}, {40, 40}, {0, 1, 0, 1}); // under the panel
        // The panel is the second rect and so command 1, which is the index coveringCommand should
        // return; -1 means that no command covers.
        rect(list, c.from, c.to, c.color, c.sprite);
        rect(list, {280, 140}, {320, 180}, {1, 1, 0, 1}); // over it
        backend().setUISource([&] { return &list; });
        Picture p = frame();
        EXPECT_EQ(UIRenderer::coveringCommand(list, backend().renderer()->scene().cache()), c.covers ? 1 : -1);
        // The scene's camera passes are skipped exactly when the panel covers; a panel that is
        // see-through or one pixel short must leave them running.
        EXPECT_EQ(backend().renderer()->scene().stats().cameraPasses == 0, c.covers);
        Vec3 over = p.at(300, 160), under = p.at(20, 20), middle = p.at(160, 90);
        EXPECT_GT(over.r + over.g, 1.9f) << "what lies over the panel draws";
        // The colour checks below hold only for a covering panel; with the others, what lies
        // beneath may show.
        if (!c.covers) continue;
        // The rect below is pure green, 1.0, while the panels have a green of about 0.4, so 0.7
        // tells them apart.
        EXPECT_LT(under.g, 0.7f) << "the panel hides what lies under it";
        // The picture is drawn with a white tint, so its own bytes divided by 255 are the colour
        // expected.
        Vec3 want = c.sprite ? Vec3(50, 100, 150) / 255.0f : Vec3(0.2f, 0.4f, 0.6f);
        EXPECT_NEAR(middle.r, want.r, 0.01f);
        EXPECT_NEAR(middle.g, want.g, 0.01f);
        EXPECT_NEAR(middle.b, want.b, 0.01f);
    }
    // The last list died with its loop pass and the old source still refers to it, so the source
    // must be replaced before another frame is drawn.
    backend().setUISource([] { return nullptr; });
    Picture p = frame();
    EXPECT_GT(backend().renderer()->scene().stats().cameraPasses, 0) << "with the panel gone the scene draws again";
    Vec3 middle = p.mean(0.45f, 0.45f, 0.55f, 0.55f);
    EXPECT_GT(middle.r, middle.g + 0.3f);
}

} // namespace

namespace {

// Squares of one texel, the finest pattern there is: texel (0, 0) is black, (1, 0) is white, and
// half of them are white, so the mean is 0.5.
SpritePtr finestChecker() {
    auto s = std::make_shared<Sprite>();
    s->name = "checker";
    s->width = s->height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t v = (x + y) % 2 ? 255 : 0;
            s->rgba.insert(s->rgba.end(), {v, v, v, 255});
        }
    return s;
}

TEST_F(FirstFrames, APictureGetsMipmapsTheFirstTimeItIsDrawnSmallerThanItIs) {
    struct Case {
        const char* what;
        // The canvas is as large as the window, 320 by 180, so a side of 64 draws the 64-texel
        // picture at exactly its own size.
        float side; // canvas pixels, one to a window pixel
        bool mipmapped;
    };
    const Case kCases[] = {
        {"at its size", 64, false},
        {"larger", 128, false},
        {"a quarter of its size", 16, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new picture for each case, so that mipmaps made for one cannot count for another.
        SpritePtr checker = finestChecker();
        UIDrawList list;
        list.canvasSize = {320, 180};
        rect(list, {0, 0}, {c.side, c.side}, {1, 1, 1, 1}, checker);
        backend().setUISource([&] { return &list; });
        Picture p = frame();
        GpuCache& cache = backend().renderer()->scene().cache();
        EXPECT_EQ(cache.mipmapped(checker), c.mipmapped);
        if (c.mipmapped) {
            // mean() takes fractions of the picture, so the 16-pixel side is divided by the width
            // and by the height.
            Vec3 grey = p.mean(0, 0, 16.0f / 320, 16.0f / 180);
            // At a quarter of its size each pixel stands for 4 by 4 texels, 8 black and 8 white,
            // which average to 0.5.
            EXPECT_NEAR(grey.r, 0.5f, 0.08f) << "drawn small, the fine checker blends to grey";
        } else if (c.side == 64) {
            EXPECT_LT(p.at(0, 0).r, 0.1f) << "texel for pixel: the checker's own black and white";
            EXPECT_GT(p.at(1, 0).r, 0.9f);
        }
    }
}

// A picture that can read its pixels again keeps only its GPU copy, draws the
// same as one that keeps its own, and is read again for a GPU that has none.
TEST_F(FirstFrames, APictureThatCanReadItsPixelsAgainKeepsOnlyItsGpuCopy) {
    // Three layers: red over all, a blue veil with one clear pixel, and the checker at its own
    // size. The clear pixel keeps the veil from counting as opaque, so the red must still be drawn
    // and shows through there.
    auto scene = [](SpritePtr checker, SpritePtr veil) {
        UIDrawList list;
        list.canvasSize = {320, 180};
        rect(list, {0, 0}, {320, 180}, {1, 0, 0, 1});
        rect(list, {0, 0}, {320, 180}, {1, 1, 1, 1}, veil); // nearly opaque: what is under it shows
        rect(list, {10, 10}, {74, 74}, {1, 1, 1, 1}, checker);
        return list;
    };
    // These sprites have no reload and give the reference picture that the lent ones must match.
    UIDrawList own = scene(finestChecker(), plainSprite(0, 0, 255, 0));
    backend().setUISource([&] { return &own; });
    const Picture expected = frame();

    int reads = 0;
    // Makes a sprite able to read its pixels again: a copy is kept aside, and reload counts the
    // call, fills the pixels from the copy and returns true. It refers to the local counter, so it
    // must not be called after the test ends.
    auto lend = [&](SpritePtr s) {
        auto master = std::make_shared<std::vector<std::uint8_t>>(s->rgba);
        s->reloadVersion = s->version;
        s->reload = [master, &reads](Sprite& into) { return ++reads, into.rgba = *master, true; };
        return s;
    };
    SpritePtr checker = lend(finestChecker()), veil = lend(plainSprite(0, 0, 255, 0));
    UIDrawList lent = scene(checker, veil);
    backend().setUISource([&] { return &lent; });
    // Compared byte for byte, with no tolerance.
    EXPECT_EQ(frame().rgba, expected.rgba);
    EXPECT_TRUE(checker->rgba.empty()) << "uploaded, its pixels are let go";
    EXPECT_TRUE(veil->rgba.empty());
    EXPECT_EQ(frame().rgba, expected.rgba) << "and it draws on from the GPU's copy";
    // The first upload used the pixels the sprites came with and the second frame the GPU's copy,
    // so nothing had to be read again.
    EXPECT_EQ(reads, 0);

    GpuCache another; // a GPU that has no copy yet
    EXPECT_NE(another.texture(checker), 0u);
    EXPECT_FALSE(another.opaque(veil));
    // One read for the checker's texture and one for the veil, whose pixels are needed to find the
    // clear one.
    EXPECT_EQ(reads, 2);
    // Pixels read again for the second cache are let go just as after the first upload.
    EXPECT_TRUE(checker->rgba.empty());
    EXPECT_TRUE(veil->rgba.empty());
    checker->reload = nullptr; // one that cannot read them again keeps what it has
    checker->rgba = finestChecker()->rgba;
    EXPECT_NE(another.texture(checker), 0u);
    EXPECT_FALSE(checker->rgba.empty());
}

// The driver's shader compiler dropped from memory between frames changes
// nothing drawn, and a program compiled after it still compiles and draws.
TEST_F(FirstFrames, DroppingTheShaderCompilersCodeChangesNothingDrawn) {
    redBox(world(), CameraClear::SolidColor);
    const Picture before = frame(2);
    const std::size_t dropped = dropDriverCompilerCode();
    // Recorded in the test's results but not checked, since the amount depends on the driver.
    RecordProperty("dropped_bytes", std::to_string(dropped)); // 0 on a driver without LLVM
    // The box is already compiled and drawn by then, so the same scene must come out byte for byte
    // the same.
    EXPECT_EQ(frame().rgba, before.rgba);

    UIDrawList list;
    list.canvasSize = {320, 180};
    // An opaque green picture over the top left 64 by 64 pixels, which take in the pixel (10, 10)
    // read below.
    rect(list, {0, 0}, {64, 64}, {1, 1, 1, 1}, plainSprite(0, 255, 0, 255));
    backend().setUISource([&] { return &list; });
    Picture after = frame();
    EXPECT_GT(after.at(10, 10).g, 0.9f) << "the UI's program, compiled after the drop, draws";
    EXPECT_LT(after.at(10, 10).r, 0.1f);
}

} // namespace
