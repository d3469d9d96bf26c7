/*
 * GLSL shared by the 3D passes' fragment shaders, kept as one string with no version line and no
 * main, so it compiles only as the front part of another shader. Its functions build on each
 * other: applyFog mixes by fogFactor, and both skyColor and skyAtHorizon add sunLight, so a
 * surface that fades into the horizon meets the same sun as the sky. They read the uniforms
 * declared at the top, which have to be set for each program that uses them.
 */
#include "platform/render/Shaders.h"

namespace dw::shaders {

// With fog of density 0.01 at distance 100, k is 1 and mode 1 lets exp(-1), about 0.37, of the
// colour through; a linear range of 50 to 150 gives 0.5 there. The 0.001 floor keeps an equal
// start and end from dividing by zero. Points outside the shadow map count as lit. Inside it
// shadowAt averages four taps half a texel out: 0.75 lit at strength 0.5 gives 0.875.
const char* const fragmentCommon = R"GLSL(
precision highp float;
precision highp int;
precision mediump sampler2D;
precision highp sampler2DShadow;

uniform vec3 uFogColor;
uniform vec4 uFog;      // on, mode (0 linear, 1 exp, 2 exp squared), density, -
uniform vec2 uFogRange; // linear start, end
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDir;   // towards the sun
uniform vec3 uSunColor;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength; // 0: no shadows this frame
uniform vec2 uShadowTexel;
uniform vec4 uScreenTint; // the screen tints, laid over what every 3D shader writes

vec3 tinted(vec3 c) { return mix(c, uScreenTint.rgb, uScreenTint.a); }

// How much of a colour at `dist` shows through the fog, 1 with no fog. Without
// branches: a software renderer runs both sides of every branch, so the mode
// picks the exponent's argument and there is one exp() whatever the mode.
float fogFactor(float dist) {
    float k = uFog.z * dist;
    float e = exp(-mix(k, k * k, step(1.5, uFog.y)));
    float lin = clamp((uFogRange.y - dist) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    return mix(1.0, mix(lin, e, step(0.5, uFog.y)), step(0.5, uFog.x));
}

vec3 applyFog(vec3 c, float dist) { return mix(uFogColor, c, fogFactor(dist)); }

// The sun's glow and disc seen along a direction `s` (the cosine to the sun) from it.
// Powers by multiplying: a software renderer spends far longer on pow().
vec3 sunLight(float s) {
    s = max(s, 0.0);
    float s4 = s * s;
    s4 *= s4;
    return uSunColor * (s4 * s4 * s4 * 0.22 + smoothstep(0.9994, 0.9997, s) * 0.9);
}

vec3 skyColor(vec3 dir) {
    float y = dir.y;
    vec3 c = y > 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(min(y, 1.0)))
                     : mix(uSkyHorizon, uSkyGround, clamp(-y * 5.0, 0.0, 1.0));
    return c + sunLight(dot(dir, uSunDir));
}

// The sky along a level direction (x, z of unit length): the horizon's colour and the sun.
vec3 skyAtHorizon(vec2 dirXZ) { return uSkyHorizon + sunLight(dot(dirXZ, uSunDir.xz)); }

// One filtered tap (the driver's 2x2 comparison): for the sea, which fills half the screen.
float shadowAtOnce(vec4 shadowCoord) {
    if (uShadowStrength <= 0.0) return 1.0;
    vec3 p = shadowCoord.xyz / shadowCoord.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return mix(1.0, texture(uShadowMap, p), uShadowStrength);
}

float shadowAt(vec4 shadowCoord) {
    if (uShadowStrength <= 0.0) return 1.0;
    vec3 p = shadowCoord.xyz / shadowCoord.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float lit = 0.0;
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, p.z));
    return mix(1.0, lit * 0.25, uShadowStrength);
}
)GLSL";

} // namespace dw::shaders
