/*
 * Checks each of the game's clips for loudness, length and quiet ends, then each pair of clips for
 * likeness. Both tests take the list from game::Sounds::names() and fetch the samples through
 * Audio::clip, so a newly listed name is tested without a change here.
 */
#include "game/presentation/Sounds.h"

#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace dw;

namespace {
// The root mean square, a measure of loudness over the whole clip; no samples give 0 instead of a
// division by zero.
float rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += double(x) * x;
    return s.empty() ? 0.0f : float(std::sqrt(sum / double(s.size())));
}
} // namespace

TEST(GameSounds, EveryClipIsAudibleShortAndStartsAndEndsQuietly) {
    for (auto name : game::Sounds::names()) {
        SCOPED_TRACE(std::string(name));
        auto clip = Audio::clip(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->seconds(), 0.03f);
        EXPECT_LT(clip->seconds(), 1.5f);
        EXPECT_GT(rms(clip->samples), 0.03f);
        float peak = 0;
        for (float x : clip->samples) peak = std::max(peak, std::abs(x));
        EXPECT_LE(peak, 1.0f);
        // A clip that starts or stops at full swing clicks through the speaker.
        EXPECT_LT(std::abs(clip->samples.front()), 0.01f);
        EXPECT_LT(std::abs(clip->samples.back()), 0.01f);
    }
}

TEST(GameSounds, NoTwoClipsSoundAlike) {
    auto& names = game::Sounds::names();
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            auto a = Audio::clip(names[i]), b = Audio::clip(names[j]);
            size_t n = std::min(a->samples.size(), b->samples.size());
            double ab = 0, aa = 0, bb = 0;
            for (size_t k = 0; k < n; ++k) {
                ab += a->samples[k] * b->samples[k];
                aa += a->samples[k] * a->samples[k];
                bb += b->samples[k] * b->samples[k];
            }
            // This is the correlation over the shorter clip's length, scaled so that volume does
            // not matter: 1 means the same waveform, 0 nothing in common. The absolute value also
            // catches a copy turned upside down.
            EXPECT_LT(std::abs(ab) / std::sqrt(aa * bb), 0.5) << names[i] << " and " << names[j];
        }
}
