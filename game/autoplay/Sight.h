#pragma once
// What the bot sees, and only that: the objects on screen, the text of the
// labels, the fill of the bars, whether a button can be pressed (shown,
// usable and the topmost thing under its centre, as a finger would find it)
// and where the floating items are on the screen. Distances are read off the
// screen as a player judges them: a point on the sea lower in the view is
// nearer.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::autoplay {

struct Floating {
    dw::GameObject* object = nullptr;
    std::string tag;
    dw::Vec2 viewport{0}; // 0..1 from the bottom left
    float distance = 0;   // metres over the sea, from the eye
    float bearing = 0;    // degrees to turn to face it
    dw::Vec3 onSea{0};    // the point of the sea it floats at, as the screen shows it
    float below = 0;      // degrees under the level of the eye, where the screen shows it
};

// Objects of a name the scene holds once, kept from frame to frame so a look at
// them costs no search of the whole scene.
using Known = std::map<std::string, dw::Ref<dw::GameObject>, std::less<>>;

class Sight {
public:
    explicit Sight(dw::World& w, Known* known = nullptr) : world_(w), known_(known) {}

    dw::GameObject* shown(std::string_view nameOrPath) const; // active on screen, or null
    bool isShown(std::string_view nameOrPath) const { return shown(nameOrPath) != nullptr; }
    // The same for an object whose name is the scene's only one of that name, shown or not.
    bool isShownOnly(std::string_view name) const;
    // A button a finger could press now: shown, usable, on top at its centre.
    bool pressable(std::string_view nameOrPath) const;
    bool pressable(dw::GameObject& o) const;
    // Every shown button and what a finger at its centre would find: "pressable",
    // "not usable", or the name of what covers it. For the stuck report.
    std::vector<std::string> buttons() const;
    // A shown button whatever covers it (a bar, a panel's button) and whether it is usable.
    std::optional<bool> usable(std::string_view nameOrPath) const;
    std::optional<dw::Vec2> centre(std::string_view nameOrPath) const; // canvas pixels
    std::optional<dw::Vec2> centre(dw::GameObject& o) const;
    std::optional<std::string> text(std::string_view nameOrPath) const;
    // The last whole number on a shown label ("12", "x3", "2/5" gives 2: the first).
    std::optional<int> number(std::string_view nameOrPath) const;
    std::optional<float> fill(std::string_view nameOrPath) const;

    // The items floating in view, nearest first.
    std::vector<Floating> floating() const;
    // The objects of a tag in view (the shark), nearest first.
    std::vector<Floating> tagged(std::string_view tag) const;
    // Where the view looks: yaw in degrees, and the eye's height over the sea.
    float viewYaw() const;
    float viewPitch() const; // degrees, down is positive
    // The deck goes on a step ahead of the feet, as a player sees before walking on.
    bool floorAhead(float metres) const;
    // The bearing and distance over the sea of a point of the sea, from the eye.
    std::pair<float, float> bearingAndDistance(dw::Vec3 onSea) const;
    bool hookOut() const; // a thrown hook is in view or on its way
    std::optional<dw::Vec3> hookPosition() const;
    std::optional<dw::Vec3> eye() const;

private:
    std::optional<std::string> adOver(dw::Vec2 canvasPoint) const; // the ad view over a point, if one is
    std::vector<Floating> inView(const std::function<bool(const dw::GameObject&)>& wanted) const;
    dw::World& world_;
    Known* known_;
    // The hook, looked for once a frame (a Sight lasts a frame).
    mutable std::optional<std::optional<dw::Vec3>> hook_;
    mutable std::map<std::string, dw::GameObject*, std::less<>> found_; // what shown() found this frame
};

} // namespace game::autoplay
