#pragma once
// A control that something above it keeps from the finger looks it: while the
// topmost thing taking touches at the control's middle is not the control
// itself (a dimmer, a hint, a panel over the HUD), its images are drawn greyed
// and half see-through, as a button that cannot be used (DisabledLook), and look live again
// once the way is clear.
#include "game/presentation/DisabledLook.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

#include <vector>

namespace game {

class CoveredLook : public dw::Component {
    DW_COMPONENT(CoveredLook)
public:
    // Takes the images on this object and under it, with their colours now.
    void takeFaces();
    bool covered() const { return covered_; }
    void lateUpdate() override;

private:
    FadingFaces faces_;
    bool covered_ = false;
};

} // namespace game
