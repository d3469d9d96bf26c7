#pragma once
// Draws a shared mesh with a material at its object's transform.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace dw {

class Camera;

// A component that wants to hear when a camera is about to draw its object
// (the water's reflection renders itself then) also derives from this.
class RenderObserver {
public:
    virtual ~RenderObserver() = default;
    virtual void onWillRenderObject(Camera& camera) = 0;
};

class MeshRenderer : public Component {
    DW_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr m, MaterialPtr mat = nullptr) : mesh(std::move(m)), sharedMaterial_(std::move(mat)) {}
    MeshRenderer(const MeshRenderer& o);

    MeshPtr mesh;
    bool castShadows = true;
    bool receiveShadows = true;

    // The shared material (the default lit one when none is set).
    MaterialPtr sharedMaterial() const;
    void setSharedMaterial(MaterialPtr m);
    // This renderer's own material: a copy of the shared one, made on first use.
    MaterialPtr material();
    bool hasOwnMaterial() const { return ownMaterial_; }

    // World-space bounds of the mesh (a box around the transformed corners).
    Bounds worldBounds() const;

private:
    MaterialPtr sharedMaterial_;
    bool ownMaterial_ = false;
};

} // namespace dw
