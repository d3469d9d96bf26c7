#include "platform/render/Shaders.h"

namespace dw::shaders {

// The waves are raised here, from world position, so the grid can slide under
// the camera without the sea moving. The renderer puts the precision line and
// the wave functions (SeaWaves.h) in front.
const char* const seaVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec2 uFollow;      // grid offset under the camera, world xz
uniform vec2 uViewer;      // where the waves calm from, world xz
uniform vec4 uWave[4];     // direction xz, wave number, angular speed
uniform vec4 uWaveAmp;
uniform vec4 uWavePhase;
uniform vec4 uWaveFade;
out vec3 vWorld;
out vec4 vShadow;
out float vCrest;
out vec2 vSwellSlope; // the two long trains' slope: smooth enough across a cell to share
void main() {
    vec4 w = uModel * vec4(aPosition, 1.0);
    w.xz += uFollow;
    float h = seaWaveHeight(uWave, uWaveAmp, uWavePhase, uWaveFade, w.xz, uViewer);
    w.y += h;
    float dist = distance(w.xz, uViewer);
    vSwellSlope = vec2(0.0);
    for (int i = 0; i < 2; ++i) {
        vec2 d = vec2(uWave[i].x, uWave[i].y);
        float a = uWaveAmp[i] * seaTrainCalm(uWaveFade[i], dist) * uWave[i].z;
        vSwellSlope += d * (a * cos(dot(d, w.xz) * uWave[i].z + uWavePhase[i]));
    }
    vWorld = w.xyz;
    vShadow = uShadowMatrix * w;
    float total = uWaveAmp.x + uWaveAmp.y + uWaveAmp.z + uWaveAmp.w;
    vCrest = total > 0.0 ? h / total : 0.0; // -1 trough .. 1 the highest crest
    gl_Position = uViewProj * w;
}
)GLSL";

// Shaded per pixel: the normal is the waves' own slope at this point, with a
// fine ripple on top that fades with distance before it could shimmer. The
// body colour runs from deep to a lighter green-blue where the light passes
// through a crest; the sky (or the mirror's image) comes in by a Fresnel term;
// the sun leaves a glint; foam gathers on the highest crests; fog and the fade
// into the horizon come last. The plain sea of the cheapest quality levels has
// neither the short waves' nor the ripples' shading, nor foam: too fine for the
// small screens those levels are for.
const char* const seaFragment = R"GLSL(
in vec3 vWorld;
in vec4 vShadow;
in float vCrest;
in vec2 vSwellSlope;
uniform vec3 uCameraPos;
uniform vec3 uSeaDeep;
uniform vec3 uSeaShallow;
uniform vec3 uAmbient;
uniform vec2 uViewer;
uniform vec4 uWave[4];
uniform vec4 uWaveAmp;
uniform vec4 uWavePhase;
uniform vec4 uWaveFade;
uniform sampler2D uReflection;
uniform sampler2D uNoise;
uniform vec2 uRipplePhase; // the fine ripples' phases now
uniform float uFoamDrift;
uniform vec2 uViewport;
uniform vec2 uRim; // fade to the horizon between these distances
uniform float uUnderwater; // the camera is below the surface
layout(location = 0) out vec4 fragColor;

// cos(x) to about a thousandth, in a few operations where the driver's takes dozens:
// a parabola through each half turn, bent once more towards the true curve.
float cheapCos(float x) {
    float t = fract(x * 0.15915494 + 0.75) * 2.0 - 1.0; // x + a quarter turn, as -1 to 1 of a half turn
    float y = 4.0 * t * (1.0 - abs(t));
    return y * (0.775 + 0.225 * abs(y));
}

