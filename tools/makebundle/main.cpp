// driftwood-bundle: makes an asset bundle from source files.
//
//   driftwood-bundle OUT.bundle --main NAME KIND:NAME=FILE...
//
// KIND is mesh (JSON), texture (PNG) or template (JSON). Each asset is
// checked as the game will read it before the bundle is written.
#include "platform/bundles/BundleAssets.h"
#include "platform/bundles/BundleWriter.h"
#include "platform/core/Log.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace dw::bundles;

// Bad arguments end with 2, failures while reading, checking or writing with 1, so a calling
// script can tell them apart.
int usage() {
    std::cerr << "usage: driftwood-bundle OUT.bundle --main NAME KIND:NAME=FILE...  (KIND: mesh, texture, template)\n";
    return 2;
}

// Binary mode keeps the bytes of a PNG as they are. False means the file could not be opened; an
// empty file gives an empty string.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

const char* folderOf(AssetKind k) {
    switch (k) {
    case AssetKind::Mesh:
        return "meshes/";
    case AssetKind::Texture:
        return "textures/";
    case AssetKind::Template:
        return "templates/";
    }
    return "";
}

} // namespace

// Collects the assets from the arguments, checks the manifest, writes the bundle under a side
// name, loads each asset back from it and renames it to OUT at the end. Until that rename an
// existing OUT stays as it was.
int main(int argc, char** argv) {
    // The program's name, OUT, --main, NAME and one asset make five.
    if (argc < 5) return usage();
    const std::string out = argv[1];
    Manifest manifest;
    std::vector<BundleFile> files;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // A --main with nothing after it falls through to the asset form, has no colon and ends in
        // usage. If given twice, the last one counts.
        if (a == "--main" && i + 1 < argc) {
            manifest.mainAsset = argv[++i];
            continue;
        }
        // Splits at the first colon and the first equals sign: mesh:rock=art/rock.json gives kind
        // mesh, name rock and source art/rock.json, stored as meshes/rock.json. The source may
        // hold further signs of either sort, the name no equals sign.
        auto colon = a.find(':'), eq = a.find('=');
        if (colon == std::string::npos || eq == std::string::npos || eq < colon) return usage();
        auto kind = kindNamed(a.substr(0, colon));
        if (!kind) return usage();
        AssetEntry e{a.substr(colon + 1, eq - colon - 1), *kind, ""};
        const std::string source = a.substr(eq + 1);
        e.file = folderOf(*kind) + fs::path(source).filename().string();
        BundleFile f{e.file, {}};
        if (!readFile(source, f.bytes)) {
            std::cerr << "driftwood-bundle: cannot read " << source << "\n";
            return 1;
        }
        manifest.assets.push_back(e);
        files.push_back(std::move(f));
    }
    std::string error;
    // The manifest as the game will read it, before anything is written.
    if (!parseManifest(writeManifest(manifest), error)) {
        std::cerr << "driftwood-bundle: " << error << "\n";
        return 1;
    }
    // Beside OUT and not in a temporary folder, so the rename at the end stays in one directory.
    const std::string check = out + ".check";
    // An empty string means success.
    if (std::string e = writeBundle(check, manifest, files); !e.empty()) {
        std::cerr << "driftwood-bundle: " << e << "\n";
        return 1;
    }
    // Every asset loads as the game loads it.
    dw::Log::setEcho(false);
    bool good = true;
    {
        // The inner block ends the world and the bundle before the file is renamed or removed.
        dw::World world;
        auto bundle = AssetBundle::loadFromFile(check, error);
        good = bundle != nullptr;
        if (bundle)
            for (const auto& a : manifest.assets) {
                auto bytes = a.kind == AssetKind::Template ? std::optional<std::string>("") : [&] {
                    std::string why;
                    return BundleArchive::openFile(check, why)->read(a.file, why);
                }();
                // Once good is false the && skips further loads and decodes, so a later asset
                // cannot overwrite the message in error.
                if (a.kind == AssetKind::Template)
                    good = good && bundle->loadTemplate(world, a.name, error);
                else if (a.kind == AssetKind::Mesh)
                    good = good && bytes && decodeMesh(*bytes, a.name, error);
                else
                    good = good && bytes && decodeTexture(*bytes, a.name, error);
            }
        if (bundle) bundle->unload();
    }
    if (!good) {
        fs::remove(check);
        std::cerr << "driftwood-bundle: " << error << "\n";
        return 1;
    }
    std::error_code ec;
    // Passing ec makes a failed rename come back as a code instead of an exception.
    fs::rename(check, out, ec);
    if (ec) {
        std::cerr << "driftwood-bundle: cannot write " << out << ": " << ec.message() << "\n";
        return 1;
    }
    return 0;
}
