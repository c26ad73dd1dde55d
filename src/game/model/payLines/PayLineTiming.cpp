/*
 * Sorts the pack's delays into symbols and pop-ups by name, then answers lookups from those two
 * maps. Only the lookups for required entries log a gap; the others fall back or return nothing
 * quietly.
 */
#include "game/model/payLines/PayLineTiming.hpp"

#include "core/Logger.hpp"

namespace korvane::game {

PayLineTiming::PayLineTiming(core::Logger& logger, const PayLinesConfigVO& config, bool freeSpinPopUpActive)
    : symbolAnimationDuration(config.symbolAnimationDuration), noBoxPayLineDuration(config.noBoxPayLineDuration),
      boxActive(config.boxActive), freeSpinPopUpActive(freeSpinPopUpActive), _logger(logger) {
    for (const PayLineDelayVO& delay : config.delays) {
        // Delays of another type are ignored, and a later one of the same type and name replaces
        // the earlier.
        if (delay.type == PayLineDelayType::SYMBOL)
            _symbols[delay.name] = delay;
        else if (delay.type == PayLineDelayType::POP_UP)
            _popUps[delay.name] = delay;
    }
}

double PayLineTiming::ofRegularLine(const PayLineVO& line) const {
    const auto found = _symbols.find(line.symbol);
    // With a minimum of 3, a line of 3 symbols gets the symbol's own time and a line of 2 the
    // default.
    const bool applies = found != _symbols.end() && line.symbolsWon() >= found->second.minimumSymbolCount;
    return applies ? found->second.symbolAnimationDuration : symbolAnimationDuration;
}

// Leaves a gap to the caller, without a warning.
std::optional<double> PayLineTiming::findSymbol(std::string_view name) const {
    const auto found = _symbols.find(name);
    return found == _symbols.end() ? std::nullopt : std::optional(found->second.symbolAnimationDuration);
}

double PayLineTiming::ofSymbol(std::string_view name) const {
    return required(_symbols, PayLineDelayType::SYMBOL, name, symbolAnimationDuration);
}

double PayLineTiming::ofPopUp(std::string_view name) const {
    return required(_popUps, PayLineDelayType::POP_UP, name, 0);
}

double PayLineTiming::required(const Delays& delays, std::string_view type, std::string_view name,
                               double fallback) const {
    if (const auto found = delays.find(name); found != delays.end())
        return found->second.symbolAnimationDuration;
    _logger.warn("The game's configuration has no {} for \"{}\"", type, name);
    // Play goes on with the caller's fallback: the default time for a symbol, 0 for a pop-up.
    return fallback;
}

} // namespace korvane::game
