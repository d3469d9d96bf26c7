/*
 * Renders a mirrored view of the scene for a water surface and binds the picture to the surface's
 * material. The render callback checks the quality setting, finds or makes a helper camera,
 * renders through it and then hands its target to the material. The mirrored view is the viewing
 * camera's matrix combined with a reflection through the water plane, with the near plane tilted
 * onto that plane. A per-camera record, cleared in lateUpdate, can limit this to one pass per
 * camera and frame. The pass changes global culling and light settings and puts them back before
 * it returns.
 */
#include "game/presentation/MirrorReflection.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"

#include <algorithm>
#include <cmath>

namespace game {

dw::Layers::Mask MirrorReflection::cullingMask() const { return reflectionMask & ~dw::Layers::bit(dw::Layers::Water); }

// Runs on enable and again at start. Without a MeshRenderer the material found earlier is kept.
void MirrorReflection::setMaterial() {
    gameObject().setLayer(dw::Layers::Water);
    if (auto* r = gameObject().getComponent<dw::MeshRenderer>()) m_SharedMaterial = r->sharedMaterial();
}

void MirrorReflection::onEnable() { setMaterial(); }
void MirrorReflection::start() { setMaterial(); }

void MirrorReflection::onDisable() {
    // The camera goes; its object and its target stay for the next enable to find.
    if (dw::Camera* cam = m_ReflectionCamera.get()) dw::World::current().destroy(*cam);
    m_ReflectionCamera = nullptr;
}

void MirrorReflection::lateUpdate() {
    if (m_HelperCameras) m_HelperCameras->clear();
}

void MirrorReflection::onWillRenderObject(dw::Camera& camera) { WaterTileBeingRendered(transform(), camera); }

void MirrorReflection::WaterTileBeingRendered(dw::Transform& /*tr*/, dw::Camera& currentCam) {
    // The cheaper quality levels go without: the sea's shader then mirrors the sky alone.
    if (!dw::Quality::reflections()) {
        // Drops the last mirror image, which would otherwise stay frozen on the water after the
        // quality level is lowered.
        if (m_SharedMaterial && m_SharedMaterial->hasTexture(reflectionSampler))
            m_SharedMaterial->clearTexture(reflectionSampler);
        return;
    }
    RenderHelpCameras(currentCam);
    dw::Camera* reflection = m_ReflectionCamera.get();
    if (reflection && m_SharedMaterial) m_SharedMaterial->setTexture(reflectionSampler, reflection->targetTexture);
}

void MirrorReflection::RenderHelpCameras(dw::Camera& currentCam) {
    if (!m_HelperCameras) m_HelperCameras.emplace();
    bool& done = (*m_HelperCameras)[currentCam.gameObject().id()]; // false when new
    if (done && !UpdateSceneView) return;
    // One helper camera serves every viewing camera, so its name and target size come from the
    // first one that asked.
    if (!m_ReflectionCamera) m_ReflectionCamera = CreateReflectionCameraFor(currentCam);
    if (dw::Camera* reflection = m_ReflectionCamera.get()) RenderReflectionFor(currentCam, *reflection);
    done = true;
}

dw::Camera* MirrorReflection::CreateReflectionCameraFor(dw::Camera& cam) {
    dw::World& world = dw::World::current();
    const std::string name = gameObject().name() + "Reflection" + cam.gameObject().name();
    dw::GameObject* holder = world.findIncludingInactive(name);
    // Looking the object up by name lets a re-enabled mirror reuse it rather than add a second one
    // under the same name.
    if (!holder) holder = &world.createObject(name);
    dw::Camera* reflection = nullptr;
    for (dw::Camera* c : holder->getComponents<dw::Camera>())
        if (!c->isDestroyed()) reflection = c;
    if (!reflection) reflection = &holder->addComponent<dw::Camera>();
    reflection->backgroundColor = clearColor;
    reflection->clearFlags = reflectSkybox ? dw::CameraClear::Skybox : dw::CameraClear::SolidColor;
    SetStandardCameraParameter(*reflection, reflectionMask);
    if (!reflection->targetTexture) {
        // Fixed at creation: later changes of the screen's size keep this target.
        reflection->targetTexture =
            std::make_shared<dw::RenderTarget>(targetSide(cam.pixelWidth()), targetSide(cam.pixelHeight()), 24, name);
    }
    return reflection;
}

void MirrorReflection::SetStandardCameraParameter(dw::Camera& cam, dw::Layers::Mask mask) const {
    cam.cullingMask = mask & ~dw::Layers::bit(dw::Layers::Water);
    cam.backgroundColor = dw::Color::black();
    cam.setEnabled(false); // it draws only when told to
}

void MirrorReflection::SaneCameraSettings(dw::Camera& cam) const {
    cam.backgroundColor = dw::Color::black();
    cam.clearFlags = dw::CameraClear::SolidColor;
}

void MirrorReflection::RenderReflectionFor(dw::Camera& cam, dw::Camera& reflectCamera) {
    // This exit comes before any global state is touched, so it has nothing to restore.
    if (m_SharedMaterial && !m_SharedMaterial->hasTexture(reflectionSampler)) return;
    const int pixelLights = dw::Quality::pixelLightCount();
    if (m_DisablePixelLights) dw::Quality::setPixelLightCount(0);
    reflectCamera.cullingMask = cullingMask();
    SaneCameraSettings(reflectCamera);
    reflectCamera.backgroundColor = clearColor;
    reflectCamera.clearFlags = reflectSkybox ? dw::CameraClear::Skybox : dw::CameraClear::SolidColor;
    // The mirror turns every triangle's winding round.
    dw::Graphics::setInvertCulling(true);

    const dw::Vec3 euler = cam.transform().euler();
    const dw::Vec3 mirroredEuler(-euler.x, euler.y, euler.z);
    reflectCamera.transform().setEuler(mirroredEuler);
    reflectCamera.transform().setPosition(cam.transform().position());

    const dw::Vec3 pos = transform().position();
    const dw::Vec3 normal = transform().up();
    // The plane is lifted by clipPlaneOffset along the normal. With the water at height 0, an
    // upward normal and an offset of 0.07, d is -0.07, which describes the plane y = 0.07. The
    // clip plane below uses the same offset, so mirror and cut agree.
    const float d = -glm::dot(normal, pos) - clipPlaneOffset;
    const dw::Mat4 reflection = CalculateReflectionMatrix(dw::Vec4(normal, d));
    m_Oldpos = cam.transform().position();
    const dw::Vec3 newpos = dw::Vec3(reflection * dw::Vec4(m_Oldpos, 1));
    // World points are reflected first and then seen through the real camera. This must be set
    // before the clip plane is worked out, which reads the matrix back.
    reflectCamera.setWorldToCameraMatrix(cam.worldToCameraMatrix() * reflection);
    const dw::Vec4 clipPlane =
        CameraSpacePlane(reflectCamera.worldToCameraMatrix(), pos, normal, 1.0f, clipPlaneOffset);
    reflectCamera.setProjectionMatrix(CalculateObliqueMatrix(cam.projectionMatrix(), clipPlane));
    reflectCamera.transform().setPosition(newpos);
    reflectCamera.transform().setEuler(mirroredEuler);
    // Limits drawing to the full width and the lower part of the target that the water can show.
    reflectCamera.drawnRect = dw::Vec4(0, 0, 1, SeenBelow(cam, pos.y));

    reflectCamera.render();

    // Culling is global, so leaving it inverted would turn later draws inside out.
    dw::Graphics::setInvertCulling(false);
    if (m_DisablePixelLights) dw::Quality::setPixelLightCount(pixelLights);
}

float MirrorReflection::SeenBelow(dw::Camera& cam, float waterY) {
    // The sea samples its mirror where it shows on the screen, nudged by the ripples by
    // up to 3.5% of the screen: below the horizon line, which is where the water plane
    // meets the sky far ahead, across the view.
    const dw::Vec3 eye = cam.transform().position();
    dw::Vec3 ahead = cam.transform().forward(), side = cam.transform().right();
    ahead.y = side.y = 0;
    // With the eye at or under the water, or a view direction or side axis that is nearly
    // vertical, no usable horizon can be found, so the whole height is drawn.
    if (eye.y <= waterY || glm::length(ahead) < 0.05f || glm::length(side) < 0.05f) return 1;
    ahead = glm::normalize(ahead);
    // Half the view's width at distance 1, widened by a fifth. A 60 degree field of view at 16:9
    // gives about 0.577 x 1.778 x 1.2 = 1.23.
    side = glm::normalize(side) * (std::tan(glm::radians(cam.fieldOfView) * 0.5f) * cam.aspect() * 1.2f);
    float top = 0;
    // Tests the left, middle and right of the horizon, because a rolled camera shows it slanted,
    // and keeps the highest point.
    for (float s : {-1.0f, 0.0f, 1.0f}) {
        const dw::Vec3 far = dw::Vec3(eye.x, waterY, eye.z) + (ahead + side * s) * 1.0e4f;
        const dw::Vec3 v = cam.worldToViewportPoint(far);
        if (v.z <= 0) return 1; // the horizon is behind: looking down, the sea fills the view
        top = std::max(top, v.y);
    }
    // The extra 0.06 covers the 3.5% ripple shift with room to spare: a horizon at 0.5 gives 0.56.
    return std::clamp(top + 0.06f, 0.0f, 1.0f);
}

dw::Mat4 MirrorReflection::CalculateReflectionMatrix(const dw::Vec4& plane) {
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    dw::Mat4 m(1.0f); // m[column][row]
    // The upper 3x3 part is the identity minus twice the normal's outer product with itself, and
    // column 3 holds the shift. For the plane y = 0.07, m[1][1] is -1 and m[3][1] is 0.14, so an
    // eye at height 2 lands at -1.86. A normal that is not of unit length would distort the
    // picture.
    m[0][0] = 1 - 2 * a * a;
    m[1][0] = -2 * a * b;
    m[2][0] = -2 * a * c;
    m[3][0] = -2 * a * d;
    m[0][1] = -2 * b * a;
    m[1][1] = 1 - 2 * b * b;
    m[2][1] = -2 * b * c;
    m[3][1] = -2 * b * d;
    m[0][2] = -2 * c * a;
    m[1][2] = -2 * c * b;
    m[2][2] = 1 - 2 * c * c;
    m[3][2] = -2 * c * d;
    m[0][3] = m[1][3] = m[2][3] = 0;
    m[3][3] = 1;
    return m;
}

dw::Vec4 MirrorReflection::CameraSpacePlane(const dw::Mat4& worldToCamera, const dw::Vec3& pos, const dw::Vec3& normal,
                                            float sideSign, float offset) {
    const dw::Vec3 offsetPos = pos + normal * offset;
    const dw::Vec3 cpos = dw::Vec3(worldToCamera * dw::Vec4(offsetPos, 1));
    // The w of 0 keeps the camera's translation out of the normal, which is a direction, while the
    // point above needs it and uses 1.
    const dw::Vec3 cnormal = glm::normalize(dw::Vec3(worldToCamera * dw::Vec4(normal, 0))) * sideSign;
    return dw::Vec4(cnormal, -glm::dot(cpos, cnormal));
}

dw::Mat4 MirrorReflection::CalculateObliqueMatrix(dw::Mat4 projection, const dw::Vec4& clipPlane) {
    // q is the camera-space corner of the far plane on the side the clip plane's normal points to.
    const dw::Vec4 q = glm::inverse(projection) * dw::Vec4(Sgn(clipPlane.x), Sgn(clipPlane.y), 1.0f, 1.0f);
    // Scaled so that c·q is 2. As q has a clip w of 1, its new depth is 2 - 1 = 1, which keeps
    // that corner on the far plane and preserves as much depth range as possible.
    const dw::Vec4 c = clipPlane * (2.0f / glm::dot(clipPlane, q));
    // In GL clip space the near plane is row 2 plus row 3, so writing c minus row 3 into row 2
    // makes that sum exactly c. Row 3 stays as it was, so perspective is unchanged.
    for (int k = 0; k < 4; ++k) projection[k][2] = c[k] - projection[k][3];
    return projection;
}

} // namespace game
