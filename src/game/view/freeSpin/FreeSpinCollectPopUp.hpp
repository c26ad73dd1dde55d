#pragma once

#include "core/Record.hpp"
#include "core/Signal.hpp"
#include "ui/view/display/DisplayLayers.hpp"

namespace korvane::engine {
class Engine;
}

namespace korvane::game {

class IFreeSpinCollectPopUp {
public:
    virtual ~IFreeSpinCollectPopUp() = default;

    /// The pop-up is about to take itself off the screen. Being taken off by another does not raise it.
    core::Signal<> closing;

    /// The changer outlives the view.
    virtual void initializeCreditCount(core::Money win, double popUpDelay, const lobby::CurrencyChanger& changer) = 0;
};

/// Counts up what a series of free spins has won, holds the sum for as long again, and leaves.
class FreeSpinCollectPopUp final : public ui::DisplayLayer, public IFreeSpinCollectPopUp {
public:
    explicit FreeSpinCollectPopUp(engine::Engine& engine) : _engine(engine) {}

    /// In minor units.
    double creditCounter = 0;

    void initializeCreditCount(core::Money win, double popUpDelay, const lobby::CurrencyChanger& changer) override;
    void destroy();

private:
    void onRemovedFromStage() override { _showing.clear(); }
    void close();

    engine::Engine& _engine;
    core::Scope _showing;
};

} // namespace korvane::game
