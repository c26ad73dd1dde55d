#pragma once

#include "app/MainLib.hpp"

namespace korvane::app {

/// Waits for the screen to settle before it starts the system, and pauses the engine while it is out of sight.
/// The platform keeps the screen unscaled and in landscape, so there is nothing to set on it.
class MainMobile : public MainLib {
public:
    using MainLib::MainLib;

    void addedToStage();

private:
    void onResize();
    void scheduleResizeCheck();
    void checkResizes();
    void onDeactivated();
    void onActivated();

    int _resizeCounter = 0;
    core::Subscription _resizeCheck;
};

} // namespace korvane::app
