#pragma once

#include "core/Scope.hpp"
#include "game/model/payLines/PayLineTimeline.hpp"
#include "game/model/payLines/PayLineTiming.hpp"

#include <vector>

namespace korvane::core {
class FrameClock;
}

namespace korvane::game {

/// Carries out the steps of a presentation as they fall due.
class IPayLinePresenter {
public:
    virtual ~IPayLinePresenter() = default;
    virtual void present(const PayLineStep& step) = 0;
};

/// One way of presenting a spin's wins.
class IPaylineAnimationHandler {
public:
    virtual ~IPaylineAnimationHandler() = default;

    /// Lays out the whole presentation and schedules it. `extraScatter`: this spin draws the series' special symbol.
    virtual void animate(const std::vector<PayLineVO>& result, bool extraScatter = false, bool isFreeSpin = false) = 0;
    /// Drops the steps that are still to come.
    virtual void destroy() = 0;
    /// Cuts a running presentation short, where this way of presenting allows it.
    virtual void stopPaylines(bool clickForced = false) = 0;
};

/// What the ways of presenting share: they lay out a timeline, and this plays it on the frame clock.
class PaylineAnimationHandler : public IPaylineAnimationHandler {
public:
    PaylineAnimationHandler(core::FrameClock& clock, IPayLinePresenter& presenter, PayLineTiming timing)
        : _clock(clock), _presenter(presenter), _timing(std::move(timing)) {}

    void destroy() override;

protected:
    using Action = PayLineStep::Action;

    static bool isRegularKind(const PayLineVO& line);
    static bool isDoubler(const PayLineVO& line);
    /// The win to be shown is the doubled one, so until the doubler's step a win shown is half of it: the lines' own.
    static std::string_view shownBefore(bool doublerAhead);

    const PayLineTiming& timing() const { return _timing; }
    /// Announces awarded free spins, if the game has that pop-up.
    void addAwardPopUp(PayLineTimeline& timeline, const PayLineVO& line) const;
    void play(PayLineTimeline timeline);
    /// Applies the win and ends a running presentation at once.
    void skipToEnd();

private:
    void run(const PayLineStep& step);

    core::FrameClock& _clock;
    IPayLinePresenter& _presenter;
    PayLineTiming _timing;
    core::Scope _steps;
    /// The step that ran last, while a presentation runs.
    std::optional<PayLineStep> _reached;
};

} // namespace korvane::game
