#include "game/state/RoundTripTime.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace std::chrono;

// 2026-03-01 12:00:00.1234567 UTC
Moment sample() { return Moment(sys_days{year{2026} / 3 / 1}) + hours(12) + Ticks(1234567); }

TEST(RoundTripTime, WritesLocalTimeWithSevenDigitsAndTheOffset) {
    struct Case {
        int offset;
        const char* text;
    } cases[] = {
        {0, "2026-03-01T12:00:00.1234567+00:00"},    {60, "2026-03-01T13:00:00.1234567+01:00"},
        {330, "2026-03-01T17:30:00.1234567+05:30"},  {-600, "2026-03-01T02:00:00.1234567-10:00"},
        {-780, "2026-02-28T23:00:00.1234567-13:00"}, // the day before, across a month end
    };
    for (const auto& c : cases) EXPECT_EQ(RoundTripTime::format(sample(), c.offset), c.text) << c.offset;
}

TEST(RoundTripTime, ReadsBackTheSameMomentWhateverTheOffset) {
    for (int offset : {0, 60, 330, -600, 840, -720}) {
        auto back = RoundTripTime::parse(RoundTripTime::format(sample(), offset));
        ASSERT_TRUE(back.has_value()) << offset;
        EXPECT_EQ(*back, sample()) << offset;
    }
    EXPECT_EQ(RoundTripTime::parse("2026-03-01T12:00:00.1234567Z"), sample());
    // The local form survives a round trip in the device's own zone.
    EXPECT_EQ(RoundTripTime::parse(RoundTripTime::formatLocal(sample())), sample());
}

TEST(RoundTripTime, RefusesTextThatIsNotADateTime) {
    const char* bad[] = {
        "",
        "yesterday",
        "2026-03-01",
        "2026-03-01T12:00:00+00:00",         // no fraction
        "2026-03-01T12:00:00.123+00:00",     // too few fractional digits
        "2026-13-01T12:00:00.0000000+00:00", // a 13th month
        "2026-02-30T12:00:00.0000000+00:00", // no 30 February
        "2026-03-01T24:00:00.0000000+00:00", // 24 o'clock
        "2026-03-01T12:60:00.0000000+00:00",
        "2026-03-01T12:00:00.0000000+15:00", // beyond any zone
        "2026-03-01T12:00:00.0000000+0100",
        "2026-03-01T12:00:00.0000000+01:00x", // something after the offset
        "2026-03-01 12:00:00.0000000+01:00",
        "2O26-03-01T12:00:00.0000000+01:00",
    };
    for (const char* text : bad) EXPECT_FALSE(RoundTripTime::parse(text).has_value()) << text;
}

} // namespace
} // namespace game
