#pragma once
// A fixture for tests that build their own small scene: each case (and each
// row of a table, through fresh()) starts from an empty world with the engine's
// systems, on a fresh install.
#include "platform/app/AppServices.h"
#include "platform/core/World.h"
#include "tests/game/EngineReset.h"

#include <gtest/gtest.h>
#include <memory>

namespace gametest {

class FreshWorld : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    void fresh() {
        owned.reset();
        resetEngine();
        owned = std::make_unique<dw::World>();
        dw::installEngineSystems(*owned);
    }
    dw::World& W() { return *owned; }

    std::unique_ptr<dw::World> owned;
};

} // namespace gametest
