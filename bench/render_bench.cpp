// One frame of the renderer at 1280x720: the sea, a raft, 100 floating items
// and a full UI canvas, drawn off-screen; and a whole frame of the real
// gameplay scene with its HUD, then the same with one part left out at a time
// (the mirror, the shadows, the HUD, the sea, every 3D pass), so what each
// costs is the difference, and at the device tuning's smaller tiers. Counters
// give what a frame drew (the first timed one), in all and by pass (`scene_calls`,
// `scene_tris`, ... `hud_tris`), and what the renderer keeps on the GPU
// (`gpu_MB`). The window submits its GL on its render thread, as
// the game's does: the CPU column is the main thread's own time (the frame's
// logic, gathering and recording), `render_thread_ms` the render thread's.
// Skips when no GL context can be made.
#include "game/collect/InstantiateHook.h"
#include "game/presentation/OptimizeGame.h"
#include "game/presentation/Showcase.h"
#include "game/scenes/Scenes.h"
#include "platform/app/AppServices.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowBackend.h"
#include "platform/store/Prefs.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UI.h"

#include <benchmark/benchmark.h>
#include <cctype>
#include <epoxy/gl.h>
#include <string>
#include <sys/resource.h>

namespace {

// Rendered frames are timed in milliseconds on the wall clock, for at least 2 s.
void timedFrames(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime(); }

// Processor time of every thread of the process (the software renderer's
// workers too), in milliseconds: a measure of the work that a busy machine
// does not stretch the way it stretches the wall clock.
double processMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) +
           (double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-3);
}

// What a frame drew: in all and by pass ("scene_calls", "scene_tris", ...).
void countDraws(benchmark::State& state, const dw::FrameCounts& c) {
    state.counters["draw_calls"] = c.total().drawCalls;
    state.counters["triangles"] = double(c.total().triangles);
    state.counters["gpu_MB"] = double(c.gpuBytes) / (1024.0 * 1024.0);
    for (int i = 0; i < dw::kRenderPassCount; ++i) {
        std::string name = dw::renderPassName(dw::RenderPass(i));
        for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        state.counters[name + "_calls"] = c.passes[std::size_t(i)].drawCalls;
        state.counters[name + "_tris"] = double(c.passes[std::size_t(i)].triangles);
    }
}

