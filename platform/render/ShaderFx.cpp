/*
 * Holds the GLSL pair for coloured quads: world position, colour and UV pass straight through so
 * the fragment stage can fade, fog and tint them.
 */
#include "platform/render/Shaders.h"

namespace dw::shaders {

// Particles and lines arrive as world-space quads built on the CPU each frame.
const char* const fxVertex = R"GLSL(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUV;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    vUV = aUV;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)GLSL";

// With uSoft at 1, alpha is full inside radius 0.35 and gone at 1: UV (1, 0.5) gives d = 1 and is
// discarded.
const char* const fxFragment = R"GLSL(
in vec3 vWorld;
in vec4 vColor;
in vec2 vUV;
uniform vec3 uCameraPos;
uniform float uSoft; // 1: a soft round particle, 0: a plain ribbon
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uSoft > 0.5) {
        float d = length(vUV * 2.0 - 1.0);
        c.a *= 1.0 - smoothstep(0.35, 1.0, d);
        if (c.a <= 0.003) discard;
    }
    fragColor = vec4(tinted(applyFog(c.rgb, distance(vWorld, uCameraPos))), c.a);
}
)GLSL";

} // namespace dw::shaders
