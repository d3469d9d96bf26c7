#pragma once
// The renderer's part of a mesh snapshot (see MeshSnapshot.h): one shader and
// an offscreen target at twice the asked size, made when a size is first asked for.
#include "platform/render/GlProgram.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshSnapshot.h"

#include <epoxy/gl.h>

namespace dw {

class GpuCache;

class MeshSnapshotRenderer {
public:
    MeshSnapshotRenderer() = default;
    MeshSnapshotRenderer(const MeshSnapshotRenderer&) = delete;
    MeshSnapshotRenderer& operator=(const MeshSnapshotRenderer&) = delete;
    ~MeshSnapshotRenderer();

    bool init();
    // Leaves the frame buffer binding at 0; false if the mesh or the target cannot be drawn.
    bool take(const MeshPtr& mesh, const SnapshotView& view, Snapshot& out, GpuCache& cache);

private:
    bool ensureTarget(int size);
    void freeTarget();

    GlProgram program_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int size_ = 0;       // output pixels per side of the target made; it is twice that
    int failedSize_ = 0; // a size this GPU could not make, not tried again
};

} // namespace dw
