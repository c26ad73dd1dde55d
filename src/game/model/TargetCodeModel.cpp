/*
 * Holds a single code until a request takes its members.
 */
#include "game/model/TargetCodeModel.hpp"

#include "core/Json.hpp"
#include "core/Logger.hpp"

namespace korvane::game {

void TargetCodeModel::addTargetToQueue(TargetCodeVO code) {
    _logger.debug("Target added to queue {}", code.shortcut);
    _queue = std::move(code);
}

void TargetCodeModel::spendOn(core::Json& data) {
    if (_queue && _queue->data && _queue->data->is_object())
        data.update(*_queue->data);
    // The code is spent even if it had no object to merge.
    clearQueue();
}

} // namespace korvane::game
