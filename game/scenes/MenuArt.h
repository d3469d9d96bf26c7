#pragma once
// The menu's pictures, painted in code: panels and buttons, small icons and
// the pages of the intro story. Shapes are signed-distance functions filled
// with a pixel of anti-aliasing, so edges stay smooth at any size.
#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace game::art {

// Raise it whenever a picture painted in code changes its look (here, in the UI
// kit, the story's pages, the start-up screens or the icon studio): a windowed
// run then paints its pictures cache afresh instead of showing the old ones.
inline constexpr std::uint32_t kPicturesVersion = 1;

// The picture a key names, from the pictures cache when a windowed run has one,
// else painted by `paint` now. The key holds every number the painting depends on.
dw::SpritePtr baked(const std::string& key, const std::function<dw::SpritePtr()>& paint);
// The same for a picture of a known name and size, painted (or read) only when it is
// first drawn; `paint` is kept until then, so it holds copies of what it uses.
dw::SpritePtr baked(const std::string& key, std::string name, int width, int height,
                    std::function<dw::SpritePtr()> paint);
// "what" and the numbers, exactly (a colour counts as its four channels).
std::string keyOf(const char* what, std::initializer_list<float> numbers);

// A shape: the distance in pixels from a point to its edge (negative inside)
// and the box it lies in, so a fill only visits the pixels it can touch.
struct Shape {
    std::function<float(dw::Vec2)> distance;
    dw::Vec2 lo{0}, hi{0};
};
using Paint = std::function<dw::Color(dw::Vec2)>;

Shape circle(dw::Vec2 c, float r);
Shape ellipse(dw::Vec2 c, dw::Vec2 radii);
Shape box(dw::Vec2 c, dw::Vec2 half, float radius = 0);
Shape rect(float x, float y, float w, float h, float radius = 0); // by its top-left corner
Shape segment(dw::Vec2 a, dw::Vec2 b, float halfWidth);
Shape polygon(std::vector<dw::Vec2> points);
// The band of a circle between two angles (radians, y down: 0 right, pi/2 down).
Shape arc(dw::Vec2 c, float r, float halfWidth, float fromAngle, float toAngle);
Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);

Paint solid(dw::Color c);
Paint vertical(float y0, dw::Color top, float y1, dw::Color bottom);

// An RGBA picture being painted; `sprite()` hands it to the UI.
class Picture {
public:
    Picture(int width, int height, dw::Color background = dw::Color::clear());
    int width() const { return w_; }
    int height() const { return h_; }

    void fill(const Shape& shape, const Paint& paint);
    void fill(const Shape& shape, dw::Color c) { fill(shape, solid(c)); }
    void fillAll(const Paint& paint);

    dw::SpritePtr sprite(const std::string& name) const;

private:
    void blend(int x, int y, dw::Color c, float coverage);
    int w_, h_;
    std::vector<float> px_; // straight RGBA
};

// --- pieces of the menu
dw::SpritePtr panel(int w, int h, float radius, dw::Color fill, dw::Color border, float borderWidth = 3);
dw::SpritePtr button(int w, int h, dw::Color top, dw::Color bottom);
dw::SpritePtr plain(dw::Color c); // a small sprite of one colour
enum class Icon { Shell, Chest, ChestOpen, SoundOn, SoundOff, Play, Shield, Wifi, Check, Cross, Ad, Gift, Spinner };
dw::SpritePtr icon(Icon which, int size = 128);

// The intro story's pages, 0 to 5: the birthday on deck, the storm, the dark,
// the ship out of control, the rock ahead, the crash.
dw::SpritePtr storyPage(int page);
inline constexpr int kStoryPages = 6;

} // namespace game::art
