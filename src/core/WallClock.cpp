/*
 * Reads ISO 8601 text into instants and writes instants as UTC text. parseIso8601 has one Reader
 * take the date, the time and the zone in that order. The Reader does not stop at an error but
 * remembers it, so the values count only once succeeded has confirmed them. Text without a zone is
 * taken as local time.
 */
#include "core/WallClock.hpp"

#include <fmt/core.h>

#include <array>
#include <ctime>

namespace korvane::core {
namespace {

using namespace std::chrono;

/// Takes a text apart from the front, and remembers whether anything was amiss.
class Reader {
public:
    explicit Reader(std::string_view text) : _rest(text) {}

    bool atEnd() const { return _rest.empty(); }
    bool succeeded() const { return _sound && atEnd(); }
    bool atDigit() const { return !atEnd() && _rest.front() >= '0' && _rest.front() <= '9'; }

    bool skip(char c) {
        const bool there = _rest.starts_with(c);
        _rest.remove_prefix(there ? 1 : 0);
        return there;
    }

    void expect(char c) { _sound &= skip(c); }

    int number(int digits, int most) {
        int value = 0;
        for (; digits > 0 && atDigit(); --digits, _rest.remove_prefix(1))
            value = value * 10 + (_rest.front() - '0');
        // Exactly the given count of digits is needed: with 2 and 59, both "7:" and "75" fail.
        _sound &= digits == 0 && value <= most;
        return value;
    }

private:
    std::string_view _rest;
    bool _sound = true;
};

year_month_day readDate(Reader& reader) {
    const year y(reader.number(4, 9999));
    reader.expect('-');
    const month m(reader.number(2, 12));
    reader.expect('-');
    return {y, m, day(reader.number(2, 31))};
}

milliseconds readTime(Reader& reader) {
    // Hour 24 and second 60 are accepted and carry over: "24:00" is the next midnight.
    milliseconds time = hours(reader.number(2, 24));
    reader.expect(':');
    time += minutes(reader.number(2, 59));
    if (reader.skip(':'))
        time += seconds(reader.number(2, 60));
    if (reader.skip('.')) {
        // Digits after the third are read but worth 0: ".1234" adds 100 + 20 + 3 milliseconds.
        for (int worth = 100; reader.atDigit(); worth /= 10)
            time += milliseconds(worth * reader.number(1, 9));
    }
    return time;
}

std::optional<minutes> readZone(Reader& reader) {
    if (reader.skip('Z'))
        return minutes(0);
    const bool west = reader.skip('-');
    // A missing zone is no error in itself; if other text stands here, it is left over and
    // succeeded fails.
    if (!west && !reader.skip('+'))
        return std::nullopt;
    minutes offset = hours(reader.number(2, 23));
    // Takes "+02", "+0230" and "+02:30"; after a colon the minutes must follow.
    if (reader.skip(':') || !reader.atEnd())
        offset += minutes(reader.number(2, 59));
    return west ? -offset : offset;
}

Instant fromLocal(year_month_day date, milliseconds time) {
    std::tm local{};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_hour = static_cast<int>(floor<hours>(time).count());
    // Lets the C library work out whether daylight saving time applies.
    local.tm_isdst = -1;
    // Only the hour went through mktime; for 10:15:30 the 15:30 is added here.
    return Instant(seconds(std::mktime(&local))) + time % hours(1);
}

} // namespace

Instant SystemWallClock::now() const {
    return floor<milliseconds>(system_clock::now());
}

std::optional<Instant> parseIso8601(std::string_view text) {
    Reader reader(text);
    const year_month_day date = readDate(reader);
    const milliseconds time = reader.skip('T') || reader.skip(' ') ? readTime(reader) : milliseconds(0);
    const auto zone = readZone(reader);
    // date.ok() refuses days such as 31 February, which pass the limit of 31 in readDate.
    if (!reader.succeeded() || !date.ok())
        return std::nullopt;
    return zone ? sys_days(date) + time - *zone : fromLocal(date, time);
}

std::string utcText(Instant instant) {
    constexpr std::array DAYS{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // floor rounds down before 1970 too, so the time of day is never negative: one second before
    // the epoch gives Dec 31 23:59:59 1969.
    const auto midnight = floor<days>(instant);
    const year_month_day date(midnight);
    const hh_mm_ss time(floor<seconds>(instant - midnight));
    return fmt::format("{} {} {} {:02}:{:02}:{:02} {} UTC", DAYS.at(weekday(midnight).c_encoding()),
                       MONTHS.at(static_cast<unsigned>(date.month()) - 1), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                       static_cast<int>(date.year()));
}

} // namespace korvane::core
