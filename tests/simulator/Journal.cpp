/*
 * Keeps the newest steps of a session as text, a tally by kind, and a running hash in which equal
 * runs agree. The first failure freezes steps and hash, so the last steps show what led to it.
 */
#include "simulator/Journal.hpp"

#include <fmt/format.h>

#include <array>
#include <tuple>

namespace korvane::test::simulator {

// The names follow the order of `Check`, whose value is the index.
std::string_view nameOf(Check check) {
    constexpr std::array NAMES{"stuck", "balance", "stake", "result", "growth", "error", "purchase", "win", "pack"};
    return NAMES.at(static_cast<std::size_t>(check));
}

void Journal::note(std::string_view kind, std::string_view detail) {
    constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
    if (_finding)
        return;
    count(kind);
    _steps.push_back(fmt::format("{:9.3f}  {} {}", now, kind, detail));
    std::string_view left = _steps.back();
    // Hashes the step piecewise around the earliest foreign text: with "abc" foreign, "xabcy"
    // hashes as "xy". An empty text is passed over, as it would match at 0 and the loop would
    // never advance.
    while (!left.empty()) {
        std::size_t cut = left.size();
        std::size_t skipped = 0;
        for (const std::string& text : foreign) {
            if (const std::size_t at = left.find(text); !text.empty() && at < cut)
                std::tie(cut, skipped) = std::pair(at, text.size());
        }
        for (const unsigned char byte : left.substr(0, cut))
            _fingerprint = (_fingerprint ^ byte) * FNV_PRIME;
        left.remove_prefix(cut + skipped);
    }
    if (_steps.size() > length)
        _steps.pop_front();
}

void Journal::count(std::string_view kind) {
    if (const auto found = tally.find(kind); found != tally.end())
        ++found->second;
    else
        tally.emplace(kind, 1);
}

void Journal::fail(Check check, std::string text) {
    if (!_finding)
        _finding = {check, std::move(text)};
}

std::string Journal::lastSteps() const {
    return fmt::format("{}\n", fmt::join(_steps, "\n"));
}

} // namespace korvane::test::simulator
