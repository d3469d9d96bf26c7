#include "platform/render/Shaders.h"

namespace dw::shaders {

// The waves are raised here, from world position, so the grid can slide under
// the camera without the sea moving. Far from the camera they calm down: the
// coarse rim cells would only alias them.
const char* const seaVertex = R"GLSL(
precision highp float;
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec2 uFollow;      // grid offset under the camera, world xz
uniform vec3 uCameraPos;
uniform vec4 uWave[4];     // direction xz, wave number, angular speed
uniform vec4 uWaveAmp;
uniform vec4 uWavePhase;
uniform vec2 uCalm;        // waves fade out between these distances
out vec3 vWorld;
out vec4 vShadow;
flat out float vCrest;
void main() {
    vec4 w = uModel * vec4(aPosition, 1.0);
    w.xz += uFollow;
    float h = 0.0;
    for (int i = 0; i < 4; ++i)
        h += uWaveAmp[i] * sin(dot(uWave[i].xy, w.xz) * uWave[i].z + uWavePhase[i]);
    float calm = 1.0 - smoothstep(uCalm.x, uCalm.y, distance(w.xz, uCameraPos.xz));
    h *= calm;
    w.y += h;
    vWorld = w.xyz;
    vShadow = uShadowMatrix * w;
    float total = uWaveAmp.x + uWaveAmp.y + uWaveAmp.z + uWaveAmp.w;
    vCrest = total > 0.0 ? clamp(h / total * 0.5 + 0.5, 0.0, 1.0) : 0.5;
    gl_Position = uViewProj * w;
}
)GLSL";

// Facet normals come from the screen-space derivatives of the position, so
// every triangle is flat-shaded whatever the grid. Colour: deep to shallow by
// crest height, lit by the sun, mixed with the reflection (the mirror camera's
// image when there is one, else the sky) by a Fresnel term, then fog, then a
// fade into the sky's horizon before the grid ends.
const char* const seaFragment = R"GLSL(
in vec3 vWorld;
in vec4 vShadow;
flat in float vCrest;
uniform vec3 uCameraPos;
uniform vec3 uSeaDeep;
uniform vec3 uSeaShallow;
uniform vec3 uAmbient;
uniform sampler2D uReflection;
uniform float uHasReflection;
uniform vec2 uViewport;
uniform vec2 uRim; // fade to the horizon between these distances
uniform float uUnderwater; // the camera is below the surface
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (n.y < 0.0) n = -n;
    vec3 toEye = uCameraPos - vWorld;
    float dist = length(toEye);
    vec3 v = toEye / max(dist, 0.0001);
    if (uUnderwater > 0.5) {
        // From below: a bright window straight up, the water's own colour towards the sides.
        float up = max(dot(-v, n), 0.0);
        vec3 window = mix(uSeaShallow, skyColor(vec3(0.0, 1.0, 0.0)), 0.35) * 1.2;
        vec3 below = mix(uSeaShallow, window, smoothstep(0.55, 0.95, up));
        fragColor = vec4(applyFog(below, dist), 1.0);
        return;
    }
    vec3 water = mix(uSeaDeep, uSeaShallow, vCrest * 0.85);
    float diffuse = max(dot(n, uSunDir), 0.0);
    float shade = shadowAt(vShadow);
    vec3 lit = water * (uAmbient * 0.7 + uSunColor * (0.3 + 0.7 * diffuse) * shade);
    float facing = max(dot(n, v), 0.0);
    float fresnel = 0.05 + 0.65 * pow(1.0 - facing, 4.0);
    vec3 r = reflect(-v, n);
    r.y = abs(r.y);
    vec3 reflected = skyColor(r);
    if (uHasReflection > 0.5) {
        vec2 uv = gl_FragCoord.xy / uViewport + n.xz * 0.02;
        reflected = texture(uReflection, uv).rgb;
    }
    float glint = pow(max(dot(r, uSunDir), 0.0), 180.0) * 1.4 * shade;
    vec3 c = mix(lit, reflected, fresnel) + uSunColor * glint;
    c = applyFog(c, dist);
    float rim = smoothstep(uRim.x, uRim.y, length(vWorld.xz - uCameraPos.xz));
    c = mix(c, skyColor(normalize(vec3(-v.x, 0.0, -v.z))), rim);
    fragColor = vec4(c, 1.0);
}
)GLSL";

} // namespace dw::shaders
