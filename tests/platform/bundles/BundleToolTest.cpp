// driftwood-bundle, run as the build runs it: what it refuses, and that a
// refusal leaves nothing behind.
#include "platform/bundles/BundleArchive.h"
#include "tests/platform/bundles/BundleFixtures.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace dw::bundles::test {
namespace {

namespace fs = std::filesystem;

// exit stays -1 when the tool could not be started or was ended by a signal, so it matches neither
// the 0 nor the 1 the tests expect.
struct ToolRun {
    int exit = -1;
    std::string output;
};

// Runs the tool with `args` (each quoted), under a time limit: a source that
// stalls it fails the case instead of holding the tests.
ToolRun runTool(const std::vector<std::string>& args) {
    // The build puts the tool one folder above the tests.
    const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "driftwood-bundle";
    // The single quotes keep spaces in paths intact, but an argument must not contain a single
    // quote itself. A run past 30 seconds ends with timeout's own status, 124, which no test
    // accepts.
    std::string cmd = "timeout 30 '" + tool.string() + "'";
    for (const auto& a : args) cmd += " '" + a + "'";
    cmd += " 2>&1";
    ToolRun r;
    std::FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    // Reads until the pipe closes, appending exactly n bytes because fread does not terminate the
    // buffer. pclose then waits for the process and yields its status.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
    const int status = ::pclose(p);
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Provides one template and two different meshes that share the file name mesh.json in separate
// folders, which is what the clash case needs.
class BundleToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.path / "a");
        fs::create_directories(dir.path / "b");
        write("crate.json", R"({"name": "x", "mesh": "crateMesh"})");
        write("a/mesh.json", kTriangle);
        write("b/mesh.json", R"({"positions": [0, 0, 0, 2, 0, 0, 0, 2, 0], "indices": [0, 1, 2]})");
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir.path / name) << text; }
    std::string src(const std::string& name) const { return (dir.path / name).string(); }
    // The files the tool left in the folder of `out`.
    std::vector<std::string> leftBeside(const fs::path& out) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(out.parent_path()))
            if (e.path().filename().string().rfind(out.filename().string(), 0) == 0)
                names.push_back(e.path().filename().string());
        return names;
    }

    TempDir dir{"bundle-tool"};
};

TEST_F(BundleToolTest, AGoodBundleIsMadeAndReadsAsOne) {
    const fs::path out = dir.path / "out" / "props.bundle";
    fs::create_directories(out.parent_path());
    // One source may serve two assets: it is one entry.
    ToolRun r = runTool({out.string(), "--main", "Crate", "template:Crate=" + src("crate.json"),
                         "mesh:crateMesh=" + src("a/mesh.json"), "mesh:sameMesh=" + src("a/mesh.json")});
    ASSERT_EQ(r.exit, 0) << r.output;
    std::string error;
    auto archive = BundleArchive::openFile(out.string(), error);
    ASSERT_NE(archive, nullptr) << error;
    EXPECT_EQ(archive->read("meshes/mesh.json", error), kTriangle);
    ASSERT_NE(archive->manifest().find("sameMesh"), nullptr);
    // Both asset names lead to the same entry, named after the source's file name and not after
    // either asset.
    EXPECT_EQ(archive->manifest().find("sameMesh")->file, "meshes/mesh.json");
    EXPECT_EQ(leftBeside(out), std::vector<std::string>{"props.bundle"});
}

// Every refusal must exit with 1, print a single line and leave no working file. The clash arises
// because a/mesh.json and b/mesh.json would both become meshes/mesh.json, with different contents.
TEST_F(BundleToolTest, ASourceOrATargetItCannotTakeIsRefusedWithALineAndNothingIsLeft) {
    const std::string fifo = src("pipe.json"), big = src("big.json");
    // Nothing ever writes to this FIFO, so a tool that simply opened it for reading would block
    // until the time limit.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // resize_file needs an existing file, so an empty one is made first and then stretched to one
    // byte past the limit.
    write("big.json", "");
    fs::resize_file(big, kMaxEntryBytes + 1); // sparse: costs no disk
    fs::create_directories(dir.path / "a-folder.bundle");
    const std::string crate = "template:Crate=" + src("crate.json");
    struct Case {
        const char* what;
        std::string out, mesh, extra;
        const char* says;
    } cases[] = {
        {"two sources of one file name", "two.bundle", "mesh:crateMesh=" + src("a/mesh.json"),
         "mesh:otherMesh=" + src("b/mesh.json"), "would both be the bundle's \"meshes/mesh.json\""},
        {"a FIFO as a mesh", "fifo.bundle", "mesh:crateMesh=" + fifo, "", "pipe.json is not a regular file"},
        {"a folder as a mesh", "folder.bundle", "mesh:crateMesh=" + src("a"), "", "is not a regular file"},
        {"a mesh past an entry's limit", "big.bundle", "mesh:crateMesh=" + big, "",
         "is larger than the 16777216 bytes a bundle entry may hold"},
        {"a folder at OUT", "a-folder.bundle", "mesh:crateMesh=" + src("a/mesh.json"), "",
         "is there and is not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path out = dir.path / c.out;
        std::vector<std::string> args = {out.string(), "--main", "Crate", crate, c.mesh};
        // Only the clash case has a second mesh; an empty string would otherwise reach the tool as
        // an argument of its own.
        if (!c.extra.empty()) args.push_back(c.extra);
        ToolRun r = runTool(args);
        EXPECT_EQ(r.exit, 1) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << "one line: " << r.output;
        EXPECT_FALSE(fs::exists(out.string() + ".check"));
        EXPECT_FALSE(fs::exists(out.string() + ".check.part"));
        // The folder standing at OUT must still be a folder after the refusal, neither removed nor
        // replaced.
        EXPECT_EQ(fs::is_directory(out), c.out == std::string("a-folder.bundle"));
    }
}

} // namespace
} // namespace dw::bundles::test
