#pragma once
// A point of view. The main camera is the enabled one tagged "MainCamera"
// (highest depth wins), or failing that the first enabled camera that draws to
// the screen. A camera with a target texture draws off-screen (the reflection).
//
// Matrices follow the GL convention: the world-to-camera matrix looks down -Z
// of camera space (our world is left-handed, so it flips Z), and the
// projection maps the view frustum to clip space with the near plane in row 2.
#include "platform/core/Component.h"
#include "platform/render/Layers.h"
#include "platform/render/RenderTarget.h"

#include <cstdint>
#include <vector>

namespace dw {

namespace detail {
class CameraList;
}

struct ViewRay {
    Vec3 origin;
    Vec3 direction; // unit length
};

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
    DW_OPERATIONS(Camera, DW_OP(render))
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0; // cameras draw from low to high depth
    Layers::Mask cullingMask = Layers::everything;
    RenderTargetPtr targetTexture;
    // The part of its viewport it draws (x, y, width, height, 0..1 from the bottom
    // left); the rest keeps what it had. A camera whose picture is only ever read in
    // part (the sea's mirror, below the horizon) draws that part alone.
    Vec4 drawnRect{0, 0, 1, 1};

    static Camera* main();
    // Enabled cameras of the running world, by depth.
    static std::vector<Camera*> all();

    ~Camera() override;
    void onEnable() override;
    void onDisable() override;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    float effectiveFarClip() const; // the far clip, capped by the quality's view distance

    Mat4 worldToCameraMatrix() const;
    void setWorldToCameraMatrix(const Mat4& m); // kept until reset, whatever the transform does
    void resetWorldToCameraMatrix();
    Mat4 projectionMatrix() const;
    void setProjectionMatrix(const Mat4& m);
    void resetProjectionMatrix();
    bool hasCustomWorldToCamera() const { return customView_; }
    bool hasCustomProjection() const { return customProjection_; }

    // Viewport points run 0..1 from the bottom left; screen points are pixels.
    ViewRay viewportPointToRay(const Vec2& viewport) const;
    ViewRay screenPointToRay(const Vec2& pixels) const;
    // (x, y) a viewport point, z the distance in front of the camera.
    Vec3 viewportToWorldPoint(const Vec3& viewport) const;
    Vec3 worldToViewportPoint(const Vec3& world) const;
    Vec3 worldToScreenPoint(const Vec3& world) const;

    // Draws this camera once, now, into its target (a disabled camera too).
    void render();
    std::uint64_t renderCount() const { return renders_; }

private:
    friend class detail::CameraList;
    Mat4 view_{1.0f}, projection_{1.0f};
    // Where it is listed among the enabled cameras of its world, and its place
    // among cameras of one object; a copy is listed on its own.
    struct Listing {
        detail::CameraList* in = nullptr;
        std::uint64_t made = nextNumber();
        Listing() = default;
        Listing(const Listing&) {}
        Listing& operator=(const Listing&) { return *this; }
    };
    static std::uint64_t nextNumber();
    Listing listing_;
    bool customView_ = false, customProjection_ = false;
    std::uint64_t renders_ = 0;
};

} // namespace dw
