#pragma once
// The root of a UI: its children lay out against the whole canvas (the
// 1280x720 reference scaled to the screen, see UISystem). Canvases draw in
// order of sortOrder, then of creation; a higher one covers a lower one and
// takes touches first. A canvas inside another canvas is part of that one.
#include "platform/core/Component.h"

namespace dw {

class Canvas : public Component {
    DW_COMPONENT(Canvas)
public:
    int sortOrder = 0;

    void onEnable() override;
    void onDisable() override;
    // Is this the outermost canvas of its tree?
    bool isRoot() const;
};

} // namespace dw
