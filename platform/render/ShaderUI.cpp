/*
 * Holds the GLSL pair for flat 2D drawing, where one fragment body serves solid, glyph and picture
 * draws through a mode switch.
 */
#include "platform/render/Shaders.h"

namespace dw::shaders {

// Canvas pixels, origin top left, onto the whole framebuffer.
const char* const uiVertex = R"GLSL(
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uCanvas;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uCanvas.x * 2.0 - 1.0, 1.0 - aPosition.y / uCanvas.y * 2.0, 0.0, 1.0);
}
)GLSL";

// The uMode numbers must match the Mode enum in UIRenderer.cpp. Colour leaves here without being
// multiplied by alpha, as the GL_SRC_ALPHA blend there expects.
const char* const uiFragment = R"GLSL(
precision mediump float;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode; // 0 colour only, 1 coverage in the red channel (glyphs), 2 RGBA
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uMode == 1) c.a *= texture(uTexture, vUV).r;
    else if (uMode == 2) c *= texture(uTexture, vUV);
    fragColor = c;
}
)GLSL";

} // namespace dw::shaders
