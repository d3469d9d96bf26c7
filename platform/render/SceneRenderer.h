#pragma once
// Draws the 3D scene for one camera at a time: sky, meshes, the sea, lines and
// particles, with the sun's shadow map made once a frame. Needs a GL context.
#include "platform/render/FxBatch.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuCache.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ShadowMap.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <vector>

namespace dw {

class World;
class Camera;
class Light;
class MeshRenderer;
class LineRenderer;
class ParticleSystem;

class SceneRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int meshesDrawn = 0;
        int meshesCulled = 0;
        int cameraPasses = 0;
        FrameCounts counts; // draw calls and triangles by pass (the HUD is the UI renderer's)
    };

    SceneRenderer() = default;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();
    bool init(); // declares the programs; each is compiled at its first draw
    // Compiles every program and makes the noise now (a test that counts the driver's
    // one-time allocations as its own makes them where it does not count).
    void compileAll();
    // Once a frame, before any camera: gathers the world's drawables and renders the shadow map.
    void beginFrame(World& world, Camera* mainCamera);
    void endFrame();
    // Draws `cam` into `fbo` (w x h pixels). Safe to call from inside another
    // camera's pass (a reflection camera rendered as the water is about to draw).
    void renderCamera(Camera& cam, GLuint fbo, int width, int height);

    GpuCache& cache() { return cache_; }
    // The cache's, the shadow map's and the noise texture's bytes on the GPU.
    std::size_t gpuBytes() const;
    const Stats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

private:
    struct Pass {
        Mat4 view, proj, viewProj;
        Vec3 eye, right, up;
        int width, height;
        float farClip;
        bool underwater; // the eye is below a sea's surface
        bool onScreen;   // not an off-screen target (the mirror)
        Vec4 planes[6];
    };
    void gather(World& world);
    void renderShadows(Camera* mainCamera);
    // The sky is worked out at a quarter of the pass's width and height, before the
    // pass starts, and stretched over what nothing covers: its gradient and clouds
    // change slowly across the screen, and a full-size sky was most of a frame's pixels.
    void prepareSky(const Pass& p);
    void drawSky(const Pass& p);
    void skyUniforms(const Pass& p);
    static constexpr int kSkyShrink = 4;
    struct SkyImage {
        int width = 0, height = 0;
        GLuint fbo = 0, color = 0, depth = 0;
        bool ok = false;
    };
    SkyImage* skyImage(int width, int height); // nullptr when the GPU cannot make one
    void drawMeshes(const Pass& p, const std::vector<MeshRenderer*>& list, bool transparent);
    void drawSea(const Pass& p, MeshRenderer& r);
    void counted(RenderPass pass, long long triangles, int draws = 1);
    void drawFx(const Pass& p, std::uint32_t cullingMask);
    void applyCommon(GlProgram& prog, const Pass& p);
    // The nearest point lights, as many as the quality level allows (the lit shader holds 8).
    void applyPointLights(GlProgram& prog, const Pass& p);
    static constexpr int kMaxPointLights = 8;
    bool visible(const Pass& p, const MeshRenderer& r) const;
    GLuint noiseTexture(); // made the first time a sky or a sea needs it
    void makeNoiseTexture();

    // The sea comes in three programs: mirroring the reflection's target, the sky
    // alone, or the sky and no fine detail (the cheapest quality levels).
    GlProgram lit_, sea_, seaMirror_, seaPlain_, sky_, skyImage_, shadow_, fx_;
    GpuCache cache_;
    ShadowMap shadowMap_;
    FxBatch fxBatch_;
    GLuint emptyVao_ = 0;
    GLuint noise_ = 0; // clouds and foam, tiling
    std::vector<SkyImage> skyImages_; // by size: the screen's, the mirror's
    SkyImage preparedSky_;             // the image the pass drawn now stretches (none: not ok)
    World* world_ = nullptr;
    bool inFrame_ = false;
    int depth_ = 0;
    bool shadowsThisFrame_ = false;
    RenderPass pass_ = RenderPass::Scene; // where the camera drawn now counts its draws
    float shadowStrength_ = 0;
    Vec3 sunDir_{0, 1, 0}, sunColor_{1.0f};
    Color tint_{0, 0, 0, 0}; // the active screen tints, as one
    std::vector<MeshRenderer*> renderers_;
    std::vector<LineRenderer*> lines_;
    std::vector<ParticleSystem*> particles_;
    Stats stats_;
};

} // namespace dw
