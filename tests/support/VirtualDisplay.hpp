#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace korvane::test {

/// An X server of the test's own, which `DISPLAY` names for as long as this lives.
class VirtualDisplay {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 800;

    /// Without a number, the server takes the first that is free.
    explicit VirtualDisplay(std::optional<int> wanted = {}, int width = WIDTH, int height = HEIGHT)
        : _server(popen(command(wanted, width, height).c_str(), "r")) {
        int number = 0;
        if (_server == nullptr || std::fscanf(_server, "%d %d", &_process, &number) != 2) {
            throw std::runtime_error("Xvfb did not start");
        }
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        kill(_process, SIGTERM);
        pclose(_server);
    }

private:
    static std::string command(std::optional<int> wanted, int width, int height) {
        const std::string display = wanted ? ":" + std::to_string(*wanted) + " " : "";
        return "echo $$; exec Xvfb " + display + "-displayfd 1 -noreset -screen 0 " + std::to_string(width) + "x" +
               std::to_string(height) + "x24 2>/dev/null";
    }

    std::FILE* _server;
    pid_t _process = 0;
};

} // namespace korvane::test
