// The UI's draw list over the 3D picture, and the overlay handed to the renderer over both.
#include "platform/render/Camera.h"
#include "platform/render/OverlayDrawable.h"
#include "platform/ui/DrawList.h"
#include "tests/platform/render/GlFixture.h"

#include <functional>

using namespace dw;
using namespace dw::test;

namespace {

// A rectangle in canvas pixels drawn with one command.
void rect(UIDrawList& l, Vec2 a, Vec2 b, Color c, UIDrawCmd::Texture tex = UIDrawCmd::Texture::None,
          SpritePtr sprite = nullptr) {
    auto base = std::uint32_t(l.vertices.size());
    l.vertices.push_back({a, {0, 0}, c});
    l.vertices.push_back({{b.x, a.y}, {1, 0}, c});
    l.vertices.push_back({b, {1, 1}, c});
    l.vertices.push_back({{a.x, b.y}, {0, 1}, c});
    UIDrawCmd cmd;
    cmd.texture = tex;
    cmd.sprite = std::move(sprite);
    cmd.alphaMask = tex == UIDrawCmd::Texture::GlyphAtlas;
    cmd.firstIndex = std::uint32_t(l.indices.size());
    cmd.indexCount = 6;
    l.indices.insert(l.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    l.commands.push_back(cmd);
}

using UIRendering = GlSuite<640, 360>;

TEST_F(UIRendering, TrianglesGlyphsAndSpritesLandWhereTheCanvasPutsThem) {
    auto& cam = world().createObject("cam").addComponent<Camera>();
    cam.clearFlags = CameraClear::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};

    UIDrawList list;
    list.canvasSize = {1280, 720}; // the reference canvas on a 640x360 window
    std::vector<std::uint8_t> atlas = {255, 0, 0, 255};
    list.atlasWidth = 2;
    list.atlasHeight = 2;
    list.atlasPixels = atlas.data();
    list.atlasVersion = 1;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "blue";
    sprite->width = sprite->height = 2;
    sprite->rgba = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    rect(list, {0, 0}, {320, 180}, {1, 0, 0, 1});                                      // top left quarter
    rect(list, {960, 540}, {1280, 720}, {0, 1, 0, 1}, UIDrawCmd::Texture::GlyphAtlas); // bottom right
    rect(list, {960, 0}, {1280, 180}, {1, 1, 1, 1}, UIDrawCmd::Texture::Sprite, sprite);
    rect(list, {0, 0}, {160, 90}, {1, 1, 1, 0.5f}); // half see-through over the red
    backend().setUISource([&] { return &list; });

    Picture p = frame();
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
    Vec3 red = p.at(120, 70), half = p.at(20, 20), blue = p.at(600, 20), dark = p.at(320, 180);
    EXPECT_GT(red.r, 0.95f);
    EXPECT_LT(red.g, 0.05f);
    EXPECT_NEAR(half.g, 0.5f, 0.03f) << "white at half alpha over red";
    EXPECT_GT(blue.b, 0.95f);
    EXPECT_LT(luminance(dark), 0.02f) << "the middle shows the camera's black";
    // The glyph atlas is coverage: the 2x2 atlas is lit on its diagonal only.
    EXPECT_GT(p.at(500, 280).g, 0.9f) << "atlas texel (0,0)";
    EXPECT_LT(p.at(620, 280).g, 0.1f) << "atlas texel (1,0) has no coverage";

    // New pixels reach the screen when the version rises, not before.
    sprite->rgba = {255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255};
    EXPECT_GT(frame().at(600, 20).b, 0.95f);
    ++sprite->version;
    EXPECT_LT(frame().at(600, 20).b, 0.05f);

    // Overlays go over everything, the UI too.
    list.overlays.push_back({nullptr, {0, 0, 0, 1}});
    EXPECT_LT(luminance(frame().mean(0, 0, 1, 1)), 0.01f);
    list.overlays.back().color.a = 0;
    EXPECT_GT(frame().at(120, 70).r, 0.95f) << "a faded-out overlay draws nothing";
}

// Panels, text and pictures that follow one another share draws where they can; each
// pixel must still come out as if every command had been blended on its own, in order.
TEST_F(UIRendering, CommandsSharingADrawBlendAsIfDrawnOneByOne) {
    auto& cam = world().createObject("cam").addComponent<Camera>();
    cam.clearFlags = CameraClear::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    UIDrawList list;
    list.canvasSize = {640, 360}; // one canvas pixel to a window pixel
    std::vector<std::uint8_t> atlas = {255, 0, 0, 255}; // coverage on the diagonal
    list.atlasWidth = list.atlasHeight = 2;
    list.atlasPixels = atlas.data();
    list.atlasVersion = 1;
    auto sprite = std::make_shared<Sprite>();
    sprite->width = sprite->height = 2;
    for (int i = 0; i < 4; ++i) sprite->rgba.insert(sprite->rgba.end(), {0, 0, 255, 128});
    using T = UIDrawCmd::Texture;
    rect(list, {0, 0}, {320, 180}, {1, 0, 0, 1});                   // a red panel
    rect(list, {0, 0}, {320, 180}, {0, 1, 0, 1}, T::GlyphAtlas);    // green text on it
    rect(list, {200, 0}, {440, 180}, {1, 1, 1, 0.5f});              // a see-through panel over both
    rect(list, {0, 100}, {200, 180}, {1, 1, 1, 1}, T::Sprite, sprite); // a half see-through picture
    rect(list, {0, 160}, {640, 180}, {0, 1, 0, 0.5f});              // a green band over everything
    // A glyph quad drawn on the vertices of a plain one: each keeps its own mode.
    rect(list, {480, 0}, {640, 120}, {1, 1, 1, 0.5f});
    rect(list, {0, 0}, {0, 0}, {1, 1, 1, 0.5f}, T::GlyphAtlas);
    for (int k = 0; k < 6; ++k) list.indices[list.indices.size() - 6 + std::size_t(k)] -= 4;
    backend().setUISource([&] { return &list; });

    const Picture p = frame();
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
    const float a = 128.0f / 255.0f;
    const Vec3 half(0.5f), green(0, 1, 0), red(1, 0, 0);
    const auto over = [](Vec3 under, Vec3 c, float alpha) { return c * alpha + under * (1 - alpha); };
    const struct {
        int x, y;
        Vec3 expected;
        const char* what;
    } probes[] = {
        {80, 45, green, "text covers the panel"},
        {240, 45, over(red, Vec3(1), 0.5f), "the see-through panel over the red where the text leaves it"},
        {240, 135, over(green, Vec3(1), 0.5f), "the see-through panel over the text"},
        {400, 45, half, "the see-through panel over the camera's black"},
        {80, 150, over(red, Vec3(0, 0, 1), a), "the picture over the red"},
        {80, 170, over(over(red, Vec3(0, 0, 1), a), green, 0.5f), "the band over the picture"},
        {400, 170, over(half, green, 0.5f), "the band over the see-through panel"},
        {600, 170, over(Vec3(0), green, 0.5f), "the band over the black"},
        {520, 30, Vec3(0.75f), "plain, then text where the atlas covers"},
        {600, 30, half, "plain, then text where the atlas leaves it"},
    };
    for (const auto& probe : probes) {
        const Vec3 got = p.at(probe.x, probe.y);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[c], probe.expected[c], 0.02f) << probe.what << " at " << probe.x << ", " << probe.y;
    }
    // The panels join the atlas's run and the picture's: the atlas, the picture, the atlas again.
    EXPECT_EQ(backend().renderer()->frameCounts()[RenderPass::Hud].drawCalls, 3);
}

