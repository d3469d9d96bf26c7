#pragma once
// The app's autoplay loop (AutoplayRun.cpp).
#include "platform/app/AutoplayDriver.h"

namespace dw {

struct AutoplayLimits {
    int firstScene = 0;
    bool headless = true;
    long frames = -1;       // stop after this many frames; -1: when the driver is done
    double sampleEvery = 0; // seconds of play between samples; 0: none
};

int runAutoplay(World& world, const AutoplayFactory& factory, AutoplayContext ctx, const AutoplayLimits& limits);

} // namespace dw
