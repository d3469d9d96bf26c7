#pragma once
// How a mesh is shaded: which shader, a tint, textures in named slots and the
// main texture's offset and scale. Materials are shared between renderers; a
// renderer's own copy is made when code asks for MeshRenderer::material().
#include "platform/core/Math.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/DrawList.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dw {

enum class ShaderKind {
    Lit,   // vertex colours x tint, sun and ambient light, shadows, fog
    Unlit, // vertex colours x tint, fog
    Sea,   // the wave-displaced sea with flat facets; slot "_ReflectionTex"
};

struct MaterialTexture {
    SpritePtr sprite;       // pixels made in code
    RenderTargetPtr target; // or what a camera rendered
    explicit operator bool() const { return sprite || target; }
};

class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = {});

    const std::string& name() const { return name_; }
    ShaderKind shader() const { return shader_; }

    Color color = Color::white();
    bool transparent = false; // blended, drawn after the opaque meshes
    bool doubleSided = false;
    Vec2 mainTextureOffset{0.0f};
    Vec2 mainTextureScale{1.0f};

    // The texture slots this material's shader reads: "_MainTex" for all, and
    // "_ReflectionTex" for the sea.
    bool hasTexture(const std::string& slot) const;
    std::vector<std::string> textureSlots() const;
    // Setting a slot the shader lacks logs one line and changes nothing.
    void setTexture(const std::string& slot, RenderTargetPtr target);
    void setTexture(const std::string& slot, SpritePtr sprite);
    void clearTexture(const std::string& slot);
    MaterialTexture texture(const std::string& slot) const;

private:
    std::string name_;
    ShaderKind shader_;
    std::map<std::string, MaterialTexture> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

namespace Materials {
MaterialPtr lit(); // the shared default: vertex colours, lit
MaterialPtr unlit();
MaterialPtr sea(); // a fresh sea material (each sea surface has its own)
} // namespace Materials

} // namespace dw
