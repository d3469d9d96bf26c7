/*
 * Draws one mesh into a square off-screen frame at twice the icon's size, reads it back, and works
 * out a sprite with smooth edges and a dark outline. init builds the program and the frame, and
 * paint then uses them for one mesh after another. The frame's GL calls are made directly, so
 * init, paint and the destructor must run where the context is current.
 */
#include "platform/render/IconStudio.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/GpuCache.h"
#include "platform/render/Shaders.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace dw {

IconStudio::~IconStudio() {
    // The names stay 0 until init makes them; a frame that turned out incomplete still has names
    // to free.
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

bool IconStudio::init(int size) {
    size_ = size;
    if (!program_.build("icon", shaders::litVertex, std::string(shaders::fragmentCommon) + shaders::litFragment))
        return false;
    // Twice the size each way gives four samples for an icon pixel, which smooths the edges
    // without multisampling.
    int s = size * 2;
    bool ok = makeColorDepthTarget(s, s, GL_NEAREST, color_, depth_, fbo_);
    if (!ok) log("item icons cannot be rendered on this GPU; the plain ones stay");
    return ok;
}

bool IconStudio::paint(const MeshPtr& mesh, Sprite& sprite, GpuCache& cache) {
    if (!fbo_ || !mesh) return false;
    const auto* buf = cache.mesh(mesh);
    if (!buf) return false;

    const Bounds& b = mesh->bounds();
    Vec3 size = b.size();
    Vec3 centre = b.center();
    // Long things (spears, planks) lie across the picture's diagonal.
    float longest = std::max({size.x, size.y, size.z});
    float others = size.x + size.y + size.z - longest;
    Mat4 model(1.0f);
    // A 0.2 x 2 x 0.2 pole is turned, since 2 exceeds 0.4 * 1.6 = 0.64; a unit cube is not, since
    // 1 is below 3.2.
    if (longest > others * 1.6f) {
        if (longest == size.y)
            model = glm::rotate(Mat4(1.0f), glm::radians(-45.0f), Vec3(0, 0, 1));
        else if (longest == size.x)
            model = glm::rotate(Mat4(1.0f), glm::radians(30.0f), Vec3(0, 0, 1));
        else
            model = glm::rotate(Mat4(1.0f), glm::radians(60.0f), Vec3(0, 1, 0));
    }
    // The rightmost matrix applies first: the mesh is centred on the origin, then turned about its
    // own middle.
    model = model * glm::translate(Mat4(1.0f), -centre);
    // Half the box's diagonal is a sphere that holds the mesh however it is turned. The minimum
    // keeps the distance above zero for a mesh without extent.
    float radius = std::max(glm::length(size) * 0.5f, 0.01f);
    const float fov = 30.0f;
    // A sphere just touches the sides of a 30 degree view at radius / sin(15), about 3.86 radii;
    // the 1.02 leaves a thin margin.
    float dist = radius / std::sin(glm::radians(fov * 0.5f)) * 1.02f;
    // From the front (+Z), a little to the right and above, as a player sees debris from the raft.
    Vec3 eye = glm::normalize(Vec3(std::sin(glm::radians(35.0f)), 0.55f, std::cos(glm::radians(35.0f)))) * dist;
    Mat4 camToWorld = glm::translate(Mat4(1.0f), eye) * glm::mat4_cast(lookRotation(-eye));
    // The camera faces along its own +Z while the projection looks down -Z, so z is negated.
    Mat4 view = glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(camToWorld);
    // The planes scale with the distance. The sphere reaches from about 0.75 to 1.25 of it, well
    // inside 0.1 to 3.
    Mat4 proj = glm::perspective(glm::radians(fov), 1.0f, dist * 0.1f, dist * 3);
    Mat4 vp = proj * view;
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(model)));

    int s = size_ * 2;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, s, s);
    // Cleared to alpha 0, so the alpha read back tells mesh from background.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    program_.use();
    glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, &vp[0][0]);
    glUniformMatrix4fv(program_.uniform("uModel"), 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(program_.uniform("uNormalMatrix"), 1, GL_FALSE, &nm[0][0]);
    glUniform4f(program_.uniform("uTint"), 1, 1, 1, 1);
    glUniform1f(program_.uniform("uLit"), 1);
    glUniform1f(program_.uniform("uReceiveShadows"), 0);
    glUniform1f(program_.uniform("uHasTexture"), 0);
    glUniform4f(program_.uniform("uFog"), 0, 0, 0, 0);
    Vec3 sun = glm::normalize(Vec3(-0.5f, 0.8f, 0.35f)); // towards the light: upper left, in front
    glUniform3fv(program_.uniform("uSunDir"), 1, &sun[0]);
    glUniform3f(program_.uniform("uSunColor"), 0.75f, 0.72f, 0.66f);
    glUniform3f(program_.uniform("uAmbient"), 0.55f, 0.56f, 0.6f);
    glBindVertexArray(buf->vao);
    glDrawElements(GL_TRIANGLES, buf->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);

    std::vector<std::uint8_t> big(std::size_t(s * s * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s, s, GL_RGBA, GL_UNSIGNED_BYTE, big.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Down to size, 2x2 samples a pixel, colour weighted by coverage; rows flipped to top first.
    int n = size_;
    std::vector<float> rgba(std::size_t(n * n * 4));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // GL's rows start at the bottom. With n = 64, x = 3 and y = 0 this reads
                    // columns 6 and 7 of rows 0 and 1, and the result goes to row 63.
                    const auto* p = &big[std::size_t(((2 * y + dy) * s + (2 * x + dx)) * 4)];
                    float a = p[3] / 255.0f;
                    // Weighting keeps the black background out of edge colours: one opaque red
                    // sample and three empty ones give full red at alpha 0.25, not dark red.
                    for (int k = 0; k < 3; ++k) acc[k] += p[k] / 255.0f * a;
                    acc[3] += a;
                }
            float* o = &rgba[std::size_t(((n - 1 - y) * n + x) * 4)];
            for (int k = 0; k < 3; ++k) o[k] = acc[3] > 0 ? acc[k] / acc[3] : 0;
            o[3] = acc[3] / 4;
        }
    // A soft dark outline under the silhouette.
    sprite.width = sprite.height = n;
    sprite.rgba.assign(std::size_t(n * n * 4), 0);
    const float ink[3] = {0.10f, 0.08f, 0.07f};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float around = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    int xx = x + dx, yy = y + dy;
                    // Keeps a round brush: the 5 x 5 square without its corners, where 4 + 4 = 8
                    // exceeds 5. Neighbours outside the picture are skipped.
                    if (dx * dx + dy * dy > 5 || xx < 0 || yy < 0 || xx >= n || yy >= n) continue;
                    around = std::max(around, rgba[std::size_t((yy * n + xx) * 4 + 3)]);
                }
            const float* src = &rgba[std::size_t((y * n + x) * 4)];
            float sa = src[3], oa = around * 0.6f;
            // The outline lies beneath the picture. An empty pixel beside a solid one gets alpha
            // 0.6, stored as 153, in pure ink; a solid pixel keeps its own colour.
            float outA = sa + oa * (1 - sa);
            auto* dst = &sprite.rgba[std::size_t((y * n + x) * 4)];
            for (int k = 0; k < 3; ++k) {
                // Dividing by the joint alpha gives back a colour not multiplied by it; a pixel
                // with no coverage stays black instead of dividing by zero.
                float c = outA > 0 ? (src[k] * sa + ink[k] * oa * (1 - sa)) / outA : 0;
                dst[k] = std::uint8_t(std::clamp(c, 0.0f, 1.0f) * 255 + 0.5f);
            }
            dst[3] = std::uint8_t(std::clamp(outA, 0.0f, 1.0f) * 255 + 0.5f);
        }
    return true;
}

} // namespace dw