TEST_F(UIRendering, BadCommandsAreSkippedNotDrawn) {
    auto& cam = world().createObject("cam").addComponent<Camera>();
    cam.clearFlags = CameraClear::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    UIDrawList list;
    rect(list, {0, 0}, {1280, 720}, {1, 1, 1, 1});
    list.commands.back().indexCount = 600; // past the end of the indices
    auto empty = std::make_shared<Sprite>();
    rect(list, {0, 0}, {1280, 720}, {1, 1, 1, 1}, UIDrawCmd::Texture::Sprite, empty);
    backend().setUISource([&] { return &list; });
    Picture p = frame();
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
    EXPECT_LT(luminance(p.mean(0, 0, 1, 1)), 0.01f);
}

// Paints its top half green, and says what canvas it was asked for.
struct HalfGreen : OverlayDrawable {
    Vec2* askedCanvas;
    float* askedScale;
    UIDrawList list;
    HalfGreen(Vec2* c, float* ppu) : askedCanvas(c), askedScale(ppu) {}
    const UIDrawList& draw(Vec2 canvas, float pixelsPerUnit) override {
        *askedCanvas = canvas;
        *askedScale = pixelsPerUnit;
        list = {};
        list.canvasSize = canvas;
        rect(list, {0, 0}, {canvas.x, canvas.y / 2}, {0, 1, 0, 1});
        return list;
    }
};

