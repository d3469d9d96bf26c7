/*
 * Turns a loosely spelt item name into one shared mesh. A name is first squeezed to bare lower
 * case, then resolved to a row of the builder table through that table itself, the alias list or
 * the floating kinds' rows. The mesh is built on the first request and kept in a cache under its
 * resolved name, so different spellings share it. A name that resolves to no row gets a common
 * grey box instead of a null pointer.
 */
#include "game/presentation/ItemMeshes.h"

#include "game/presentation/MeshKit.h"
#include "game/shared/ItemKinds.h"
#include "platform/core/Log.h"
#include "platform/render/Meshes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace game::ItemMeshes {

using namespace dw;

namespace {

using Maker = void (*)(MeshBuilder&);

struct Kind {
    const char* name;
    Maker make;
};

// The table holds plain function pointers taking one builder, so these two fix the extra argument
// of the shared spear builder.
void spearPlain(MeshBuilder& b) { meshkit::spear(b, false); }
void spearFishing(MeshBuilder& b) { meshkit::spear(b, true); }

// Names here must be in squeezed form, lower case without spaces, "_" or "-", because lookup
// compares them exactly with squeezed input.
const Kind kKinds[] = {
    {"barrel", meshkit::barrel},       {"crate", meshkit::crate},
    {"plank", meshkit::plank},         {"leaves", meshkit::leaves},
    {"bush", meshkit::bush},           {"metal", meshkit::metal},
    {"cloth", meshkit::cloth},         {"oil", meshkit::oilCan},
    {"bottle", meshkit::bottle},       {"food", meshkit::foodCan},
    {"medikit", meshkit::medikit},     {"rope", meshkit::ropeCoil},
    {"wood", meshkit::woodStack},      {"nail", meshkit::nails},
    {"raftpiece", meshkit::raftPiece}, {"woodenwall", meshkit::woodenWall},
    {"hammer", meshkit::hammer},       {"spear", spearPlain},
    {"fishingspear", spearFishing},    {"torch", meshkit::torch},
    {"shell", meshkit::shell},         {"fish", meshkit::fish},
};

// The names of the goods that are not floating kinds (counters, tools and the
// currency as the inventory spells them). A floating kind's names are its row's.
const std::map<std::string, std::string, std::less<>>& aliases() {
    // Keys must be in squeezed form too, and each value must be a name in kKinds, since the result
    // is not resolved a second time.
    static const std::map<std::string, std::string, std::less<>> m = {
        {"planks", "plank"},         {"leaf", "leaves"},   {"toolkit", "medikit"}, {"grass", "rope"},
        {"nails", "nail"},           {"hammar", "hammer"}, {"shells", "shell"},    {"woodenwalls", "woodenwall"},
        {"raftpieces", "raftpiece"},
    };
    return m;
}

// Case, spaces, "_", "-" and a "(Clone)" suffix do not matter.
std::string squeeze(std::string_view kind) {
    std::string out;
    for (char ch : kind) {
        if (ch == '(') break; // "barrel_1(Clone)"
        if (ch == ' ' || ch == '_' || ch == '-') continue;
        out.push_back(char(std::tolower(static_cast<unsigned char>(ch))));
    }
    return out;
}

const Kind* lookup(const std::string& canonical);

// The mesh name a kind goes by: a mesh's own name, a good's other spelling, or
// a floating kind's template, tag or counter (its row names the mesh).
std::string normalise(std::string_view kind) {
    // The order decides clashes: a mesh's own name wins over an alias, and an alias over a
    // floating kind's row. For example "Barrel_1(Clone)" squeezes to "barrel1", which matches a
    // row whose template is "barrel_1" because both sides are squeezed. An unmatched name comes
    // back squeezed, and lookup then fails on it.
    std::string out = squeeze(kind);
    if (out.empty() || lookup(out)) return out;
    if (auto it = aliases().find(out); it != aliases().end()) return it->second;
    for (const ItemKind& k : itemKinds())
        if (!k.mesh.empty() && (squeeze(k.templateName) == out || squeeze(k.tag) == out || squeeze(k.counter) == out))
            return std::string(k.mesh);
    return out;
}

const Kind* lookup(const std::string& canonical) {
    for (const auto& k : kKinds)
        if (canonical == k.name) return &k;
    return nullptr;
}

} // namespace

bool isKnown(std::string_view kind) { return lookup(normalise(kind)) != nullptr; }

const std::vector<std::string>& kinds() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& k : kKinds) v.emplace_back(k.name);
        return v;
    }();
    return names;
}

MeshPtr get(std::string_view kind) {
    static std::map<std::string, MeshPtr, std::less<>> cache;
    static std::set<std::string, std::less<>> warned;
    std::string canonical = normalise(kind);
    if (auto it = cache.find(canonical); it != cache.end()) return it->second;
    const Kind* k = lookup(canonical);
    if (!k) {
        // Keyed by the spelling as given, so a repeated request logs once, while another spelling
        // of the same unknown name logs again.
        if (warned.insert(std::string(kind)).second)
            log("no mesh for the item kind \"" + std::string(kind) + "\"; a grey box stands in");
        static MeshPtr fallback = Meshes::box(Vec3(0.5f), Color(0.6f, 0.6f, 0.6f));
        return fallback;
    }
    MeshBuilder b;
    k->make(b);
    MeshPtr m = b.build(k->name);
    cache.emplace(canonical, m);
    return m;
}

} // namespace game::ItemMeshes
