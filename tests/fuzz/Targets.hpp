#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::fuzz {

/// One way in for input from outside.
struct Target {
    std::string_view name;
    /// Its inputs are lines, of which those that are JSON are best mutated as such.
    bool speaksJson = false;
    /// Sound inputs, made from the sample content.
    std::function<std::vector<std::string>()> seeds;
    /// Throws for a finding that no sanitizer would report.
    std::function<void(std::string_view input)> run;
};

/// The socket's bytes, the lobby's configuration and a game's configuration, each into a whole client.
std::vector<Target> clientTargets();
/// The bytes of the socket, the lobby's files and a game's files, each straight into the code that reads them.
std::vector<Target> readerTargets();
/// Atlas, font and particle XML, and archives.
std::vector<Target> fileTargets();

inline std::vector<Target> allTargets() {
    std::vector<Target> targets = clientTargets();
    for (auto more : {readerTargets, fileTargets}) {
        for (Target& target : more())
            targets.push_back(std::move(target));
    }
    return targets;
}

} // namespace korvane::fuzz
