#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace korvane::test::simulator {

enum class Check { Stuck, Balance, Stake, Result, Growth, Error, Purchase, Win, Pack };

std::string_view nameOf(Check check);

struct Finding {
    Check check;
    std::string text;
};

/// How often each kind of step was taken.
using Tally = std::map<std::string, std::int64_t, std::less<>>;

/// What happened in a session, and the first thing that went wrong.
class Journal {
public:
    static constexpr std::size_t USUAL_LENGTH = 60;

    /// Seconds of simulated time.
    double now = 0;
    /// How many of the newest steps are kept.
    std::size_t length = USUAL_LENGTH;
    Tally tally;
    /// Texts that come from the system and differ from one machine or run to the next, such as the device's id: the
    /// steps keep them, the fingerprint leaves them out, so that a seed repeats exactly anywhere.
    std::set<std::string, std::less<>> foreign;

    /// Counts a step by its kind, and keeps it.
    void note(std::string_view kind, std::string_view detail = {});
    /// Only counts.
    void count(std::string_view kind);
    /// It does not throw, since a check can fail inside a call of the client, which would contain the error.
    void fail(Check check, std::string text);

    const std::optional<Finding>& finding() const { return _finding; }
    std::string lastSteps() const;
    /// A digest of every step and its time, without the foreign texts.
    std::uint64_t fingerprint() const { return _fingerprint; }

private:
    std::deque<std::string> _steps;
    std::optional<Finding> _finding;
    std::uint64_t _fingerprint = 0;
};

} // namespace korvane::test::simulator
