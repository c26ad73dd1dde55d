#pragma once

#include "core/Scope.hpp"
#include "game/model/vo/GameLocale.hpp"

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::core {
class Logger;
class TweenClock;
} // namespace korvane::core

namespace korvane::game {

struct GameIDUpdated;
struct InfoStatusMessageUpdated;

/// A value for the first occurrence of a placeholder such as "%lineWin".
struct Placeholder {
    std::string_view name;
    std::string value;
};
using Placeholders = std::initializer_list<Placeholder>;

/// How a message joins the info bar's queue.
struct QueueOptions {
    double duration = 0; // seconds for which it holds the bar; 0: until the next message
    bool clear = false;  // it shows at once and drops what waited
    bool repeat = false; // it goes back to the end of the queue; needs a duration
};

/// The running game's texts, its info bar and the game id on show. Both kinds of game use it.
///
/// A text that the locale lacks is logged as an error and skipped, so that play goes on without it.
class GameLocaleModel {
public:
    GameLocaleModel(core::Logger& logger, core::TweenClock& clock, GameIDUpdated& gameIDUpdated,
                    InfoStatusMessageUpdated& messageUpdated);

    std::optional<GameLocaleVO> localeVO;
    /// The game pop-up's text. It is composed before the pop-up shows, so the pop-up fetches it from here.
    std::optional<std::string> popUpMessage;

    /// The locale's prefix and the server's id; empty without an id.
    std::string gsid() const;
    void setGsid(const std::string& gsid);

    std::optional<std::string> infoText(std::string_view id, Placeholders values = {}) const;
    /// The entry with its own duration, clear and repeat settings.
    std::optional<lobby::MessageLocaleVO> infoEntry(std::string_view id, Placeholders values = {}) const;
    std::optional<std::string> popUpText(std::string_view id, Placeholders values = {}) const;
    std::optional<std::string> displayText(std::string_view layerName) const;

    /// The bar shows the message, in capitals, as soon as no timed message holds it.
    void addMessageToQueue(std::string message, QueueOptions options = {});
    /// Queues the info text of that id.
    void showInfo(std::string_view id, Placeholders values = {}, QueueOptions options = {});

    void destroy();

private:
    struct Queued {
        std::string message;
        QueueOptions options;
    };

    template <class Found>
    std::optional<Found> lookUp(const Found& (GameLocaleVO::*find)(std::string_view) const, std::string_view id) const;
    void clearQueue();
    void advance();

    core::Logger& _logger;
    core::TweenClock& _clock;
    GameIDUpdated& _gameIDUpdated;
    InfoStatusMessageUpdated& _messageUpdated;
    std::string _gsid;
    std::deque<Queued> _queue;
    core::Subscription _timer;
    core::Scope _scope;
};

} // namespace korvane::game
