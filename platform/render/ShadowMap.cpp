/*
 * Makes a depth-only render target and the light's matrix for it. prepare comes first: it makes
 * the texture when the size changes, then computes the matrix on the calling thread.
 * bindForWriting then directs drawing into the target, and lookupMatrix takes world positions to
 * the same map for reading. GL work goes through RenderThread.
 */
#include "platform/render/ShadowMap.h"

#include "platform/core/Log.h"
#include "platform/render/RenderThread.h"

#include <cmath>

namespace dw {

ShadowMap::~ShadowMap() {
    // The names are copied because the posted work may run after this object is gone.
    if (fbo_ || depth_)
        RenderThread::post([fbo = fbo_, depth = depth_] {
            if (fbo) glDeleteFramebuffers(1, &fbo);
            if (depth) glDeleteTextures(1, &depth);
        });
}

bool ShadowMap::allocate(int size) {
    if (size == size_ && fbo_) return true;
    // call hands back make's result, so it waits, and capturing by reference is sound here.
    const bool ok = RenderThread::call([&] { return make(size); });
    if (!ok) log("the shadow map could not be made on this GPU; the sun casts no shadows");
    return ok;
}

bool ShadowMap::make(int size) {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
    fbo_ = depth_ = 0;
    size_ = size;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a depth comparison, 1 where the reference is at or nearer
    // than the stored depth; linear filtering then softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so colour output is switched off for drawing and reading.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

bool ShadowMap::prepare(int size, const Vec3& focus, const Vec3& lightDirection, float distance) {
    if (!allocate(size)) return false;
    Vec3 dir = glm::normalize(lightDirection);
    // lookAt breaks down when up is parallel to the view, so a nearly vertical sun takes z
    // instead.
    Vec3 up = std::abs(dir.y) > 0.95f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // With distance 40 the range is 220, and the eye sits 110 back from the focus, midway through
    // the depth range.
    float range = distance * 4 + 60; // casters between the sun and the area
    Mat4 view = glm::lookAt(focus - dir * range * 0.5f, focus, up);
    // Snap the centre to whole texels, so shadow edges do not crawl as the camera moves.
    float texel = 2 * distance / float(size);
    Vec4 c = view * Vec4(focus, 1);
    Vec3 snapped(std::floor(c.x / texel) * texel, std::floor(c.y / texel) * texel, c.z);
    Mat4 proj =
        glm::ortho(snapped.x - distance, snapped.x + distance, snapped.y - distance, snapped.y + distance, 0.1f, range);
    viewProj_ = proj * view;
    return true;
}

void ShadowMap::bindForWriting() const {
    RenderThread::post([fbo = fbo_, size = size_] {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, size, size);
    });
}

Mat4 ShadowMap::lookupMatrix() const {
    // Scales first, then shifts: clip -1 becomes 0 and clip 1 becomes 1.
    Mat4 bias = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
    return bias * viewProj_;
}

} // namespace dw
