#pragma once
// Sizes an item's marker by its distance from the viewer: it keeps about the
// same size on screen as the item drifts away, but never grows past a share
// of the item's own size, so a marker never dwarfs the item it points out.
// It sets the width and height of the local scale and leaves the depth alone
// (a pulse may own that).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class MarkerSize : public dw::Component {
    DW_COMPONENT(MarkerSize)
public:
    dw::Ref<dw::GameObject> viewer; // the player's camera
    float perMetre = 0.03f;         // world size per metre of distance: the size it keeps on screen
    float smallest = 0.12f;         // world size close by
    float largest = 0.5f;           // world size at most: a share of the item's size

    // The world size it shows at a distance.
    float sizeAt(float distance) const;
    void lateUpdate() override;
};

} // namespace game
