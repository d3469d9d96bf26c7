#pragma once
// What components may ask of the GPU renderer, if there is one. Headless runs
// have none: the calls keep their state and draw nothing, so game logic and
// tests run the same either way.
#include "platform/render/Mesh.h"
#include "platform/render/MeshSnapshot.h"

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

// The window's renderer registers how to picture one mesh alone; empty when there is no GPU.
using MeshSnapshotter = std::function<bool(const MeshPtr& mesh, const SnapshotView& view, Snapshot& out)>;
void setMeshSnapshotter(MeshSnapshotter fn);
// False headless, or when this GPU cannot draw the picture.
bool snapshotMesh(const MeshPtr& mesh, const SnapshotView& view, Snapshot& out);

// Hears `true` once a renderer is up and `false` as it goes, so pictures made
// with the GPU (icons) can be made again by the next one. A listener added
// while a renderer runs hears `true` at once.
using RendererListener = std::function<void(bool running)>;
int addRendererListener(RendererListener fn); // an id for removeRendererListener
void removeRendererListener(int id);
// The renderer's own calls, after it has registered the above and before it takes them away.
void rendererStarted();
void rendererStopped();
} // namespace Graphics

} // namespace dw
