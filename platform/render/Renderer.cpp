#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/Graphics.h"
#include "platform/ui/DrawList.h"

namespace dw {

namespace {
// The renderer the global hooks point at: the last one started, until it goes.
Renderer* g_hooked = nullptr;
} // namespace

Renderer::~Renderer() {
    if (g_hooked == this) {
        Graphics::setCameraRenderer({});
        Graphics::setMeshSnapshotter({});
        Graphics::rendererStopped();
        g_hooked = nullptr;
    }
    freeFrameBuffer();
}

bool Renderer::init(int width, int height) {
    if (!scene_.init() || !ui_.init()) {
        log("the renderer could not start on this GPU; nothing will be drawn");
        return false;
    }
    if (!makeFrameBuffer(width, height)) return false;
    ready_ = true;
    g_hooked = this;
    Graphics::setCameraRenderer([this](Camera& cam) { renderCameraNow(cam); });
    Graphics::MeshSnapshotter snapshotter;
    if (snapshots_.init())
        snapshotter = [this](const MeshPtr& mesh, const SnapshotView& view, Snapshot& out) {
            GLint previous = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
            bool ok = snapshots_.take(mesh, view, out, scene_.cache());
            glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
            return ok;
        };
    Graphics::setMeshSnapshotter(std::move(snapshotter));
    Graphics::rendererStarted();
    return true;
}

void Renderer::freeFrameBuffer() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
}

bool Renderer::makeFrameBuffer(int width, int height) {
    freeFrameBuffer();
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    bool ok = makeColorDepthTarget(width_, height_, GL_LINEAR, color_, depth_, fbo_);
    if (!ok)
        log("the frame buffer of " + std::to_string(width_) + "x" + std::to_string(height_) + " could not be made");
    return ok;
}

void Renderer::resize(int width, int height) {
    if (width == width_ && height == height_) return;
    if (width <= 0 || height <= 0) return; // minimised: keep the last frame
    makeFrameBuffer(width, height);
}

void Renderer::renderCameraNow(Camera& cam) {
    GLint previous = 0, viewport[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (cam.targetTexture) {
        if (const auto* t = scene_.cache().target(cam.targetTexture))
            scene_.renderCamera(cam, t->fbo, t->width, t->height);
    } else {
        scene_.renderCamera(cam, fbo_, width_, height_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void Renderer::renderFrame(World& world, const UIDrawList* ui) {
    if (!ready_) return;
    Display::setSize(width_, height_);
    std::vector<Camera*> cams = Camera::all();
    scene_.resetStats();
    scene_.beginFrame(world, Camera::main());
    for (Camera* c : cams)
        if (c->targetTexture) {
            renderCameraNow(*c);
            c->targetTexture->markRendered();
        }
    bool drewScreen = false;
    for (Camera* c : cams) {
        if (c->targetTexture) continue;
        if (!drewScreen) {
            // Whatever the first camera leaves uncleared starts black, not last frame's picture.
            glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
            glViewport(0, 0, width_, height_);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        scene_.renderCamera(*c, fbo_, width_, height_);
        drewScreen = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    if (!drewScreen) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (ui) ui_.draw(*ui, scene_.cache(), width_, height_);
    // What an ad SDK shows sits above the app's own views, as on a phone.
    Vec2 canvas = ui && ui->canvasSize.x > 0 ? ui->canvasSize : Vec2(float(width_), float(height_));
    ui_.draw(ads_.build(AdNetwork::screen(), canvas, float(width_) / canvas.x), scene_.cache(), width_, height_);
    scene_.endFrame();
}

void Renderer::present(GLuint target, int width, int height) {
    if (!ready_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool Renderer::readFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!ready_) return false;
    width = width_;
    height = height_;
    std::vector<std::uint8_t> raw(std::size_t(width_) * std::size_t(height_) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    rgba.resize(raw.size());
    std::size_t row = std::size_t(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::copy_n(&raw[std::size_t(height_ - 1 - y) * row], row, &rgba[std::size_t(y) * row]);
    return true;
}

} // namespace dw
