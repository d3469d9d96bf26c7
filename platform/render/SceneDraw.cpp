// The draw passes of SceneRenderer: sky, meshes, the sea, lines and particles.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Layers.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderThread.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SeaSurface.h"

#include <cmath>

namespace dw {

namespace {
// The sea's grid re-centres under the camera in whole steps of this many
// metres: a multiple of its even cells, so the facets near the player never shift.
constexpr float kSeaStep = 64;
// Limits how far out the rim in drawSea() ends: at most 0.85 of this, 510.
constexpr float kSeaHalfExtent = 600;
constexpr float kCloudCover = 0.5f;
// Drift and ripple speeds; their phases are wrapped in double precision, so
// nothing jumps however long the game runs.
constexpr double kCloudWind[2] = {0.0016, 0.0007}; // noise tiles a second
// Wrapped at a full turn in drawSea(), where a sine or cosine repeats.
constexpr double kRippleSpeed[2] = {5.3, 6.1};     // rad/s
constexpr double kFoamDrift = 0.015;               // noise tiles a second

// Reduces the phase while it is still a double and narrows it afterwards, so the float keeps its
// precision. At t = 1000 with a rate of 0.0016 and a period of 1, the phase 1.6 becomes 0.6.
float wrapped(double t, double rate, double period) { return float(std::fmod(t * rate, period)); }

using Mat3 = glm::mat3;
// The inverse transpose keeps normals at right angles to a surface under uneven scale: stretching
// x by 2 scales a normal's x by 0.5. The result is not unit length.
Mat3 normalMatrix(const Mat4& model) { return glm::transpose(glm::inverse(glm::mat3(model))); }
} // namespace

// Makes sky_ the current program and fills its uniforms, for prepareSky() and for drawSky() when
// there is no image. The draw must follow before another program is put in use.
void SceneRenderer::skyUniforms(const Pass& p) {
    applyCommon(sky_, p);
    const double t = Time::time();
    // The projection's two scales and two off-centre terms are enough to turn a screen position
    // into a view direction, and the inverse rotation turns that into the world's. Drift wraps at
    // one whole tile, which shows no seam because the noise texture repeats.
    RenderThread::post([invRot = glm::inverse(glm::mat3(p.view)),
                        proj = Vec4(p.proj[0][0], p.proj[1][1], p.proj[2][0], p.proj[2][1]),
                        drift = Vec2(wrapped(t, kCloudWind[0], 1.0), wrapped(t, kCloudWind[1], 1.0)),
                        invRotLoc = sky_.uniform("uInvViewRot"), projLoc = sky_.uniform("uProjXY"),
                        driftLoc = sky_.uniform("uCloudDrift"), cloudsLoc = sky_.uniform("uClouds"),
                        noise = noiseTexture()] {
        glUniformMatrix3fv(invRotLoc, 1, GL_FALSE, &invRot[0][0]);
        glUniform4fv(projLoc, 1, &proj[0]);
        glUniform2fv(driftLoc, 1, &drift[0]);
        glUniform1f(cloudsLoc, kCloudCover);
        glActiveTexture(GL_TEXTURE3);
        glBindTexture(GL_TEXTURE_2D, noise);
        // Unit 0 is made active again because drawMeshes() binds its textures without choosing a
        // unit.
        glActiveTexture(GL_TEXTURE0);
    });
}

// Draws the sky into a small image that drawSky() later spreads over the pass. It leaves that
// image's framebuffer and viewport bound, so renderCamera() calls it before binding its own
// target. The size is rounded up and is at least 1: were kSkyShrink 4, a width of 1921 would give
// 481.
void SceneRenderer::prepareSky(const Pass& p) {
    const SkyImage* image =
        skyImage(std::max((p.width + kSkyShrink - 1) / kSkyShrink, 1), std::max((p.height + kSkyShrink - 1) / kSkyShrink, 1));
    if (!image) return; // drawn at the full size instead
    // Copied, since skyImage() returns a pointer into a vector that a later call may move or
    // shrink.
    preparedSky_ = *image;
    skyUniforms(p);
    // The whole image, whatever part of its frame the pass draws: it is small.
    RenderThread::post([s = preparedSky_, vao = emptyVao_] {
        // A scissor left on would cut the image, as the viewport does not replace it. It is
        // restored afterwards for whoever had set it.
        const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
        glViewport(0, 0, s.width, s.height);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        // This vertex array has no vertex data; the shader makes the three corners from the vertex
        // index. One must still be bound for the draw to be valid in a core profile.
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
        if (scissor) glEnable(GL_SCISSOR_TEST);
    });
    counted(pass_, 1);
}

// Runs after the solid meshes and the sea, so the depth test drops the sky's pixels behind them
// and they are not shaded.
void SceneRenderer::drawSky(const Pass& p) {
    RenderThread::post([] {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL); // the cleared depth, 1: where nothing was drawn
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
    });
    GLuint image = 0;
    // Without an image, or if its program cannot be used, the full sky shader runs for this pass
    // instead.
    if (preparedSky_.ok && skyImage_.use()) {
        image = preparedSky_.color;
    } else {
        skyUniforms(p);
    }
    RenderThread::post([image, vao = emptyVao_] {
        if (image) {
            // Unit 4 is where init() points uSkyImage.
            glActiveTexture(GL_TEXTURE4);
            glBindTexture(GL_TEXTURE_2D, image);
            glActiveTexture(GL_TEXTURE0);
        }
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
    });
    counted(pass_, 1);
}

