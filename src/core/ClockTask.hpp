#pragma once

#include "core/Clock.hpp"

namespace korvane::core {

/// A delayed call or a tween: an animatable that the clock itself keeps alive.
class Clock::Task : public Animatable, public Cancellable {
public:
    CallbackId id;
    const void* target = nullptr;

protected:
    /// Sums of frame times are not exact; without this slack, 60 frames of 1/60 s could fall short of a second.
    static constexpr double SLACK = 1e-9;

    static double positiveOrZero(double seconds) { return seconds > 0 ? seconds : 0; }

    void onCancel() override { leaveClock(); }
};

} // namespace korvane::core