TEST_F(UIRendering, TheHandedOverlayGoesOverTheUIAtTheUIsCanvas) {
    auto& cam = world().createObject("cam").addComponent<Camera>();
    cam.clearFlags = CameraClear::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    UIDrawList ui;
    ui.canvasSize = {1280, 720};
    rect(ui, {0, 0}, {1280, 720}, {1, 0, 0, 1});
    backend().setUISource([&] { return &ui; });

    Vec2 canvas(0);
    float scale = 0;
    backend().renderer()->setOverlay(std::make_unique<HalfGreen>(&canvas, &scale));
    Picture p = frame();
    backend().renderer()->setOverlay(nullptr); // the window outlives this test
    EXPECT_EQ(canvas, Vec2(1280, 720));
    EXPECT_FLOAT_EQ(scale, 0.5f) << "640 window pixels over 1280 canvas pixels";
    EXPECT_GT(p.mean(0, 0, 1, 0.45f).g, 0.95f) << "the overlay over the UI";
    EXPECT_GT(p.mean(0, 0.55f, 1, 1).r, 0.95f) << "the UI where the overlay leaves it";
    EXPECT_GT(frame().mean(0, 0, 1, 1).r, 0.95f) << "no overlay once it is taken back";
}

// A frame with no 3D camera that would draw what the last one drew is shown again,
// not drawn; anything that changes the picture (or may) draws again.
class StillFrames : public UIRendering {
protected:
    void SetUp() override {
        UIRendering::SetUp();
        if (IsSkipped()) return;
        renderer().setReuseStillFrames(true);
        atlas = {255, 0, 0, 255};
        list.atlasWidth = list.atlasHeight = 2;
        list.atlasPixels = atlas.data();
        list.atlasVersion = 1;
        sprite->width = sprite->height = 1;
        sprite->rgba = {0, 0, 255, 255};
        rect(list, {0, 0}, {1280, 720}, {0.2f, 0.2f, 0.2f, 1});
        rect(list, {100, 100}, {300, 200}, {1, 0, 0, 1});
        rect(list, {400, 100}, {600, 200}, {0, 1, 0, 1}, UIDrawCmd::Texture::GlyphAtlas);
        rect(list, {700, 100}, {900, 200}, {1, 1, 1, 1}, UIDrawCmd::Texture::Sprite, sprite);
        list.overlays.push_back({nullptr, {0, 0, 0, 0.25f}});
        backend().setUISource([this] { return &list; });
    }
    void TearDown() override {
        if (backend_) renderer().setReuseStillFrames(false);
        UIRendering::TearDown();
    }
    Renderer& renderer() { return *backend().renderer(); }
    int drawCalls() { return renderer().frameCounts().total().drawCalls; }

public: // what the cases change
    std::vector<std::uint8_t> atlas;
    SpritePtr sprite = std::make_shared<Sprite>();
    UIDrawList list;
};

