#pragma once
// The whole picture of a frame, into an off-screen frame buffer the window
// then shows: render-target cameras, the screen cameras by depth, then the UI.
// Keeping the frame off-screen lets a screenshot read the last frame at any
// time, with or without a display. An overlay the app hands it (the ad
// network's test ads) goes over it all.
// Needs a current GL context.
#include "platform/render/MeshSnapshotRenderer.h"
#include "platform/render/OverlayDrawable.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/StillFrame.h"
#include "platform/render/UIRenderer.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <memory>
#include <vector>

namespace dw {

class World;
class Camera;
struct UIDrawList;

class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer(); // detaches from Graphics

    // Builds the shaders and the frame buffer; false (with a log line) if the GPU cannot.
    bool init(int width, int height);
    void resize(int width, int height);
    void renderFrame(World& world, const UIDrawList* ui);
    // What is drawn over the UI each frame, sized to its canvas; none when unset.
    void setOverlay(std::unique_ptr<OverlayDrawable> overlay) {
        overlay_ = std::move(overlay);
        still_.forget();
    }
    // On: a frame with no 3D camera to draw whose UI, overlay and size are what the
    // last one drew is not drawn again; the kept frame is shown (its counts are all 0).
    // Off (as made): every frame is drawn.
    void setReuseStillFrames(bool on) {
        reuseStill_ = on;
        still_.forget();
    }
    // Frames since start that were shown again rather than drawn.
    long framesReused() const { return framesReused_; }
    // Shows the last frame in the framebuffer `target` (0: the window) of the given size.
    void present(GLuint target, int width, int height);
    // The last frame's pixels, top row first.
    bool readFrame(std::vector<std::uint8_t>& rgba, int& width, int& height);

    int width() const { return width_; }
    int height() const { return height_; }
    SceneRenderer& scene() { return scene_; }
    const UIRenderer& ui() const { return ui_; }
    // What the last frame drew, by pass.
    const FrameCounts& frameCounts() const { return counts_; }
    // The textures and buffers it keeps on the GPU: the frame (and the 3D picture's own
    // at a smaller scale), the cache's meshes, pictures and targets, the shadow map,
    // the noise and the glyph atlas. The UI's streamed buffers are left out.
    std::size_t gpuBytes() const;

private:
    void clearScreen(GLuint fbo, int width, int height);
    bool readFrameHere(std::vector<std::uint8_t>& rgba, int& width, int& height);
    void renderCameraNow(Camera& cam);
    bool makeFrameBuffer(int width, int height);
    void freeFrameBuffer();
    // Where the screen's cameras draw: the frame itself, or at a smaller render scale a
    // frame of its own, stretched onto the frame before the UI.
    GLuint sceneTarget(int& width, int& height);
    void freeSceneTarget();

    SceneRenderer scene_;
    UIRenderer ui_;
    std::unique_ptr<OverlayDrawable> overlay_; // over the UI
    MeshSnapshotRenderer snapshots_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    int sceneW_ = 0, sceneH_ = 0;
    int width_ = 0, height_ = 0;
    bool ready_ = false;
    bool reuseStill_ = false;
    StillFrame still_; // what the frame target holds, while reuseStill_
    long framesReused_ = 0;
    FrameCounts counts_;
};

} // namespace dw
