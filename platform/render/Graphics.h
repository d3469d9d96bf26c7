#pragma once
// What components may ask of the GPU renderer, if there is one. Headless runs
// have none: the calls keep their state and draw nothing, so game logic and
// tests run the same either way.
#include <functional>

namespace dw {

class Camera;

namespace Graphics {
// Front faces culled instead of back faces, for views through a mirror.
bool invertCulling();
void setInvertCulling(bool on);

// The window's renderer registers how to draw one camera now; empty when there is no GPU.
void setCameraRenderer(std::function<void(Camera&)> fn);
bool hasRenderer();
void renderCamera(Camera& cam); // does nothing headless
} // namespace Graphics

} // namespace dw