TEST_F(StillFrames, AStillUIIsDrawnOnceAndShownAgainWithTheSamePicture) {
    const Picture first = frame();
    EXPECT_GT(drawCalls(), 0);
    const long reused = renderer().framesReused();
    const Picture again = frame(3);
    EXPECT_EQ(renderer().framesReused(), reused + 3);
    EXPECT_EQ(drawCalls(), 0) << "a frame shown again draws nothing";
    EXPECT_EQ(renderer().frameCounts().gpuBytes, renderer().gpuBytes());
    EXPECT_EQ(again.rgba, first.rgba);
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));

    renderer().setReuseStillFrames(false);
    frame();
    EXPECT_GT(drawCalls(), 0) << "switched off, every frame is drawn";
}

TEST_F(StillFrames, AnyChangeDrawsAgain) {
    struct Case {
        const char* what;
        std::function<void(StillFrames&)> change;
        int x, y; // a pixel the change shows at, or -1 when it shows nowhere
    };
    const Case cases[] = {
        {"a colour (new text)",
         [](StillFrames& t) {
             for (int i = 4; i < 8; ++i) t.list.vertices[std::size_t(i)].color = {1, 1, 0, 1};
         },
         100, 75},
        {"a bar filling up",
         [](StillFrames& t) {
             t.list.vertices[5].pos.x += 40; // the right edge of the red panel
             t.list.vertices[6].pos.x += 40;
         },
         160, 75},
        {"a moved widget",
         [](StillFrames& t) {
             for (int i = 4; i < 8; ++i) t.list.vertices[std::size_t(i)].pos += Vec2(0, 300);
         },
         100, 200},
        {"new pixels in a picture",
         [](StillFrames& t) {
             t.sprite->rgba = {255, 255, 0, 255};
             ++t.sprite->version;
         },
         400, 75},
        {"a command dropped", [](StillFrames& t) { t.list.commands.pop_back(); }, 400, 75},
        {"a new glyph atlas",
         [](StillFrames& t) {
             t.atlas = {0, 0, 0, 0};
             ++t.list.atlasVersion;
         },
         250, 75},
        {"the fade", [](StillFrames& t) { t.list.overlays.back().color.a = 0.75f; }, 10, 10},
        {"a new canvas",
         [](StillFrames& t) {
             t.list.canvasSize = {640, 360};
         },
         100, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture before = frame(2);
        ASSERT_EQ(drawCalls(), 0) << "still before the change";
        c.change(*this);
        const long reused = renderer().framesReused();
        const Picture after = frame();
        EXPECT_GT(drawCalls(), 0);
        EXPECT_EQ(renderer().framesReused(), reused);
        EXPECT_NE(after.at(c.x, c.y), before.at(c.x, c.y)) << "the change shows";
        frame();
        EXPECT_EQ(drawCalls(), 0) << "still again after it";
        // Drawn again in part or in whole, the picture is the one a fresh frame draws.
        renderer().setReuseStillFrames(false);
        EXPECT_EQ(frame().rgba, after.rgba) << "as drawn from scratch";
        renderer().setReuseStillFrames(true);
    }
}

TEST_F(StillFrames, ANewSizeOrACameraDrawsAgain) {
    frame(2);
    ASSERT_EQ(drawCalls(), 0);
    renderer().resize(320, 180);
    Picture small = frame();
    EXPECT_GT(drawCalls(), 0);
    EXPECT_EQ(small.width, 320);
    EXPECT_GT(small.at(50, 37).r, small.at(50, 37).g) << "the red panel, drawn at the new size";
    renderer().resize(640, 360);
    frame();
    EXPECT_GT(drawCalls(), 0);

    // A 3D camera's picture may move from frame to frame: each one is drawn.
    list.commands.erase(list.commands.begin()); // the full-screen panel would hide it
    auto& cam = world().createObject("cam").addComponent<Camera>();
    cam.clearFlags = CameraClear::SolidColor;
    cam.backgroundColor = {0, 0, 1, 1};
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_GT(drawCalls(), 0) << "frame " << i;
    }
    // Under a full-screen opaque panel the camera does not show, so the frame stays still.
    rect(list, {0, 0}, {1280, 720}, {0.2f, 0.2f, 0.2f, 1});
    frame();
    frame();
    EXPECT_EQ(drawCalls(), 0);
}

} // namespace
