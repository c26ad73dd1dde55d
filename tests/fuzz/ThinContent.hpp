#pragma once

#include "support/TemporaryFolder.hpp"

#include <map>
#include <string>
#include <vector>

namespace korvane::test {
class Harness;
}

namespace korvane::fuzz {

/// The sample content without its sounds and with every picture a dot of the picture's size. A client starts and
/// enters a game on it in milliseconds, which is what lets a fuzzer try thousands of inputs.
class ThinContent {
public:
    ThinContent();

    const std::vector<std::string>& games() const { return _games; }
    /// Makes the harness use it, with the game installed.
    void install(test::Harness& harness, const std::string& game) const;

private:
    test::TemporaryFolder _folder;
    std::vector<std::string> _games;
};

/// What the sandbox said, line by line, in a visit to each game on the content: the sandbox's real replies.
std::map<std::string, std::vector<std::string>> recordReplies(const ThinContent& content);
/// A game's configuration on one line.
std::string sampleConfiguration(const ThinContent& content, const std::string& game);

/// The ids of the built packs.
std::vector<std::string> sampleGames();

} // namespace korvane::fuzz
