#pragma once
// An off-screen image a camera renders into (the water's reflection). The size
// is fixed when it is made; the GPU side is made on first use by the renderer.
#include <cstdint>
#include <memory>
#include <string>

namespace dw {

class RenderTarget {
public:
    RenderTarget(int width, int height, int depthBits = 24, std::string name = {});
    int width() const { return width_; }
    int height() const { return height_; }
    int depthBits() const { return depthBits_; }
    const std::string& name() const { return name_; }
    // Rises each time a camera has drawn into it (headless too), so code and
    // tests can tell a fresh image from a stale one.
    std::uint64_t renderCount() const { return renders_; }
    void markRendered() { ++renders_; }

private:
    int width_, height_, depthBits_;
    std::string name_;
    std::uint64_t renders_ = 0;
};

using RenderTargetPtr = std::shared_ptr<RenderTarget>;

} // namespace dw
