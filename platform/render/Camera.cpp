/*
 * Lets a world find its enabled cameras and converts points between world, viewport and screen.
 * Cameras enter a sorted list, kept as a system of their world, when enabled and leave it when
 * disabled or destroyed; all() and main() read that list for the current world. The conversions go
 * through the view and projection matrices, which come from the transform and the lens fields
 * unless a custom matrix is set.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"

#include <algorithm>

namespace dw {

namespace detail {
// The enabled cameras of one world, in the order the scene holds them (by
// object, then as they were made), so finding the main camera costs no scan.
class CameraList : public System {
public:
    // Cameras may outlive the list; clearing their pointers keeps them from removing themselves
    // from a destroyed one.
    ~CameraList() override {
        for (Camera* c : cameras) c->listing_.in = nullptr;
    }
    static CameraList* of(World* w) { return w ? w->system<CameraList>() : nullptr; }
    void add(Camera& c) {
        // Sorts by object id, then by creation number, so the order does not depend on when
        // cameras were enabled.
        auto key = [](const Camera* x) { return std::pair(x->gameObject().id(), x->listing_.made); };
        cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), &c,
                                        [&](const Camera* a, const Camera* b) { return key(a) < key(b); }),
                       &c);
        c.listing_.in = this;
    }
    void remove(Camera& c) {
        std::erase(cameras, &c);
        c.listing_.in = nullptr;
    }
    std::vector<Camera*> cameras;
};
} // namespace detail

// Each Listing takes a new number, also when a camera is copied, so two cameras on one object do
// not tie.
std::uint64_t Camera::nextNumber() {
    static std::uint64_t made = 0;
    return ++made;
}

Camera::~Camera() {
    if (listing_.in) listing_.in->remove(*this);
}

void Camera::onEnable() {
    World& w = gameObject().world();
    auto* list = detail::CameraList::of(&w);
    if (!list) list = &w.addSystem<detail::CameraList>();
    // The check keeps a camera that is already listed from being entered twice.
    if (!listing_.in) list->add(*this);
}

void Camera::onDisable() {
    if (listing_.in) listing_.in->remove(*this);
}

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> out;
    auto* list = detail::CameraList::of(World::currentOrNull());
    if (!list) return out;
    // Copied out, so the caller may enable or disable cameras while walking the result.
    for (Camera* c : list->cameras)
        if (c->isActiveAndEnabled()) out.push_back(c);
    // The stable sort keeps list order among equal depths: A, B, C at depths 0, 1, 0 come out as
    // A, C, B.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    // As `all` orders them: among equal depths the later tagged camera wins,
    // the earlier screen camera.
    auto* list = detail::CameraList::of(World::currentOrNull());
    if (!list) return nullptr;
    Camera* tagged = nullptr;
    Camera* screen = nullptr;
    for (Camera* c : list->cameras) {
        if (!c->isActiveAndEnabled()) continue;
        // A tagged camera counts even when it draws into a texture; the fallback below leaves such
        // cameras out.
        if (c->gameObject().compareTag("MainCamera") && (!tagged || c->depth >= tagged->depth)) tagged = c;
        if (!c->targetTexture && (!screen || c->depth < screen->depth)) screen = c;
    }
    return tagged ? tagged : screen;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Display::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Display::height(); }
// A height of 0 is taken as 1 to avoid dividing by zero.
float Camera::aspect() const { return float(pixelWidth()) / float(std::max(pixelHeight(), 1)); }
float Camera::effectiveFarClip() const { return std::min(farClip, Quality::viewDistance()); }

Mat4 Camera::worldToCameraMatrix() const {
    if (customView_) return view_;
    // The transform's scale is left out, so a scaled object does not distort the view. For an
    // unrotated camera at the origin, the point (0, 0, 5) ends up at z = -5.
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
    // These limits keep near above 0 and far beyond near, whatever the fields hold; otherwise the
    // projection could divide by zero.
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
    // Unprojects the same point on the near plane (-1) and the far plane (1). The ray therefore
    // starts on the near plane, not at the camera.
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
    // z is measured along the view axis, so the distance along a slanted ray is longer: at 60
    // degrees off axis, z = 10 needs 10 / 0.5 = 20. It is measured from the eye, as the ray's own
    // origin is on the near plane.
    return eye + r.direction * (vp.z / std::max(along, 1e-6f));
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    Vec4 viewPos = worldToCameraMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * viewPos;
    // Keeps a point level with the camera from dividing by zero. Behind the camera x and y still
    // get values, so callers must check that z is positive.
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
