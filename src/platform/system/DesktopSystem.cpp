#include "platform/system/DesktopSystem.hpp"

#include "platform/Window.hpp"
#include "platform/network/Http.hpp"
#include "platform/system/Aes.hpp"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace korvane::platform {
namespace {

/// "" when the file cannot be read.
std::string firstLineOf(const char* file) {
    std::string line;
    std::ifstream stream(file);
    std::getline(stream, line);
    return line;
}

utsname kernel() {
    utsname names{};
    ::uname(&names);
    return names;
}

} // namespace

void openInBrowser(const std::string& url) {
    // The browser must not inherit the signals that this process blocks.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);

    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        throw std::runtime_error(
            fmt::format("Cannot start {} for {}: {}", program, url, std::generic_category().message(error)));
    }
    // It may run for as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

DesktopSystem::DesktopSystem(IWindow& window, UrlOpener opener) : _window(window), _opener(std::move(opener)) {}

void DesktopSystem::setIdleMode(IdleMode mode) {
    _idleMode = mode;
    _window.setKeepAwake(mode == IdleMode::KeepAwake);
}

void DesktopSystem::openUrl(const std::string& url) {
    if (!isWebAddress(url) && !url.starts_with("mailto:")) {
        throw std::runtime_error(fmt::format("Cannot open \"{}\": it is no web or mail address", url));
    }
    _opener(url);
}

std::string DesktopSystem::osName() const {
    const utsname names = kernel();
    return fmt::format("{} {}", names.sysname, names.release);
}

double DesktopSystem::dpi() const {
    return _window.dpi();
}

std::string DesktopSystem::applicationVersion() const {
    return BRANNOCK_VERSION;
}

DeviceDetails DesktopSystem::details() const {
    const utsname names = kernel();
    const char* home = std::getenv("HOME");
    const std::filesystem::path userFolder = home != nullptr ? home : "/";
    return {.name = names.nodename,
            .brand = firstLineOf("/sys/class/dmi/id/board_vendor"),
            .manufacturer = firstLineOf("/sys/class/dmi/id/sys_vendor"),
            .device = names.machine,
            .model = firstLineOf("/sys/class/dmi/id/product_name"),
            .product = firstLineOf("/sys/class/dmi/id/product_family"),
            .systemName = names.sysname,
            .systemType = "desktop",
            .systemVersion = names.release,
            .documentsFolder = userFolder / "Documents",
            .userFolder = userFolder};
}

std::string DesktopSystem::uniqueId(std::string_view vendor) const {
    const std::string machine = firstLineOf("/etc/machine-id");
    if (machine.empty()) {
        return "";
    }
    return fmt::format("{:02x}", fmt::join(deriveKey(fmt::format("{}/{}", vendor, machine)), ""));
}

} // namespace korvane::platform
