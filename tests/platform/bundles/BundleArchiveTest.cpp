/*
 * Checks the reading side of bundles in layers: manifest text, whole archives held in memory,
 * single decoded assets, and templates built into a World. Most tests walk a table that pairs an
 * input with a fragment of the expected error, and an empty fragment means the input must be
 * accepted. Inputs come from two makers: writeBundle, used directly or through bundleBytes, and
 * rawZip, which puts entries straight into a zip with no manifest handling of its own. The
 * template tests need a file on disk, so they write a bundle into a TempDir, load it as an
 * AssetBundle and build from it.
 */
#include "platform/bundles/BundleArchive.h"

#include "platform/bundles/BundleAssets.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/bundles/BundleFixtures.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace dw::bundles::test {
namespace {

// Each refused text breaks one rule of the manifest. The large format numbers catch narrowing:
// 4294967297 is 2^32 + 1 and -4294967295 is 1 - 2^32, so both would become 1 if cut to 32 bits and
// pass as a valid format. 18446744073709551617 is 2^64 + 1, which fits no 64-bit integer, so it is
// expected to count as having no format version instead of being reported by value.
TEST(BundleManifest, RefusesWhatBreaksItsRulesInOneLine) {
    struct Case {
        const char* text;
        const char* why; // empty: accepted
    } cases[] = {
        {R"({"format": 1, "main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "m/a.json"}]})", ""},
        {R"({"format": 2, "main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "a.json"}]})",
         "format version is 2"},
        // read at their own width: none of these is format 1
        {R"({"format": 4294967297, "main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "a.json"}]})",
         "format version is 4294967297"},
        {R"({"format": -4294967295, "main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "a.json"}]})",
         "format version is -4294967295"},
        {R"({"format": 18446744073709551617, "main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "a.json"}]})",
         "no format version"},
        {R"({"main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "a.json"}]})", "no format version"},
        {R"({"format": 1, "main": "a", "assets": []})", "lists no assets"},
        {R"({"format": 1, "main": "b", "assets": [{"name": "a", "kind": "mesh", "file": "a.json"}]})",
         "main asset is not one of its assets"},
        {R"({"format": 1, "main": "a", "assets": [{"name": "a", "kind": "sound", "file": "a.ogg"}]})", "unknown kind"},
        {R"({"format": 1, "main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "../a.json"}]})",
         "outside the bundle"},
        {R"({"format": 1, "main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "/etc/a"}]})",
         "outside the bundle"},
        {R"({"format": 1, "main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "a\\b"}]})",
         "outside the bundle"},
        {R"({"format": 1, "main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "x/./a"}]})",
         "outside the bundle"},
        {R"({"format": 1, "main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "manifest.json"}]})",
         "outside the bundle"},
        {R"({"format": 1, "main": "a", "assets": [{"name": "a", "kind": "mesh", "file": "a"},
            {"name": "a", "kind": "texture", "file": "b"}]})",
         "twice"},
        {R"({"format": 1, "main": "a", "assets": [{"name": "", "kind": "mesh", "file": "a"}]})", "unusable name"},
        {R"({"format": 1, "main": "a", "assets": [{"name": "a", "kind": "mesh"}]})", "needs a name, a kind and a file"},
        {"[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]", "nests deeper"},
        {"format = 1", "not a JSON object"},
        {"", "not a JSON object"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a message left by one case cannot satisfy the search of
        // the next.
        std::string error;
        auto m = parseManifest(c.text, error);
        // Tests the first character, not the pointer: an accepted case holds "", whose first
        // character is the terminator.
        if (!*c.why) {
            EXPECT_TRUE(m) << c.text << ": " << error;
            continue;
        }
        EXPECT_FALSE(m) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << ": " << error;
        // The message must stay on one line even though a text can contain line breaks itself, as
        // the case with the duplicate name does.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// Writes the manifest out and parses it again, so the writer and the parser must agree on every
// field checked here. Index 2 is the mesh in goodManifest, so its kind and file also show that the
// order of the assets survives. The size is asserted first because the lines after it index into
// the list.
TEST(BundleManifest, WhatIsWrittenReadsBackTheSame) {
    std::string error;
    auto m = parseManifest(writeManifest(goodManifest()), error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->mainAsset, "Crate");
    ASSERT_EQ(m->assets.size(), 3u);
    EXPECT_EQ(m->assets[2].kind, AssetKind::Mesh);
    EXPECT_EQ(m->assets[2].file, "meshes/crate.json");
}

// A zip made entry by entry with libzip, names as given (hostile ones too).
std::string rawZip(const TempDir& dir, const std::vector<std::pair<std::string, std::string>>& entries) {
    // Every call reuses this one path. ZIP_TRUNCATE drops what the previous call wrote, so entries
    // do not pile up from case to case, and the bytes are returned by value before the next call
    // replaces the file.
    auto p = (dir.path / "raw.zip").string();
    int code = 0;
    zip_t* z = zip_open(p.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // The final 0 tells libzip not to take ownership of the buffer, and the data is only read when
    // the archive is closed. The strings in entries must therefore outlive zip_close, which is why
    // the loop binds by reference and makes no copies.
    for (const auto& [name, bytes] : entries)
        zip_file_add(z, name.c_str(), zip_source_buffer(z, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_RAW);
    // Writes the archive to disk and frees z, so the file can be read only after this.
    zip_close(z);
    return readAll(p);
}

TEST(BundleArchive, AcceptsAGoodBundleAndRefusesBrokenOrHostileOnes) {
    TempDir dir("archive");
    const std::string manifest = writeManifest(goodManifest());
    const std::string good = bundleBytes(dir, goodManifest(), goodFiles());
    std::string flipped = good;
    // A byte of the first entry's data (just past its local header and name).
    flipped[40] = char(flipped[40] ^ 0x5a);
    // The table is built in full before the first case runs, with each archive already held as
    // bytes. Cutting the good one in half loses the zip directory, which sits at the end of the
    // file. The case with a missing file packs only the mesh, while the manifest also lists two
    // templates. The huge entry is one byte past kMaxEntryBytes, the smallest size that must be
    // refused.
    struct Case {
        const char* label;
        std::string bytes;
        const char* why; // empty: accepted
    } cases[] = {
        {"good", good, ""},
        {"not a zip", "this is not a zip archive at all", "not a readable bundle archive"},
        {"cut short", good.substr(0, good.size() / 2), "not a readable bundle archive"},
        {"empty", "", "empty"},
        {"damaged data", flipped, ""},
        {"an entry escapes",
         rawZip(dir,
                {{"manifest.json", manifest}, {"../templates/crate.json", "{}"}, {"meshes/crate.json", kTriangle}}),
         "escapes its folder"},
        {"an absolute entry", rawZip(dir, {{"manifest.json", manifest}, {"/tmp/x", "{}"}}), "escapes its folder"},
        {"no manifest", rawZip(dir, {{"meshes/crate.json", kTriangle}}), "has no manifest"},
        {"a listed file is missing", rawZip(dir, {{"manifest.json", manifest}, {"meshes/crate.json", kTriangle}}),
         "has no file"},
        {"a huge entry",
         rawZip(dir, {{"manifest.json", manifest}, {"meshes/crate.json", std::string(kMaxEntryBytes + 1, ' ')}}),
         "is larger than"},
        {"a bad manifest", rawZip(dir, {{"manifest.json", "{\"format\": 1"}}), "not a JSON object"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto a = BundleArchive::openMemory(c.bytes, error);
        // This case may fail at either of two moments, so it cannot share the checks below, which
        // expect openMemory itself to refuse.
        if (std::string(c.label) == "damaged data") {
            // Refused when it is opened or when the damaged entry is read: never taken as good.
            bool allRead = a != nullptr;
            // The && stops reading after the first failure, so no later read runs with the error
            // already set.
            if (a)
                for (const auto& asset : a->manifest().assets) allRead = allRead && a->read(asset.file, error);
            // The manifest entry is read as well, since the damage may lie there and not in a
            // listed asset. When opening failed, allRead is already false and a is not
            // dereferenced.
            EXPECT_FALSE(allRead && a->read(kManifestEntry, error)) << c.label;
            EXPECT_FALSE(error.empty()) << c.label;
            continue;
        }
        if (!*c.why) {
            ASSERT_TRUE(a) << c.label << ": " << error;
            EXPECT_EQ(a->manifest().mainAsset, "Crate");
            continue;
        }
        EXPECT_FALSE(a) << c.label;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.label << ": " << error;
    }
}

// The positions hold nine numbers, so three vertices, and valid indices run from 0 to 2. That
// makes 3 one too far, and -2 must be refused with the same message instead of wrapping round. Two
// indices make no triangle, five numbers make no whole set of positions, and four colour numbers
// cover one vertex out of three. 1e39 is a valid JSON number but exceeds the largest float, about
// 3.4e38.
TEST(BundleAssets, DecodesMeshesAndRefusesBadOnes) {
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2], "colors": [1, 0, 0, 1, 1, 0, 0, 1,
            1, 0, 0, 1], "uvs": [0, 0, 1, 0, 0, 1]})",
         ""},
        {R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 3]})", "past its vertices"},
        {R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1]})", "no usable triangles"},
        {R"({"positions": [0, 0, 0, 1, 0], "indices": [0, 1, 2]})", "no usable positions"},
        {R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2], "colors": [1, 1, 1, 1]})",
         "colours that do not match"},
        {R"({"positions": [0, 0, 0, 1, 0, 0, 0, "a", 0], "indices": [0, 1, 2]})", "no usable positions"},
        {R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1e39, 0], "indices": [0, 1, 2]})", "no usable positions"},
        {R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, -2]})", "past its vertices"},
    };
    for (const auto& c : cases) {
        std::string error;
        MeshPtr m = decodeMesh(c.text, "m", error);
        if (!*c.why) {
            ASSERT_TRUE(m) << error;
            EXPECT_EQ(m->triangleCount(), 1u);
            // Twelve colour numbers at four to a vertex give three colours.
            EXPECT_EQ(m->colors.size(), 3u);
            continue;
        }
        EXPECT_FALSE(m) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(decodeTexture("not a png", "t", error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;
}

// Follows one template through its life: loaded inactive, copied into the world, then unloaded
// while the copy lives on with its tag, child and renderer.
TEST(BundleAssets, ATemplateIsBuiltInactiveAndUnloadingKeepsItsCopies) {
    TempDir dir("assets");
    const auto path = (dir.path / "b.bundle").string();
    ASSERT_EQ(writeBundle(path, goodManifest(), goodFiles()), "");
    World world;
    std::string error;
    auto bundle = AssetBundle::loadFromFile(path, error);
    ASSERT_TRUE(bundle) << error;
    GameObject* tmpl = bundle->loadMainAsset(world, error);
    ASSERT_TRUE(tmpl) << error;
    // The template's JSON says "name": "x", so this shows that the asset's name in the manifest is
    // the one the object gets.
    EXPECT_EQ(tmpl->name(), "Crate");
    EXPECT_FALSE(tmpl->activeInHierarchy());
    GameObject& copy = world.instantiate(*tmpl);
    bundle->unload();
    // The search covers inactive objects, since the template was never active. The copy does not
    // match because it carries the "(Clone)" suffix.
    EXPECT_EQ(world.findIncludingInactive("Crate"), nullptr);
    EXPECT_EQ(copy.name(), "Crate(Clone)");
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.tag(), "v1");
    ASSERT_NE(copy.child("lid"), nullptr);
    EXPECT_NE(copy.getComponent<MeshRenderer>(), nullptr);

    struct Case {
        const char* name;
        const char* why;
    } refused[] = {{"crateMesh", "no object template"}, {"Nothing", "no object template"}};
    // The bundle above was unloaded, so the file is opened again. "crateMesh" is listed but is a
    // mesh, and "Nothing" is not listed at all; both must get the same answer.
    bundle = AssetBundle::loadFromFile(path, error);
    for (const auto& c : refused) {
        EXPECT_FALSE(bundle->loadTemplate(world, c.name, error)) << c.name;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

TEST(BundleAssets, ATemplateThatNamesAMissingMeshOrNestsTooDeepIsRefused) {
    TempDir dir("templates");
    std::string deep = R"({"name": "a")";
    // Opens twelve nested children and then closes them, giving 13 objects inside one another, or
    // 25 levels of JSON once the arrays between them are counted.
    for (int i = 0; i < 12; ++i) deep += R"(, "children": [{"name": "a")";
    for (int i = 0; i < 12; ++i) deep += "}]";
    deep += "}";
    struct Case {
        std::string text;
        const char* why;
    } cases[] = {{R"({"name": "x", "mesh": "nope"})", "no mesh \"nope\""},
                 {R"({"name": "x", "position": [1, 2]})", "not 3 numbers"},
                 {R"({"name": "x", "mesh": "crateMesh", "texture": "nope"})", "no texture"},
                 {deep, "deeper"},
                 {"[1, 2, 3]", "not a JSON object"}};
    World world;
    for (const auto& c : cases) {
        Manifest m = goodManifest();
        auto files = goodFiles();
        // Entry 0 of goodFiles is templates/crate.json, the main asset's file. Only its text
        // changes, so the manifest still matches its files; writing and opening must succeed, and
        // the refusal has to come from loadMainAsset.
        files[0].bytes = c.text;
        const auto path = (dir.path / "t.bundle").string();
        ASSERT_EQ(writeBundle(path, m, files), "");
        std::string error;
        auto bundle = AssetBundle::loadFromFile(path, error);
        ASSERT_TRUE(bundle) << error;
        EXPECT_FALSE(bundle->loadMainAsset(world, error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << ": " << error;
        bundle->unload();
    }
}

} // namespace
} // namespace dw::bundles::test
