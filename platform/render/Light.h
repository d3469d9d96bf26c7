#pragma once
// The sun: one directional light shining along its object's forward axis.
#include "platform/core/Component.h"

namespace dw {

class Light : public Component {
    DW_COMPONENT(Light)
public:
    Color color{1.0f, 0.96f, 0.88f};
    float intensity = 1;
    bool shadows = true;         // when the quality level allows them
    float shadowStrength = 0.6f; // 0: no darkening, 1: black shadows

    Vec3 direction() const { return transform().forward(); }
    // The first enabled light of the running world; null for none.
    static Light* main();
};

} // namespace dw
