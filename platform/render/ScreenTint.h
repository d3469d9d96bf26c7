#pragma once
// A colour laid over the whole 3D view while its object is active: a camera's
// image effect (a warm grade, a wash of sea green). The renderer folds every
// active tint into the colour its 3D shaders write, so a tint costs nothing
// (a full-screen layer blended over the frame costs a screen of pixels on a
// software renderer). The HUD is drawn above and keeps its own colours; an
// off-screen view (the water's mirror) is never tinted, so the sea does not
// show the tint twice.
#include "platform/core/Component.h"

#include <vector>

namespace dw {

class ScreenTint : public Component {
    DW_COMPONENT(ScreenTint)
public:
    Color color{1, 1, 1, 0}; // alpha: how much of the colour is laid over

    // Tints laid over one another in this order, as one colour and how much of it.
    static Color compose(const std::vector<const ScreenTint*>& tints);
};

} // namespace dw
