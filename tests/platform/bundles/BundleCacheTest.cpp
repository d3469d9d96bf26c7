/*
 * Drives the process-wide BundleCache against a server on the local machine and checks both the
 * request's answer and the files left on disk. A load names an address and a version; a good
 * download ends up as v<version>.bundle in a folder named by cacheKey of the address. Tests close
 * and reopen the cache on the same folder to stand for a new run of the app. Because the cache
 * outlives each test, the fixture opens it and sets its limits beforehand, then closes it and
 * restores the limits afterwards.
 */
#include "platform/bundles/BundleCache.h"

#include "platform/core/Log.h"
#include "tests/platform/bundles/BundleFixtures.h"
#include "tests/platform/bundles/LoopbackServer.h"

#include <algorithm>
#include <map>
#include <gtest/gtest.h>

namespace dw::bundles::test {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty cache folder, a server that already offers a good bundle, and a second
// bundle that differs only in the crate's tag.
class BundleCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cache().open((dir.path / "bundles").string()));
        DownloadLimits quick;
        // Short enough that the reply delayed by 2500 ms runs into the limit, while a local
        // transfer has ample time.
        quick.totalTimeoutMs = 1500;
        quick.connectTimeoutMs = 1000;
        cache().setLimits(quick);
        good = bundleBytes(dir, goodManifest(), goodFiles("v1"));
        newer = bundleBytes(dir, goodManifest(), goodFiles("v2"));
        server.serve("/good.bundle", good);
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the cache is closed before its folder is
        // deleted.
        cache().close();
        cache().setLimits({});
    }
    static BundleCache& cache() { return BundleCache::get(); }

    std::shared_ptr<BundleRequest> loadAndWait(const std::string& url, int version) {
        auto req = cache().load(url, version);
        // Polls for at least 5 seconds (1000 waits of 5 ms), well beyond the 1.5 second limit set
        // above, so a request that times out is still seen to finish. If it never does, the check
        // below fails but the request is returned all the same.
        for (int i = 0; i < 1000 && !req->done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(req->done());
        return req;
    }
    // The files of one address's folder, but its address note.
    std::vector<std::string> cached(const std::string& url) {
        std::vector<std::string> out;
        std::error_code ec;
        // With an error code passed in, a folder that does not exist gives an empty list instead
        // of an exception, which is what tests expecting nothing cached rely on.
        for (const auto& e : fs::directory_iterator(fs::path(cache().folder()) / cacheKey(url), ec))
            if (e.path().filename() != "address.txt") out.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted to compare equal from run to
        // run.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Members are destroyed in reverse order, so the folder goes last, after the server and the
    // strings.
    TempDir dir{"bundle-cache"};
    std::string good, newer;
    LoopbackServer server; // stops (and finishes its requests) before the bytes it serves go
};

TEST_F(BundleCacheTest, AGoodBundleIsDownloadedOnceAndThenReadFromTheCache) {
    const std::string url = server.url("/good.bundle");
    auto first = loadAndWait(url, 1);
    ASSERT_EQ(first->error(), "");
    EXPECT_TRUE(first->downloaded());
    EXPECT_EQ(readAll(first->path()), good);

    auto again = loadAndWait(url, 1);
    EXPECT_EQ(again->error(), "");
    EXPECT_FALSE(again->downloaded());
    EXPECT_EQ(again->path(), first->path());

    // A new app run: the cache on disk still answers.
    cache().close();
    ASSERT_TRUE(cache().open((dir.path / "bundles").string()));
    auto later = loadAndWait(url, 1);
    EXPECT_FALSE(later->downloaded());
    // One hit for three loads: the second load and the one after reopening were both answered from
    // disk.
    EXPECT_EQ(server.hits("/good.bundle"), 1);
    EXPECT_EQ(cached(url), std::vector<std::string>{"v1.bundle"});
}

// The address stays the same and only the version asked for changes. That alone must cause a new
// download, and the v1 file must be gone once v2 is in place.
TEST_F(BundleCacheTest, ANewVersionReplacesTheOldOne) {
    const std::string url = server.url("/good.bundle");
    ASSERT_EQ(loadAndWait(url, 1)->error(), "");
    server.serve("/good.bundle", newer); // the server's file moved on
    auto v2 = loadAndWait(url, 2);
    ASSERT_EQ(v2->error(), "");
    EXPECT_TRUE(v2->downloaded());
    EXPECT_EQ(readAll(v2->path()), newer);
    EXPECT_EQ(cached(url), std::vector<std::string>{"v2.bundle"});
    EXPECT_EQ(server.hits("/good.bundle"), 2);
}

// Sets up one route for each way a download can fail, then checks that the request names the
// cause, gives no path and leaves no bundle or partial file behind. An address note may remain,
// since cached() leaves it out.
TEST_F(BundleCacheTest, AFailedDownloadSaysWhyAndLeavesNothingInTheCache) {
    server.server().Get("/missing.bundle", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.server().Get("/slow.bundle", [bytes = good](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        res.set_content(bytes, "application/octet-stream");
    });
    server.server().Get("/cut.bundle", [bytes = good](const httplib::Request&, httplib::Response& res) {
        // Promises the whole bundle, sends the first part, and hangs up.
        res.set_content_provider(bytes.size() * 4, "application/octet-stream",
                                 [bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                     // The provider is called again for the rest, with offset now
                                     // past zero; returning false breaks the connection off. By
                                     // then an eighth of the promised length has been sent: half
                                     // the bundle, against a length of four times its size.
                                     if (offset > 0) return false;
                                     sink.write(bytes.data(), bytes.size() / 2);
                                     return true;
                                 });
    });
    // Begins with the signature of a zip entry, so looking at the first bytes alone would not
    // expose it.
    server.serve("/corrupt.bundle", "PK\x03\x04 not much of a zip archive");
    // A proper zip with a readable manifest, but that manifest lists templates/flag.json and the
    // archive does not carry it. The download itself succeeds, so only checking the bundle can
    // refuse it.
    server.serve("/hostile.bundle", bundleBytes(dir,
                                                [] {
                                                    Manifest m = goodManifest();
                                                    m.mainAsset = "Flag";
                                                    return m;
                                                }(),
                                                {{"templates/crate.json", "{}"}, {"meshes/crate.json", kTriangle}}));
    // Makes a chain from /hop1 to /hop5, and this test adds no route for /hop5. The expected error
    // is about redirects, so the request has to give up within the chain and not arrive at its
    // end.
    for (int i = 1; i <= 4; ++i)
        server.server().Get("/hop" + std::to_string(i), [i](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/hop" + std::to_string(i + 1));
        });
    struct Case {
        const char* path;
        const char* why;
    } cases[] = {
        {"/missing.bundle", "HTTP 404"},
        {"/slow.bundle", "Timeout"},
        {"/cut.bundle", "partial file"},
        {"/corrupt.bundle", "not a usable bundle: not a readable bundle archive"},
        {"/hostile.bundle", "not a usable bundle: the bundle has no file \"templates/flag.json\""},
        {"/hop1", "redirect"},
    };
    for (const auto& c : cases) {
        const std::string url = server.url(c.path);
        auto req = loadAndWait(url, 1);
        EXPECT_NE(req->error().find(c.why), std::string::npos) << c.path << ": " << req->error();
        EXPECT_EQ(req->path(), "") << c.path;
        EXPECT_EQ(cached(url), std::vector<std::string>{}) << c.path;
    }
    // No network at all: nothing listens on the port of a server that is gone.
    std::string gone;
    {
        LoopbackServer brief;
        gone = brief.url("/good.bundle");
    }
    auto req = loadAndWait(gone, 1);
    EXPECT_NE(req->error().find("Couldn't connect"), std::string::npos) << req->error();
}

TEST_F(BundleCacheTest, ADownloadPastTheSizeLimitIsCutOff) {
    // setLimits takes a whole set, so the fixture's short timeouts give way to the defaults here;
    // only the size is tightened.
    DownloadLimits small;
    small.maxBytes = 100;
    cache().setLimits(small);
    auto req = loadAndWait(server.url("/good.bundle"), 1);
    EXPECT_NE(req->error().find("larger than 100 bytes"), std::string::npos) << req->error();
}

TEST_F(BundleCacheTest, WhatAKilledDownloadLeftIsClearedAndADamagedCopyFetchedAnew) {
    const std::string url = server.url("/good.bundle");
    const fs::path folder = fs::path(cache().folder()) / cacheKey(url);
    fs::create_directories(folder);
    // Planted under the name of a part file, as if the process had died in mid-download. Reopening
    // the cache must remove it.
    std::ofstream(folder / "v1.bundle.part-123-456") << "half a bundle";
    cache().close();
    ASSERT_TRUE(cache().open((dir.path / "bundles").string()));
    EXPECT_EQ(cached(url), std::vector<std::string>{});

    // Written after the reopening, so it is the load, not the start-up clean-up, that has to
    // notice the damage. A file with the right name is not enough: the copy must be fetched again.
    std::ofstream(folder / "v1.bundle") << "damaged on disk";
    auto req = loadAndWait(url, 1);
    ASSERT_EQ(req->error(), "");
    EXPECT_TRUE(req->downloaded());
    EXPECT_EQ(readAll(req->path()), good);
}

// A folder outside the cache, and a picture of it to hold it to.
std::map<std::string, std::string> contents(const fs::path& folder) {
    // Maps file names to their bytes, so comparing two of these shows a file that was deleted,
    // added or changed.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out[e.path().filename().string()] = readAll(e.path());
    return out;
}

// Plants a link at each place the cache uses for an address. A link in place of the folder or the
// wanted version makes the load fail, even though a merely damaged copy would be fetched anew. A
// link at the note or at an older version does not stop the load.
TEST_F(BundleCacheTest, ALinkPlantedInTheCacheIsRefusedAndWhatItPointsToIsLeftAlone) {
    const std::string url = server.url("/good.bundle");
    const fs::path folder = fs::path(cache().folder()) / cacheKey(url);
    const fs::path outside = dir.path / "outside";
    struct Case {
        const char* what;
        fs::path link;       // planted in the cache, pointing into `outside`
        fs::path target;
        bool loads;          // the bundle still comes (the link was only beside it)
        const char* refused; // in the request's error, when it does not
    } cases[] = {
        {"the address's folder", folder, outside, false, " is a symbolic link; the bundle cache does not follow"},
        {"the cached version", folder / "v1.bundle", outside / "v1.bundle", false, "v1.bundle is a symbolic link"},
        {"the address note", folder / "address.txt", outside / "keep.txt", true, ""},
        {"an older version", folder / "v0.bundle", outside / "keep.txt", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes a link left by the previous case without following it, since remove_all deletes
        // a symbolic link and not its target.
        fs::remove_all(folder);
        fs::remove_all(outside);
        fs::create_directories(outside);
        std::ofstream(outside / "keep.txt") << "the player's own file";
        // This file and the part below carry names the cache would read, replace or clear if it
        // followed the link, so a mistake would show in the comparison.
        std::ofstream(outside / "v1.bundle") << "not the cache's";
        std::ofstream(outside / "notes.part-1") << "a part that is not the cache's";
        // In the first case the folder itself is the link, so nothing may stand in its place.
        if (c.link != folder) fs::create_directories(folder);
        fs::create_symlink(c.target, c.link);
        const auto before = contents(outside);

        // A new start clears the parts of killed downloads; then the bundle is asked for.
        cache().close();
        // Cleared between closing and opening, so that only what the start-up logs is counted
        // below.
        dw::Log::clear();
        ASSERT_TRUE(cache().open((dir.path / "bundles").string()));
        if (c.link == folder) {
            int said = 0;
            for (const auto& l : dw::Log::lines()) said += l.find("is a symbolic link") != std::string::npos;
            EXPECT_EQ(said, 1) << "the start-up clean-up says once that it leaves the link alone";
        }
        auto req = loadAndWait(url, 1);
        if (c.loads) {
            EXPECT_EQ(req->error(), "");
            EXPECT_EQ(readAll(req->path()), good);
        } else {
            EXPECT_NE(req->error().find(c.refused), std::string::npos) << req->error();
            EXPECT_EQ(req->path(), "");
        }
        EXPECT_EQ(contents(outside), before) << "nothing outside the cache was deleted, made or written";
        // A refused link must still be in place. Where the load succeeds the cache may have
        // replaced or removed it, so that is left open.
        EXPECT_TRUE(fs::is_symlink(c.link) || c.loads);
    }
}

TEST(BundleCacheClosed, AnswersAtOnceThatItIsNotOpen) {
    // The cache is shared by the whole process, so it is closed here whatever ran before. The
    // request must come back already done, which is why nothing waits for it.
    BundleCache::get().close();
    EXPECT_FALSE(BundleCache::get().ready());
    auto req = BundleCache::get().load("http://127.0.0.1:9/x", 1);
    EXPECT_TRUE(req->done());
    EXPECT_NE(req->error().find("not open"), std::string::npos);
}

} // namespace
} // namespace dw::bundles::test
