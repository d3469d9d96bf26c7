#pragma once
// The sea's mirror. Whenever a camera is about to draw the water surface this
// sits on, it renders the scene once more from the viewpoint mirrored in the
// surface into a half-size off-screen target and gives that image to the
// surface's material, whose shader blends it in as the reflection. An oblique
// near plane cuts away everything under the water, so nothing below the
// surface shows in it. The surface itself is on the "Water" layer, which the
// mirror never draws: a reflection never asks for another one.
//
// Matrices are the engine cameras' own: column vectors, a world-to-camera
// matrix and a GL-style projection with the near plane in row 2.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace dw {
class Camera;
}

namespace game {

class MirrorReflection : public dw::Component, public dw::RenderObserver {
    DW_COMPONENT(MirrorReflection)
public:
    dw::Layers::Mask reflectionMask = dw::Layers::everything; // "Water" is always left out
    dw::Color clearColor{0.5f, 0.5f, 0.5f, 1};
    bool reflectSkybox = true;
    bool m_DisablePixelLights = false;
    bool UpdateSceneView = true; // render again for every draw of the surface, not once per camera and frame
    float clipPlaneOffset = 0.07f;
    std::string reflectionSampler = "_ReflectionTex";

    dw::Vec3 m_Oldpos{0.0f};
    dw::Ref<dw::Camera> m_ReflectionCamera;
    dw::MaterialPtr m_SharedMaterial;
    // Cameras (by their object's id) that have had their reflection this frame; made on first use.
    std::optional<std::map<std::uint64_t, bool>> m_HelperCameras;

    void onEnable() override;
    void start() override;
    void onDisable() override;
    void lateUpdate() override;
    void onWillRenderObject(dw::Camera& camera) override;

    void setMaterial();
    void WaterTileBeingRendered(dw::Transform& tr, dw::Camera& currentCam);
    void RenderHelpCameras(dw::Camera& currentCam);
    dw::Camera* CreateReflectionCameraFor(dw::Camera& cam);
    void RenderReflectionFor(dw::Camera& cam, dw::Camera& reflectCamera);

    // The reflection through the plane a·x + b·y + c·z + d = 0 (unit normal).
    static dw::Mat4 CalculateReflectionMatrix(const dw::Vec4& plane);
    // A world plane through `pos` with `normal`, pushed out by `offset`, in the camera's space.
    static dw::Vec4 CameraSpacePlane(const dw::Mat4& worldToCamera, const dw::Vec3& pos, const dw::Vec3& normal,
                                     float sideSign, float offset);
    // The projection with its near plane replaced by a camera-space plane.
    static dw::Mat4 CalculateObliqueMatrix(dw::Mat4 projection, const dw::Vec4& clipPlane);
    static float Sgn(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

    // How much of the mirror, from the bottom up (0..1), the water can show in `cam`'s view.
    static float SeenBelow(dw::Camera& cam, float waterY);
    // The target's size for a rendering camera of w x h pixels: half of each, rounded down.
    static int targetSide(int pixels) { return pixels / 2; }

private:
    dw::Layers::Mask cullingMask() const;
    void SetStandardCameraParameter(dw::Camera& cam, dw::Layers::Mask mask) const;
    void SaneCameraSettings(dw::Camera& cam) const;
};

} // namespace game
