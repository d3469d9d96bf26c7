#pragma once
// One hidden window for a whole test suite, made with SDL's offscreen driver
// when there is no display. Tests skip, saying why, when no GL context can be made.
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Graphics.h"
#include "platform/render/Meshes.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowBackend.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace dw::test {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // top row first
    Vec3 at(int x, int y) const {
        const auto* p = &rgba[std::size_t((y * width + x) * 4)];
        return Vec3(p[0], p[1], p[2]) / 255.0f;
    }
    // Mean colour of the box [x0, x1) x [y0, y1) in fractions of the picture.
    Vec3 mean(float x0, float y0, float x1, float y1) const {
        Vec3 sum(0);
        int n = 0;
        for (int y = int(y0 * float(height)); y < int(y1 * float(height)); ++y)
            for (int x = int(x0 * float(width)); x < int(x1 * float(width)); ++x, ++n) sum += at(x, y);
        return n ? sum / float(n) : sum;
    }
};

template <int W = 640, int H = 360, bool Gles = false> class GlSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WindowBackend::Options o;
        o.width = W;
        o.height = H;
        o.hidden = true;
        o.vsync = false;
        o.gles = Gles;
        backend_ = std::make_unique<WindowBackend>(o);
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's EGL, its shader compiler and its first draw keep one-time
        // allocations for the life of the process; they are the driver's, not ours.
        __lsan::ScopedDisabler driverAllocations;
#endif
        if (!backend_->open()) {
            backend_.reset();
            return;
        }
        // One draw now, while the driver's allocations are not counted.
        Snapshot warmUp;
        SnapshotView view;
        view.size = 8;
        Graphics::snapshotMesh(Meshes::box(), view, warmUp);
    }
    static void TearDownTestSuite() { backend_.reset(); }

    void SetUp() override {
        if (!backend_)
            GTEST_SKIP() << "no OpenGL context could be made (no display, and SDL's offscreen EGL driver failed); "
                            "try xvfb-run -a";
        backend_->makeCurrent();
        while (glGetError() != GL_NO_ERROR) {
        }
        RenderSettings::reset();
        Quality::reset();
        Graphics::setInvertCulling(false);
        backend_->setUISource({});
        world_ = std::make_unique<World>();
        world_->setBackend(backend_.get());
    }
    void TearDown() override {
        world_.reset();
        RenderSettings::reset();
        Quality::reset();
    }

    World& world() { return *world_; }
    WindowBackend& backend() { return *backend_; }
    Picture frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) world_->frame(1.0 / 60.0);
        Picture p;
        backend_->renderer()->readFrame(p.rgba, p.width, p.height);
        return p;
    }
    static GLenum glError() {
        GLenum first = glGetError();
        while (glGetError() != GL_NO_ERROR) {
        }
        return first;
    }

    static inline std::unique_ptr<WindowBackend> backend_;
    std::unique_ptr<World> world_;
};

inline float luminance(const Vec3& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

} // namespace dw::test