vec3 rippleNormal(vec2 xz, float dist) {
    // The two long trains' slope comes from the vertices; the short ones change
    // within a cell, so they are worked out here, with the same calm as the heights.
    vec2 s = vSwellSlope;
#ifndef SEA_PLAIN
    float viewer = distance(xz, uViewer);
    for (int i = 2; i < 4; ++i) {
        vec2 d = vec2(uWave[i].x, uWave[i].y);
        float a = uWaveAmp[i] * seaTrainCalm(uWaveFade[i], viewer) * uWave[i].z;
        s += d * (a * cheapCos(dot(d, xz) * uWave[i].z + uWavePhase[i]));
    }
    // Two fine cross ripples, for the shading only.
    float near = 1.0 - smoothstep(8.0, 45.0, dist);
    vec2 d1 = vec2(0.8, 0.6), d2 = vec2(-0.45, 0.89);
    float p1 = dot(d1, xz) * 4.1 + uRipplePhase.x, p2 = dot(d2, xz) * 6.3 - uRipplePhase.y;
    s += (d1 * cheapCos(p1) * 0.09 + d2 * cheapCos(p2) * 0.07) * near;
#endif
    return normalize(vec3(-s.x, 1.0, -s.y));
}

void main() {
    vec3 toEye = uCameraPos - vWorld;
    float dist = length(toEye);
    vec3 v = toEye / max(dist, 0.0001);
    vec3 n = rippleNormal(vWorld.xz, dist);
    float fog = fogFactor(dist);
    float facing = clamp(dot(n, v), 0.0, 1.0);
    float shade = shadowAtOnce(vShadow);
    // Light through the thin water of a crest facing the eye turns it lighter and greener.
    float through = clamp(vCrest * 0.5 + 0.5, 0.0, 1.0);
    vec3 body = mix(uSeaDeep, uSeaShallow, through * through * 0.9 + (1.0 - facing) * 0.1);
    float diffuse = max(dot(n, uSunDir), 0.0);
    vec3 lit = body * (uAmbient * 0.75 + uSunColor * (0.25 + 0.55 * diffuse) * shade);
    float edge = 1.0 - facing, edge2 = edge * edge;
    float fresnel = 0.02 + 0.98 * edge2 * edge2 * edge;
    fresnel = clamp(fresnel * 0.85, 0.0, 0.85);
    vec3 r = reflect(-v, n);
    r.y = abs(r.y);
#ifdef SEA_MIRROR
    vec3 reflected = texture(uReflection, gl_FragCoord.xy / uViewport + n.xz * 0.035).rgb;
#else
    vec3 reflected = skyColor(r);
#endif
    vec3 c = mix(lit, reflected, fresnel);
    // The glint: the sun's own image (power 400) in a soft halo (power 40), by squaring.
    float s8 = max(dot(r, uSunDir), 0.0);
    s8 *= s8;
    s8 *= s8;
    s8 *= s8;
    float s32 = s8 * s8;
    s32 *= s32;
    float s40 = s32 * s8, s80 = s40 * s40, s320 = s80 * s80;
    s320 *= s320;
    c += uSunColor * (s320 * s80 * 3.0 + s40 * 0.12) * shade;
    // Foam: broken white streaks on the highest crests, thinning as the crest
    // falls, and gone in the distance where it would only band.
#ifndef SEA_PLAIN
    float crest = smoothstep(0.3, 0.8, vCrest) * (1.0 - smoothstep(25.0, 80.0, dist));
    vec2 uv = vWorld.xz * 0.23 + vec2(uFoamDrift, 0.0);
    float grain = texture(uNoise, uv).b;
    float foam = smoothstep(0.6, 0.78, grain + crest * 0.3) * crest;
    c = mix(c, vec3(0.92, 0.96, 0.97) * (uAmbient + uSunColor * 0.6 * shade), foam * 0.7);
#endif
    float rim = smoothstep(uRim.x, uRim.y, length(vWorld.xz - uCameraPos.xz));
    c = mix(mix(uFogColor, c, fog), skyAtHorizon(-v.xz * inversesqrt(max(dot(v.xz, v.xz), 1e-8))), rim);
    // From below: a bright window straight up, the water's own colour towards the sides.
    // Worked out for every pixel either way (a software renderer runs both sides of a
    // branch), so it is kept to a few operations.
    vec3 window = mix(uSeaShallow, uSkyTop + sunLight(uSunDir.y), 0.35) * 1.2;
    vec3 below = mix(uSeaShallow, window, smoothstep(0.55, 0.95, max(dot(-v, n), 0.0)));
    c = mix(c, mix(uFogColor, below, fog), step(0.5, uUnderwater));
    fragColor = vec4(tinted(c), 1.0);
}
)GLSL";

} // namespace dw::shaders
