#pragma once

#include "core/Clock.hpp"
#include "core/Frame.hpp"
#include "core/Injector.hpp"
#include "core/Logger.hpp"

#include <gmock/gmock.h>

namespace korvane::test {

/// The fixture of tests that need a few models with their events and clocks, but no client.
struct ModelTest : testing::Test {
    core::Logger logger;
    core::FrameClock frameClock{logger};
    core::TweenClock tweenClock{logger};
    core::ReleasePool releasePool;
    core::Injector injector{releasePool};
    core::Scope scope;
    /// The log lines of level warn and above.
    std::vector<std::string> warnings;

    ModelTest() {
        injector.value<core::Logger>(logger);
        injector.value<core::FrameClock>(frameClock);
        injector.value<core::TweenClock>(tweenClock);
        logger.logged.add(scope, [this](const core::LogLine& line) {
            if (line.level >= core::LogLevel::Warn)
                warnings.push_back(line.message);
        });
    }

    template <class T>
    T& get() {
        return injector.get<T>();
    }
};

} // namespace korvane::test
