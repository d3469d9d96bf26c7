#pragma once
// The scene's global look: fog, ambient light, the sky's gradient and the
// sea's colours. Changeable at run time (the fog turns blue under water) and
// kept across scene loads, like the quality settings.
#include "platform/core/Math.h"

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

} // namespace dw
