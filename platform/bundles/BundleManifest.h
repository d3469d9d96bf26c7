#pragma once
// Asset bundles, a format of our own: a zip archive holding "manifest.json"
// and the assets it lists, in formats the engine already loads (a mesh as
// JSON, a texture as PNG, an object template as JSON). The manifest says
// which format version made it, each asset's name, kind and file, and the
// main asset. This file reads and writes the manifest; it trusts nothing it
// reads (bundles come from the network), and says in one line what is wrong.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw::bundles {

inline constexpr int kFormatVersion = 1;
inline constexpr const char* kManifestEntry = "manifest.json";

// What a bundle may hold at most: a bundle past any of these is refused.
inline constexpr std::size_t kMaxAssets = 256;
inline constexpr std::size_t kMaxNameLength = 128;
inline constexpr std::size_t kMaxEntries = 512;
inline constexpr std::size_t kMaxManifestBytes = 256 * 1024;
inline constexpr std::size_t kMaxEntryBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxTotalBytes = 64 * 1024 * 1024;

enum class AssetKind { Mesh, Texture, Template };

std::string_view kindName(AssetKind kind);
std::optional<AssetKind> kindNamed(std::string_view name);

struct AssetEntry {
    std::string name;
    AssetKind kind = AssetKind::Template;
    std::string file; // the archive entry that holds it
};

struct Manifest {
    int formatVersion = kFormatVersion;
    std::vector<AssetEntry> assets;
    std::string mainAsset;

    const AssetEntry* find(std::string_view name) const;
};

// A path inside the archive that stays inside it: relative, "/"-separated,
// no empty, "." or ".." part, no backslash, colon or control character.
bool safeEntryName(std::string_view name);

// How deep a JSON text nests its objects and arrays, without parsing it: a
// hostile file is refused before a parser could recurse on it.
int jsonNesting(std::string_view text);

// The manifest, or nullopt with `error` saying what is wrong.
std::optional<Manifest> parseManifest(std::string_view text, std::string& error);
std::string writeManifest(const Manifest& m);

} // namespace dw::bundles
