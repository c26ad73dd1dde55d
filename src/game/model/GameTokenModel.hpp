#pragma once

#include <optional>
#include <string>

namespace korvane::core {
class Logger;
}

namespace korvane::game {

/// The token that the init reply gave the running game, and that all its later requests carry.
class GameTokenModel {
public:
    explicit GameTokenModel(core::Logger& logger) : _logger(logger) {}

    const std::optional<std::string>& gameToken() const { return _gameToken; }
    /// While a token is held, another is refused.
    void setGameToken(std::optional<std::string> token);
    void destroy() { _gameToken.reset(); }

private:
    core::Logger& _logger;
    std::optional<std::string> _gameToken;
};

} // namespace korvane::game
