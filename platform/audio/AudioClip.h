#pragma once
// A sound as mono float samples. Every clip of the game is made in code at
// start-up (there are no sound files); the mixer converts it to the device's
// format the first time it plays with a device open.
#include <memory>
#include <string>
#include <vector>

namespace dw {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples; // mono, -1..1

    float seconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace dw
