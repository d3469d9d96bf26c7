#pragma once
// The scene's global look: fog, ambient light, the sky's gradient and the
// sea's colours. Changeable at run time (the fog turns blue under water); it
// belongs to the scene, so every scene load starts again from the day look
// (SceneLookReset), and a run restarted under water has clear air.
#include "platform/core/Math.h"
#include "platform/core/World.h"

namespace dw {

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class Look { Day, Dusk };

// What a look sets, including the sun the scene's Light should take.
struct LookPreset {
    Color skyTop, skyHorizon, skyGround;
    Color seaDeep, seaShallow;
    Color fogColor;
    Color ambient;
    Color sunColor;
    float sunIntensity;
    Vec3 sunEuler; // degrees, for the Light's transform
};

class RenderSettings {
public:
    static bool fog();
    static void setFog(bool on);
    static FogMode fogMode();
    static void setFogMode(FogMode mode);
    static Color fogColor();
    static void setFogColor(const Color& c);
    static float fogDensity();
    static void setFogDensity(float density); // negative or not a number: logged, ignored
    static float fogStart();
    static float fogEnd();
    static void setFogRange(float start, float end); // linear fog

    static Color ambientLight();
    static void setAmbientLight(const Color& c);

    static Color skyTop();
    static Color skyHorizon();
    static Color skyGround();
    static void setSkyColors(const Color& top, const Color& horizon, const Color& ground);

    static Color seaDeep();
    static Color seaShallow();
    static void setSeaColors(const Color& deep, const Color& shallow);

    static LookPreset preset(Look look);
    static void applyLook(Look look); // sky, sea, fog colour and ambient
    static void reset();              // the day look, exponential-squared fog at 0.002
};

// The engine system that puts the look back before each scene is built.
class SceneLookReset : public System {
public:
    void sceneUnloading() override { RenderSettings::reset(); }
};

} // namespace dw
