#pragma once
// A fresh folder per test and a store that starts closed and empty.
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace dw::test {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto name = std::string("dw-store-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                    std::to_string(::getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "settings.db").string();
        Log::setEcho(false);
        Log::clear();
        Prefs::close();
        Prefs::deleteAll();
    }
    void TearDown() override {
        Prefs::close();
        Prefs::deleteAll();
        Log::setEcho(true);
        std::filesystem::remove_all(dir);
    }
    void reopen() {
        Prefs::close();
        Prefs::deleteAll(); // memory must not carry anything over: only the file may
        ASSERT_TRUE(Prefs::open(path));
    }

    std::filesystem::path dir;
    std::string path;
};

} // namespace dw::test
