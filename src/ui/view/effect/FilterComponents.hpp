#pragma once

#include "core/Tween.hpp"
#include "engine/filter/Filters.hpp"
#include "ui/model/vo/Effects.hpp"
#include "ui/view/effect/AnimatableItem.hpp"

/// Filters are attached only while their effect runs, so that a symbol at rest is drawn without a pass.
namespace korvane::ui {

/// A band of light that sweeps over the item, optionally above a glow. It replaces any filter that the item has.
class ShineFilterReelComponent final : public IAnimableItemComponent {
public:
    ShineFilterReelComponent(IAnimatableItem& item, core::TweenClock& clock, const ShineFilterReelComponentVO& record);

    void animate(bool on) override;
    void destroy() override { animate(false); }

private:
    ShineFilterReelComponentVO _record;
    std::shared_ptr<engine::ShineFilter> _shine;
    std::shared_ptr<engine::FilterChain> _chain;
    core::Tween _sweep;
    core::Tween _pulse;
};

/// A colour split that turns. It joins the item's chain of filters, if there is one.
class ChromaticAberrationFilterReelComponent final : public IAnimableItemComponent {
public:
    ChromaticAberrationFilterReelComponent(IAnimatableItem& item, core::TweenClock& clock,
                                           const ChromaticAberrationFilterReelComponentVO& record);

    void animate(bool on) override;
    void destroy() override { animate(false); }

private:
    void joinChain();
    void leaveChain();

    ChromaticAberrationFilterReelComponentVO _record;
    std::shared_ptr<engine::ChromaticAberrationFilter> _split;
    /// Remembered, because a shine may take it off the item before the split leaves it.
    std::shared_ptr<engine::FilterChain> _joined;
    core::Tween _turn;
};

} // namespace korvane::ui
