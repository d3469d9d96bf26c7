#include "platform/render/SceneRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NoiseTexture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenTint.h"
#include "platform/render/SeaSurface.h"
#include "platform/render/SeaWaves.h"
#include "platform/render/Shaders.h"

#include <algorithm>

namespace dw {

namespace {
Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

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
    std::string common = shaders::fragmentCommon;
    bool ok = lit_.build("lit", shaders::litVertex, common + shaders::litFragment) &&
              sea_.build("sea", std::string("precision highp float;\n") + shaders::seaWaves + shaders::seaVertex,
                         common + shaders::seaWaves + shaders::seaFragment) &&
              sky_.build("sky", shaders::skyVertex, common + shaders::skyFragment) &&
              shadow_.build("shadow", shaders::shadowVertex, shaders::shadowFragment) &&
              fx_.build("fx", shaders::fxVertex, common + shaders::fxFragment);
    if (!ok) return false;
    glGenVertexArrays(1, &emptyVao_);
    // Sampler units: 0 main texture, 1 shadow map, 2 reflection, 3 the cloud and foam noise.
    for (GlProgram* p : {&lit_, &sea_, &sky_, &fx_}) {
        p->use();
        glUniform1i(p->uniform("uMainTex"), 0);
        glUniform1i(p->uniform("uShadowMap"), 1);
        glUniform1i(p->uniform("uReflection"), 2);
        glUniform1i(p->uniform("uNoise"), 3);
    }
    glUseProgram(0);
    makeNoiseTexture();
    shadowMap_.prepare(1, Vec3(0), Vec3(0, -1, 0), 10);
    return true;
}

SceneRenderer::~SceneRenderer() {
    if (noise_) glDeleteTextures(1, &noise_);
}

void SceneRenderer::makeNoiseTexture() {
    constexpr int kNoiseSize = 256;
    const std::vector<std::uint8_t> pixels = makeNoiseRgba(kNoiseSize);
    glGenTextures(1, &noise_);
    glBindTexture(GL_TEXTURE_2D, noise_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kNoiseSize, kNoiseSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void SceneRenderer::gather(World& world) {
    world_ = &world;
    renderers_.clear();
    lines_.clear();
    particles_.clear();
    std::vector<const ScreenTint*> tints;
    for (const auto& o : world.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (!c->enabled() || c->isDestroyed()) continue;
            Component* comp = c.get();
            if (auto* r = dynamic_cast<MeshRenderer*>(comp)) {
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
        sunDir_ = -glm::normalize(sun->direction());
        sunColor_ = rgb(sun->color) * sun->intensity;
    } else {
        LookPreset p = RenderSettings::preset(Look::Day);
        sunDir_ = -(math::euler(p.sunEuler) * Vec3(0, 0, 1));
        sunColor_ = rgb(p.sunColor) * p.sunIntensity;
    }
    shadowsThisFrame_ = sun && sun->shadows && Quality::shadows();
    shadowStrength_ = shadowsThisFrame_ ? std::clamp(sun->shadowStrength, 0.0f, 1.0f) : 0.0f;
}

void SceneRenderer::beginFrame(World& world, Camera* mainCamera) {
    inFrame_ = true;
    gather(world);
    renderShadows(mainCamera);
}

void SceneRenderer::endFrame() {
    inFrame_ = false;
    cache_.collect();
}

void SceneRenderer::renderShadows(Camera* cam) {
    if (!shadowsThisFrame_ || !cam) {
        shadowStrength_ = 0;
        return;
    }
    float dist = Quality::shadowDistance();
    Vec3 focus = cam->transform().position() + cam->transform().forward() * (dist * 0.5f);
    if (!shadowMap_.prepare(Quality::shadowMapSize(), focus, -sunDir_, dist)) {
        shadowStrength_ = 0;
        return;
    }
    shadowMap_.bindForWriting();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glDisable(GL_CULL_FACE); // thin debris (leaves, cloth) must cast too
    glDisable(GL_BLEND);
    shadow_.use();
    glUniformMatrix4fv(shadow_.uniform("uLightViewProj"), 1, GL_FALSE, &shadowMap_.lightViewProj()[0][0]);
    for (MeshRenderer* r : renderers_) {
        if (!r->castShadows || r->sharedMaterial()->shader() == ShaderKind::Sea) continue;
        if (glm::distance(r->worldBounds().center(), focus) > dist * 1.8f + r->worldBounds().radius()) continue;
        const auto* buf = cache_.mesh(r->mesh);
        if (!buf) continue;
        Mat4 model = r->transform().localToWorld();
        glUniformMatrix4fv(shadow_.uniform("uModel"), 1, GL_FALSE, &model[0][0]);
        glBindVertexArray(buf->vao);
        glDrawElements(GL_TRIANGLES, buf->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

bool SceneRenderer::visible(const Pass& p, const MeshRenderer& r) const {
    Bounds b = r.worldBounds();
    Vec3 c = b.center();
    float rad = b.radius();
    for (const auto& pl : p.planes)
        if (glm::dot(Vec3(pl), c) + pl.w < -rad) return false;
    return true;
}

void SceneRenderer::applyCommon(GlProgram& prog, const Pass& p) {
    prog.use();
    glUniformMatrix4fv(prog.uniform("uViewProj"), 1, GL_FALSE, &p.viewProj[0][0]);
    glUniform3fv(prog.uniform("uCameraPos"), 1, &p.eye[0]);
    Color fc = RenderSettings::fogColor();
    glUniform3f(prog.uniform("uFogColor"), fc.r, fc.g, fc.b);
    glUniform4f(prog.uniform("uFog"), RenderSettings::fog() ? 1.0f : 0.0f, float(int(RenderSettings::fogMode())),
                RenderSettings::fogDensity(), 0);
    glUniform2f(prog.uniform("uFogRange"), RenderSettings::fogStart(), RenderSettings::fogEnd());
    Vec3 top = rgb(RenderSettings::skyTop()), hor = rgb(RenderSettings::skyHorizon()),
         gnd = rgb(RenderSettings::skyGround());
    glUniform3fv(prog.uniform("uSkyTop"), 1, &top[0]);
    glUniform3fv(prog.uniform("uSkyHorizon"), 1, &hor[0]);
    glUniform3fv(prog.uniform("uSkyGround"), 1, &gnd[0]);
    glUniform3fv(prog.uniform("uSunDir"), 1, &sunDir_[0]);
    glUniform3fv(prog.uniform("uSunColor"), 1, &sunColor_[0]);
    Vec3 amb = rgb(RenderSettings::ambientLight());
    glUniform3fv(prog.uniform("uAmbient"), 1, &amb[0]);
    glUniform1f(prog.uniform("uShadowStrength"), shadowStrength_);
    // Only the view on screen is tinted: the mirror's image is seen through the tinted sea.
    const float tint = p.onScreen ? tint_.a : 0.0f;
    glUniform4f(prog.uniform("uScreenTint"), tint_.r, tint_.g, tint_.b, tint);
    float texel = 1.0f / float(std::max(shadowMap_.size(), 1));
    glUniform2f(prog.uniform("uShadowTexel"), texel, texel);
    Mat4 lookup = shadowMap_.lookupMatrix();
    glUniformMatrix4fv(prog.uniform("uShadowMatrix"), 1, GL_FALSE, &lookup[0][0]);
    applyPointLights(prog, p);
}

void SceneRenderer::applyPointLights(GlProgram& prog, const Pass& p) {
    const GLint count = prog.uniform("uPointCount");
    if (count < 0) return; // a program without point lights
    const std::vector<Light*> near = Light::pointLights(p.eye, std::min(Quality::pixelLightCount(), kMaxPointLights));
    Vec4 pos[kMaxPointLights];
    Vec3 col[kMaxPointLights];
    const double t = Time::time();
    for (std::size_t i = 0; i < near.size(); ++i) {
        pos[i] = Vec4(near[i]->transform().position(), near[i]->range);
        col[i] = rgb(near[i]->color) * near[i]->intensityAt(t);
    }
    glUniform1i(count, GLint(near.size()));
    if (near.empty()) return;
    glUniform4fv(prog.uniform("uPointPos"), GLsizei(near.size()), &pos[0][0]);
    glUniform3fv(prog.uniform("uPointColor"), GLsizei(near.size()), &col[0][0]);
}

void SceneRenderer::renderCamera(Camera& cam, GLuint fbo, int width, int height) {
    if (depth_ >= 2) return; // a mirror seen in a mirror is not worth a third pass
    World* world = World::currentOrNull();
    if (!world) return;
    if (!inFrame_) gather(*world); // asked for outside the frame's render: the lists may be stale
    ++depth_;
    ++stats_.cameraPasses;

    Pass p;
    p.view = cam.worldToCameraMatrix();
    p.proj = cam.projectionMatrix();
    p.viewProj = p.proj * p.view;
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

    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Color bg = cam.backgroundColor;
    switch (cam.clearFlags) {
    case CameraClear::Skybox:
        if (p.underwater) {
            // Below the surface there is no sky: the water's own colour, fogged.
            Color c = RenderSettings::fog() ? RenderSettings::fogColor() : RenderSettings::seaDeep();
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        glClear(GL_DEPTH_BUFFER_BIT);
        drawSky(p);
        break;
    case CameraClear::SolidColor:
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClear::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClear::Nothing:
        break;
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    glActiveTexture(GL_TEXTURE0);
    glFrontFace(Graphics::invertCulling() ? GL_CCW : GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    drawMeshes(p, opaque, false);
    for (MeshRenderer* r : seas) drawSea(p, *r);
    std::sort(transparent.begin(), transparent.end(), [&](MeshRenderer* a, MeshRenderer* b) {
        return glm::distance(a->transform().position(), p.eye) > glm::distance(b->transform().position(), p.eye);
    });
    drawMeshes(p, transparent, true);
    drawFx(p, cam.cullingMask);
    glFrontFace(GL_CW);
    --depth_;
}

} // namespace dw
