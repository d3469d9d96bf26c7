/*
 * Converts between moments on the UTC clock and round-trip text, and supplies the current moment.
 * format shifts a moment by the offset and prints the local reading with that offset; parse checks
 * each field and subtracts the offset again, so both directions meet at the same tick.
 */
#include "game/state/RoundTripTime.h"

#include "platform/core/Time.h"

#include <cstdio>
#include <ctime>

namespace game::RoundTripTime {

namespace {
std::function<Moment()>& clockOverride() {
    static std::function<Moment()> clock;
    return clock;
}

// Reads exactly `n` digits at `pos`.
bool digits(std::string_view s, size_t pos, size_t n, int& out) {
    // Fails without touching out, both when the text is too short and when a character is not a
    // digit.
    if (pos + n > s.size()) return false;
    int v = 0;
    for (size_t i = 0; i < n; ++i) {
        char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}
} // namespace

Moment now() {
    if (auto& c = clockOverride()) return c();
    return std::chrono::time_point_cast<Ticks>(dw::Time::wallClock());
}

void setClockForTests(std::function<Moment()> clock) { clockOverride() = std::move(clock); }

int localOffsetMinutes(Moment m) {
    if (dw::Time::wallClockPinned()) return 0; // the pinned clock keeps the machine's time zone out too
    // The offset is looked up for the given moment, not for today, so a summer date gets its
    // summer time offset in winter too.
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(m));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return int(local.tm_gmtoff / 60);
}

std::string format(Moment m, int offsetMinutes) {
    using namespace std::chrono;
    Moment local = m + minutes(offsetMinutes);
    // floor, unlike a plain cast, rounds down before 1970 as well, so the time of day is never
    // negative.
    auto day = floor<days>(local);
    year_month_day ymd{day};
    Ticks inDay = local - day;
    auto h = duration_cast<hours>(inDay);
    auto mi = duration_cast<minutes>(inDay - h);
    auto s = duration_cast<std::chrono::seconds>(inDay - h - mi);
    long long frac = (inDay - h - mi - s).count();
    // The sign is printed on its own, so the parts must be positive: -90 minutes gives 1 and 30,
    // written as "-01:30".
    int off = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld%c%02d:%02d", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), int(h.count()), int(mi.count()), int(s.count()), frac,
                  offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
    return buf;
}

std::string formatLocal(Moment m) { return format(m, localOffsetMinutes(m)); }

std::optional<Moment> parse(std::string_view s) {
    using namespace std::chrono;
    // yyyy-MM-ddTHH:mm:ss.fffffff is 27 characters.
    if (s.size() < 27) return std::nullopt;
    int y, mo, d, h, mi, sec, frac;
    if (!digits(s, 0, 4, y) || s[4] != '-' || !digits(s, 5, 2, mo) || s[7] != '-' || !digits(s, 8, 2, d) ||
        s[10] != 'T' || !digits(s, 11, 2, h) || s[13] != ':' || !digits(s, 14, 2, mi) || s[16] != ':' ||
        !digits(s, 17, 2, sec) || s[19] != '.' || !digits(s, 20, 7, frac))
        return std::nullopt;
    year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    // ok() knows the month lengths, so 30 February is refused although both numbers are in range
    // by themselves.
    if (!ymd.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    Moment wall = sys_days{ymd} + hours{h} + minutes{mi} + std::chrono::seconds{sec} + Ticks{frac};

    std::string_view zone = s.substr(27);
    if (zone == "Z") return wall;
    if (zone.empty()) return wall - minutes(localOffsetMinutes(wall)); // local time, no offset written
    int oh, om;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !digits(zone, 1, 2, oh) || zone[3] != ':' ||
        !digits(zone, 4, 2, om) || oh > 14 || om > 59)
        return std::nullopt;
    int offset = oh * 60 + om;
    // wall is the local reading held as if it were UTC: 14:05 with "+01:00" becomes 13:05 UTC, and
    // with "-01:00" it becomes 15:05.
    return wall - minutes(zone[0] == '-' ? -offset : offset);
}

} // namespace game::RoundTripTime
