/*
 * Turns the command line into Options, or throws BadFlag with a text for the user. declareFlags
 * ties each flag to a field, and the small readers above it check and convert the flag's text
 * while CLI11 parses. A request for help or the version comes back as an answer instead of
 * settings. The data folder gets its default only after parsing.
 */
#include "app/Options.hpp"

#include "core/Text.hpp"
#include "platform/network/Http.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>

namespace korvane::app {
namespace {

constexpr int MIN_WINDOW_SIDE = 160;
constexpr int MAX_WINDOW_SIDE = platform::Image::MAX_SIDE;

std::optional<int> windowSide(std::string_view text) {
    int side = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), side).ptr;
    // The error code can be ignored: an empty or overflowing text leaves side at 0, below the
    // minimum, and "800a" stops short of the end.
    const bool valid = end == text.data() + text.size() && side >= MIN_WINDOW_SIDE && side <= MAX_WINDOW_SIDE;
    return valid ? std::optional(side) : std::nullopt;
}

platform::PixelSize windowSize(std::string_view text) {
    const auto sides = core::split(text, 'x');
    // "1280x720" gives 1280 and 720; "1280" has one side and "1280x100" a side that is too small,
    // so both are refused.
    if (sides.size() != 2 || !windowSide(sides[0]) || !windowSide(sides[1])) {
        throw BadFlag(
            fmt::format("--window takes WxH, each from {} to {}, not \"{}\"", MIN_WINDOW_SIDE, MAX_WINDOW_SIDE, text));
    }
    return {*windowSide(sides[0]), *windowSide(sides[1])};
}

core::LogLevel logLevel(std::string_view name) {
    if (const auto level = core::logLevelNamed(name)) {
        return *level;
    }
    throw BadFlag(fmt::format("--log-level takes debug, info, warn, error or fatal, not \"{}\"", name));
}

std::string indexUrl(const std::string& address) {
    if (!platform::isWebAddress(address)) {
        throw BadFlag(fmt::format("--index-url takes an http or https address, not \"{}\"", address));
    }
    return address;
}

std::filesystem::path dataFolder(const std::string& path) {
    std::error_code error;
    // A path that does not exist yet is accepted. The error overloads keep a failing lookup from
    // throwing, and it counts as not existing.
    if (path.empty() || (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error))) {
        throw BadFlag(fmt::format("--data-dir takes a folder, not \"{}\"", path));
    }
    return path;
}

std::filesystem::path defaultDataFolder() {
    // Only an absolute path counts: "/data" gives "/data/brannock", while "data" is passed over in
    // favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return std::filesystem::path(data) / "brannock";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local/share/brannock";
    }
    throw BadFlag("--data-dir is needed where HOME is not set");
}

/// A flag whose text `read` turns into the setting.
template <class Setting, class Read>
CLI::Option* addFlag(CLI::App& program, const char* name, Setting& setting, Read read, const char* help) {
    // The callback keeps a reference to the setting, so the Options object must stay in place
    // until parsing is over.
    return program.add_option_function<std::string>(
        name, [&setting, read](const std::string& text) { setting = read(text); }, help);
}

void declareFlags(CLI::App& program, Options& options) {
    program.set_version_flag("--version", "Brannock " BRANNOCK_VERSION "\n");
    addFlag(program, "--index-url", options.config.folderIndexUrl, indexUrl, "The address of the lobby's folder index")
        ->type_name("URL")
        ->default_str(options.config.folderIndexUrl);
    addFlag(program, "--data-dir", options.dataFolder, dataFolder, "Where settings and games are kept")
        ->type_name("DIR")
        ->default_str("$XDG_DATA_HOME/brannock");
    addFlag(program, "--window", options.window.size, windowSize, "The window's size")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", options.window.size.width, options.window.size.height));
    program.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    program.add_flag("--stand-ins", options.standIns, "Use local stand-ins for the social network and the store");
    addFlag(program, "--log-level", options.logLevel, logLevel,
            "What the console shows: debug, info, warn, error or fatal")
        ->type_name("LEVEL")
        ->default_str("info");
}

} // namespace

Options readOptions(std::span<const char* const> arguments) {
    Options options;
    CLI::App program("Brannock, a social casino.", "brannock");
    declareFlags(program, options);
    try {
        program.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        return {.answer = program.help()};
    } catch (const CLI::CallForVersion& version) {
        return {.answer = version.what()};
    } catch (const CLI::ParseError& error) {
        throw BadFlag(error.what());
    }
    // Empty can only mean that the flag was not given, as dataFolder refuses an empty path.
    // Looking here, not earlier, lets help and --data-dir work without HOME.
    if (options.dataFolder.empty()) {
        options.dataFolder = defaultDataFolder();
    }
    return options;
}

} // namespace korvane::app
