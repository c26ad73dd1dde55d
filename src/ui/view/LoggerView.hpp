#pragma once

#include "core/Logger.hpp"
#include "core/Mediator.hpp"

namespace korvane::ui {

/// A view that is handed the context's logger when it enters the stage.
class ILoggerView {
public:
    virtual ~ILoggerView() = default;

    /// Null until then.
    core::Logger* logger = nullptr;
};

struct ILoggerViewMediator : core::Mediator {
    ILoggerView& view;
    core::Logger& logger;

    void initialize() const { view.logger = &logger; }
};

} // namespace korvane::ui
