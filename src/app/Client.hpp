#pragma once

#include "core/Injector.hpp"
#include "lobby/Config.hpp"
#include "platform/Device.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvane::core {
class IWallClock;
class Logger;
} // namespace korvane::core

namespace korvane::app {

/// Further mappings, made after the application's own.
using Configuration = std::function<void(core::Injector&)>;

struct ClientSettings {
    lobby::Config config;
    /// Makes a run repeatable. Without it, chance comes from the operating system.
    std::optional<std::uint64_t> seed;
    std::vector<Configuration> configurations;
};

/// One whole client on a device: the root that owns the clocks, the injector, the maps and the engine.
/// It shows the preloader at once, and starts in the frame in which the window has settled: the first.
class Client {
public:
    /// All three outlive the client.
    Client(const platform::Device& device, core::Logger& logger, core::IWallClock& wallClock,
           ClientSettings settings = {});
    ~Client();

    /// When false, frames are stepped but never drawn.
    bool drawing = true;

    /// One turn of the loop, `seconds` after the last. Tells whether it drew.
    ///
    /// Time passes before input and results are taken in, so that what they start is not charged for a sleep
    /// that came before them.
    bool frame(double seconds);

    /// How long no frame is needed unless input or a result arrives: 0 for the very next, nothing for ever.
    std::optional<double> timeUntilDue() const;
    double frameRate() const;
    /// The window was closed or the process asked to end.
    bool exitRequested() const;

    /// Holds the device's parts, the clocks, the maps, the engine and the settings from the start, and all else
    /// after the first frame.
    core::Injector& injector();

    template <class T>
    T& get() {
        return injector().get<T>();
    }

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

} // namespace korvane::app
