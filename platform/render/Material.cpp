/*
 * Keeps a material's textures in a map keyed by slot name and admits only slots its shader kind
 * has. textureSlots is the one list of those names: hasTexture searches it, and both setters ask
 * hasTexture before storing.
 */
#include "platform/render/Material.h"

#include "platform/core/Log.h"

namespace dw {

Material::Material(ShaderKind shader, std::string name) : name_(std::move(name)), shader_(shader) {}

std::vector<std::string> Material::textureSlots() const {
    if (shader_ == ShaderKind::Sea) return {"_MainTex", "_ReflectionTex"};
    return {"_MainTex"};
}

bool Material::hasTexture(const std::string& slot) const {
    for (const auto& s : textureSlots())
        if (s == slot) return true;
    return false;
}

void Material::setTexture(const std::string& slot, RenderTargetPtr target) {
    if (!hasTexture(slot)) {
        log("material \"" + name_ + "\" has no texture slot " + slot);
        return;
    }
    // Replaces the whole entry, so a slot holds a sprite or a render target, not both; the last
    // call wins.
    textures_[slot] = MaterialTexture{nullptr, std::move(target)};
}

void Material::setTexture(const std::string& slot, SpritePtr sprite) {
    if (!hasTexture(slot)) {
        log("material \"" + name_ + "\" has no texture slot " + slot);
        return;
    }
    textures_[slot] = MaterialTexture{std::move(sprite), nullptr};
}

void Material::clearTexture(const std::string& slot) { textures_.erase(slot); }

MaterialTexture Material::texture(const std::string& slot) const {
    auto it = textures_.find(slot);
    // An unset slot gives an empty MaterialTexture, which tests false.
    return it == textures_.end() ? MaterialTexture{} : it->second;
}

namespace Materials {
MaterialPtr lit() {
    // One instance for the whole program: changing it changes each renderer that shares it.
    static MaterialPtr m = std::make_shared<Material>(ShaderKind::Lit, "Lit");
    return m;
}
MaterialPtr unlit() {
    static MaterialPtr m = std::make_shared<Material>(ShaderKind::Unlit, "Unlit");
    return m;
}
MaterialPtr sea() { return std::make_shared<Material>(ShaderKind::Sea, "Sea"); }
} // namespace Materials

} // namespace dw
