#pragma once
// Small bundles made in the test: a good one, and the pieces to spoil it.
#include "platform/bundles/BundleWriter.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace dw::bundles::test {

inline const std::string kTriangle = R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2]})";

// A bundle whose main asset is the template "Crate" (a mesh "crateMesh"),
// with a second template "Flag"; `tag` marks the crate so versions differ.
inline Manifest goodManifest() {
    Manifest m;
    m.mainAsset = "Crate";
    m.assets = {{"Crate", AssetKind::Template, "templates/crate.json"},
                {"Flag", AssetKind::Template, "templates/flag.json"},
                {"crateMesh", AssetKind::Mesh, "meshes/crate.json"}};
    return m;
}
inline std::vector<BundleFile> goodFiles(const std::string& tag = "v1") {
    return {{"templates/crate.json", R"({"name": "x", "tag": ")" + tag + R"(", "mesh": "crateMesh",
              "children": [{"name": "lid", "position": [0, 1, 0], "mesh": "crateMesh"}]})"},
            {"templates/flag.json", R"({"name": "x", "mesh": "crateMesh", "color": [1, 0, 0, 1]})"},
            {"meshes/crate.json", kTriangle}};
}

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh folder of the test's own, removed at the end.
struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("dw-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

// The bytes of a bundle made from these parts.
inline std::string bundleBytes(const TempDir& dir, const Manifest& m, const std::vector<BundleFile>& files) {
    auto p = dir.path / "made.bundle";
    if (!writeBundle(p.string(), m, files).empty()) return {};
    return readAll(p);
}

} // namespace dw::bundles::test
