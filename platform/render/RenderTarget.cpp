/*
 * Settles a target's size and depth bits once, at construction, so later readers get sides from 1
 * to 8192 and a depth of 0, 16 or 24.
 */
#include "platform/render/RenderTarget.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace dw {

RenderTarget::RenderTarget(int width, int height, int depthBits, std::string name)
    : width_(width), height_(height), depthBits_(depthBits), name_(std::move(name)) {
    if (width_ < 1 || height_ < 1 || width_ > 8192 || height_ > 8192) {
        log("render target \"" + name_ + "\" of " + std::to_string(width) + "x" + std::to_string(height) +
            " is out of range; 1x1 to 8192x8192 is kept");
        width_ = std::clamp(width_, 1, 8192);
        height_ = std::clamp(height_, 1, 8192);
    }
    // A request for 32 becomes 24 without a log line; 0 stays 0.
    if (depthBits_ != 0 && depthBits_ != 16 && depthBits_ != 24) depthBits_ = 24;
}

} // namespace dw
