#include "platform/render/MeshRenderer.h"

namespace dw {

MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : Component(o), mesh(o.mesh), castShadows(o.castShadows), receiveShadows(o.receiveShadows),
      sharedMaterial_(o.sharedMaterial_) {
    // A clone of a template gets its own copy the first time code asks for it,
    // never the original's: scrolling one copy's texture must not scroll all.
    ownMaterial_ = false;
}

MaterialPtr MeshRenderer::sharedMaterial() const { return sharedMaterial_ ? sharedMaterial_ : Materials::lit(); }

void MeshRenderer::setSharedMaterial(MaterialPtr m) {
    sharedMaterial_ = std::move(m);
    ownMaterial_ = false;
}

MaterialPtr MeshRenderer::material() {
    if (!ownMaterial_) {
        sharedMaterial_ = std::make_shared<Material>(*sharedMaterial());
        ownMaterial_ = true;
    }
    return sharedMaterial_;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh || mesh->positions.empty()) return {transform().position(), transform().position()};
    const Bounds& b = mesh->bounds();
    Mat4 m = transform().localToWorld();
    Bounds out;
    for (int i = 0; i < 8; ++i) {
        Vec3 corner(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z);
        Vec3 w = Vec3(m * Vec4(corner, 1));
        out.min = i ? glm::min(out.min, w) : w;
        out.max = i ? glm::max(out.max, w) : w;
    }
    return out;
}

} // namespace dw
