#include "platform/render/Shaders.h"

namespace dw::shaders {

// One triangle over the whole viewport, drawn first with no depth.
const char* const skyVertex = R"GLSL(
precision highp float;
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)GLSL";

// The view ray from the projection's x and y scale alone: a mirror camera's
// oblique near plane changes only the z row, so the rays stay right.
const char* const skyFragment = R"GLSL(
in vec2 vNdc;
uniform mat3 uInvViewRot;
uniform vec4 uProjXY; // x scale, y scale, x offset, y offset
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 viewDir = vec3((vNdc.x + uProjXY.z) / uProjXY.x, (vNdc.y + uProjXY.w) / uProjXY.y, -1.0);
    vec3 dir = normalize(uInvViewRot * viewDir);
    fragColor = vec4(skyColor(dir), 1.0);
}
)GLSL";

const char* const shadowVertex = R"GLSL(
precision highp float;
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0); }
)GLSL";

const char* const shadowFragment = R"GLSL(
precision mediump float;
void main() {}
)GLSL";

} // namespace dw::shaders
