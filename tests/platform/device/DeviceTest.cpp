/*
 * Checks the device layer: probes that tests can replace, vibration counting, the data folder, and
 * above all the opening of web addresses. An address is first checked, then noted, then handed to
 * a launcher program; refusals and failed launches return false and leave a log line. Two tests
 * use a small shell script as the launcher, which writes what it received to a file that the test
 * waits for. Overrides and counters are shared by the whole process, so the fixture resets them
 * around each test.
 */
#include "platform/device/Device.h"

#include "platform/core/Log.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace dw::test {
namespace {

namespace fs = std::filesystem;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::resetForTests();
        Log::setEcho(false);
        Log::clear();
        dir = fs::temp_directory_path() /
              ("dw-device-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        Device::resetForTests();
        Log::setEcho(true);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(DeviceTest, TestValuesReplaceTheProbesUntilCleared) {
    // The real values are read before any override, so that clearing the overrides can be compared
    // with them at the end.
    const int realMemory = Device::systemMemoryMB();
    const std::string realCpu = Device::processorType();
    EXPECT_GT(realMemory, 0);
    EXPECT_FALSE(realCpu.empty());
    EXPECT_EQ(Device::is64Bit(), sizeof(void*) == 8);

    for (bool reachable : {false, true}) {
        Device::setTestNetwork(reachable);
        EXPECT_EQ(Device::networkReachable(), reachable);
    }
    Device::setTestMemoryMB(1024);
    Device::setTestProcessor("Kryo 260", false);
    EXPECT_EQ(Device::systemMemoryMB(), 1024);
    EXPECT_EQ(Device::processorType(), "Kryo 260");
    EXPECT_FALSE(Device::is64Bit());

    // An empty optional removes an override, which is different from setting an empty name or
    // false.
    Device::setTestProcessor(std::nullopt, std::nullopt);
    Device::setTestMemoryMB(std::nullopt);
    EXPECT_EQ(Device::processorType(), realCpu);
    EXPECT_EQ(Device::systemMemoryMB(), realMemory);
}

TEST_F(DeviceTest, VibrationsAreCounted) {
    Device::vibrate();
    Device::vibrate();
    EXPECT_EQ(Device::vibrationCount(), 2);
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    Device::setUrlLauncher(""); // record only
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://driftwood.example/privacy", true},
        {"http://driftwood.example", true},
        {"HTTPS://driftwood.example/Privacy", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://driftwood.example", false},
        {"driftwood.example/privacy", false},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://driftwood.example/a b", false},
        {"https://driftwood.example/\n--help", false},
        {" https://driftwood.example", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Log::clear();
        EXPECT_EQ(Device::openUrl(c.url), c.opens);
        // Each refusal logs exactly one line, and an accepted address logs none.
        EXPECT_EQ(Log::lines().size(), c.opens ? 0u : 1u);
        if (c.opens) expected.push_back(c.url);
    }
    // The list keeps the order and the exact spelling: the capital HTTPS address is not rewritten.
    EXPECT_EQ(Device::openedUrls(), expected);
}

// The launcher gets the address as its single argument, shell characters and all.
TEST_F(DeviceTest, TheAddressReachesTheLauncherAsOneArgument) {
    const fs::path script = dir / "fake-browser";
    const fs::path out = dir / "argv.txt";
    // This file would appear only if a shell expanded the command inside the address.
    const fs::path sentinel = dir / "pwned";
    {
        std::ofstream s(script);
        // The script writes the argument count and then each argument on its own line. It writes
        // to a temporary name and renames it, so the waiting loop never sees a half-written file.
        s << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" << out.string()
          << ".tmp\"\nmv \"" << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    Device::setUrlLauncher(script.string());

    // ${IFS} takes the place of a space, because an address with a real space would be refused
    // before it reached the launcher.
    const std::string url = "https://driftwood.example/p?q=$(touch${IFS}" + sentinel.string() + ");x=`id`|y&z=';\"#*";
    ASSERT_TRUE(Device::openUrl(url));

    // The browser runs detached; give it a moment.
    for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(sentinel));
}

// The browser is a program of its own: the files the game holds open (the log,
// the store, a script) are not handed to it.
TEST_F(DeviceTest, TheBrowserInheritsNoFileTheGameHoldsOpen) {
    const fs::path held = dir / "held.log";
    std::ofstream heldOpen(held); // opened as the log file is, with no close-on-exec of its own
    ASSERT_TRUE(heldOpen.is_open());
    const fs::path script = dir / "fake-browser";
    const fs::path out = dir / "fds.txt";
    {
        std::ofstream s(script);
        // Lists the targets of the script's own open descriptors through /proc, so an inherited
        // file would show up by its path.
        s << "#!/bin/sh\nfor f in /proc/$$/fd/*; do readlink \"$f\"; done > \"" << out.string() << ".tmp\"\nmv \""
          << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    Device::setUrlLauncher(script.string());
    ASSERT_TRUE(Device::openUrl("https://driftwood.example/privacy"));

    // Waits at most 200 times 10 ms, about 2 s, for the detached script.
    for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream fds;
    fds << in.rdbuf();
    // An empty list would pass the next check without proving anything, so the script must have
    // reported something first.
    ASSERT_FALSE(fds.str().empty());
    EXPECT_EQ(fds.str().find(held.string()), std::string::npos) << fds.str();
}

// A program that cannot be started is noticed within openUrl itself, so the caller gets false at
// once and the log names the program.
TEST_F(DeviceTest, ALauncherThatCannotRunIsLoggedNotFatal) {
    Device::setUrlLauncher((dir / "no-such-program").string());
    EXPECT_FALSE(Device::openUrl("https://driftwood.example/privacy"));
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("no-such-program"), std::string::npos);
}

TEST_F(DeviceTest, TheDataFolderIsCreatedWhenSet) {
    const fs::path folder = dir / "nested" / "data";
    // Both missing levels are created, and the trailing slash is dropped from the stored path.
    Device::setDataFolder(folder.string() + "/");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Device::dataFolder(), folder.string());
}

} // namespace
} // namespace dw::test