// Draws one list in the order given. Transparent meshes test depth but do not write it, so the
// caller must sort them from far to near; solid ones write depth and need no order.
void SceneRenderer::drawMeshes(const Pass& p, const std::vector<MeshRenderer*>& list, bool transparent) {
    if (list.empty()) return;
    applyCommon(lit_, p);
    RenderThread::post([transparent] {
        if (transparent) {
            glEnable(GL_BLEND);
            // Alpha has factors of its own so that it adds up as coverage: 0.5 drawn over 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75. With the colour's factors it would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
    });
    // Looked up once for the whole list rather than once a mesh. The initialiser goes by position,
    // so fields and names must stay in the same order.
    struct Locs {
        GLint model, normal, tint, lit, receive, hasTex, texST;
    } const loc{lit_.uniform("uModel"), lit_.uniform("uNormalMatrix"),   lit_.uniform("uTint"),
                lit_.uniform("uLit"),   lit_.uniform("uReceiveShadows"), lit_.uniform("uHasTexture"),
                lit_.uniform("uTexST")};
    // One draw's worth of state, copied for the render thread.
    struct Draw {
        Mat4 model;
        Mat3 nm;
        Color tint;
        Vec4 texST;
        // A pointer, unlike the copied values round it: the buffers must still exist when the
        // render thread gets to the draw.
        const GpuCache::MeshBuffers* mesh;
        GLuint tex;
        GLsizei count;
        bool lit, receive, doubleSided;
    };
    for (MeshRenderer* r : list) {
        const auto* buf = cache_.mesh(r->mesh);
        if (!buf) continue;
        MaterialPtr mat = r->sharedMaterial();
        Draw d;
        d.model = r->transform().localToWorld();
        d.nm = normalMatrix(d.model);
        d.tint = mat->color;
        d.lit = mat->shader() != ShaderKind::Unlit;
        d.receive = r->receiveShadows;
        MaterialTexture tex = mat->texture("_MainTex");
        d.tex = 0;
        // A sprite wins over a render target. With neither, tex stays 0 and the shader is told
        // there is no texture.
        if (tex.sprite)
            d.tex = cache_.texture(tex.sprite);
        else if (tex.target)
            if (const auto* t = cache_.target(tex.target)) d.tex = t->color;
        d.texST =
            Vec4(mat->mainTextureScale.x, mat->mainTextureScale.y, mat->mainTextureOffset.x, mat->mainTextureOffset.y);
        d.doubleSided = mat->doubleSided;
        d.mesh = buf;
        d.count = buf->indexCount;
        RenderThread::post([d, loc] {
            glUniformMatrix4fv(loc.model, 1, GL_FALSE, &d.model[0][0]);
            glUniformMatrix3fv(loc.normal, 1, GL_FALSE, &d.nm[0][0]);
            glUniform4f(loc.tint, d.tint.r, d.tint.g, d.tint.b, d.tint.a);
            glUniform1f(loc.lit, d.lit ? 1.0f : 0.0f);
            glUniform1f(loc.receive, d.receive ? 1.0f : 0.0f);
            glUniform1f(loc.hasTex, d.tex ? 1.0f : 0.0f);
            if (d.tex) {
                glBindTexture(GL_TEXTURE_2D, d.tex);
                glUniform4fv(loc.texST, 1, &d.texST[0]);
            }
            // Set both ways for each mesh, since the one before may have left culling off.
            if (d.doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            glBindVertexArray(d.mesh->vao);
            glDrawElements(GL_TRIANGLES, d.count, GL_UNSIGNED_INT, nullptr);
        });
        counted(pass_, d.count / 3);
        ++stats_.meshesDrawn;
    }
    RenderThread::post([] {
        glBindVertexArray(0);
        // Depth writes must be back on before the next clear, because glClear leaves depth
        // untouched while the mask is off.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    });
}

// Draws one sea mesh: picks a program by whether there is a reflection, moves the grid under the
// camera, then hands waves, colours and phases to the shader.
void SceneRenderer::drawSea(const Pass& p, MeshRenderer& r) {
    const auto* buf = cache_.mesh(r.mesh);
    if (!buf) return;
    auto* surface = r.gameObject().getComponent<SeaSurface>();
    MaterialPtr mat = r.sharedMaterial();
    GLuint reflection = 0;
    if (MaterialTexture tex = mat->texture("_ReflectionTex"); tex.target) {
        if (const auto* gt = cache_.target(tex.target)) reflection = gt->color;
    } else if (tex.sprite) {
        reflection = cache_.texture(tex.sprite);
    }
    // A reflection decides first; Quality::fineSea() chooses between the other two when there is
    // none.
    GlProgram& prog = reflection ? seaMirror_ : Quality::fineSea() ? sea_ : seaPlain_;
    applyCommon(prog, p);
    Vec2 follow(0);
    if (!surface || surface->followCamera) {
        Vec3 centre = r.transform().position();
        // Rounds to the nearest whole step: with the eye 100 m from the centre, 100 / 64 = 1.56
        // rounds to 2, so the grid moves 128 m.
        follow = Vec2(std::round((p.eye.x - centre.x) / kSeaStep) * kSeaStep,
                      std::round((p.eye.z - centre.z) / kSeaStep) * kSeaStep);
    }
    WaveSet w{};
    Vec2 viewer(p.eye.x, p.eye.z);
    // A sea without a SeaSurface keeps the default wave set and takes the eye as the viewer.
    if (surface) {
        w = surface->waves(Time::time());
        viewer = surface->viewer();
    }
    const double t = Time::time();
    const double turn = 2.0 * double(math::pi);
    // The rim ends inside both the grid and the far plane. A far clip of 1000 gives min(510, 950)
    // = 510, one of 400 gives 380; the rim starts at 0.4 of that, 204 or 152.
    float rimEnd = std::min(kSeaHalfExtent * 0.85f, p.farClip * 0.95f);
    Color deep = RenderSettings::seaDeep(), shallow = RenderSettings::seaShallow();
    // Filled by position below, so a new field needs its value at the same place in the list.
    struct Sea {
        Mat4 model;
        WaveSet w;
        Vec2 follow, viewer, ripple, rim, viewport;
        Vec3 deep, shallow;
        float foam, underwater;
        GLuint reflection, noise;
        const GpuCache::MeshBuffers* mesh;
        GLsizei count;
    } const sea{r.transform().localToWorld(),
                w,
                follow,
                viewer,
                Vec2(wrapped(t, kRippleSpeed[0], turn), wrapped(t, kRippleSpeed[1], turn)),
                Vec2(rimEnd * 0.4f, rimEnd),
                Vec2(float(p.width), float(p.height)),
                Vec3(deep.r * mat->color.r, deep.g * mat->color.g, deep.b * mat->color.b),
                Vec3(shallow.r * mat->color.r, shallow.g * mat->color.g, shallow.b * mat->color.b),
                wrapped(t, kFoamDrift, 1.0),
                p.underwater ? 1.0f : 0.0f,
                reflection,
                noiseTexture(),
                buf,
                buf->indexCount};
    struct Locs {
        GLint model, follow, viewer, wave, amp, phase, fade, ripple, foam, rim, deep, shallow, viewport, underwater;
    } const loc{prog.uniform("uModel"),    prog.uniform("uFollow"),      prog.uniform("uViewer"),
                prog.uniform("uWave"),     prog.uniform("uWaveAmp"),     prog.uniform("uWavePhase"),
                prog.uniform("uWaveFade"), prog.uniform("uRipplePhase"), prog.uniform("uFoamDrift"),
                prog.uniform("uRim"),      prog.uniform("uSeaDeep"),     prog.uniform("uSeaShallow"),
                prog.uniform("uViewport"), prog.uniform("uUnderwater")};
    RenderThread::post([sea, loc] {
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE); // seen from below when the player falls in
        glUniformMatrix4fv(loc.model, 1, GL_FALSE, &sea.model[0][0]);
        glUniform2fv(loc.follow, 1, &sea.follow[0]);
        glUniform2fv(loc.viewer, 1, &sea.viewer[0]);
        // Four vectors in one call, one for each wave; the amplitudes, phases and fades each pack
        // four numbers into a single vector.
        glUniform4fv(loc.wave, 4, &sea.w.wave[0][0]);
        glUniform4fv(loc.amp, 1, &sea.w.amplitude[0]);
        glUniform4fv(loc.phase, 1, &sea.w.phase[0]);
        glUniform4fv(loc.fade, 1, &sea.w.fade[0]);
        glUniform2fv(loc.ripple, 1, &sea.ripple[0]);
        glUniform1f(loc.foam, sea.foam);
        glUniform2fv(loc.rim, 1, &sea.rim[0]);
        glUniform3fv(loc.deep, 1, &sea.deep[0]);
        glUniform3fv(loc.shallow, 1, &sea.shallow[0]);
        glUniform2fv(loc.viewport, 1, &sea.viewport[0]);
        glUniform1f(loc.underwater, sea.underwater);
        // Units 2 and 3 match the samplers set in SceneRenderer::init(), and unit 0 is made active
        // again at the end.
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, sea.reflection);
        glActiveTexture(GL_TEXTURE3);
        glBindTexture(GL_TEXTURE_2D, sea.noise);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(sea.mesh->vao);
        glDrawElements(GL_TRIANGLES, sea.count, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
    });
    // Counted as Sea whether a mirror or the screen is being drawn, unlike the other passes here,
    // which use pass_.
    counted(RenderPass::Sea, sea.count / 3);
}

// The batch is rebuilt for each camera because its quads are laid out from that camera's eye,
// right and up. Layers are tested here, as gather() collects lines and particles for every camera.
void SceneRenderer::drawFx(const Pass& p, std::uint32_t cullingMask) {
    fxBatch_.clear();
    for (LineRenderer* l : lines_)
        if (Layers::contains(cullingMask, l->gameObject().layer())) fxBatch_.addLine(*l, p.eye);
    for (ParticleSystem* ps : particles_)
        if (Layers::contains(cullingMask, ps->gameObject().layer()))
            fxBatch_.addParticles(*ps, p.eye, p.right, p.up, ps->additive);
    if (fxBatch_.empty()) return;
    applyCommon(fx_, p);
    RenderThread::post([] {
        glEnable(GL_BLEND);
        // Effects are hidden by solid things through the depth test, but without depth writes they
        // do not cut holes in one another.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
    });
    fxBatch_.draw(fx_);
    // Two triangles a quad, so 50 quads count as 100.
    counted(pass_, (long long)(fxBatch_.quadCount()) * 2, int(fxBatch_.drawCount()));
    RenderThread::post([] {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    });
}

} // namespace dw
