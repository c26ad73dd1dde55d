#pragma once

#include <memory>

namespace korvane::core {
class Logger;
}

namespace korvane::platform {

struct Sound;

/// One playing of a sound. Destroying it stops it; it must not outlive its mixer.
class IVoice {
public:
    virtual ~IVoice() = default;

    /// False while paused, and once the sound has run out.
    virtual bool playing() const = 0;
    virtual void pause() = 0;
    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;
};

/// The device's sound output.
class IMixer {
public:
    static constexpr int ENDLESS = -1;

    virtual ~IMixer() = default;

    /// Plays the sound from `startTime` seconds on, and that stretch `loops` more times, without a gap.
    virtual std::unique_ptr<IVoice> play(std::shared_ptr<const Sound> sound, double volume, double startTime,
                                         int loops) = 0;
    /// Tells of the time that has passed, for a mixer that has no device to keep it.
    virtual void advance(double seconds) = 0;
};

/// Plays nothing, but lets each sound last as long as it would, in the time that `advance` reports.
class SilentMixer final : public IMixer {
public:
    std::unique_ptr<IVoice> play(std::shared_ptr<const Sound> sound, double volume, double startTime,
                                 int loops) override;
    void advance(double seconds) override { _now += seconds; }

private:
    double _now = 0;
};

/// The mixer of the default sound device; where there is none, a silent one, after a line at info level.
std::unique_ptr<IMixer> openMixer(core::Logger& logger);

} // namespace korvane::platform
