#pragma once
// The sea: a large grid whose waves are raised in the vertex shader and shaded
// per pixel, fogging into the horizon. heightAt() gives the same waves on the
// CPU (one function, platform/render/SeaWaves.h), so floating things ride them.
#include "platform/core/Component.h"

namespace dw {

// Four travelling wave trains at one moment; the shaders and heightAt() share them.
struct WaveSet {
    Vec4 wave[4]; // direction x, direction z, wave number (rad/m), angular speed (rad/s)
    Vec4 amplitude;
    Vec4 phase; // at the time asked for
    Vec4 fade;  // metres from the viewer where each train starts to calm (gone at twice that)
};

class SeaSurface : public Component {
    DW_COMPONENT(SeaSurface)
public:
    float waveHeight = 0.2f; // metres: the highest crest above the mean level, all trains together
    float waveLength = 24;   // metres, of the longest wave
    float waveSpeed = 1;
    bool followCamera = true; // the grid stays centred under the camera, so the sea never ends

    WaveSet waves(double time) const;
    // World height of the surface at (x, z) at game time `time` (the object's height is the mean level).
    float heightAt(float x, float z, double time) const;
    float heightAt(float x, float z) const; // now
    // How fast the surface rises there now (m/s, falling below 0) and how that speed changes (m/s²).
    struct Heave {
        float speed, acceleration;
    };
    Heave heaveAt(float x, float z) const;
    // Both at once, as a floating thing asks at each step: the height now and
    // the heave, exactly heightAt(x, z) and heaveAt(x, z), for the cost of three heights.
    struct Swell {
        float height;
        Heave heave;
    };
    Swell swellAt(float x, float z) const;
    // The surface's normal there (unit length, pointing up).
    Vec3 normalAt(float x, float z, double time) const;

    // Far from the viewer the waves calm; the viewer is the main camera as it
    // was after the last frame's updates (the renderer draws with the same one).
    Vec2 viewer() const { return viewer_; }
    void setViewer(Vec2 xz) { viewer_ = xz; }

    // Gives the object a mesh renderer with the sea grid and a sea material if it
    // has none, and puts it on the "Water" layer.
    void awake() override;
    void lateUpdate() override;

private:
    Vec2 viewer_{0.0f};
    // The trains as the fields last made them (every part of a WaveSet but its phase).
    struct Trains {
        float length = 0, height = 0, speed = 0;
        bool valid = false;
        WaveSet set{};
    };
    mutable Trains trains_;
    // The phases at the last few moments asked for: every floating thing asks
    // for the same three moments at each step.
    struct Phases {
        double time = 0;
        Vec4 phase{0.0f};
    };
    static constexpr int kPhaseMemo = 4;
    mutable Phases phases_[kPhaseMemo];
    mutable int phaseCount_ = 0, phaseNext_ = 0;
};

} // namespace dw
