#pragma once

#include "core/Logger.hpp"
#include "lobby/Config.hpp"
#include "platform/window/DesktopWindow.hpp"

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace korvane::app {

/// What the command line asks for.
struct Options {
    lobby::Config config;
    std::filesystem::path dataFolder;
    platform::WindowSettings window{.title = "Brannock"};
    core::LogLevel logLevel = core::LogLevel::Info;
    /// Local stand-ins take the place of the social network and the store.
    bool standIns = false;
    /// The help or the version, when all that is asked for is to print it.
    std::string answer;
};

/// Its text is one line.
struct BadFlag : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads `main`'s arguments, the program's name first. Throws `BadFlag`.
Options readOptions(std::span<const char* const> arguments);

} // namespace korvane::app
