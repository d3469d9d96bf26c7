/*
 * Gives UI tests a world with its UI system, builders that hang rects and images under a canvas,
 * and a way to turn the result into pixels. A test builds objects through canvas, node and image,
 * then calls picture and hands the bytes to count with a condition such as lit. Recorder keeps the
 * calls it receives in order, so a test can compare the whole sequence.
 */
#pragma once
// A world with a UI, small builders for widgets, and pictures of the result.
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rasterizer.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uitest {

using dw::Anchor;
using dw::Vec2;

// Takes button actions and writes down what it heard.
class Recorder : public dw::Component {
    DW_OPERATIONS(Recorder, DW_OP(hit), DW_OP(down), DW_OP(up), DW_OP(pick))
public:
    std::vector<std::string> calls;
    void hit() { calls.push_back("hit"); }
    void down() { calls.push_back("down"); }
    void up() { calls.push_back("up"); }
    // The value joins the name: pick(3) is written down as pick3.
    void pick(int v) { calls.push_back("pick" + std::to_string(v)); }
};

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The echo setting is shared by the process, so TearDown has to turn it on again.
        dw::Log::setEcho(false);
        dw::Log::clear();
    }
    void TearDown() override { dw::Log::setEcho(true); }

    dw::GameObject& canvas(int sortOrder = 0, const std::string& name = "Canvas") {
        auto& o = world.createObject(name);
        o.addComponent<dw::Canvas>().sortOrder = sortOrder;
        return o;
    }
    dw::GameObject& node(dw::GameObject& parent, const std::string& name, Anchor a, Vec2 pos, Vec2 size) {
        auto& o = world.createObject(name, &parent);
        o.addComponent<dw::UIRect>().anchored(a, pos, size);
        return o;
    }
    dw::Image& image(dw::GameObject& parent, const std::string& name, Anchor a, Vec2 pos, Vec2 size,
                     dw::Color c = dw::Color::white()) {
        auto& img = node(parent, name, a, pos, size).addComponent<dw::Image>();
        img.color = c;
        return img;
    }
    std::vector<std::uint8_t> picture(int w = 1280, int h = 720) { return dw::rasterize(ui.buildDrawList(), w, h); }

    // Pixels of a picture (w wide) for which `pred(r, g, b)` holds.
    static int count(const std::vector<std::uint8_t>& px, const std::function<bool(int, int, int)>& pred) {
        int n = 0;
        // Four bytes a pixel; the fourth is not passed to pred.
        for (size_t i = 0; i + 3 < px.size(); i += 4) n += pred(px[i], px[i + 1], px[i + 2]) ? 1 : 0;
        return n;
    }
    // Brighter than 127 on average: 255, 127, 0 sums to 382 and counts, three times 127 is 381 and
    // does not.
    static bool lit(int r, int g, int b) { return r + g + b > 3 * 127; }

    dw::World world;
    // Members are initialised in order of declaration, so world has to stand before ui.
    dw::UISystem& ui = dw::UISystem::of(world);
};

} // namespace uitest
