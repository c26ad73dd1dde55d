#pragma once

#include "core/Scope.hpp"
#include "game/model/vo/TargetCode.hpp"

#include <map>
#include <optional>
#include <string>

namespace korvane::core {
class Logger;
}

namespace korvane::platform {
struct KeyInput;
}

namespace korvane::engine {
class Engine;
}

namespace korvane::game {

class TargetCodeModel;

/// Queues the test code whose shortcut is typed between the press and the release of Control.
class ITargetService {
public:
    virtual ~ITargetService() = default;

    /// Adds the codes to those of earlier games, and listens to the keyboard.
    virtual void configureTargetsCodes(const TargetedCodesVO& codes) = 0;
    /// Stops listening. The known codes and a queued one stay.
    virtual void destroy() = 0;
};

class TargetCodeService final : public ITargetService {
public:
    TargetCodeService(core::Logger& logger, engine::Engine& engine, TargetCodeModel& model)
        : _logger(logger), _engine(engine), _model(model) {}

    void configureTargetsCodes(const TargetedCodesVO& codes) override;
    void destroy() override;

private:
    void onKeyDown(const platform::KeyInput& key);
    void onKeyUp(const platform::KeyInput& key);
    void queueShortcut(const std::string& shortcut);

    core::Logger& _logger;
    engine::Engine& _engine;
    TargetCodeModel& _model;
    std::map<std::string, TargetCodeVO> _codes;
    /// Set while Control is held.
    std::optional<std::string> _typed;
    core::Scope _keys;
};

} // namespace korvane::game
