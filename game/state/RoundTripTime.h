#pragma once
// The timed reward keeps the time of the last claim as text in the round-trip
// form: local date and time with seven fractional digits and the UTC offset,
// "2026-12-23T14:05:09.1234567+01:00". A moment is held as 100 ns ticks on the
// UTC system clock, so differences never depend on the time zone.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Moment = std::chrono::sys_time<Ticks>;

namespace RoundTripTime {

// The wall clock. Tests and the scenario runner replace it to move days ahead.
Moment now();
void setClockForTests(std::function<Moment()> clock); // empty: the system clock again

// The local zone's offset from UTC at that moment, in minutes.
int localOffsetMinutes(Moment m);

// "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm" for the given offset.
std::string format(Moment m, int offsetMinutes);
// The same in the device's local zone.
std::string formatLocal(Moment m);

// Reads the round-trip form back: the offset may be "+hh:mm", "-hh:mm" or "Z";
// without one the text counts as local time. Anything else (a wrong length, a
// 13th month, 25 o'clock, a stray letter) gives nothing.
std::optional<Moment> parse(std::string_view text);

// Seconds as a real number, for countdown arithmetic.
inline double seconds(Ticks t) { return std::chrono::duration<double>(t).count(); }
inline Ticks fromSeconds(double s) { return std::chrono::round<Ticks>(std::chrono::duration<double>(s)); }

} // namespace RoundTripTime
} // namespace game