// A busy HUD: panels, bars, buttons with icons and a few hundred glyphs.
dw::UIDrawList fullCanvas(std::vector<std::uint8_t>& atlas, const dw::SpritePtr& icon) {
    dw::UIDrawList l;
    atlas.assign(512 * 512, 0);
    for (std::size_t i = 0; i < atlas.size(); ++i) atlas[i] = std::uint8_t((i * 37) & 0xff);
    l.atlasWidth = l.atlasHeight = 512;
    l.atlasPixels = atlas.data();
    l.atlasVersion = 1;
    auto quad = [&](dw::Vec2 a, dw::Vec2 b, dw::Color c, dw::UIDrawCmd::Texture t, dw::SpritePtr s) {
        auto base = std::uint32_t(l.vertices.size());
        l.vertices.push_back({a, {0, 0}, c});
        l.vertices.push_back({{b.x, a.y}, {0.02f, 0}, c});
        l.vertices.push_back({b, {0.02f, 0.02f}, c});
        l.vertices.push_back({{a.x, b.y}, {0, 0.02f}, c});
        bool merge = !l.commands.empty() && l.commands.back().texture == t && l.commands.back().sprite == s;
        if (!merge) {
            dw::UIDrawCmd cmd;
            cmd.texture = t;
            cmd.sprite = s;
            cmd.alphaMask = t == dw::UIDrawCmd::Texture::GlyphAtlas;
            cmd.firstIndex = std::uint32_t(l.indices.size());
            l.commands.push_back(cmd);
        }
        l.indices.insert(l.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        l.commands.back().indexCount += 6;
    };
    using T = dw::UIDrawCmd::Texture;
    for (int i = 0; i < 24; ++i) { // panels and bars
        float x = float(i % 6) * 210 + 10, y = float(i / 6) * 170 + 10;
        quad({x, y}, {x + 200, y + 160}, {0.1f, 0.1f, 0.15f, 0.6f}, T::None, nullptr);
        quad({x + 10, y + 130}, {x + 190, y + 150}, {0.2f, 0.8f, 0.3f, 1}, T::None, nullptr);
        quad({x + 10, y + 10}, {x + 90, y + 90}, {1, 1, 1, 1}, T::Sprite, icon);
        for (int g = 0; g < 40; ++g) { // a line or two of text
            float gx = x + 100 + float(g % 10) * 9, gy = y + 20 + float(g / 10) * 18;
            quad({gx, gy}, {gx + 8, gy + 14}, {1, 1, 1, 1}, T::GlyphAtlas, nullptr);
        }
    }
    return l;
}

void BM_RenderFrame(benchmark::State& state) {
    dw::WindowBackend::Options o;
    o.width = 1280;
    o.height = 720;
    o.hidden = true;
    o.vsync = false;
    o.renderThread = true; // as the game draws
    dw::WindowBackend backend(o);
    if (!backend.open()) {
        state.SkipWithError("no OpenGL context (no display and no offscreen EGL); try xvfb-run -a");
        return;
    }
    dw::World world;
    world.setBackend(&backend);
    game::Showcase::build(world, 100);
    auto icon = std::make_shared<dw::Sprite>();
    icon->width = icon->height = 64;
    icon->rgba.assign(64 * 64 * 4, 200);
    std::vector<std::uint8_t> atlas;
    dw::UIDrawList ui = fullCanvas(atlas, icon);
    backend.setUISource([&] { return &ui; });
    world.frame(1.0 / 60); // first uploads
    const dw::FrameCounts counts = backend.renderer()->frameCounts();
    const double submitting = backend.renderThread().cpuMs();
    for (auto _ : state) {
        world.frame(1.0 / 60);
        backend.finish();
    }
    // The render thread's own work a frame: Mesa's vertex work and binning, handed off the main thread.
    state.counters["render_thread_ms"] = (backend.renderThread().cpuMs() - submitting) / double(state.iterations());
    countDraws(state, counts);
    state.counters["meshes"] = backend.renderer()->scene().stats().meshesDrawn;
}
BENCHMARK(BM_RenderFrame)->Apply(timedFrames);

enum class Without { Nothing, Reflection, Shadows, Hud, Sea, Scene };

// `memoryMB` above 0: the device tuning's tier for a phone of that much memory (its
// quality level and shadows), else the top tier, as a fresh run starts.
void BM_GameplayRenderFrame(benchmark::State& state, Without without, int memoryMB = 0) {
    dw::WindowBackend::Options o;
    o.width = 1280;
    o.height = 720;
    o.hidden = true;
    o.vsync = false;
    o.renderThread = true; // as the game draws
    dw::WindowBackend backend(o);
    if (!backend.open()) {
        state.SkipWithError("no OpenGL context (no display and no offscreen EGL); try xvfb-run -a");
        return;
    }
    dw::Log::setEcho(false);
    dw::Prefs::deleteAll();
    for (const char* k : {"health", "hunger", "thirst"}) dw::Prefs::setFloat(k, 1);
    for (const char* k : {"Quests", "Start"}) dw::Prefs::setInt(k, 1);
    dw::Random::seed(11);
    game::InstantiateHook::Fire = false;
    game::InstantiateHook::findoff = false;
    dw::Quality::reset();
    dw::World world;
    dw::installEngineSystems(world);
    world.setBackend(&backend);
    game::registerScenes();
    dw::UI::setScreenSize(1280, 720);
    backend.setUISource(
        [without]() -> const dw::UIDrawList* { return without == Without::Hud ? nullptr : &dw::UI::buildDrawList(); });
    world.loadSceneNow(1);
    if (memoryMB > 0) {
        const game::QualityTier& tier = game::qualityTierFor(memoryMB);
        dw::Quality::setLevel(tier.qualityLevel);
        if (tier.shadowsOff) dw::Quality::setShadows(false);
    }
    for (int i = 0; i < 120; ++i) world.frame(1.0 / 60); // items afloat, every upload done
    if (without == Without::Reflection) dw::Quality::setReflections(false);
    if (without == Without::Shadows) dw::Quality::setShadows(false);
    if (without == Without::Sea) world.find("Sea")->setActive(false);
    if (without == Without::Scene) dw::Camera::main()->setEnabled(false);
    // The draws are counted on the first frame timed: a faster build runs more frames in
    // the same time, and the longer game would have more items afloat by its last.
    world.frame(1.0 / 60);
    backend.finish();
    const dw::FrameCounts counts = backend.renderer()->frameCounts();
    const double work = processMs();
    const long waits = backend.renderThread().calls();
    const double submitting = backend.renderThread().cpuMs();
    for (auto _ : state) {
        world.frame(1.0 / 60);
        backend.finish();
    }
    state.counters["work_ms"] = (processMs() - work) / double(state.iterations());
    // Times a frame made the main thread wait on the render thread for an answer (a new upload).
    state.counters["waits"] = double(backend.renderThread().calls() - waits) / double(state.iterations());
    state.counters["render_thread_ms"] = (backend.renderThread().cpuMs() - submitting) / double(state.iterations());
    // How many screens' worth of pixels the HUD blends, and the share of them that show nothing.
    const dw::UIDrawList& ui = dw::UI::buildDrawList();
    double area = 0, unseen = 0;
    for (std::size_t i = 0; i + 2 < ui.indices.size(); i += 3) {
        const dw::UIVertex &a = ui.vertices[ui.indices[i]], &b = ui.vertices[ui.indices[i + 1]],
                           &c = ui.vertices[ui.indices[i + 2]];
        const double t =
            std::abs(double((b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) - (c.pos.x - a.pos.x) * (b.pos.y - a.pos.y))) *
            0.5;
        area += t;
        if (a.color.a <= 0 && b.color.a <= 0 && c.color.a <= 0) unseen += t;
    }
    const double screen = double(ui.canvasSize.x) * double(ui.canvasSize.y);
    state.counters["hud_screens"] = screen > 0 ? area / screen : 0;
    state.counters["hud_unseen"] = area > 0 ? unseen / area : 0;
    countDraws(state, counts);
    state.counters["camera_passes"] = backend.renderer()->scene().stats().cameraPasses;
    dw::Quality::reset();
}
BENCHMARK_CAPTURE(BM_GameplayRenderFrame, whole, Without::Nothing)->Apply(timedFrames);
BENCHMARK_CAPTURE(BM_GameplayRenderFrame, no_reflection, Without::Reflection)->Apply(timedFrames);
BENCHMARK_CAPTURE(BM_GameplayRenderFrame, no_shadows, Without::Shadows)->Apply(timedFrames);
BENCHMARK_CAPTURE(BM_GameplayRenderFrame, no_hud, Without::Hud)->Apply(timedFrames);
BENCHMARK_CAPTURE(BM_GameplayRenderFrame, no_sea, Without::Sea)->Apply(timedFrames);
BENCHMARK_CAPTURE(BM_GameplayRenderFrame, hud_only, Without::Scene)->Apply(timedFrames);
// The device tuning's smaller tiers (the whole frame above is the top one).
BENCHMARK_CAPTURE(BM_GameplayRenderFrame, tier_3gb, Without::Nothing, 2500)->Apply(timedFrames);
BENCHMARK_CAPTURE(BM_GameplayRenderFrame, tier_2gb, Without::Nothing, 1500)->Apply(timedFrames);
BENCHMARK_CAPTURE(BM_GameplayRenderFrame, tier_1gb, Without::Nothing, 900)->Apply(timedFrames);

} // namespace
