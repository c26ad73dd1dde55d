/*
 * Counts window resizes and calls initGame at the second, with a delayed check that can supply it.
 * Deactivation stops the engine, and activation starts it again if the game is initialised.
 */
#include "app/MainMobile.hpp"

#include "core/Clock.hpp"
#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "lobby/preloader/Preloader.hpp"
#include "platform/Window.hpp"

namespace korvane::app {
namespace {

constexpr int RESIZES_TO_SETTLE = 2;
constexpr double RESIZE_CHECK_SECONDS = 1;

} // namespace

void MainMobile::addedToStage() {
    addPreloader();
    _engine.window().deactivated.add(_scope, this, &MainMobile::onDeactivated);
    _engine.window().resized.add(_scope, this, &MainMobile::onResize);
    scheduleResizeCheck();
}

void MainMobile::onResize() {
    ++_resizeCounter;
    _preloader.resizePreloader();
    // Equality, not "at least", keeps initGame to a single call however many resizes follow.
    if (_resizeCounter == RESIZES_TO_SETTLE) {
        _resizeCheck.cancel();
        initGame();
    } else if (_resizeCounter > RESIZES_TO_SETTLE) {
        _engine.logger().trace("Resize bigger than 2");
    }
}

void MainMobile::scheduleResizeCheck() {
    _resizeCheck = _engine.tweenClock().delayedCall(_scope, RESIZE_CHECK_SECONDS, this, &MainMobile::checkResizes);
}

/// Some screens settle with a single resize; then the check stands in for the second.
void MainMobile::checkResizes() {
    // With no resize yet, it waits another second; with one, this call raises the count to 2 and
    // starts the game.
    _resizeCounter == 0 ? scheduleResizeCheck() : onResize();
}

void MainMobile::onDeactivated() {
    _engine.window().activated.addOnce(_scope, this, &MainMobile::onActivated);
    _engine.stop();
    _engine.logger().trace("GAME DEACTIVATE");
}

void MainMobile::onActivated() {
    // Before initGame there is no root view, so the engine must not be started from here.
    if (gameInitialised()) {
        _engine.start();
    }
    _engine.logger().trace("GAME ACTIVATE");
}

} // namespace korvane::app
