// The draw passes of SceneRenderer: sky, meshes, the sea, lines and particles.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Layers.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SeaSurface.h"

#include <cmath>

namespace dw {

namespace {
// The sea's grid re-centres under the camera in whole steps of this many
// metres: a multiple of its even cells, so the facets near the player never shift.
constexpr float kSeaStep = 64;
constexpr float kSeaHalfExtent = 600;
constexpr float kCloudCover = 0.5f;
// Drift and ripple speeds; their phases are wrapped in double precision, so
// nothing jumps however long the game runs.
constexpr double kCloudWind[2] = {0.0016, 0.0007}; // noise tiles a second
constexpr double kRippleSpeed[2] = {5.3, 6.1};     // rad/s
constexpr double kFoamDrift = 0.015;               // noise tiles a second

float wrapped(double t, double rate, double period) { return float(std::fmod(t * rate, period)); }

using Mat3 = glm::mat3;
Mat3 normalMatrix(const Mat4& model) { return glm::transpose(glm::inverse(glm::mat3(model))); }
} // namespace

void SceneRenderer::drawSky(const Pass& p) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    applyCommon(sky_, p);
    glm::mat3 invRot = glm::inverse(glm::mat3(p.view));
    glUniformMatrix3fv(sky_.uniform("uInvViewRot"), 1, GL_FALSE, &invRot[0][0]);
    glUniform4f(sky_.uniform("uProjXY"), p.proj[0][0], p.proj[1][1], p.proj[2][0], p.proj[2][1]);
    const double t = Time::time();
    glUniform2f(sky_.uniform("uCloudDrift"), wrapped(t, kCloudWind[0], 1.0), wrapped(t, kCloudWind[1], 1.0));
    glUniform1f(sky_.uniform("uClouds"), kCloudCover);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, noise_);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void SceneRenderer::drawMeshes(const Pass& p, const std::vector<MeshRenderer*>& list, bool transparent) {
    if (list.empty()) return;
    applyCommon(lit_, p);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    for (MeshRenderer* r : list) {
        const auto* buf = cache_.mesh(r->mesh);
        if (!buf) continue;
        MaterialPtr mat = r->sharedMaterial();
        Mat4 model = r->transform().localToWorld();
        Mat3 nm = normalMatrix(model);
        glUniformMatrix4fv(lit_.uniform("uModel"), 1, GL_FALSE, &model[0][0]);
        glUniformMatrix3fv(lit_.uniform("uNormalMatrix"), 1, GL_FALSE, &nm[0][0]);
        glUniform4f(lit_.uniform("uTint"), mat->color.r, mat->color.g, mat->color.b, mat->color.a);
        glUniform1f(lit_.uniform("uLit"), mat->shader() == ShaderKind::Unlit ? 0.0f : 1.0f);
        glUniform1f(lit_.uniform("uReceiveShadows"), r->receiveShadows ? 1.0f : 0.0f);
        MaterialTexture tex = mat->texture("_MainTex");
        GLuint texId = 0;
        if (tex.sprite)
            texId = cache_.texture(tex.sprite);
        else if (tex.target)
            if (const auto* t = cache_.target(tex.target)) texId = t->color;
        glUniform1f(lit_.uniform("uHasTexture"), texId ? 1.0f : 0.0f);
        if (texId) {
            glBindTexture(GL_TEXTURE_2D, texId);
            glUniform4f(lit_.uniform("uTexST"), mat->mainTextureScale.x, mat->mainTextureScale.y,
                        mat->mainTextureOffset.x, mat->mainTextureOffset.y);
        }
        if (mat->doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        glBindVertexArray(buf->vao);
        glDrawElements(GL_TRIANGLES, buf->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
        ++stats_.meshesDrawn;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::drawSea(const Pass& p, MeshRenderer& r) {
    const auto* buf = cache_.mesh(r.mesh);
    if (!buf) return;
    auto* surface = r.gameObject().getComponent<SeaSurface>();
    MaterialPtr mat = r.sharedMaterial();
    applyCommon(sea_, p);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE); // seen from below when the player falls in
    Mat4 model = r.transform().localToWorld();
    Vec2 follow(0);
    if (!surface || surface->followCamera) {
        Vec3 centre = r.transform().position();
        follow = Vec2(std::round((p.eye.x - centre.x) / kSeaStep) * kSeaStep,
                      std::round((p.eye.z - centre.z) / kSeaStep) * kSeaStep);
    }
    glUniformMatrix4fv(sea_.uniform("uModel"), 1, GL_FALSE, &model[0][0]);
    glUniform2f(sea_.uniform("uFollow"), follow.x, follow.y);
    WaveSet w{};
    Vec2 viewer(p.eye.x, p.eye.z);
    if (surface) {
        w = surface->waves(Time::time());
        viewer = surface->viewer();
    }
    glUniform2f(sea_.uniform("uViewer"), viewer.x, viewer.y);
    glUniform4fv(sea_.uniform("uWave"), 4, &w.wave[0][0]);
    glUniform4fv(sea_.uniform("uWaveAmp"), 1, &w.amplitude[0]);
    glUniform4fv(sea_.uniform("uWavePhase"), 1, &w.phase[0]);
    glUniform4fv(sea_.uniform("uWaveFade"), 1, &w.fade[0]);
    const double t = Time::time();
    const double turn = 2.0 * double(math::pi);
    glUniform2f(sea_.uniform("uRipplePhase"), wrapped(t, kRippleSpeed[0], turn), wrapped(t, kRippleSpeed[1], turn));
    glUniform1f(sea_.uniform("uFoamDrift"), wrapped(t, kFoamDrift, 1.0));
    float rimEnd = std::min(kSeaHalfExtent * 0.85f, p.farClip * 0.95f);
    glUniform2f(sea_.uniform("uRim"), rimEnd * 0.4f, rimEnd);
    Color deep = RenderSettings::seaDeep(), shallow = RenderSettings::seaShallow();
    glUniform3f(sea_.uniform("uSeaDeep"), deep.r * mat->color.r, deep.g * mat->color.g, deep.b * mat->color.b);
    glUniform3f(sea_.uniform("uSeaShallow"), shallow.r * mat->color.r, shallow.g * mat->color.g,
                shallow.b * mat->color.b);
    glUniform2f(sea_.uniform("uViewport"), float(p.width), float(p.height));
    glUniform1f(sea_.uniform("uUnderwater"), p.underwater ? 1.0f : 0.0f);
    GLuint reflection = 0;
    if (MaterialTexture t = mat->texture("_ReflectionTex"); t.target) {
        if (const auto* gt = cache_.target(t.target)) reflection = gt->color;
    } else if (t.sprite) {
        reflection = cache_.texture(t.sprite);
    }
    glUniform1f(sea_.uniform("uHasReflection"), reflection ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, reflection);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, noise_);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(buf->vao);
    glDrawElements(GL_TRIANGLES, buf->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++stats_.drawCalls;
}

void SceneRenderer::drawFx(const Pass& p, std::uint32_t cullingMask) {
    fxBatch_.clear();
    for (LineRenderer* l : lines_)
        if (Layers::contains(cullingMask, l->gameObject().layer())) fxBatch_.addLine(*l, p.eye);
    for (ParticleSystem* ps : particles_)
        if (Layers::contains(cullingMask, ps->gameObject().layer()))
            fxBatch_.addParticles(*ps, p.eye, p.right, p.up, ps->additive);
    if (fxBatch_.empty()) return;
    applyCommon(fx_, p);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    fxBatch_.draw(fx_);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace dw
