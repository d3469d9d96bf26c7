/*
 * Drives the two bundle loaders inside a real world and judges them by the objects they place, the
 * lines they log and the requests a loopback server counts. The local tests point the
 * streaming-assets folder at the shipped bundle or at an empty folder. The web tests share a cache
 * folder and a server through their fixture, and load a one-loader scene through visit(), which
 * steps frames until an outcome shows. Since that wait also ends on a logged failure, the log has
 * to be cleared between a failed visit and the next one in the same test.
 */
#include "game/services/BundleLoader.h"

#include "game/services/WebBundleLoader.h"
#include "platform/bundles/BundleCache.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/state/MenuTestWorld.h"
#include "tests/platform/bundles/BundleFixtures.h"
#include "tests/platform/bundles/LoopbackServer.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace game {
namespace {

using dw::bundles::test::LoopbackServer;
using dw::bundles::test::TempDir;
using testing::logCount;
using testing::MenuTestWorld;

// The build's streaming-assets folder: beside the game, one folder above the tests.
std::string shippedAssets() {
    // Resolves the running executable through procfs, so the result does not depend on the working
    // directory: /b/tests/run gives /b/StreamingAssets.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "StreamingAssets").string();
}

// Counts from the last Log::clear(). The rfind with position 0 can match only at the start of a
// line, so a prefix found further in is not counted.
long linesStartingWith(const std::string& prefix) {
    long n = 0;
    for (const auto& l : dw::Log::lines())
        if (l.rfind(prefix, 0) == 0) ++n;
    return n;
}

class LocalBundleTest : public MenuTestWorld {
protected:
    void SetUp() override {
        MenuTestWorld::SetUp();
        // Comes after the base SetUp, which resets the device state.
        dw::Device::setStreamingAssetsFolder(shippedAssets());
    }
    void TearDown() override {
        // The base TearDown leaves the device alone, so a folder set by a test is put back here.
        dw::Device::setStreamingAssetsFolder(shippedAssets());
        MenuTestWorld::TearDown();
    }
};

TEST_F(LocalBundleTest, TheMenuPlacesTheBuoyOfTheShippedBundle) {
    openMenu();
    dw::GameObject* buoy = world->find("Buoy(Clone)");
    ASSERT_NE(buoy, nullptr);
    EXPECT_NE(buoy->getComponent<dw::MeshRenderer>(), nullptr);
    EXPECT_NE(buoy->child("lamp"), nullptr);
    // The bundle is unloaded: its template went with it, the copy stays.
    EXPECT_EQ(world->findIncludingInactive("Buoy"), nullptr);
    EXPECT_EQ(linesStartingWith("Failed to load AssetBundle"), 0);
}

TEST_F(LocalBundleTest, AMissingBundleOrTemplateIsOneLineAndTheMenuGoesOn) {
    TempDir empty("no-streaming-assets");
    struct Case {
        std::string folder;
        const char* templateName;
        const char* why;
    } cases[] = {{empty.path.string(), "Buoy", "not a readable bundle archive"},
                 {shippedAssets(), "Lighthouse", "no object template \"Lighthouse\""}};
    for (const auto& c : cases) {
        // Runs this fixture's TearDown and SetUp, which empties the log, so each case counts its
        // own failure line. It also puts the shipped folder back, so the case's folder must be set
        // after it.
        restart();
        dw::Device::setStreamingAssetsFolder(c.folder);
        dw::World::registerScene(5, "bundle test", [&c](dw::World& w) {
            auto& l = w.createObject("BundleLoader").addComponent<BundleLoader>();
            l.assetName = "menuprops.bundle";
            l.TemplateName = c.templateName;
            w.createObject("still here");
        });
        world->loadSceneNow(5);
        frames(2);
        // The folder is part of the prefix, so the line must name the path that was tried.
        EXPECT_EQ(linesStartingWith("Failed to load AssetBundle " + c.folder + "/menuprops.bundle: "), 1)
            << c.templateName;
        bool saysWhy = false;
        for (const auto& l : dw::Log::lines()) saysWhy = saysWhy || l.find(c.why) != std::string::npos;
        EXPECT_TRUE(saysWhy) << c.why;
        EXPECT_EQ(world->find("Buoy(Clone)"), nullptr);
        // An object created after the loader in the same scene shows that the failure did not stop
        // the rest from being built.
        EXPECT_NE(world->find("still here"), nullptr);
    }
}

class WebBundleTest : public MenuTestWorld {
protected:
    void SetUp() override {
        MenuTestWorld::SetUp();
        WebBundleLoader::noAddressSaid = false;
        // The base SetUp puts the device offline, so this has to follow it.
        dw::Device::setTestNetwork(true);
        // The cache is one shared instance. Each test opens it on its own temporary folder, so no
        // test finds bundles stored by another.
        ASSERT_TRUE(dw::bundles::BundleCache::get().open((dir.path / "bundles").string()));
        server.serve("/props.bundle", dw::bundles::test::bundleBytes(dir, dw::bundles::test::goodManifest(),
                                                                     dw::bundles::test::goodFiles()));
        server.server().Get("/missing.bundle",
                            [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    }
    void TearDown() override {
        // Closed while the folder still exists: the fixture's members are destroyed only after
        // TearDown.
        dw::bundles::BundleCache::get().close();
        MenuTestWorld::TearDown();
    }
    // A scene holding only the loader; its frames run until the request is answered.
    void visit(const std::string& url, const std::string& asset) {
        // The address and asset name are captured by value because the scene stays registered
        // after this call returns.
        dw::World::registerScene(6, "web bundle test", [url, asset](dw::World& w) {
            auto& l = w.createObject("WebBundleLoader").addComponent<WebBundleLoader>();
            l.bundleUrl = url;
            l.assetName = asset;
            l.version = 3;
        });
        world->loadSceneNow(6);
        // Without an address neither an object nor a failure line would end the loop below, and it
        // would run all its rounds.
        if (url.empty()) return frames(2);
        // Gives up without an error after 400 rounds, at least 2 s of sleeping, so the callers
        // must check the outcome themselves.
        for (int i = 0; i < 400 && !world->find("Crate(Clone)") && !world->find("Flag(Clone)") &&
                        linesStartingWith("Failed to load the remote asset bundle") == 0;
             ++i) {
            frames(1);
            // Frames advance only the simulated time; the sleep gives the request real time to be
            // answered.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    TempDir dir{"web-bundle"};
    LoopbackServer server;
};

TEST_F(WebBundleTest, AnEmptyAssetNamePlacesTheMainAssetAndACachedBundleIsNotFetchedAgain) {
    visit(server.url("/props.bundle"), "");
    ASSERT_NE(world->find("Crate(Clone)"), nullptr);
    EXPECT_EQ(server.hits("/props.bundle"), 1);

    visit(server.url("/props.bundle"), "Flag");
    EXPECT_NE(world->find("Flag(Clone)"), nullptr);
    // Loading the scene again removed the first copy, so the second visit's wait could not end on
    // it.
    EXPECT_EQ(world->find("Crate(Clone)"), nullptr);
    // Same address and same version 3, so the count stays at the one request of the first visit.
    EXPECT_EQ(server.hits("/props.bundle"), 1);
}

TEST_F(WebBundleTest, TheLoaderWaitsForTheCacheAndKeepsWaitingWithTheClockStopped) {
    dw::bundles::BundleCache::get().close();
    world->setTimeScale(0);
    // With the cache closed nothing can appear, so this runs all 400 rounds before the checks
    // below.
    visit(server.url("/props.bundle"), "");
    EXPECT_EQ(world->find("Crate(Clone)"), nullptr);
    EXPECT_EQ(server.hits("/props.bundle"), 0);
    ASSERT_TRUE(dw::bundles::BundleCache::get().open((dir.path / "bundles").string()));
    for (int i = 0; i < 400 && !world->find("Crate(Clone)"); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(world->find("Crate(Clone)"), nullptr);
}

TEST_F(WebBundleTest, AFailureIsOneLineWithItsReasonAndNothingIsPlaced) {
    struct Case {
        std::string path, asset, why;
    } cases[] = {{"/missing.bundle", "", "the server answered HTTP 404"},
                 {"/props.bundle", "Lighthouse", "the bundle has no object template \"Lighthouse\""}};
    for (const auto& c : cases) {
        // A failure line left from the previous case would end the next visit's wait before its
        // own answer came, and logCount needs the exact line once per case.
        dw::Log::clear();
        visit(server.url(c.path), c.asset);
        EXPECT_EQ(logCount("Failed to load the remote asset bundle: " + server.url(c.path) + " (version 3): " + c.why),
                  1)
            << c.path;
        EXPECT_EQ(world->find("Crate(Clone)"), nullptr);
    }
}

TEST_F(WebBundleTest, WithoutANetworkNothingIsDownloadedUntilItIsBackAndTheCacheStillAnswers) {
    const std::string url = server.url("/props.bundle");
    const std::string waits =
        "The network is unreachable; the remote asset bundle " + url + " (version 3) is downloaded once it is back";
    dw::Device::setTestNetwork(false);
    // The waiting message does not end the loop in visit(), so the single line counted below
    // stands against some 400 frames.
    visit(url, "");
    EXPECT_EQ(server.hits("/props.bundle"), 0);
    EXPECT_EQ(world->find("Crate(Clone)"), nullptr);
    EXPECT_EQ(logCount(waits), 1) << "said once, not every frame";

    dw::Device::setTestNetwork(true);
    for (int i = 0; i < 400 && !world->find("Crate(Clone)"); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(world->find("Crate(Clone)"), nullptr);
    EXPECT_EQ(server.hits("/props.bundle"), 1);

    dw::Device::setTestNetwork(false);
    visit(url, "Flag");
    EXPECT_NE(world->find("Flag(Clone)"), nullptr) << "a cached bundle needs no network";
    EXPECT_EQ(server.hits("/props.bundle"), 1);
    // The log was not cleared in between, so a count still at 1 means the offline visit answered
    // from the cache added no second message.
    EXPECT_EQ(logCount(waits), 1);
}

TEST_F(WebBundleTest, ASoundArchiveWithABadTemplateIsDroppedFromTheCacheAndFetchedAnewNextTime) {
    auto m = dw::bundles::test::goodManifest();
    auto files = dw::bundles::test::goodFiles();
    // The archive itself still unpacks; the fault shows only when the template is built, after the
    // bundle has been stored.
    files[0].bytes = R"({"name": "x", "mesh": "noSuchMesh"})"; // the main template names a mesh the bundle lacks
    server.serve("/fixed.bundle", dw::bundles::test::bundleBytes(dir, m, files));
    const std::string url = server.url("/fixed.bundle");
    // The file name follows the version that visit() asks for: version 3 is stored as v3.bundle in
    // a folder keyed by the address.
    const std::filesystem::path cached = dir.path / "bundles" / dw::bundles::cacheKey(url) / "v3.bundle";

    visit(url, "");
    EXPECT_EQ(logCount("Failed to load the remote asset bundle: " + url +
                       " (version 3): the bundle has no mesh \"noSuchMesh\"; dropped it from the cache, to be "
                       "downloaded again at the next load"),
              1);
    EXPECT_FALSE(std::filesystem::exists(cached));

    // Address and version stay the same, so only the removal of the cached file lets the new bytes
    // be fetched, which makes the second hit.
    server.serve("/fixed.bundle", dw::bundles::test::bundleBytes(dir, m, dw::bundles::test::goodFiles()));
    dw::Log::clear();
    visit(url, "");
    EXPECT_NE(world->find("Crate(Clone)"), nullptr) << "the mended bundle of the same version is taken";
    EXPECT_EQ(server.hits("/fixed.bundle"), 2);
    EXPECT_TRUE(std::filesystem::exists(cached));
}

TEST_F(WebBundleTest, WithoutAnAddressItDoesNothingAndSaysSoOnce) {
    // Each visit makes a new loader, so the message can stay single only through the static
    // noAddressSaid, which outlives the scene.
    visit("", "");
    visit("", "");
    EXPECT_EQ(logCount("No remote asset bundle address is configured; none is loaded"), 1);
}

} // namespace
} // namespace game
