/*
 * Joins views to models and signals: bet amounts flow from the credits into the views, and button
 * triggers flow out to the locale or the pay-line signals.
 */
#include "ui/view/widget/WidgetMediators.hpp"

#include "ui/model/vo/Vocabulary.hpp"

namespace korvane::ui {

void ISelectorBetMediator::initialize() {
    // Used for the first value and for later updates. The object's name picks the amount, and a
    // name that is neither shows nothing.
    const auto show = [this](const game::BetVO& bet) {
        const std::string& name = view.displayObject().name;
        if (name == SelectorName::BET_TOTAL)
            view.setBet(bet.totalBet);
        else if (name == SelectorName::BET_PER_LINES)
            view.setBet(bet.betPerLine);
    };
    listen(betUpdated, show);
    show(credits.betVO());
}

void IBetPerLineMediator::initialize() {
    view.setBetPerLine(credits.betPerLine());
    listen(betUpdated, [this](const game::BetVO& bet) { view.setBetPerLine(bet.betPerLine); });
}

void ILanguageTriggerButtonMediator::initialize() {
    // The button reads this name only in its own initialize(), so it must be set before that runs.
    view.setAction(locale.locale());
    listen(view.displayObject().triggered(), [this] {
        // A button without choices gives nothing, and the locale then stays as it is.
        if (const auto chosen = view.triggerAction())
            locale.setLocale(*chosen);
    });
}

void IPayLineHolderBetPerLineMediator::initialize() {
    listen(view.displayObject().triggered(),
           [this] { requestPayLineDisplay.dispatch({.payLines = view.payLines, .name = view.displayObject().name}); });
}

void IPayLineHolderLineNumberMediator::initialize() {
    listen(view.displayObject().triggered(), [this] {
        linesClicked.dispatch({.type = std::string(game::LinesClickedType::DIRECT), .holderPayLines = view.payLines});
    });
}

} // namespace korvane::ui
