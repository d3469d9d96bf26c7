#pragma once
// Lights. A directional light (the sun) shines along its object's forward
// axis and casts the shadows; a point light (a fire, a lamp) shines from its
// object's position and fades out at `range`. A point light may flicker: its
// intensity wobbles by up to `flicker` of itself, `flickerSpeed` times a
// second, on the game clock, each light in its own rhythm.
#include "platform/core/Component.h"

#include <vector>

namespace dw {

class Light : public Component {
    DW_COMPONENT(Light)
public:
    enum class Type { Directional, Point };
    Type type = Type::Directional;
    Color color{1.0f, 0.96f, 0.88f};
    float intensity = 1;
    bool shadows = true;         // directional only, when the quality level allows them
    float shadowStrength = 0.6f; // 0: no darkening, 1: black shadows
    float range = 5;             // point only: metres to where it no longer lights
    float flicker = 0;           // point only: 0 steady .. 1 wobbles down to dark
    float flickerSpeed = 8;      // wobbles a second

    Vec3 direction() const { return transform().forward(); }
    // The intensity at game time `t`, with the flicker.
    float intensityAt(double t) const;
    // The first enabled directional light of the running world; null for none.
    static Light* main();
    // The enabled point lights of the running world, at most `max`, nearest
    // to `from` first.
    static std::vector<Light*> pointLights(const Vec3& from, int max);
};

} // namespace dw
