/*
 * Keeps the GL copies of meshes, sprites and render targets, made when first asked for and renewed
 * when the source's version or size changes. Entries are keyed by the source's address and hold
 * only a weak reference to it, so an entry whose owner differs from the object asked for belongs
 * to a dead object whose address was reused, and is freed first. Mesh uploads are queued to the
 * render thread without waiting; texture uploads and target creation wait, because their results
 * are needed at once. Entries of dead sources stay until collect sweeps them or the address is
 * asked for again.
 */
#include "platform/render/GpuCache.h"

#include "platform/core/Log.h"
#include "platform/render/DriverAllocations.h"
#include "platform/render/RenderThread.h"

#include <algorithm>
#include <vector>

namespace dw {

namespace {
// The layout sent to GL as is: 12 + 12 + 4 + 8 = 36 bytes, with no padding. The attribute pointers
// in mesh take their offsets and stride from it.
struct Vertex {
    float pos[3];
    float normal[3];
    std::uint8_t color[4];
    float uv[2];
};
static_assert(sizeof(Vertex) == 36);

template <class Entry> bool gone(const Entry& e) { return e.owner.expired(); }
// Mesh slots are pointers, and an empty one counts as gone, so sweep erases it too; freeMesh does
// nothing with it.
template <class Entry> bool gone(const std::unique_ptr<Entry>& e) { return !e || e->owner.expired(); }

template <class Map, class Free> void sweep(Map& map, Free free) {
    for (auto it = map.begin(); it != map.end();) {
        if (gone(it->second)) {
            free(it->second);
            // erase returns the next entry, so the loop must not advance the iterator itself in
            // this branch.
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}
} // namespace

GpuCache::~GpuCache() {
    for (auto& [k, b] : meshes_) freeMesh(b);
    for (auto& [k, t] : textures_) freeTexture(t);
    for (auto& [k, t] : targets_) freeTarget(t);
}

// A mesh's entry goes with its names on the thread that holds GL, after every
// draw recorded before it (they read the names there); the others' names are copied.
void GpuCache::freeMesh(std::unique_ptr<MeshBuffers>& slot) {
    if (!slot) return;
    // release hands the entry to the task, which deletes it. The slot is empty at once and can
    // take a new entry before the old names are freed.
    RenderThread::post([b = slot.release()] {
        if (b->vao) glDeleteVertexArrays(1, &b->vao);
        if (b->vbo) glDeleteBuffers(1, &b->vbo);
        if (b->ibo) glDeleteBuffers(1, &b->ibo);
        delete b;
    });
}
void GpuCache::freeTexture(Texture& t) {
    if (t.id) RenderThread::post([id = t.id] { glDeleteTextures(1, &id); });
    // This wipes the owner, version and flags along with the name, so a caller that goes on using
    // the entry must set the owner again.
    t = {};
}
void GpuCache::freeTarget(Target& t) {
    if (t.fbo || t.color || t.depth)
        RenderThread::post([fbo = t.fbo, color = t.color, depth = t.depth] {
            if (fbo) glDeleteFramebuffers(1, &fbo);
            if (color) glDeleteTextures(1, &color);
            if (depth) glDeleteRenderbuffers(1, &depth);
        });
    t = {};
}

// Returns null when there is nothing to draw. The GL names in the result may still be 0 on the
// calling thread: they are filled in by the queued upload, so they should be read only in tasks
// posted after this call.
const GpuCache::MeshBuffers* GpuCache::mesh(const MeshPtr& m) {
    if (!m || m->indices.empty()) return nullptr;
    std::unique_ptr<MeshBuffers>& slot = meshes_[m.get()];
    if (slot && slot->owner.lock() != m) freeMesh(slot);
    if (!slot) {
        slot = std::make_unique<MeshBuffers>();
        slot->owner = m;
    }
    MeshBuffers& b = *slot;
    // The version is compared rather than the data, so a mesh edited without a new version keeps
    // its old buffers.
    if (b.uploaded && b.version == m->version()) return &b;
    // A new or changed mesh: its data copied now, its names made where GL is, and nobody waits.
    std::vector<Vertex> verts(m->positions.size());
    // Attributes may be shorter than the positions: missing normals point up, missing colours are
    // white and missing uvs are 0.
    for (std::size_t i = 0; i < verts.size(); ++i) {
        Vertex& v = verts[i];
        const Vec3& p = m->positions[i];
        Vec3 n = i < m->normals.size() ? m->normals[i] : Vec3(0, 1, 0);
        Color c = i < m->colors.size() ? m->colors[i] : Color::white();
        Vec2 uv = i < m->uvs.size() ? m->uvs[i] : Vec2(0);
        v = {{p.x, p.y, p.z},
             {n.x, n.y, n.z},
             {math::unorm8(c.r), math::unorm8(c.g), math::unorm8(c.b), math::unorm8(c.a)},
             {uv.x, uv.y}};
    }
    // These fields are set on the calling thread before the upload has run, so another request for
    // the same version returns early instead of queueing the data twice.
    b.indexCount = GLsizei(m->indices.size());
    b.bytes = verts.size() * sizeof(Vertex) + m->indices.size() * sizeof(std::uint32_t);
    b.version = m->version();
    b.uploaded = true;
    // The raw pointer stays good because freeMesh deletes the entry through the same queue, after
    // this task. Vertices and indices are the task's own, so the mesh may change or die meanwhile.
    RenderThread::post([names = &b, verts = std::move(verts), indices = m->indices] {
        // The names are made once; a later version refills the same buffers.
        if (!names->vao) {
            glGenVertexArrays(1, &names->vao);
            glGenBuffers(1, &names->vbo);
            glGenBuffers(1, &names->ibo);
        }
        glBindVertexArray(names->vao);
        glBindBuffer(GL_ARRAY_BUFFER, names->vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(Vertex)), verts.data(), GL_STATIC_DRAW);
        // The index buffer binding is stored in the vertex array, so it must be made while that
        // array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names->ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, pos));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, normal));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void*)offsetof(Vertex, color));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
        // Unbound so that a later index buffer binding does not end up in this mesh's vertex
        // array.
        glBindVertexArray(0);
    });
    return &b;
}

// Returns 0 for a sprite that cannot be drawn. A texture that has mipmaps also serves requests
// without them.
GLuint GpuCache::texture(const SpritePtr& s, bool mipmaps) {
    if (!s || s->width <= 0 || s->height <= 0) return 0;
    // Four bytes a pixel: a 64x64 sprite needs 16384. With fewer, the upload would read past the
    // end of the vector. The sizes are widened before multiplying so that the product does not
    // overflow an int.
    if (s->rgba.size() < std::size_t(s->width) * std::size_t(s->height) * 4) {
        static const void* warned = nullptr;
        if (warned != s.get()) log("sprite \"" + s->name + "\" has fewer pixels than its size; it is not drawn");
        warned = s.get();
        return 0;
    }
    Texture& t = textures_[s.get()];
    if (t.owner.lock() != s) {
        freeTexture(t);
        t.owner = s;
    }
    bool fresh = t.id && t.version == s->version;
    if (fresh && (t.mipmapped || !mipmaps)) return t.id;
    // Changed only after the test above, which needs to know whether the mipmaps exist already.
    // Once asked for they stay on, so a new version of the sprite is uploaded with them too.
    t.mipmapped = t.mipmapped || mipmaps;
    // The pixels are already there and only the smaller levels are missing, so nothing is uploaded
    // again and nobody waits.
    if (fresh) {
        RenderThread::post([id = t.id] {
            [[maybe_unused]] DriverAllocations driver; // perhaps the first mipmaps of the run
            glBindTexture(GL_TEXTURE_2D, id);
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        });
        return t.id;
    }
    // Waiting keeps the sprite and the entry in place while the render thread reads one and fills
    // the other, and gives the caller a real name to return.
    RenderThread::call([&] { upload(*s, t); });
    return t.id;
}

void GpuCache::upload(const Sprite& sprite, Texture& t) {
    const Sprite* s = &sprite;
    if (!t.id) glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s->width, s->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, s->rgba.data());
    if (t.mipmapped) {
        [[maybe_unused]] DriverAllocations driver; // perhaps the first mipmaps of the run
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // GL's default filter expects mipmaps, and a texture without them would be incomplete, so the
    // plain linear filter is set in that case.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A material's texture repeats: tiled and scrolled textures (caustics) wrap around.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    t.width = s->width;
    t.height = s->height;
    // Recording the version last marks the texture as up to date for the next request.
    t.version = s->version;
}

// Only looks, adding no entry and uploading nothing; the owner check rejects an entry left by a
// dead sprite at the same address.
bool GpuCache::mipmapped(const SpritePtr& s) const {
    auto it = textures_.find(s.get());
    return it != textures_.end() && it->second.mipmapped && it->second.owner.lock() == s;
}

bool GpuCache::opaque(const SpritePtr& s) {
    // Makes sure the entry exists and belongs to this sprite; a sprite that cannot be drawn counts
    // as not opaque.
    if (!texture(s, false)) return false;
    Texture& t = textures_[s.get()];
    if (t.opaqueVersion != s->version) {
        t.opaque = true;
        // Alpha is every fourth byte, at 3, 7, 11 and so on. The scan stops at the first value
        // below 255, and its result is kept until the version changes.
        for (std::size_t i = 3; i < s->rgba.size() && t.opaque; i += 4) t.opaque = s->rgba[i] == 255;
        t.opaqueVersion = s->version;
    }
    return t.opaque;
}

const GpuCache::Target* GpuCache::target(const RenderTargetPtr& rt) {
    if (!rt) return nullptr;
    Target& t = targets_[rt.get()];
    if (t.owner.lock() != rt) {
        freeTarget(t);
        t.owner = rt;
    }
    bool sameSize = t.width == rt->width() && t.height == rt->height();
    // A failure is remembered for this size, so it is logged once and not tried each time; a
    // resize tries again.
    if (sameSize && t.failed) return nullptr;
    if (sameSize && t.fbo) return &t;
    freeTarget(t);
    t.owner = rt;
    t.width = rt->width();
    t.height = rt->height();
    const bool complete = RenderThread::call([&] { return make(*rt, t); });
    if (!complete) {
        log("render target \"" + rt->name() + "\" could not be made on this GPU; nothing is drawn into it");
        // Frees the objects made before the failure. That also clears the entry, so the owner and
        // size are put back for the test above to recognise it.
        freeTarget(t);
        t.owner = rt;
        t.width = rt->width();
        t.height = rt->height();
        t.failed = true;
        return nullptr;
    }
    return &t;
}

bool GpuCache::make(const RenderTarget& target, Target& t) {
    const RenderTarget* rt = &target;
    // Made mid-pass (a material that samples a target no camera drew yet): keep the pass's framebuffer.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // Storage only: the contents are undefined until something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    // Without depth bits no depth buffer is attached and t.depth stays 0. 16 bits are used when
    // asked for exactly, 24 for other positive values.
    if (rt->depthBits() > 0) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, rt->depthBits() == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                              t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    // Asked before the earlier framebuffer is bound again, since the check concerns whichever one
    // is bound.
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return complete;
}

// An estimate from sizes, not a figure from the driver. Mipmaps add about a third: 256x256 is
// 262144 bytes, or 349525 with them. Targets count 4 bytes a pixel for colour and 4 for depth at
// either depth format, so 800x600 with both is 3840000.
std::size_t GpuCache::bytes() const {
    std::size_t n = 0;
    for (const auto& [key, m] : meshes_) n += m && m->uploaded ? m->bytes : 0;
    for (const auto& [key, t] : textures_) {
        const std::size_t base = std::size_t(t.width) * std::size_t(t.height) * 4;
        n += t.id ? (t.mipmapped ? base * 4 / 3 : base) : 0;
    }
    for (const auto& [key, t] : targets_)
        n += std::size_t(t.width) * std::size_t(t.height) * ((t.color ? 4 : 0) + (t.depth ? 4 : 0));
    return n;
}

// The deletions are queued behind draws already recorded, so those can still use the names.
void GpuCache::collect() {
    sweep(meshes_, freeMesh);
    sweep(textures_, freeTexture);
    sweep(targets_, freeTarget);
}

} // namespace dw
