/*
 * Supplies the running game's texts and feeds the info bar from a timed queue. Lookups share one
 * error path, which turns a missing id into a log entry and an empty result. Queued messages are
 * shown by advance, which its own timer calls again when a message has had its time.
 */
#include "game/model/GameLocaleModel.hpp"

#include "core/Clock.hpp"
#include "core/Logger.hpp"
#include "core/Text.hpp"
#include "game/signal/SessionEvents.hpp"

#include <stdexcept>

namespace korvane::game {
namespace {

// Each placeholder replaces one occurrence only, and a missing text stays missing.
std::optional<std::string> filled(std::optional<std::string> text, Placeholders values) {
    if (text) {
        for (const Placeholder& placeholder : values)
            text = core::replacedFirst(*text, placeholder.name, placeholder.value);
    }
    return text;
}

} // namespace

GameLocaleModel::GameLocaleModel(core::Logger& logger, core::TweenClock& clock, GameIDUpdated& gameIDUpdated,
                                 InfoStatusMessageUpdated& messageUpdated)
    : _logger(logger), _clock(clock), _gameIDUpdated(gameIDUpdated), _messageUpdated(messageUpdated) {}

std::string GameLocaleModel::gsid() const {
    return localeVO && !_gsid.empty() ? localeVO->gameIDPrefix + _gsid : _gsid;
}

void GameLocaleModel::setGsid(const std::string& gsid) {
    // The new id is stored in any case, but the event needs both a change and a loaded locale.
    if (std::exchange(_gsid, gsid) != gsid && localeVO)
        _gameIDUpdated.dispatch({this->gsid()});
}

template <class Found>
std::optional<Found> GameLocaleModel::lookUp(const Found& (GameLocaleVO::*find)(std::string_view) const,
                                             std::string_view id) const {
    // Stands in while no locale is loaded, so the getter can still be called. The result is copied
    // out before this object goes away.
    const GameLocaleVO none;
    try {
        return ((localeVO ? *localeVO : none).*find)(id);
    } catch (const std::out_of_range& missing) {
        _logger.error("{}", missing.what());
        return std::nullopt;
    }
}

std::optional<std::string> GameLocaleModel::infoText(std::string_view id, Placeholders values) const {
    return filled(lookUp(&GameLocaleVO::getInfoStatusMessageById, id), values);
}

std::optional<lobby::MessageLocaleVO> GameLocaleModel::infoEntry(std::string_view id, Placeholders values) const {
    auto entry = lookUp(&GameLocaleVO::getInfoStatusMessageVOById, id);
    // `filled` returns a text whenever it is given one, so its result can be dereferenced
    // unchecked.
    if (entry)
        entry->message = *filled(entry->message, values);
    return entry;
}

std::optional<std::string> GameLocaleModel::popUpText(std::string_view id, Placeholders values) const {
    return filled(lookUp(&GameLocaleVO::getGamePopUpMessageForID, id), values);
}

std::optional<std::string> GameLocaleModel::displayText(std::string_view layerName) const {
    return lookUp(&GameLocaleVO::getGameDisplayTextForID, layerName);
}

void GameLocaleModel::addMessageToQueue(std::string message, QueueOptions options) {
    if (options.clear)
        clearQueue();
    _queue.push_back({std::move(message), options});
    // Shows nothing yet if a timed message is still up; its timer then brings the new one on.
    advance();
}

void GameLocaleModel::showInfo(std::string_view id, Placeholders values, QueueOptions options) {
    // An unknown id leaves the queue untouched, even with `clear` set.
    if (auto text = infoText(id, values))
        addMessageToQueue(std::move(*text), options);
}

void GameLocaleModel::destroy() {
    localeVO.reset();
    popUpMessage.reset();
    _gsid.clear();
    clearQueue();
}

void GameLocaleModel::clearQueue() {
    _queue.clear();
    // The timer has to go too, or the next message would wait for one that was dropped.
    _timer.cancel();
}

void GameLocaleModel::advance() {
    // A message without a duration starts no timer, so the loop goes straight on: with A at 0, B
    // at 2 and C queued, A and B go out in one pass and C two seconds later.
    while (!_queue.empty() && !_timer.active()) {
        const Queued shown = std::move(_queue.front());
        _queue.pop_front();
        if (shown.options.duration > 0) {
            // Repeating messages take turns by going to the back. This applies only to those with
            // a duration; without a timer to stop it, the loop would never end.
            if (shown.options.repeat)
                _queue.push_back(shown);
            _timer = _clock.delayedCall(_scope, shown.options.duration, [this] {
                _timer = {};
                advance();
            });
        }
        // Sent after the timer is set, so a listener that queues another message does not cut a
        // timed one short.
        _messageUpdated.dispatch({core::upperCase(shown.message)});
    }
}

} // namespace korvane::game
