// The UI's per-frame costs: a full inventory-like screen rebuilt into a draw
// list while its labels are rewritten with the same texts (the localizers'
// way), shaping texts afresh, and hit-testing a touch.
#include "platform/core/World.h"
#include "platform/render/StillFrame.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// The count of eight is repeated by hand in the % 8 of setTexts and in the items processed by the
// shaping benchmark; change all three together.
const char* const texts[] = {
    "You want to erase all existing data",
    "您要删除所有现有数据",
    "Anda ingin menghapus semua data yang ada",
    "Você deseja apagar todos os dados",
    "Вы хотите стереть все данные",
    "คุณต้องการลบข้อมูลที่มีอยู่ทั้งหมด",
    "Mevcut tüm verileri silmek",
    "Bạn muốn xóa tất cả dữ liệu hiện có",
};

// 48 slots, each a button image with a count label and a name label.
std::vector<dw::Label*> buildScreen(dw::World& world) {
    // Slots form 8 columns and 6 rows. The last, i = 47, starts at x = 10 + 7 * 158 = 1116 and y =
    // 10 + 5 * 118 = 600, so with its 150 by 110 size it ends at 1266, 710.
    auto& canvas = world.createObject("Canvas");
    canvas.addComponent<dw::Canvas>();
    std::vector<dw::Label*> labels;
    for (int i = 0; i < 48; ++i) {
        auto& slot = world.createObject("slot", &canvas);
        slot.addComponent<dw::UIRect>().anchored(dw::Anchor::TopLeft,
                                                 {10.0f + float(i % 8) * 158, 10.0f + float(i / 8) * 118}, {150, 110});
        slot.addComponent<dw::Image>().color = {0.2f, 0.3f, 0.4f, 1};
        slot.addComponent<dw::Button>();
        for (int k = 0; k < 2; ++k) {
            auto& l = world.createObject("label", &slot).addComponent<dw::Label>();
            // The 4 and 60 swap between the two labels, giving each its own part of the slot.
            l.gameObject().addComponent<dw::UIRect>().fill(4, k ? 60 : 4, 4, k ? 4 : 60);
            l.fontSize = 18;
            // The order matters: setTexts tells a slot's two labels apart by odd and even index.
            // The pointers refer to components in the world, so the list must not outlive it.
            labels.push_back(&l);
        }
    }
    return labels;
}

void setTexts(const std::vector<dw::Label*>& labels) {
    // Even indices take a sentence and odd ones a count: label 18 belongs to slot 9 and gets
    // texts[1], label 19 gets "133/5".
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->text = i % 2 ? std::to_string(i * 7) + "/5" : texts[(i / 2) % 8];
}

void DrawListOfAFullScreenRewrittenEachFrame(benchmark::State& state) {
    dw::World world;
    auto& ui = dw::UISystem::of(world);
    auto labels = buildScreen(world);
    setTexts(labels);
    // Built once untimed, so the loop measures repeat builds and not the first.
    ui.buildDrawList();
    for (auto _ : state) {
        setTexts(labels);
        benchmark::DoNotOptimize(ui.buildDrawList().vertices.data());
    }
}
BENCHMARK(DrawListOfAFullScreenRewrittenEachFrame)->Unit(benchmark::kMicrosecond);

// What the window pays each frame to learn that a full screen has not changed (a byte
// compare of its draw list against the kept one), and to find the box of one changed label.
void StillScreenCompared(benchmark::State& state, bool oneLabelChanged) {
    dw::World world;
    auto& ui = dw::UISystem::of(world);
    auto labels = buildScreen(world);
    setTexts(labels);
    dw::StillFrame still;
    still.keep(&ui.buildDrawList(), nullptr, 1280, 720);
    if (oneLabelChanged) labels[5]->text = "42/5";
    const dw::UIDrawList& now = ui.buildDrawList();
    int box[4];
    // 1: the change was found confined (or, unchanged, the screen was found the same).
    state.counters["found"] =
        oneLabelChanged ? still.changedBox(&now, nullptr, 1280, 720, box) : still.same(&now, nullptr, 1280, 720);
    for (auto _ : state) {
        if (oneLabelChanged)
            benchmark::DoNotOptimize(still.changedBox(&now, nullptr, 1280, 720, box));
        else
            benchmark::DoNotOptimize(still.same(&now, nullptr, 1280, 720));
    }
    state.counters["vertices"] = double(now.vertices.size());
}
BENCHMARK_CAPTURE(StillScreenCompared, same, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StillScreenCompared, oneLabelChanged, true)->Unit(benchmark::kMicrosecond);

void ShapeAndWrapEightLanguagesUncached(benchmark::State& state) {
    auto& engine = dw::TextEngine::instance();
    for (auto _ : state) {
        // Emptied inside the timed loop, since otherwise later iterations could reuse the first
        // one's layouts; the cost of clearing is therefore part of the result.
        engine.clearCache();
        for (const char* t : texts) benchmark::DoNotOptimize(engine.layout(t, {24, false, 1}, 200).get());
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(ShapeAndWrapEightLanguagesUncached)->Unit(benchmark::kMicrosecond);

void HitTestAFullScreen(benchmark::State& state) {
    dw::World world;
    auto& ui = dw::UISystem::of(world);
    // The labels are left without setTexts here, as only the hit test is timed.
    buildScreen(world);
    for (auto _ : state) benchmark::DoNotOptimize(ui.hitTest({640, 360}));
}
BENCHMARK(HitTestAFullScreen)->Unit(benchmark::kMicrosecond);

} // namespace
