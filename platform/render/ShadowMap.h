#pragma once
// The sun's shadow map: a depth texture seen from the light, covering the
// quality's shadow distance around the camera. Always allocated (1x1 when
// shadows are off), so the shaders' shadow sampler is never unbound.
#include "platform/core/Math.h"

#include <epoxy/gl.h>

namespace dw {

class ShadowMap {
public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // Sizes the map and aims it: `focus` is the middle of the shadowed area.
    bool prepare(int size, const Vec3& focus, const Vec3& lightDirection, float distance);
    void bindForWriting() const;
    GLuint texture() const { return depth_; }
    int size() const { return size_; }
    const Mat4& lightViewProj() const { return viewProj_; }
    Mat4 lookupMatrix() const; // world to shadow-map coordinates (0..1 in x, y and depth)

private:
    bool allocate(int size);
    bool make(int size); // on the thread that holds GL
    GLuint fbo_ = 0, depth_ = 0;
    int size_ = 0;
    Mat4 viewProj_{1.0f};
};

} // namespace dw
