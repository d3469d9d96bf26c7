/*
 * Gathers what a world has to draw, renders the sun's shadow map and then draws one camera at a
 * time into the framebuffer it is given. In a frame, beginFrame() fills the lists and the shadow
 * map, renderCamera() runs for each camera, and endFrame() lets the cache collect. A camera drawn
 * outside that bracket gathers the world for itself. renderCamera() can be entered again from
 * inside a pass, through observers that draw a reflection, so it keeps its lists in locals and
 * restores the state it shares. GL objects are made, used and deleted on the render thread, from
 * values copied on the calling one.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DriverAllocations.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NoiseTexture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderThread.h"
#include "platform/render/ScreenTint.h"
#include "platform/render/SeaSurface.h"
#include "platform/render/SeaWaves.h"
#include "platform/render/Shaders.h"

#include <algorithm>

namespace dw {

namespace {
Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Takes the six clip planes out of a view-projection matrix as the last row plus or minus each
// other row; the transpose is there because glm indexes columns. Normals point inwards and are
// scaled to length 1, so a dot product gives a distance in world units. For an orthographic box
// with x from -10 to 10, the first plane is (1, 0, 0, 10), and a point at x = -12 gets -2: outside
// by 2.
void frustumPlanes(const Mat4& m, Vec4 out[6]) {
    Mat4 t = glm::transpose(m);
    out[0] = t[3] + t[0];
    out[1] = t[3] - t[0];
    out[2] = t[3] + t[1];
    out[3] = t[3] - t[1];
    out[4] = t[3] + t[2];
    out[5] = t[3] - t[2];
    for (int i = 0; i < 6; ++i) out[i] /= glm::length(Vec3(out[i]));
}
} // namespace

bool SceneRenderer::init() {
    // Each program compiles at its first draw: the menu's first frames draw none of them.
    auto samplers = [](GlProgram& p) {
        // Sampler units: 0 main texture, 1 shadow map, 2 reflection, 3 the cloud and foam noise.
        glUniform1i(p.uniform("uMainTex"), 0);
        // A program that lacks one of these samplers gets location -1, which GL ignores, so one
        // function serves them all.
        glUniform1i(p.uniform("uShadowMap"), 1);
        glUniform1i(p.uniform("uReflection"), 2);
        glUniform1i(p.uniform("uNoise"), 3);
    };
    std::string common = shaders::fragmentCommon;
    lit_.declare("lit", shaders::litVertex, common + shaders::litFragment, samplers);
    const std::string seaVertex = std::string("precision highp float;\n") + shaders::seaWaves + shaders::seaVertex;
    sea_.declare("sea", seaVertex, common + shaders::seaWaves + shaders::seaFragment, samplers);
    // The define goes in front of the common source so that all the code after it can see the
    // switch.
    seaMirror_.declare("sea mirror", seaVertex, "#define SEA_MIRROR\n" + common + shaders::seaWaves + shaders::seaFragment,
                       samplers);
    seaPlain_.declare("sea plain", seaVertex, "#define SEA_PLAIN\n" + common + shaders::seaWaves + shaders::seaFragment,
                      samplers);
    sky_.declare("sky", shaders::skyVertex, common + shaders::skyFragment, samplers);
    // Shares the sky's vertex shader but samples just the small image, on unit 4, clear of the
    // units above.
    skyImage_.declare("sky image", shaders::skyVertex, shaders::skyImageFragment,
                      [](GlProgram& p) { glUniform1i(p.uniform("uSkyImage"), 4); });
    shadow_.declare("shadow", shaders::shadowVertex, shaders::shadowFragment);
    fx_.declare("fx", shaders::fxVertex, common + shaders::fxFragment, samplers);
    // call() rather than post(): later jobs copy emptyVao_ on this thread, so the name must be
    // there when init() returns.
    RenderThread::call([this] { glGenVertexArrays(1, &emptyVao_); });
    // A map of size 1 goes through prepare() here, before a pass without shadows reads its
    // texture, size and matrix.
    shadowMap_.prepare(1, Vec3(0), Vec3(0, -1, 0), 10);
    return true;
}

// Pays for the compiling and the noise texture at a chosen moment, instead of at each program's
// first draw.
void SceneRenderer::compileAll() {
    for (GlProgram* p : {&lit_, &sea_, &seaMirror_, &seaPlain_, &sky_, &skyImage_, &shadow_, &fx_}) p->ready();
    noiseTexture();
}

SceneRenderer::~SceneRenderer() {
    // The job works on copies, as it may run after this object is gone. Images that failed are in
    // the list too; GL ignores a delete of name 0.
    RenderThread::post([noise = noise_, vao = emptyVao_, skies = skyImages_] {
        if (noise) glDeleteTextures(1, &noise);
        if (vao) glDeleteVertexArrays(1, &vao);
        for (const SkyImage& s : skies) {
            glDeleteFramebuffers(1, &s.fbo);
            glDeleteTextures(1, &s.color);
            glDeleteRenderbuffers(1, &s.depth);
        }
    });
}

// Finds or makes the sky image for a size; null means the caller should do without. The pointer is
// good until the next call, which may add to or erase from the vector. A failed size stays in the
// list with ok false, so it is neither tried nor logged again on each frame.
SceneRenderer::SkyImage* SceneRenderer::skyImage(int width, int height) {
    for (SkyImage& s : skyImages_)
        if (s.width == width && s.height == height) return s.ok ? &s : nullptr;
    // A few sizes at most (the screen's, the mirror's); a new one after a resize takes the oldest's place.
    if (skyImages_.size() >= 3) {
        RenderThread::post([s = skyImages_.front()] {
            glDeleteFramebuffers(1, &s.fbo);
            glDeleteTextures(1, &s.color);
            glDeleteRenderbuffers(1, &s.depth);
        });
        // The front entry is the first one made, not the least recently used, because entries are
        // added at the back and not moved when found.
        skyImages_.erase(skyImages_.begin());
    }
    SkyImage s;
    s.width = width;
    s.height = height;
    s.ok = RenderThread::call([&s] {
        bool ok = makeColorDepthTarget(s.width, s.height, GL_LINEAR, s.color, s.depth, s.fbo);
        glBindTexture(GL_TEXTURE_2D, s.color);
        // With a repeating wrap, linear filtering at the border would mix in the opposite edge and
        // show as a line.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        return ok;
    });
    if (!s.ok) log("the sky's image of " + std::to_string(width) + "x" + std::to_string(height) +
                   " could not be made; the sky is drawn at the full size");
    skyImages_.push_back(s);
    return s.ok ? &skyImages_.back() : nullptr;
}

// Makes the texture at its first use. call() waits, so noise_ is set before it is read on the next
// line.
GLuint SceneRenderer::noiseTexture() {
    if (noise_) return noise_;
    RenderThread::call([this] { makeNoiseTexture(); });
    return noise_;
}

void SceneRenderer::makeNoiseTexture() {
    [[maybe_unused]] DriverAllocations driver; // its mipmaps may be the first the driver makes
    constexpr int kNoiseSize = 256;
    const std::vector<std::uint8_t> pixels = makeNoiseRgba(kNoiseSize);
    glGenTextures(1, &noise_);
    glBindTexture(GL_TEXTURE_2D, noise_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kNoiseSize, kNoiseSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Has to follow the upload, since the smaller levels are computed from level 0.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating is what lets the cloud and foam drift wrap at one whole tile without a jump.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Rebuilds the draw lists, the tint and the sun from the live world. The lists hold plain
// pointers, so they must not be used once the world has removed an object; hence the rebuild at
// each frame and before a camera drawn outside one.
void SceneRenderer::gather(World& world) {
    world_ = &world;
    renderers_.clear();
    lines_.clear();
    particles_.clear();
    std::vector<const ScreenTint*> tints;
    for (const auto& o : world.objects()) {
        // An object that is destroyed or switched off, itself or through a parent, is skipped with
        // its components.
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (!c->enabled() || c->isDestroyed()) continue;
            Component* comp = c.get();
            if (auto* r = dynamic_cast<MeshRenderer*>(comp)) {
                // Renderers without a mesh are left out here, which spares later code the test.
                if (r->mesh) renderers_.push_back(r);
            } else if (auto* l = dynamic_cast<LineRenderer*>(comp)) {
                lines_.push_back(l);
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
                particles_.push_back(ps);
            } else if (auto* t = dynamic_cast<ScreenTint*>(comp)) {
                tints.push_back(t);
            }
        }
    }
    tint_ = ScreenTint::compose(tints);
    Light* sun = Light::main();
    if (sun) {
        // Points towards the sun, against the light's own direction: light falling along (0, -1,
        // 0) gives (0, 1, 0).
        sunDir_ = -glm::normalize(sun->direction());
        sunColor_ = rgb(sun->color) * sun->intensity;
    } else {
        // With no sun in the world, the day preset still lights it. Its angles turn the forward
        // axis, which is negated for the same reason as above.
        LookPreset p = RenderSettings::preset(Look::Day);
        sunDir_ = -(math::euler(p.sunEuler) * Vec3(0, 0, 1));
        sunColor_ = rgb(p.sunColor) * p.sunIntensity;
    }
    // The preset sun casts no shadows: that takes a real light, its own switch and the quality
    // setting.
    shadowsThisFrame_ = sun && sun->shadows && Quality::shadows();
    shadowStrength_ = shadowsThisFrame_ ? std::clamp(sun->shadowStrength, 0.0f, 1.0f) : 0.0f;
}

// The order is fixed: renderShadows() uses the renderers, sun direction and strength that gather()
// works out. With inFrame_ set, the cameras of this frame share these lists instead of gathering
// again.
void SceneRenderer::beginFrame(World& world, Camera* mainCamera) {
    inFrame_ = true;
    gather(world);
    renderShadows(mainCamera);
}

void SceneRenderer::endFrame() {
    inFrame_ = false;
    cache_.collect();
}

// Draws the casters' depth as seen from the sun. Wherever it gives up, it sets shadowStrength_ to
// 0, so that later passes do not apply shadows from a map that was not drawn this frame.
void SceneRenderer::renderShadows(Camera* cam) {
    if (!shadowsThisFrame_ || !cam) {
        shadowStrength_ = 0;
        return;
    }
    float dist = Quality::shadowDistance();
    // Centres the map half the shadow distance ahead, so little of it is spent behind the camera:
    // at a distance of 80 the focus is 40 in front.
    Vec3 focus = cam->transform().position() + cam->transform().forward() * (dist * 0.5f);
    if (!shadowMap_.prepare(Quality::shadowMapSize(), focus, -sunDir_, dist)) {
        shadowStrength_ = 0;
        return;
    }
    shadowMap_.bindForWriting();
    shadow_.use();
    RenderThread::post([lvp = shadowMap_.lightViewProj(), loc = shadow_.uniform("uLightViewProj")] {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        // The clear needs depth writes on, which is why the mask is set just before it.
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes stored depths away from the light, more on steep slopes, so that a lit surface
        // does not shadow itself through rounding.
        glPolygonOffset(2.0f, 4.0f);
        glDisable(GL_CULL_FACE); // thin debris (leaves, cloth) must cast too
        glDisable(GL_BLEND);
        glUniformMatrix4fv(loc, 1, GL_FALSE, &lvp[0][0]);
    });
    const GLint modelLoc = shadow_.uniform("uModel");
    // Only casters inside the map whose shadow can fall where the camera looks
    // (or where the sea mirrors it): the sphere round each, swept along the
    // light down to just under the surface, against the camera's frustum.
    Vec4 box[6], view[6];
    frustumPlanes(shadowMap_.lightViewProj(), box);
    frustumPlanes(cam->projectionMatrix() * cam->worldToCameraMatrix(), view);
    const Vec3 down = -sunDir_;
    // The floor of 0.05 keeps the division below from blowing up when the sun is near or under the
    // horizon. reach caps the sweep: for a distance of 80 it is 380.
    const float steep = std::max(sunDir_.y, 0.05f), reach = dist * 4 + 60;
    // Seen from above, the sea hides whatever lies under it; from below, the shadows go deep.
    const float floor = cam->transform().position().y < 0 ? 20.0f : 1.0f;
    // Tests a sphere swept from a to b. It is outside when one plane has both ends more than a
    // radius behind it; as the space behind a plane is convex, everything between them is behind
    // it too. The test can keep a caster that is not needed but does not drop one that touches.
    auto outside = [](const Vec4 planes[6], const Vec3& a, const Vec3& b, float rad) {
        for (int i = 0; i < 6; ++i) {
            const Vec3 n(planes[i]);
            if (glm::dot(n, a) + planes[i].w < -rad && glm::dot(n, b) + planes[i].w < -rad) return true;
        }
        return false;
    };
    for (MeshRenderer* r : renderers_) {
        // The sea receives shadows but is not drawn into the map.
        if (!r->castShadows || r->sharedMaterial()->shader() == ShaderKind::Sea) continue;
        const Bounds b = r->worldBounds();
        const Vec3 c = b.center();
        const float rad = b.radius();
        // Both ends are the same here, so this is a plain sphere test against the map's own
        // volume.
        if (outside(box, c, c, rad)) {
            ++stats_.meshesCulled;
            continue;
        }
        // The distance along the light that takes the whole sphere below the surface: a centre at
        // height 5 with radius 1, a floor of 1 and steepness 0.5 gives 7 / 0.5 = 14. A sphere
        // already lower than that gets 0 and is not swept.
        const Vec3 end = c + down * std::clamp((c.y + rad + floor) / steep, 0.0f, reach);
        const Vec3 mirror(1, -1, 1);
        // The second test flips the sweep across the plane y = 0, where the sea shows its
        // reflection. The caster is dropped when neither it nor its mirror image can be seen.
        if (outside(view, c, end, rad) && outside(view, c * mirror, end * mirror, rad)) {
            ++stats_.meshesCulled;
            continue;
        }
        const auto* buf = cache_.mesh(r->mesh);
        if (!buf) continue;
        RenderThread::post([model = r->transform().localToWorld(), modelLoc, buf, n = buf->indexCount] {
            glUniformMatrix4fv(modelLoc, 1, GL_FALSE, &model[0][0]);
            glBindVertexArray(buf->vao);
            glDrawElements(GL_TRIANGLES, n, GL_UNSIGNED_INT, nullptr);
        });
        counted(RenderPass::Shadows, buf->indexCount / 3);
    }
    RenderThread::post([] {
        glBindVertexArray(0);
        // Left on, the offset would shift the depths of the camera passes too. Culling stays off,
        // and drawMeshes() sets it for each mesh.
        glDisable(GL_POLYGON_OFFSET_FILL);
    });
}

// Adds up the sizes by arithmetic, without asking GL. The shadow map counts 4 bytes a texel, so
// 2048 square is 16,777,216. Mipmaps add a third to the noise texture: 262,144 becomes 349,525.
// The 256 there must follow kNoiseSize.
std::size_t SceneRenderer::gpuBytes() const {
    const auto shadow = std::size_t(shadowMap_.size());
    std::size_t skies = 0;
    for (const SkyImage& s : skyImages_) skies += std::size_t(s.width) * std::size_t(s.height) * 8; // colour and depth
    return cache_.bytes() + shadow * shadow * 4 + (noise_ ? std::size_t(256 * 256 * 4) * 4 / 3 : 0) + skies;
}

// Adds to the frame's total and to the pass's own count together, so the two stay in step.
void SceneRenderer::counted(RenderPass pass, long long triangles, int draws) {
    stats_.drawCalls += draws;
    stats_.counts[pass].drawCalls += draws;
    stats_.counts[pass].triangles += triangles;
}

bool SceneRenderer::visible(const Pass& p, const MeshRenderer& r) const {
    Bounds b = r.worldBounds();
    Vec3 c = b.center();
    float rad = b.radius();
    for (const auto& pl : p.planes)
        if (glm::dot(Vec3(pl), c) + pl.w < -rad) return false;
    return true;
}

// Puts the program in use and sets the uniforms the shaders share. It must come before the
// caller's own uniforms, since glUniform writes to the current program. A uniform the program
// lacks has location -1 and is ignored.
void SceneRenderer::applyCommon(GlProgram& prog, const Pass& p) {
    prog.use();
    // What the render thread sets, worked out here: it reads nothing of the scene.
    struct Common {
        // The struct is filled by position in one long list, so fields and values have to keep the
        // same order.
        GLint lViewProj, lCameraPos, lFogColor, lFog, lFogRange, lSkyTop, lSkyHorizon, lSkyGround, lSunDir, lSunColor,
            lAmbient, lShadowStrength, lScreenTint, lShadowTexel, lShadowMatrix;
        Mat4 vp, lookup;
        Vec3 eye, fogC, top, hor, gnd, sunDir, sunColor, amb;
        // fog holds on or off, the mode and the density in x, y and z.
        Vec4 fog, tint;
        Vec2 fogRange;
        // texel is the width of one shadow map texel in texture coordinates, 1/2048 for a map of
        // 2048; the max() below avoids dividing by zero.
        float shadowStrength, texel;
    } c{prog.uniform("uViewProj"), prog.uniform("uCameraPos"), prog.uniform("uFogColor"), prog.uniform("uFog"),
        prog.uniform("uFogRange"), prog.uniform("uSkyTop"), prog.uniform("uSkyHorizon"), prog.uniform("uSkyGround"),
        prog.uniform("uSunDir"), prog.uniform("uSunColor"), prog.uniform("uAmbient"), prog.uniform("uShadowStrength"),
        prog.uniform("uScreenTint"), prog.uniform("uShadowTexel"), prog.uniform("uShadowMatrix"), p.viewProj,
        shadowMap_.lookupMatrix(), p.eye, rgb(RenderSettings::fogColor()), rgb(RenderSettings::skyTop()),
        rgb(RenderSettings::skyHorizon()), rgb(RenderSettings::skyGround()), sunDir_, sunColor_,
        rgb(RenderSettings::ambientLight()),
        Vec4(RenderSettings::fog() ? 1.0f : 0.0f, float(int(RenderSettings::fogMode())), RenderSettings::fogDensity(),
             0),
        // Only the view on screen is tinted: the mirror's image is seen through the tinted sea.
        Vec4(tint_.r, tint_.g, tint_.b, p.onScreen ? tint_.a : 0.0f),
        Vec2(RenderSettings::fogStart(), RenderSettings::fogEnd()), shadowStrength_,
        1.0f / float(std::max(shadowMap_.size(), 1))};
    RenderThread::post([c] {
        glUniformMatrix4fv(c.lViewProj, 1, GL_FALSE, &c.vp[0][0]);
        glUniform3fv(c.lCameraPos, 1, &c.eye[0]);
        glUniform3fv(c.lFogColor, 1, &c.fogC[0]);
        glUniform4fv(c.lFog, 1, &c.fog[0]);
        glUniform2fv(c.lFogRange, 1, &c.fogRange[0]);
        glUniform3fv(c.lSkyTop, 1, &c.top[0]);
        glUniform3fv(c.lSkyHorizon, 1, &c.hor[0]);
        glUniform3fv(c.lSkyGround, 1, &c.gnd[0]);
        glUniform3fv(c.lSunDir, 1, &c.sunDir[0]);
        glUniform3fv(c.lSunColor, 1, &c.sunColor[0]);
        glUniform3fv(c.lAmbient, 1, &c.amb[0]);
        glUniform1f(c.lShadowStrength, c.shadowStrength);
        glUniform4fv(c.lScreenTint, 1, &c.tint[0]);
        glUniform2f(c.lShadowTexel, c.texel, c.texel);
        glUniformMatrix4fv(c.lShadowMatrix, 1, GL_FALSE, &c.lookup[0][0]);
    });
    applyPointLights(prog, p);
}

// Sends the lights picked for this pass's eye, limited by the quality setting and by the size of
// the arrays.
void SceneRenderer::applyPointLights(GlProgram& prog, const Pass& p) {
    const GLint count = prog.uniform("uPointCount");
    if (count < 0) return; // a program without point lights
    const std::vector<Light*> near = Light::pointLights(p.eye, std::min(Quality::pixelLightCount(), kMaxPointLights));
    struct Lights {
        GLint count, pos, col;
        int n;
        Vec4 pos4[kMaxPointLights];
        Vec3 col3[kMaxPointLights];
    } l{count,
        near.empty() ? -1 : prog.uniform("uPointPos"),
        near.empty() ? -1 : prog.uniform("uPointColor"),
        int(near.size()),
        {},
        {}};
    const double t = Time::time();
    for (std::size_t i = 0; i < near.size(); ++i) {
        // The range travels in w, so one vector carries both.
        l.pos4[i] = Vec4(near[i]->transform().position(), near[i]->range);
        l.col3[i] = rgb(near[i]->color) * near[i]->intensityAt(t);
    }
    RenderThread::post([l] {
        // The count is sent even when it is 0, or the program would go on using the lights of an
        // earlier pass. The arrays can then stay as they are, since none of them is read.
        glUniform1i(l.count, GLint(l.n));
        if (l.n == 0) return;
        glUniform4fv(l.pos, GLsizei(l.n), &l.pos4[0][0]);
        glUniform3fv(l.col, GLsizei(l.n), &l.col3[0][0]);
    });
}

// Draws one camera: sorts the renderers into solid, transparent and sea, lets observers render
// first, clears, then draws the groups in a fixed order. The early returns come before depth_ and
// pass_ change, so there is nothing to undo on them.
void SceneRenderer::renderCamera(Camera& cam, GLuint fbo, int width, int height) {
    if (depth_ >= 2) return; // a mirror seen in a mirror is not worth a third pass
    World* world = World::currentOrNull();
    if (!world) return;
    if (!inFrame_) gather(*world); // asked for outside the frame's render: the lists may be stale
    ++depth_;
    ++stats_.cameraPasses;
    // Kept in a local because a reflection drawn from inside this pass sets pass_ for itself; the
    // outer pass needs its own value back for counting.
    const RenderPass outer = pass_;
    pass_ = cam.targetTexture ? RenderPass::Mirror : RenderPass::Scene;

    Pass p;
    p.view = cam.worldToCameraMatrix();
    p.proj = cam.projectionMatrix();
    p.viewProj = p.proj * p.view;
    // The inverse view matrix holds the camera's right, up and position in world space in its
    // columns 0, 1 and 3.
    Mat4 inv = glm::inverse(p.view);
    p.eye = Vec3(inv[3]);
    p.right = glm::normalize(Vec3(inv[0]));
    p.up = glm::normalize(Vec3(inv[1]));
    p.width = width;
    p.height = height;
    p.farClip = cam.effectiveFarClip();
    frustumPlanes(p.viewProj, p.planes);
    p.underwater = false;
    p.onScreen = !cam.targetTexture;

    std::vector<MeshRenderer*> opaque, transparent, seas;
    for (MeshRenderer* r : renderers_) {
        if (!Layers::contains(cam.cullingMask, r->gameObject().layer())) continue;
        MaterialPtr mat = r->sharedMaterial();
        if (mat->shader() == ShaderKind::Sea) {
            // Seas skip the frustum test, since their grid is moved under the camera when drawn
            // and the mesh's own bounds do not show where it ends up. They also decide whether the
            // eye is under water, so this loop must finish before the clear is chosen.
            seas.push_back(r);
            if (auto* s = r->gameObject().getComponent<SeaSurface>())
                p.underwater = p.underwater || p.eye.y < s->heightAt(p.eye.x, p.eye.z);
            continue;
        }
        if (!visible(p, *r)) {
            ++stats_.meshesCulled;
            continue;
        }
        (mat->transparent ? transparent : opaque).push_back(r);
    }
    // Observers hear of the draw before it starts, so what they render (the
    // reflection) is ready when this pass samples it.
    for (auto* list : {&opaque, &transparent, &seas})
        for (MeshRenderer* r : *list)
            for (const auto& c : r->gameObject().components())
                if (auto* obs = dynamic_cast<RenderObserver*>(c.get()); obs && c->isActiveAndEnabled())
                    obs->onWillRenderObject(cam);

    // Copied, so that the change for an underwater eye lasts for this pass and leaves the camera's
    // own settings alone.
    Color bg = cam.backgroundColor;
    CameraClear clear = cam.clearFlags;
    if (clear == CameraClear::Skybox && p.underwater) {
        // Below the surface there is no sky: the water's own colour, fogged.
        bg = RenderSettings::fog() ? RenderSettings::fogColor() : RenderSettings::seaDeep();
        bg.a = 1;
        clear = CameraClear::SolidColor;
    }
    // Reset after the observers have run, because a camera they drew leaves its own sky image
    // here.
    preparedSky_ = {};
    if (clear == CameraClear::Skybox) prepareSky(p);
    const Vec4 rect = glm::clamp(cam.drawnRect, Vec4(0), Vec4(1));
    const bool part = rect != Vec4(0, 0, 1, 1);
    RenderThread::post([fbo, width, height, bg, clear, part, rect] {
        // Bound this late on purpose: the observers' cameras and prepareSky() have bound targets
        // of their own by now.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, width, height);
        if (part) {
            // The near edge rounds down and the far edge up, so pixels partly covered are drawn.
            // With a width of 801, x 0.25 and a width share of 0.5 run from 200 to 601, which is
            // 401 pixels.
            const auto x = GLint(rect.x * float(width)), y = GLint(rect.y * float(height));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, GLint(std::ceil((rect.x + rect.z) * float(width))) - x,
                      GLint(std::ceil((rect.y + rect.w) * float(height))) - y);
        }
        // glClear obeys the write masks, so both are opened first.
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        switch (clear) {
        case CameraClear::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // The skybox needs no colour clear, because drawSky() later fills the pixels nothing else
        // has covered.
        case CameraClear::Skybox:
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
        }
    });
    RenderThread::post([shadow = shadowMap_.texture(), invert = Graphics::invertCulling()] {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadow);
        glActiveTexture(GL_TEXTURE0);
        // A mirrored view reverses the winding of its triangles, so the front face is swapped to
        // keep culling the right side.
        glFrontFace(invert ? GL_CCW : GL_CW);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    });
    // Solid things and the sea go first and write depth, the sky fills what is left, and blended
    // things come last so that they have a finished picture to mix with.
    drawMeshes(p, opaque, false);
    for (MeshRenderer* r : seas) drawSea(p, *r);
    if (clear == CameraClear::Skybox) drawSky(p);
    // Far to near by distance from the eye to each object's position, as drawMeshes() needs for
    // blending. Large meshes that overlap are still ordered by that single point.
    std::sort(transparent.begin(), transparent.end(), [&](MeshRenderer* a, MeshRenderer* b) {
        return glm::distance(a->transform().position(), p.eye) > glm::distance(b->transform().position(), p.eye);
    });
    drawMeshes(p, transparent, true);
    drawFx(p, cam.cullingMask);
    RenderThread::post([part] {
        // Back to the usual winding, and no scissor, which would also clip the next camera's clear
        // and the copy onto the frame.
        glFrontFace(GL_CW);
        if (part) glDisable(GL_SCISSOR_TEST);
    });
    // Pairs with the changes at the top. A return added in between would have to do both, or
    // depth_ would stay raised and later cameras would be refused.
    pass_ = outer;
    --depth_;
}

} // namespace dw
