#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"

#include <algorithm>

namespace dw {

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> out;
    World* w = World::currentOrNull();
    if (!w) return out;
    for (Camera* c : w->findComponents<Camera>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    Camera* tagged = nullptr;
    Camera* screen = nullptr;
    for (Camera* c : all()) {
        if (c->gameObject().compareTag("MainCamera") && (!tagged || c->depth >= tagged->depth)) tagged = c;
        if (!screen && !c->targetTexture) screen = c;
    }
    return tagged ? tagged : screen;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Display::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Display::height(); }
float Camera::aspect() const { return float(pixelWidth()) / float(std::max(pixelHeight(), 1)); }
float Camera::effectiveFarClip() const { return std::min(farClip, Quality::viewDistance()); }

Mat4 Camera::worldToCameraMatrix() const {
    if (customView_) return view_;
    Mat4 camToWorld = glm::translate(Mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    // Camera space looks down -Z: flip our forward (+Z) onto it.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(camToWorld);
}
void Camera::setWorldToCameraMatrix(const Mat4& m) {
    view_ = m;
    customView_ = true;
}
void Camera::resetWorldToCameraMatrix() { customView_ = false; }

Mat4 Camera::projectionMatrix() const {
    if (customProjection_) return projection_;
    float nearC = std::max(nearClip, 0.001f);
    float farC = std::max(effectiveFarClip(), nearC + 0.01f);
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), aspect(), nearC, farC);
}
void Camera::setProjectionMatrix(const Mat4& m) {
    projection_ = m;
    customProjection_ = true;
}
void Camera::resetProjectionMatrix() { customProjection_ = false; }

ViewRay Camera::viewportPointToRay(const Vec2& vp) const {
    Mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    Vec2 ndc = vp * 2.0f - 1.0f;
    Vec4 n = inv * Vec4(ndc, -1, 1), f = inv * Vec4(ndc, 1, 1);
    Vec3 nearPt = Vec3(n) / n.w, farPt = Vec3(f) / f.w;
    return {nearPt, glm::normalize(farPt - nearPt)};
}

ViewRay Camera::screenPointToRay(const Vec2& px) const {
    return viewportPointToRay({px.x / float(pixelWidth()), px.y / float(pixelHeight())});
}

Vec3 Camera::viewportToWorldPoint(const Vec3& vp) const {
    ViewRay r = viewportPointToRay(Vec2(vp));
    Mat4 view = worldToCameraMatrix();
    Vec3 forward = -Vec3(glm::transpose(view)[2]); // camera -Z in world space
    float along = glm::dot(r.direction, glm::normalize(forward));
    Vec3 eye = Vec3(glm::inverse(view)[3]);
    return eye + r.direction * (vp.z / std::max(along, 1e-6f));
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    Vec4 viewPos = worldToCameraMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * viewPos;
    float w = std::abs(clip.w) < 1e-9f ? 1e-9f : clip.w;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -viewPos.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    Vec3 v = worldToViewportPoint(world);
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

void Camera::render() {
    ++renders_;
    if (targetTexture) targetTexture->markRendered();
    Graphics::renderCamera(*this);
}

} // namespace dw
