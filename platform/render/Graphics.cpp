#include "platform/render/Graphics.h"

namespace dw::Graphics {

namespace {
bool g_invert = false;
std::function<void(Camera&)>& cameraRenderer() {
    static std::function<void(Camera&)> fn;
    return fn;
}
} // namespace

bool invertCulling() { return g_invert; }
void setInvertCulling(bool on) { g_invert = on; }
void setCameraRenderer(std::function<void(Camera&)> fn) { cameraRenderer() = std::move(fn); }
bool hasRenderer() { return bool(cameraRenderer()); }
void renderCamera(Camera& cam) {
    if (auto& fn = cameraRenderer()) fn(cam);
}

} // namespace dw::Graphics
