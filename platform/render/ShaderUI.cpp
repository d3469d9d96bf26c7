/*
 * Draws the UI's triangles: the vertex stage maps canvas units to clip space with y flipped, and
 * the fragment stage tints the texel by the vertex colour.
 */
#include "platform/render/Shaders.h"

namespace dw::shaders {

// Canvas pixels, origin top left, onto the whole framebuffer.
const char* const uiVertex = R"GLSL(
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uCanvas;
out vec2 vUV;
out vec4 vColor;
flat out float vMode;
void main() {
    vUV = aUV;
    vColor = aColor;
    vMode = aMode;
    gl_Position = vec4(aPosition.x / uCanvas.x * 2.0 - 1.0, 1.0 - aPosition.y / uCanvas.y * 2.0, 0.0, 1.0);
}
)GLSL";

// In mode 1 only the first step is 1, leaving white with red as alpha; in mode 0 neither is, so
// the texel read has no effect.
const char* const uiFragment = R"GLSL(
precision mediump float;
in vec2 vUV;
in vec4 vColor;
flat in float vMode; // 0 colour only, 1 coverage in the red channel (glyphs), 2 RGBA
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
// One texture read whatever the mode: a software renderer would run every branch's.
void main() {
    vec4 t = texture(uTexture, vUV);
    vec4 coverage = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = vColor * mix(mix(vec4(1.0), coverage, step(0.5, vMode)), t, step(1.5, vMode));
}
)GLSL";

} // namespace dw::shaders
