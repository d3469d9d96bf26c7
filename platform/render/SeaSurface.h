#pragma once
// The sea: a large grid whose waves are raised in the vertex shader and whose
// facets are flat-shaded, fogging into the horizon. heightAt() gives the same
// waves on the CPU, so floating things can ride them.
#include "platform/core/Component.h"

namespace dw {

// Four travelling sine waves; the shader and heightAt() share them.
struct WaveSet {
    Vec4 wave[4]; // direction x, direction z, wave number (rad/m), angular speed (rad/s)
    float amplitude[4];
    float phase[4]; // at the time asked for
};

class SeaSurface : public Component {
    DW_COMPONENT(SeaSurface)
public:
    float waveHeight = 0.22f; // metres, crest above the mean level
    float waveLength = 9;     // metres, of the longest wave
    float waveSpeed = 1;
    bool followCamera = true; // the grid stays centred under the camera, so the sea never ends

    WaveSet waves(double time) const;
    // World height of the surface at (x, z) at game time `time` (the object's height is the mean level).
    float heightAt(float x, float z, double time) const;
    float heightAt(float x, float z) const; // now

    // Gives the object a mesh renderer with the sea grid and a sea material if it
    // has none, and puts it on the "Water" layer.
    void awake() override;
};

} // namespace dw
