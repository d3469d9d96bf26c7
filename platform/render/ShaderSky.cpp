#include "platform/render/Shaders.h"

namespace dw::shaders {

// One triangle over the whole viewport at the far plane: into the sky's small
// image, or stretching that image after the opaque meshes and the sea, so that
// only the pixels nothing else covers run its shader.
const char* const skyVertex = R"GLSL(
precision highp float;
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)GLSL";

// The view ray from the projection's x and y scale alone: a mirror camera's
// oblique near plane changes only the z row, so the rays stay right. Clouds
// are a layer high above the sea, drawn from the noise texture's two channels
// and drifting with the wind; towards the horizon they thin into the haze.
const char* const skyFragment = R"GLSL(
in vec2 vNdc;
uniform mat3 uInvViewRot;
uniform vec4 uProjXY; // x scale, y scale, x offset, y offset
uniform sampler2D uNoise;
uniform vec2 uCloudDrift; // how far the wind has carried the clouds, in noise tiles
uniform float uClouds; // cover, 0 clear to 1 overcast
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 viewDir = vec3((vNdc.x + uProjXY.z) / uProjXY.x, (vNdc.y + uProjXY.w) / uProjXY.y, -1.0);
    vec3 dir = normalize(uInvViewRot * viewDir);
    vec3 c = skyColor(dir);
    if (dir.y > 0.0 && uClouds > 0.0) {
        vec2 uv = dir.xz / (dir.y + 0.1) * 0.16 + uCloudDrift;
        float big = texture(uNoise, uv).r;
        float fine = texture(uNoise, uv * 3.1 + vec2(0.37, 0.71)).g;
        float density = big * 0.72 + fine * 0.28;
        float cover = smoothstep(0.78 - uClouds * 0.32, 0.98 - uClouds * 0.3, density);
        cover *= smoothstep(0.0, 0.22, dir.y);
        float towardsSun = max(dot(dir, uSunDir), 0.0);
        towardsSun *= towardsSun * towardsSun;
        towardsSun *= towardsSun;
        vec3 cloud = mix(vec3(0.78, 0.82, 0.88), vec3(1.0, 0.99, 0.96), smoothstep(0.45, 0.9, fine)) *
                     (0.85 + 0.3 * towardsSun);
        c = mix(c, cloud, cover * 0.92);
    }
    fragColor = vec4(tinted(c), 1.0);
}
)GLSL";

// The sky's small image, stretched over the pixels nothing covers.
const char* const skyImageFragment = R"GLSL(
precision highp float;
in vec2 vNdc;
uniform sampler2D uSkyImage;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(texture(uSkyImage, vNdc * 0.5 + 0.5).rgb, 1.0); }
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
