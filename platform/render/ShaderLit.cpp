/*
 * Holds the GLSL pair that shades meshes under the sun, an ambient term and up to eight point
 * lights. The vertex stage hands over world position, normal and shadow coordinates; the fragment
 * stage sums the lights, multiplies them into the base colour, then applies fog and tint. Point
 * light strength falls with the square of the remaining range: at distance 5 with range 10, fade
 * is 0.5 and the light counts a quarter. With uLit at 0 the base colour skips the lighting but
 * still gets fog and tint.
 */
#include "platform/render/Shaders.h"

namespace dw::shaders {

// The world position is computed once and feeds the lighting, shadow and clip outputs, so
// uShadowMatrix must start from world space, not model space. vNormal leaves here without unit
// length; the fragment stage normalizes it after interpolation.
const char* const litVertex = R"GLSL(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
out vec4 vShadow;
void main() {
    vec4 w = uModel * vec4(aPosition, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUV = aUV;
    vShadow = uShadowMatrix * w;
    gl_Position = uViewProj * w;
}
)GLSL";

// Vertex colours times the tint, a hemisphere-tinted ambient, the sun and the point lights.
const char* const litFragment = R"GLSL(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
in vec4 vShadow;
uniform vec4 uTint;
uniform sampler2D uMainTex;
uniform float uHasTexture;
uniform vec4 uTexST; // scale xy, offset zw
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform float uLit;
uniform float uReceiveShadows;
// Point lights (fires, lamps): position and range, colour times intensity.
const int kMaxPointLights = 8;
uniform int uPointCount;
uniform vec4 uPointPos[kMaxPointLights];
uniform vec3 uPointColor[kMaxPointLights];
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 base = vColor * uTint;
    if (uHasTexture > 0.5) base *= texture(uMainTex, vUV * uTexST.xy + uTexST.zw);
    vec3 c = base.rgb;
    if (uLit > 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float diffuse = max(dot(n, uSunDir), 0.0);
        float shade = uReceiveShadows > 0.5 ? shadowAt(vShadow) : 1.0;
        vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
        vec3 light = ambient + uSunColor * diffuse * shade;
        for (int i = 0; i < uPointCount; ++i) {
            vec3 d = uPointPos[i].xyz - vWorld;
            float dist = length(d);
            float fade = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
            // Half-wrapped, so a face turned away from a light still glows a little.
            float facing = max(dot(n, d / max(dist, 0.0001)) * 0.75 + 0.25, 0.0);
            light += uPointColor[i] * facing * fade * fade;
        }
        c = base.rgb * light;
    }
    fragColor = vec4(tinted(applyFog(c, distance(vWorld, uCameraPos))), base.a);
}
)GLSL";

} // namespace dw::shaders
