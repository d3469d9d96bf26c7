#pragma once
// A loaded asset bundle: its archive, and the engine objects made from its
// assets on demand (meshes, textures, object templates). Templates are built
// as inactive objects of the world, ready to copy; unloading the bundle
// removes them and keeps every copy made from them.
#include "platform/bundles/BundleArchive.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/ui/DrawList.h"

#include <map>
#include <memory>
#include <string>

namespace dw::bundles {

// What one asset may hold at most.
inline constexpr std::size_t kMaxVertices = 65536;
inline constexpr int kMaxTextureSide = 2048;
inline constexpr int kMaxTemplateDepth = 8;
inline constexpr std::size_t kMaxTemplateObjects = 256;

// {"positions": [x, y, z, ...], "indices": [...], "colors": [r, g, b, a, ...], "uvs": [u, v, ...]}
MeshPtr decodeMesh(std::string_view json, const std::string& name, std::string& error);
// A PNG picture.
SpritePtr decodeTexture(std::string_view png, const std::string& name, std::string& error);

class AssetBundle {
public:
    static std::unique_ptr<AssetBundle> loadFromFile(const std::string& path, std::string& error);
    ~AssetBundle();

    const Manifest& manifest() const { return archive_->manifest(); }
    // The object template named `name` (or the main asset), built with its
    // meshes and textures; null with `error` when it cannot be.
    GameObject* loadTemplate(World& world, const std::string& name, std::string& error);
    GameObject* loadMainAsset(World& world, std::string& error);
    // Lets go of the archive and the templates; copies made from them stay.
    void unload();

private:
    explicit AssetBundle(std::unique_ptr<BundleArchive> a) : archive_(std::move(a)) {}
    MeshPtr mesh(const std::string& name, std::string& error);
    SpritePtr texture(const std::string& name, std::string& error);
    bool build(World& world, const void* node, GameObject& parent, int depth, std::size_t& count, GameObject*& made,
               std::string& error);

    std::unique_ptr<BundleArchive> archive_;
    std::string file_;
    std::map<std::string, MeshPtr> meshes_;
    std::map<std::string, SpritePtr> textures_;
    Ref<GameObject> holder_; // inactive parent of the templates
};

} // namespace dw::bundles
