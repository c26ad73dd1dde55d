/*
 * Runs filter effects by attaching a filter to the item's sprite and moving its parameters with
 * tweens. A shine puts its own chain on the sprite; a colour split appends itself to the chain
 * that it finds there, or makes one. Both may therefore share a chain, and the order in which they
 * start and stop decides who takes it off. Stopping kills the tweens and detaches the filters.
 */
#include "ui/view/effect/FilterComponents.hpp"

namespace korvane::ui {
namespace {

constexpr double DEFAULT_SHINE_POSITION = -2;
constexpr double DEFAULT_SHINE_INTENSITY = 0.5;
constexpr double DEFAULT_SHINE_SECONDS = 5;
constexpr std::array<double, 3> DEFAULT_SHINE_TINT{1, 1, 0.7};
constexpr double PULSE_SECONDS = 0.4;
constexpr engine::Glow GLOW{.color = 0xFFFED5, .alpha = 1, .blur = 3, .resolution = 0.5};

constexpr double DEFAULT_SPLIT_INTENSITY = 25;
constexpr double DEFAULT_SPLIT_SECONDS = 2;
constexpr double FULL_TURN = 6.28;

// Zero counts as not given, so a record cannot ask for it: a shine duration of 0 becomes 5
// seconds, while 3 stays 3.
double givenOr(double value, double fallback) {
    return value != 0 ? value : fallback;
}

/// Runs one of a filter's parameters from 0 to `end`.
template <class Filter>
core::Track fromZero(Filter& filter, void (Filter::*set)(double), double end) {
    (filter.*set)(0);
    // The getter answers 0 whatever the filter holds, so a restarted effect begins at the start
    // and not where it was stopped. The filter is captured by reference and must outlive the
    // tween.
    return {{[] { return 0.0; }, [&filter, set](double value) { (filter.*set)(value); }}, end};
}

// Null when the sprite has no filter, and also when its filter is not a chain.
std::shared_ptr<engine::FilterChain> chainOf(const engine::DisplayObject& sprite) {
    return std::dynamic_pointer_cast<engine::FilterChain>(sprite.filter());
}

} // namespace

ShineFilterReelComponent::ShineFilterReelComponent(IAnimatableItem& item, core::TweenClock& clock,
                                                   const ShineFilterReelComponentVO& record)
    : IAnimableItemComponent(&item), _record(record), _chain(std::make_shared<engine::FilterChain>()), _sweep(clock),
      _pulse(clock) {
    // Three zeros mean no tint was given and select the default; a single component above zero is
    // enough to keep the record's tint.
    const std::array tint{record.R, record.G, record.B};
    _shine = std::make_shared<engine::ShineFilter>(tint == std::array<double, 3>{} ? DEFAULT_SHINE_TINT : tint);
    if (record.glow)
        _chain->append(std::make_shared<engine::GlowFilter>(GLOW));
    _chain->append(_shine);
}

void ShineFilterReelComponent::animate(bool on) {
    using engine::ShineFilter;
    if (!on) {
        _sweep.kill();
        _pulse.kill();
        // Takes off whichever chain is there, even one that a split has joined, but leaves a
        // filter of another kind.
        if (chainOf(sprite()))
            sprite().setFilter(nullptr);
        return;
    }
    sprite().setFilter(_chain);
    _sweep.start(
        {.duration = givenOr(_record.duration, DEFAULT_SHINE_SECONDS),
         .tracks = {fromZero(*_shine, &ShineFilter::setPosition, givenOr(_record.position, DEFAULT_SHINE_POSITION))},
         .easing = core::easing::easeInOut,
         .repeat = _record.repeat});
    // One repeat with yoyo runs the intensity up and back down: with the default, 0 to 0.5 in 0.4
    // seconds and to 0 again in another 0.4. The sweep goes on for its own duration.
    _pulse.start(
        {.duration = PULSE_SECONDS,
         .tracks = {fromZero(*_shine, &ShineFilter::setIntensity, givenOr(_record.intensity, DEFAULT_SHINE_INTENSITY))},
         .easing = core::easing::easeOutQuad,
         .repeat = 1,
         .yoyo = true});
}

ChromaticAberrationFilterReelComponent::ChromaticAberrationFilterReelComponent(
    IAnimatableItem& item, core::TweenClock& clock, const ChromaticAberrationFilterReelComponentVO& record)
    : IAnimableItemComponent(&item), _record(record), _split(std::make_shared<engine::ChromaticAberrationFilter>()),
      _turn(clock) {}

void ChromaticAberrationFilterReelComponent::animate(bool on) {
    // Done for a start as well, so that two starts in a row do not append the split twice.
    leaveChain();
    if (!on) {
        _turn.kill();
        return;
    }
    joinChain();
    _split->setIntensity(givenOr(_record.intensity, DEFAULT_SPLIT_INTENSITY));
    _turn.start({.duration = givenOr(_record.duration, DEFAULT_SPLIT_SECONDS),
                 .tracks = {fromZero(*_split, &engine::ChromaticAberrationFilter::setAngle, FULL_TURN)},
                 .repeat = _record.repeat});
}

void ChromaticAberrationFilterReelComponent::joinChain() {
    _joined = chainOf(sprite());
    if (!_joined) {
        _joined = std::make_shared<engine::FilterChain>();
        sprite().setFilter(_joined);
    }
    _joined->append(_split);
}

void ChromaticAberrationFilterReelComponent::leaveChain() {
    // Cleared at once, so leaving again without having joined does nothing.
    const auto chain = std::exchange(_joined, nullptr);
    if (!chain)
        return;
    chain->remove(*_split);
    // A chain that still holds a shine stays on the sprite, and so does a filter that has replaced
    // this chain in the meantime.
    if (chain->empty() && sprite().filter() == chain)
        sprite().setFilter(nullptr);
}

} // namespace korvane::ui
