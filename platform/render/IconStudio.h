#pragma once
// Renders an item mesh into a sprite: a three-quarter view under a fixed key
// light, on a transparent background, drawn at twice the size and filtered
// down, with a thin dark outline so the icon reads on any panel colour.
#include "platform/render/GlProgram.h"
#include "platform/render/Mesh.h"
#include "platform/ui/DrawList.h"

#include <epoxy/gl.h>

namespace dw {

class GpuCache;

class IconStudio {
public:
    IconStudio() = default;
    IconStudio(const IconStudio&) = delete;
    IconStudio& operator=(const IconStudio&) = delete;
    ~IconStudio();

    bool init(int size);
    bool paint(const MeshPtr& mesh, Sprite& sprite, GpuCache& cache);

private:
    GlProgram program_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int size_ = 0; // output pixels per side; the FBO is twice that
};

} // namespace dw
