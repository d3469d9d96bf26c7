#pragma once
// A button whose pictures fade with it: while the button is not usable, every
// image on it (its icon, its badge) is drawn greyed and half see-through, so a
// player can tell at a glance that pressing it now does nothing. The button's
// own background follows its disabled colour.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <vector>

namespace game {

// The images of a control with their own colours, shown as they are or faded
// (as an unusable control shows them).
class FadingFaces {
public:
    // Takes the images under root, and root's own when withRoot, with their colours now.
    void take(dw::GameObject& root, bool withRoot);
    void clear() { faces_.clear(); }
    void show(bool faded) const;

private:
    struct Face {
        dw::Ref<dw::Image> image;
        dw::Color normal;
    };
    std::vector<Face> faces_;
};

class DisabledLook : public dw::Component {
    DW_COMPONENT(DisabledLook)
public:
    dw::Ref<dw::Button> button;
    static constexpr dw::Color kFaded{0.45f, 0.45f, 0.45f, 0.55f}; // times the picture's own colour

    // A picture's colour as an unusable control shows it.
    static constexpr dw::Color faded(const dw::Color& c) {
        return {c.r * kFaded.r, c.g * kFaded.g, c.b * kFaded.b, c.a * kFaded.a};
    }

    // Takes the images under the button (not its background) with their colours now.
    void takeFaces();
    void lateUpdate() override;

private:
    FadingFaces faces_;
};

} // namespace game
