// driftwood-bundle: makes an asset bundle from source files.
//
//   driftwood-bundle OUT.bundle --main NAME KIND:NAME=FILE...
//
// KIND is mesh (JSON), texture (PNG) or template (JSON). Each asset is
// checked as the game will read it before the bundle is written. A source is a
// regular file within the reader's limits; two sources of one file name are
// refused (the archive names an entry after its source's file name).
#include "platform/bundles/BundleAssets.h"
#include "platform/bundles/BundleWriter.h"
#include "platform/core/Log.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace dw::bundles;

// Bad arguments end with 2, failures while reading, checking or writing with 1, so a calling
// script can tell them apart.
int usage() {
    std::cerr << "usage: driftwood-bundle OUT.bundle --main NAME KIND:NAME=FILE...  (KIND: mesh, texture, template)\n";
    return 2;
}

// A source as the game's reader would take it: a regular file (not a FIFO, a
// device or a folder, which would stall or never end) of at most what a bundle
// entry may hold. Empty on success, else why not.
std::string readSource(const std::string& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "cannot read " + path + ": " + std::strerror(errno);
    struct stat st;
    std::string why;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        why = path + " is not a regular file";
    else if (std::uint64_t(st.st_size) > kMaxEntryBytes)
        why = path + " is larger than the " + std::to_string(kMaxEntryBytes) + " bytes a bundle entry may hold";
    out.assign(why.empty() ? std::size_t(st.st_size) : 0, '\0');
    for (std::size_t got = 0; why.empty() && got < out.size();) {
        const ssize_t r = ::read(fd, out.data() + got, out.size() - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) why = "cannot read " + path + (r < 0 ? ": " + std::string(std::strerror(errno)) : ": it shrank");
        got += r > 0 ? std::size_t(r) : 0;
    }
    ::close(fd);
    return why;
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

int main(int argc, char** argv) {
    if (argc < 5) return usage();
    const std::string out = argv[1];
    // The bundle replaces a file, never a folder or anything else at OUT (nor is it made beside one).
    std::error_code ec;
    if (auto st = fs::symlink_status(out, ec); !ec && st.type() != fs::file_type::regular) {
        std::cerr << "driftwood-bundle: " << out << " is there and is not a file; nothing is written\n";
        return 1;
    }
    Manifest manifest;
    std::vector<BundleFile> files;
    std::map<std::string, std::string> sources; // archive entry -> the source it is read from
    std::size_t total = 0;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--main" && i + 1 < argc) {
            manifest.mainAsset = argv[++i];
            continue;
        }
        auto colon = a.find(':'), eq = a.find('=');
        if (colon == std::string::npos || eq == std::string::npos || eq < colon) return usage();
        auto kind = kindNamed(a.substr(0, colon));
        if (!kind) return usage();
        AssetEntry e{a.substr(colon + 1, eq - colon - 1), *kind, ""};
        const std::string source = a.substr(eq + 1);
        e.file = folderOf(*kind) + fs::path(source).filename().string();
        // The archive names a file after its source's name: two sources of one name would be one entry.
        // (One source for two assets is one entry, as it should be.)
        if (auto same = sources.find(e.file); same != sources.end()) {
            if (std::error_code sameError; fs::equivalent(same->second, source, sameError)) {
                manifest.assets.push_back(e);
                continue;
            }
            std::cerr << "driftwood-bundle: " << same->second << " and " << source << " would both be the bundle's \""
                      << e.file << "\"; give the sources different file names\n";
            return 1;
        }
        sources[e.file] = source;
        BundleFile f{e.file, {}};
        if (std::string why = readSource(source, f.bytes); !why.empty()) {
            std::cerr << "driftwood-bundle: " << why << "\n";
            return 1;
        }
        total += f.bytes.size();
        if (total > kMaxTotalBytes) {
            std::cerr << "driftwood-bundle: the sources hold more than the " << kMaxTotalBytes
                      << " bytes a bundle may hold\n";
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
    const std::string check = out + ".check";
    if (std::string e = writeBundle(check, manifest, files); !e.empty()) {
        std::cerr << "driftwood-bundle: " << e << "\n";
        return 1;
    }
    // Every asset loads as the game loads it.
    dw::Log::setEcho(false);
    bool good = true;
    {
        dw::World world;
        auto bundle = AssetBundle::loadFromFile(check, error);
        good = bundle != nullptr;
        if (bundle)
            for (const auto& a : manifest.assets) {
                auto bytes = a.kind == AssetKind::Template ? std::optional<std::string>("") : [&] {
                    std::string why;
                    return BundleArchive::openFile(check, why)->read(a.file, why);
                }();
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
    fs::rename(check, out, ec);
    if (ec) {
        fs::remove(check, ec);
        std::cerr << "driftwood-bundle: cannot write " << out << ": " << ec.message() << "\n";
        return 1;
    }
    return 0;
}
