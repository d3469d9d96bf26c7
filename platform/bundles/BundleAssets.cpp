/*
 * Turns the entries of a bundle's archive into engine objects: JSON text becomes meshes and object
 * trees, PNG bytes become sprites. A template is built recursively, and each object that names a
 * mesh or texture fetches it through the bundle's own lookup, which decodes it once and then
 * shares it. Checks run before a value is used, and a failure travels up as a null or false result
 * with one line in the error text. The templates hang below one inactive holder object, so
 * removing that holder removes them together.
 */
#include "platform/bundles/BundleAssets.h"

#include "platform/render/MeshRenderer.h"
#include "platform/ui/PngFile.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

namespace dw::bundles {

using nlohmann::json;

namespace {

// Reads a flat number list whose length must be a multiple of `group`: with groups of 3, 6 numbers
// pass and 7 do not. An empty list passes too and leaves `out` empty, so callers check the size
// they need.
bool floats(const json& j, std::size_t group, std::vector<float>& out, std::size_t maxGroups) {
    if (!j.is_array() || j.size() % group != 0 || j.size() / group > maxGroups) return false;
    out.reserve(j.size());
    for (const auto& v : j) {
        if (!v.is_number()) return false;
        // Checked as a double: a number past a float's range has no float to become.
        const double d = v.get<double>();
        // The range test comes before the cast below, because 1e39 is a finite double but too
        // large for a float.
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
        out.push_back(float(d));
    }
    return true;
}

// A missing key is a success that leaves `out` as the caller set it, which is how defaults work.
// The size test catches the empty list, which floats() accepts.
bool vec3(const json& node, const char* key, Vec3& out) {
    auto it = node.find(key);
    if (it == node.end()) return true;
    std::vector<float> v;
    if (!floats(*it, 3, v, 1) || v.size() != 3) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// Reports failure through `error` alone, so `error` must be empty on entry: callers test it rather
// than the returned value.
json parseJson(std::string_view text, std::string& error, const std::string& what) {
    // A template nests an object and a children list per level.
    if (jsonNesting(text) > 2 * kMaxTemplateDepth + 4) {
        error = what + " nests deeper than an asset may";
        return json();
    }
    // The last argument turns exceptions off; malformed text gives a discarded value, which the
    // next line reports along with valid JSON that is no object.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) error = what + " is not a JSON object";
    return j;
}

} // namespace

// Positions are read first because they fix the vertex count that colours, texture coordinates and
// indices are checked against. The mesh is returned only when the whole text has passed; a bad
// index drops the half-filled one.
MeshPtr decodeMesh(std::string_view text, const std::string& name, std::string& error) {
    const std::string what = "the mesh \"" + name + "\"";
    json j = parseJson(text, error, what);
    if (!error.empty()) return nullptr;
    std::vector<float> pos, col, uv;
    if (!j.contains("positions") || !floats(j["positions"], 3, pos, kMaxVertices) || pos.empty()) {
        error = what + " has no usable positions";
        return nullptr;
    }
    const std::size_t vertices = pos.size() / 3;
    // Colours are optional, but a list that is present must give 4 numbers for every vertex. As
    // there is at least one vertex, an empty list is refused, so an empty `col` further down means
    // the key was absent.
    if (j.contains("colors") && (!floats(j["colors"], 4, col, kMaxVertices) || col.size() / 4 != vertices)) {
        error = what + " has colours that do not match its positions";
        return nullptr;
    }
    if (j.contains("uvs") && (!floats(j["uvs"], 2, uv, kMaxVertices) || uv.size() / 2 != vertices)) {
        error = what + " has texture coordinates that do not match its positions";
        return nullptr;
    }
    auto idx = j.find("indices");
    // Three indices make a triangle, so the limit of 3 * 65536 numbers allows 65536 triangles.
    if (idx == j.end() || !idx->is_array() || idx->empty() || idx->size() % 3 != 0 || idx->size() > 3 * kMaxVertices) {
        error = what + " has no usable triangles";
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>(name);
    for (const auto& i : *idx) {
        // Negative and fractional numbers fail the type test. With 4 vertices the indices 0 to 3
        // pass and 4 is refused; this bound also keeps the cast to 32 bits exact.
        if (!i.is_number_unsigned() || i.get<std::uint64_t>() >= vertices) {
            error = what + " has a triangle corner past its vertices";
            return nullptr;
        }
        mesh->indices.push_back(std::uint32_t(i.get<std::uint64_t>()));
    }
    for (std::size_t v = 0; v < vertices; ++v) {
        mesh->positions.emplace_back(pos[3 * v], pos[3 * v + 1], pos[3 * v + 2]);
        if (!col.empty()) mesh->colors.emplace_back(col[4 * v], col[4 * v + 1], col[4 * v + 2], col[4 * v + 3]);
        if (!uv.empty()) mesh->uvs.emplace_back(uv[2 * v], uv[2 * v + 1]);
    }
    mesh->changed();
    return mesh;
}

// The side limit goes into the decoder itself, and an empty pixel list is its sign of failure,
// with the reason in `why`.
SpritePtr decodeTexture(std::string_view png, const std::string& name, std::string& error) {
    int w = 0, h = 0;
    std::string why;
    std::vector<std::uint8_t> rgba = decodePng(png, w, h, kMaxTextureSide, &why);
    if (rgba.empty()) {
        error = "the texture \"" + name + "\" is not a PNG picture of at most " + std::to_string(kMaxTextureSide) +
                " pixels a side (" + why + ")";
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->width = w;
    s->height = h;
    s->rgba = std::move(rgba);
    return s;
}

std::unique_ptr<AssetBundle> AssetBundle::loadFromFile(const std::string& path, std::string& error) {
    auto archive = BundleArchive::openFile(path, error);
    if (!archive) return nullptr;
    // Plain `new`, since the constructor is private and std::make_unique could not reach it.
    std::unique_ptr<AssetBundle> b(new AssetBundle(std::move(archive)));
    b->file_ = std::filesystem::path(path).filename().string();
    return b;
}

AssetBundle::~AssetBundle() { unload(); }

// Only successes are remembered, so a name that failed is looked up and reported again next time.
// Objects that name the same mesh share one Mesh.
MeshPtr AssetBundle::mesh(const std::string& name, std::string& error) {
    if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
    const AssetEntry* e = manifest().find(name);
    if (!e || e->kind != AssetKind::Mesh) {
        error = "the bundle has no mesh \"" + name + "\"";
        return nullptr;
    }
    auto bytes = archive_->read(e->file, error);
    MeshPtr m = bytes ? decodeMesh(*bytes, name, error) : nullptr;
    if (m) meshes_[name] = m;
    return m;
}

SpritePtr AssetBundle::texture(const std::string& name, std::string& error) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    const AssetEntry* e = manifest().find(name);
    if (!e || e->kind != AssetKind::Texture) {
        error = "the bundle has no texture \"" + name + "\"";
        return nullptr;
    }
    auto bytes = archive_->read(e->file, error);
    SpritePtr s = bytes ? decodeTexture(*bytes, name, error) : nullptr;
    if (s) textures_[name] = s;
    return s;
}

// {"name": ..., "tag": ..., "position": [x, y, z], "euler": [x, y, z], "scale": [x, y, z],
//  "mesh": NAME, "texture": NAME, "color": [r, g, b, a], "children": [...]}
bool AssetBundle::build(World& world, const void* p, GameObject& parent, int depth, std::size_t& count,
                        GameObject*& made, std::string& error) {
    // The pointer is untyped because the header does not name the JSON type; it must point to a
    // json value that outlives the call.
    const json& node = *static_cast<const json*>(p);
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
        error = "an object of the template has no name";
        return false;
    }
    // The root has depth 0, so depths 0 to 8 give nine levels. `count` is shared by the whole
    // recursion and limits the tree, not one branch: the 257th object is refused.
    if (depth > kMaxTemplateDepth || ++count > kMaxTemplateObjects) {
        error = "the template is deeper or larger than a template may be";
        return false;
    }
    GameObject& o = world.createObject(node["name"].get<std::string>(), &parent);
    // Set as soon as the object exists, before the remaining checks, so that loadTemplate() can
    // destroy a half-built tree after a failure.
    made = &o;
    if (node.contains("tag")) {
        if (!node["tag"].is_string()) {
            error = "the template's object \"" + o.name() + "\" has a tag that is not a text";
            return false;
        }
        o.setTag(node["tag"].get<std::string>());
    }
    Vec3 pos{0.0f}, euler{0.0f}, scale{1.0f};
    if (!vec3(node, "position", pos) || !vec3(node, "euler", euler) || !vec3(node, "scale", scale)) {
        error = "the template's object \"" + o.name() + "\" has a position, rotation or scale that is not 3 numbers";
        return false;
    }
    o.transform().setLocalPosition(pos);
    o.transform().setLocalEuler(euler);
    o.transform().setLocalScale(scale);
    // Colour and texture are read only for an object with a mesh, since they belong to its
    // material. Each object gets a material of its own, while the mesh may be shared.
    if (node.contains("mesh")) {
        if (!node["mesh"].is_string()) {
            error = "the template's object \"" + o.name() + "\" names its mesh with something else than a text";
            return false;
        }
        MeshPtr m = mesh(node["mesh"].get<std::string>(), error);
        if (!m) return false;
        auto mat = std::make_shared<Material>(ShaderKind::Lit, o.name());
        std::vector<float> c;
        if (node.contains("color")) {
            if (!floats(node["color"], 4, c, 1) || c.size() != 4) {
                error = "the template's object \"" + o.name() + "\" has a colour that is not 4 numbers";
                return false;
            }
            mat->color = Color(c[0], c[1], c[2], c[3]);
        }
        if (node.contains("texture")) {
            if (!node["texture"].is_string()) {
                error = "the template's object \"" + o.name() + "\" names its texture with something else than a text";
                return false;
            }
            SpritePtr t = texture(node["texture"].get<std::string>(), error);
            if (!t) return false;
            mat->setTexture("_MainTex", t);
        }
        o.addComponent<MeshRenderer>(m, mat);
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) {
            error = "the template's object \"" + o.name() + "\" has children that are not a list";
            return false;
        }
        for (const auto& child : node["children"]) {
            GameObject* ignored = nullptr; // destroyed with `o`
            if (!build(world, &child, o, depth + 1, count, ignored, error)) return false;
        }
    }
    return true;
}

// Every successful call builds a new tree; only its meshes and textures come from the bundle's
// maps.
GameObject* AssetBundle::loadTemplate(World& world, const std::string& name, std::string& error) {
    const AssetEntry* e = manifest().find(name);
    if (!e || e->kind != AssetKind::Template) {
        error = "the bundle has no object template \"" + name + "\"";
        return nullptr;
    }
    auto bytes = archive_->read(e->file, error);
    if (!bytes) return nullptr;
    json j = parseJson(*bytes, error, "the template \"" + name + "\"");
    if (!error.empty()) return nullptr;
    // The holder is made on first use and switched off before anything is built below it, so a
    // template starts out under an inactive parent.
    if (!holder_) {
        GameObject& h = world.createObject("AssetBundle " + file_);
        h.setActive(false);
        holder_ = &h;
    }
    // The template's own name is the asset's: its copies are "<asset>(Clone)".
    j["name"] = name;
    std::size_t count = 0;
    GameObject* tmpl = nullptr;
    if (!build(world, &j, *holder_, 0, count, tmpl, error)) {
        // `tmpl` stays null when the root itself was refused before its object was made.
        if (tmpl) world.destroyImmediate(*tmpl);
        return nullptr;
    }
    return tmpl;
}

GameObject* AssetBundle::loadMainAsset(World& world, std::string& error) {
    return loadTemplate(world, manifest().mainAsset, error);
}

// May run twice, since the destructor calls it as well. The world can already be gone by then,
// hence the null test. Clearing the maps drops only the bundle's own references; a mesh still
// shared elsewhere lives on.
void AssetBundle::unload() {
    if (GameObject* h = holder_.get())
        if (World* w = World::currentOrNull()) w->destroyImmediate(*h);
    holder_ = nullptr;
    meshes_.clear();
    textures_.clear();
}

} // namespace dw::bundles
