/*
 * Reads manifest text into a Manifest and writes one back as JSON. Reading goes through a chain of
 * checks, from size and nesting on the raw text to the format version, the asset list and at last
 * the main asset. The first check that fails sets `error` and ends the read, so a caller gets a
 * complete Manifest or none. Both directions use the same kind table, and nothing is kept between
 * calls.
 */
#include "platform/bundles/BundleManifest.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>

namespace dw::bundles {

namespace {
struct KindRow {
    AssetKind kind;
    std::string_view name;
};
// One table serves both directions. A kind without a row would be written as "?", which kindNamed
// does not know, so parseManifest would refuse the result.
constexpr KindRow kKinds[] = {
    {AssetKind::Mesh, "mesh"}, {AssetKind::Texture, "texture"}, {AssetKind::Template, "template"}};

// Lengths count bytes, not characters. The loop reads unsigned chars so that UTF-8 bytes from 0x80
// up pass instead of comparing as negative numbers.
bool validName(const std::string& n) {
    if (n.empty() || n.size() > kMaxNameLength) return false;
    for (unsigned char c : n)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}
} // namespace

std::string_view kindName(AssetKind kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return k.name;
    return "?";
}

std::optional<AssetKind> kindNamed(std::string_view name) {
    for (const auto& k : kKinds)
        if (k.name == name) return k.kind;
    return std::nullopt;
}

// The pointer aims into `assets`: it holds only while that vector is unchanged and the Manifest
// lives.
const AssetEntry* Manifest::find(std::string_view name) const {
    for (const auto& a : assets)
        if (a.name == name) return &a;
    return nullptr;
}

bool safeEntryName(std::string_view name) {
    if (name.empty() || name.size() > 4 * kMaxNameLength || name.front() == '/') return false;
    std::size_t start = 0;
    // The `<=` lets a trailing slash show up as an empty last part: for "a/" the second round
    // starts at 2, the size, and finds "". For "a" the next start is 2, past the size of 1, and
    // the loop ends.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    return true;
}

// Counts brackets outside strings, so {"a":[1]} gives 2 and {"a":"[["} gives 1. Whether the
// brackets match is left to the parser.
int jsonNesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[')
            deepest = std::max(deepest, ++depth);
        else if (c == '}' || c == ']')
            --depth;
    }
    return deepest;
}

std::optional<Manifest> parseManifest(std::string_view text, std::string& error) {
    if (text.size() > kMaxManifestBytes) {
        error = "the manifest is larger than " + std::to_string(kMaxManifestBytes) + " bytes";
        return std::nullopt;
    }
    // A manifest from writeManifest nests three deep: the object, its asset array and each asset.
    if (jsonNesting(text) > 8) {
        error = "the manifest nests deeper than its format allows";
        return std::nullopt;
    }
    // The last argument turns exceptions off: bad syntax comes back as a discarded value, tested
    // next.
    auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "the manifest is not a JSON object";
        return std::nullopt;
    }
    Manifest m;
    auto format = j.find("format");
    if (format == j.end() || !format->is_number_integer()) {
        error = "the manifest has no format version";
        return std::nullopt;
    }
    // Compared at the JSON number's own width: 4294967297 is no 1.
    const bool readable = format->is_number_unsigned() ? format->get<std::uint64_t>() == std::uint64_t(kFormatVersion)
                                                       : format->get<std::int64_t>() == kFormatVersion;
    if (!readable) {
        error = "the manifest's format version is " + format->dump() + "; this game reads " +
                std::to_string(kFormatVersion);
        return std::nullopt;
    }
    m.formatVersion = kFormatVersion;
    auto assets = j.find("assets");
    if (assets == j.end() || !assets->is_array() || assets->empty()) {
        error = "the manifest lists no assets";
        return std::nullopt;
    }
    if (assets->size() > kMaxAssets) {
        error = "the manifest lists more than " + std::to_string(kMaxAssets) + " assets";
        return std::nullopt;
    }
    std::set<std::string> names;
    for (const auto& a : *assets) {
        // Counts from 1. Each accepted asset is appended and a refused one ends the read, so the
        // size plus one is this asset's position.
        const std::string at = "asset " + std::to_string(m.assets.size() + 1);
        // Each contains() must come before its []: on a const JSON object, [] with a missing key
        // is undefined behaviour.
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("kind") ||
            !a["kind"].is_string() || !a.contains("file") || !a["file"].is_string()) {
            error = "the manifest's " + at + " needs a name, a kind and a file";
            return std::nullopt;
        }
        AssetEntry e;
        e.name = a["name"].get<std::string>();
        // Checked before the later messages quote the name, which keeps control characters out of
        // them.
        if (!validName(e.name)) {
            error = "the manifest's " + at + " has an unusable name";
            return std::nullopt;
        }
        auto kind = kindNamed(a["kind"].get<std::string>());
        if (!kind) {
            error = "the manifest's asset \"" + e.name + "\" is of an unknown kind";
            return std::nullopt;
        }
        e.kind = *kind;
        e.file = a["file"].get<std::string>();
        if (!safeEntryName(e.file) || e.file == kManifestEntry) {
            error = "the manifest's asset \"" + e.name + "\" names a file outside the bundle";
            return std::nullopt;
        }
        // Names must be unique because find() returns the first match. Two assets may still share
        // one file.
        if (!names.insert(e.name).second) {
            error = "the manifest names the asset \"" + e.name + "\" twice";
            return std::nullopt;
        }
        m.assets.push_back(std::move(e));
    }
    auto main = j.find("main");
    // Looked up after the loop, so the main asset may stand anywhere in the list.
    if (main == j.end() || !main->is_string() || !m.find(main->get<std::string>())) {
        error = "the manifest's main asset is not one of its assets";
        return std::nullopt;
    }
    m.mainAsset = main->get<std::string>();
    return m;
}

// The ordered JSON type keeps the keys in the order they are set here. Nothing is checked: a
// manifest without assets is written, though parseManifest would refuse it.
std::string writeManifest(const Manifest& m) {
    nlohmann::ordered_json j;
    j["format"] = m.formatVersion;
    j["main"] = m.mainAsset;
    j["assets"] = nlohmann::ordered_json::array();
    for (const auto& a : m.assets)
        j["assets"].push_back({{"name", a.name}, {"kind", kindName(a.kind)}, {"file", a.file}});
    return j.dump(2) + "\n";
}

} // namespace dw::bundles
