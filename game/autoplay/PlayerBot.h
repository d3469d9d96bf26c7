#pragma once
// The game's player bot, as the app's `--autoplay` takes it.
#include "platform/app/AutoplayDriver.h"

#include <memory>

namespace game::autoplay {
std::unique_ptr<dw::AutoplayDriver> makeBot(const dw::AutoplayContext& ctx);
}
