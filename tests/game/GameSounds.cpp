// Every game test runs with the game's sounds given to the engine, as the
// game's start-up does.
#include "game/presentation/Sounds.h"

#include <gtest/gtest.h>

namespace {
struct GameSounds : ::testing::Environment {
    void SetUp() override { game::Sounds::registerAll(); }
};
[[maybe_unused]] ::testing::Environment* const sounds = ::testing::AddGlobalTestEnvironment(new GameSounds);
} // namespace
