#pragma once
// GPU copies of what the scene describes on the CPU: meshes, sprite pixels and
// render targets. Keyed by the owner's address and checked through a weak
// pointer, so a freed mesh never hands its buffers to a new one at the same address.
#include "platform/render/Mesh.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/DrawList.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>

namespace dw {

class GpuCache {
public:
    struct MeshBuffers {
        // Made, read and freed only where GL is (the render thread, when there is one):
        // a draw recorded on the main thread reads them when it runs.
        GLuint vao = 0, vbo = 0, ibo = 0;
        // The main thread's: what was last sent.
        GLsizei indexCount = 0;
        std::size_t bytes = 0; // of both buffers
        std::uint64_t version = 0;
        bool uploaded = false;
        std::weak_ptr<Mesh> owner;
    };
    struct Texture {
        GLuint id = 0;
        int width = 0, height = 0;
        std::uint64_t version = 0;
        std::uint64_t opaqueVersion = 0; // the version `opaque` was worked out for
        bool opaque = false;
        bool mipmapped = false; // once a sprite is drawn smaller than its size, for good
        std::weak_ptr<Sprite> owner;
    };
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        bool failed = false;
        std::weak_ptr<RenderTarget> owner;
    };

    GpuCache() = default;
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;
    ~GpuCache();

    // Null for no mesh or one without triangles. The entry stays put until its mesh is gone.
    const MeshBuffers* mesh(const MeshPtr& m);
    // 0 when the sprite has no pixels. A sprite that can read its pixels again
    // (`Sprite::canReload`) lets them go once they are uploaded. Mipmaps are made the first time they are asked
    // for: a picture only ever drawn at its size or larger never needs them (and making
    // the first ones costs a software rasteriser a shader of its own).
    GLuint texture(const SpritePtr& s, bool mipmaps = true);
    bool mipmapped(const SpritePtr& s) const;
    // Every pixel fully opaque (worked out once per version of the sprite's pixels).
    bool opaque(const SpritePtr& s);
    const Target* target(const RenderTargetPtr& t);
    // Frees what belongs to owners that are gone (once a frame).
    void collect();
    // What the GPU holds for it all now: vertex and index buffers, textures (with
    // their mipmaps) and the targets' colour and depth.
    std::size_t bytes() const;

private:
    static void upload(const Sprite& s, Texture& t);
    static void letGo(Sprite& s, Texture& t);
    static bool make(const RenderTarget& rt, Target& t);
    static void freeMesh(std::unique_ptr<MeshBuffers>& slot);
    static void freeTexture(Texture& t);
    static void freeTarget(Target& t);

    std::unordered_map<const void*, std::unique_ptr<MeshBuffers>> meshes_; // stable: draws hold them
    std::unordered_map<const void*, Texture> textures_;
    std::unordered_map<const void*, Target> targets_;
};

} // namespace dw
