/*
 * Draws a frame into an off-screen target, which is later copied to a window or read back. init()
 * builds the shaders and the target and points the Graphics hooks here; until it succeeds,
 * renderFrame(), present() and readFrame() return early. renderFrame() takes one of three paths:
 * keep the last picture, redraw a changed box of the UI, or draw cameras, UI and overlay in full.
 * GL work goes to the render thread, through post() with copied values or call() where a result is
 * needed. still_ records what the target holds, so code that draws into the target or replaces it
 * must forget or renew that record.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/Graphics.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderThread.h"
#include "platform/ui/DrawList.h"

#include <algorithm>

namespace dw {

namespace {
// The renderer the global hooks point at: the last one started, until it goes.
Renderer* g_hooked = nullptr;

// A camera drawn from inside another's pass puts back the framebuffer and
// viewport it found; read where GL is, so the main thread never waits on it.
struct Bound {
    GLint fbo;
    GLint viewport[4];
};
// Touched inside posted jobs, so it is the render thread's copy that fills and empties. A stack is
// needed because one camera's pass may start another's: the inner entry is pushed last and popped
// first.
thread_local std::vector<Bound> t_bound;
void pushBound() {
    RenderThread::post([] {
        Bound b{};
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &b.fbo);
        glGetIntegerv(GL_VIEWPORT, b.viewport);
        t_bound.push_back(b);
    });
}
// Undoes the latest pushBound(). Pushes and pops must pair up and run in the order posted, or a
// pass would get another's viewport back.
void popBound() {
    RenderThread::post([] {
        if (t_bound.empty()) return;
        const Bound b = t_bound.back();
        t_bound.pop_back();
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(b.fbo));
        glViewport(b.viewport[0], b.viewport[1], b.viewport[2], b.viewport[3]);
    });
}
} // namespace

// The hooks capture this, so they must be cleared before the object goes. If a later renderer has
// taken them over, g_hooked differs from this and its hooks are left alone.
Renderer::~Renderer() {
    if (g_hooked == this) {
        Graphics::setCameraRenderer({});
        Graphics::setMeshSnapshotter({});
        Graphics::rendererStopped();
        g_hooked = nullptr;
    }
    freeFrameBuffer();
    freeSceneTarget();
}

// ready_ and the hooks are set after the target exists, so a failed start leaves neither behind. A
// failed snapshots_.init() is not fatal: the renderer starts with an empty snapshotter.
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
            // A picture to read back at once: drawn where GL is while the caller waits.
            return RenderThread::call([&] {
                GLint previous = 0;
                glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
                bool ok = snapshots_.take(mesh, view, out, scene_.cache());
                glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
                return ok;
            });
        };
    Graphics::setMeshSnapshotter(std::move(snapshotter));
    Graphics::rendererStarted();
    return true;
}

void Renderer::freeFrameBuffer() {
    // The handles are copied into the job because the members are zeroed right away, perhaps
    // before the job runs. Once they are zero, a second call posts nothing.
    if (fbo_ || color_ || depth_)
        RenderThread::post([fbo = fbo_, color = color_, depth = depth_] {
            if (fbo) glDeleteFramebuffers(1, &fbo);
            if (color) glDeleteTextures(1, &color);
            if (depth) glDeleteRenderbuffers(1, &depth);
        });
    fbo_ = color_ = depth_ = 0;
}

std::size_t Renderer::gpuBytes() const {
    // Four bytes a pixel for each of the two: 1920 by 1080 comes to 16,588,800. Multiplying as
    // size_t keeps a large frame from overflowing int.
    const auto frame = [](int w, int h) { return std::size_t(w) * std::size_t(h) * 8; }; // colour and depth
    return frame(width_, height_) + (sceneFbo_ ? frame(sceneW_, sceneH_) : 0) + scene_.gpuBytes() + ui_.atlasBytes();
}

void Renderer::freeSceneTarget() {
    if (sceneFbo_ || sceneColor_ || sceneDepth_)
        RenderThread::post([fbo = sceneFbo_, color = sceneColor_, depth = sceneDepth_] {
            if (fbo) glDeleteFramebuffers(1, &fbo);
            if (color) glDeleteTextures(1, &color);
            if (depth) glDeleteRenderbuffers(1, &depth);
        });
    sceneFbo_ = sceneColor_ = sceneDepth_ = 0;
    sceneW_ = sceneH_ = 0;
}

// Returns the target for the screen cameras and writes its size to width and height. For a 1920 by
// 1080 frame, a scale of 0.5 gives 960 by 540; at full scale the frame's own target is returned
// and the smaller one is freed. While the size stays the same, the smaller target is reused.
GLuint Renderer::sceneTarget(int& width, int& height) {
    const float scale = std::clamp(Quality::renderScale(), 0.1f, 1.0f);
    width = std::max(int(float(width_) * scale), 1);
    height = std::max(int(float(height_) * scale), 1);
    if (width == width_ && height == height_) {
        freeSceneTarget();
        return fbo_;
    }
    if (width != sceneW_ || height != sceneH_) {
        freeSceneTarget();
        // Set before the call because the job reads them through this; call() waits for the
        // result, so they do not change meanwhile.
        sceneW_ = width;
        sceneH_ = height;
        const bool ok = RenderThread::call(
            [this] { return makeColorDepthTarget(sceneW_, sceneH_, GL_LINEAR, sceneColor_, sceneDepth_, sceneFbo_); });
        if (!ok) {
            log("the 3D picture's frame of " + std::to_string(width) + "x" + std::to_string(height) +
                " could not be made; it is drawn at the full size");
            freeSceneTarget();
        }
    }
    // After a failed creation the handle is zero, and the sizes must go back to the frame's to
    // match fbo_.
    if (!sceneFbo_) {
        width = width_;
        height = height_;
        return fbo_;
    }
    return sceneFbo_;
}

// The new storage does not hold the old picture, so still_ has to forget it. Sizes are raised to
// at least 1, which also keeps readFrameHere()'s buffer from being empty.
bool Renderer::makeFrameBuffer(int width, int height) {
    freeFrameBuffer();
    still_.forget();
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    bool ok =
        RenderThread::call([this] { return makeColorDepthTarget(width_, height_, GL_LINEAR, color_, depth_, fbo_); });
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
    if (!cam.targetTexture) still_.forget(); // into the frame: it no longer holds the last frame
    pushBound();
    if (cam.targetTexture) {
        // With no cached target nothing is drawn, but popBound() still runs to balance the push.
        if (const auto* t = scene_.cache().target(cam.targetTexture))
            scene_.renderCamera(cam, t->fbo, t->width, t->height);
    } else {
        scene_.renderCamera(cam, fbo_, width_, height_);
    }
    popBound();
}

void Renderer::renderFrame(World& world, const UIDrawList* ui) {
    if (!ready_) return;
    Display::setSize(width_, height_);
    std::vector<Camera*> cams = Camera::all();
    // Under a full-screen opaque panel (the start-up screens) no camera's picture would show.
    if (ui && UIRenderer::coveringCommand(*ui, scene_.cache()) >= 0) cams.clear();
    scene_.resetStats();
    ui_.resetCounts();
    // What an ad SDK shows sits above the app's own views, as on a phone.
    Vec2 canvas = ui && ui->canvasSize.x > 0 ? ui->canvasSize : Vec2(float(width_), float(height_));
    // canvas.x is a divisor, hence the fallback to the frame's size for a missing or zero-width
    // canvas; the scale is then 1. A frame 1920 wide on a canvas 960 wide gives 2.
    const UIDrawList* over = overlay_ ? &overlay_->draw(canvas, float(width_) / canvas.x) : nullptr;
    // A camera's picture can change while the UI stays the same, so reuse is limited to frames
    // without one.
    const bool still = reuseStill_ && cams.empty();
    if (still && still_.same(ui, over, width_, height_)) {
        // The frame target holds this very picture: present() shows it again.
        scene_.cache().collect();
        counts_ = FrameCounts{};
        counts_.gpuBytes = gpuBytes();
        ++framesReused_;
        return;
    }
    if (int box[4]; still && still_.changedBox(ui, over, width_, height_, box)) {
        // Only part of the UI changed (a bar filling up): the whole list drawn again,
        // clipped to the part, makes the whole new frame.
        RenderThread::post([box0 = box[0], box2 = box[2], y = height_ - box[3], h = box[3] - box[1]] {
            // The box counts y from the top, GL from the bottom: in a frame 1080 high, a box from
            // 100 to 150 becomes y 930 and height 50. glClear obeys the scissor, so clearScreen()
            // wipes just this box.
            glEnable(GL_SCISSOR_TEST);
            glScissor(box0, y, box2 - box0, h);
        });
        clearScreen(fbo_, width_, height_);
        ui_.draw(*ui, scene_.cache(), width_, height_);
        if (over) ui_.draw(*over, scene_.cache(), width_, height_);
        RenderThread::post([] { glDisable(GL_SCISSOR_TEST); });
        scene_.cache().collect();
        counts_ = FrameCounts{};
        counts_[RenderPass::Hud] = ui_.counts();
        counts_.gpuBytes = gpuBytes();
        still_.keep(ui, over, width_, height_);
        return;
    }
    // The target is about to be overwritten. The record is renewed at the end if this turns out to
    // be a still frame.
    still_.forget();
    scene_.beginFrame(world, cams.empty() ? nullptr : Camera::main());
    // Texture cameras go first, so that screen cameras sample this frame's pictures of them.
    for (Camera* c : cams)
        if (c->targetTexture) {
            renderCameraNow(*c);
            c->targetTexture->markRendered();
        }
    bool drewScreen = false;
    int sceneW = width_, sceneH = height_;
    GLuint scene = fbo_;
    for (Camera* c : cams) {
        if (c->targetTexture) continue;
        // Whatever the first camera leaves uncleared starts black, not last frame's picture.
        if (!drewScreen) {
            // Asked for once, at the first screen camera; later ones draw over it in the same
            // target.
            scene = sceneTarget(sceneW, sceneH);
            clearScreen(scene, sceneW, sceneH);
        }
        scene_.renderCamera(*c, scene, sceneW, sceneH);
        drewScreen = true;
    }
    if (!drewScreen)
        clearScreen(fbo_, width_, height_);
    else
        RenderThread::post([fbo = fbo_, w = width_, h = height_, scene, sceneW, sceneH] {
            // The smaller 3D picture is stretched here, before the UI, so the UI itself is drawn
            // at the full size.
            if (scene != fbo) {
                glBindFramebuffer(GL_READ_FRAMEBUFFER, scene);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
                glBlitFramebuffer(0, 0, sceneW, sceneH, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
            }
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            glViewport(0, 0, w, h);
        });
    if (ui) ui_.draw(*ui, scene_.cache(), width_, height_);
    if (over) ui_.draw(*over, scene_.cache(), width_, height_);
    // Comes after the UI and overlay because they draw from the same cache that endFrame()
    // collects.
    scene_.endFrame();
    counts_ = scene_.stats().counts;
    counts_[RenderPass::Hud] = ui_.counts();
    counts_.gpuBytes = gpuBytes();
    if (still) still_.keep(ui, over, width_, height_);
}

void Renderer::clearScreen(GLuint fbo, int w, int h) {
    RenderThread::post([fbo, w, h] {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    });
}

void Renderer::present(GLuint target, int width, int height) {
    if (!ready_) return;
    // The sizes may differ; the blit then stretches the frame with linear filtering.
    RenderThread::post([fbo = fbo_, w = width_, h = height_, target, width, height] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, w, h, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    });
}

bool Renderer::readFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!ready_) return false;
    return RenderThread::call([&] { return readFrameHere(rgba, width, height); });
}

bool Renderer::readFrameHere(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    width = width_;
    height = height_;
    std::vector<std::uint8_t> raw(std::size_t(width_) * std::size_t(height_) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    rgba.resize(raw.size());
    std::size_t row = std::size_t(width_) * 4;
    // GL returns the bottom row first, so the order is turned round: with a height of 3, output
    // row 0 comes from raw row 2.
    for (int y = 0; y < height_; ++y)
        std::copy_n(&raw[std::size_t(height_ - 1 - y) * row], row, &rgba[std::size_t(y) * row]);
    return true;
}

} // namespace dw
