/*
 * Feeds the display views from the models and signals. Where a model holds a value, `initialize`
 * shows it first and then listens for changes, since a signal raised earlier does not reach a new
 * listener. Money views receive the changer before an amount, because they format with it. The
 * callbacks capture `this`, so a mediator must stay at its address while they are registered.
 */
#include "ui/view/display/DisplayMediators.hpp"

namespace korvane::ui {

void IDisplayCreditsMediator::initialize() {
    view.init(changer);
    view.setBalance(credits.balance());
    listen(balanceUpdated, [this](const lobby::BalanceUpdatedVO& update) { view.setBalance(update.balance); });
}

void IDisplayWinMediator::initialize() {
    view.init(changer);
    view.setBalance(credits.win());
    listen(winUpdated, [this](const lobby::WinVO& update) { view.setBalance(update.win); });
}

void IDisplayTotalBetMediator::initialize() {
    view.init(changer);
    view.setBalance(credits.totalBet());
    // The signal's content is not used; the total is read from the model again.
    listen(betUpdated, [this] { view.setBalance(credits.totalBet()); });
}

// Gives the view no amount, so its text stays as it was.
void IDisplayLastWinMediator::initialize() {
    view.init(changer);
}

void IDisplaySelectedLinesMediator::initialize() {
    view.setLinesSelected(credits.linesSelected());
    listen(linesSelectedUpdated,
           [this](const game::LinesSelectedVO& update) { view.setLinesSelected(update.linesSelected); });
}

void IDisplayGameIDMediator::initialize() {
    view.setGameID(locale.gsid());
    listen(gameIDUpdated, [this](const game::GameIDVO& update) { view.setGameID(update.gameID); });
}

void IDisplayInfoStatusBarMediator::initialize() {
    listen(messageUpdated, [this](const game::MessageVO& update) { view.setText(update.message); });
}

void IDisplayGamePopUpMediator::initialize() {
    // The message is raised before the screen adds the pop-up, so it also waits in the model.
    if (locale.popUpMessage)
        view.setText(*locale.popUpMessage);
    listen(showMessage, [this](const game::MessageVO& shown) { view.setText(shown.message); });
    listen(removePopUp, [this] { view.remove(); });
}

void IGameUsernameMediator::initialize() {
    view.setUsername(user.username);
}

void IDisplayLocaleMediator::initialize() {
    // Without a text for this name the view keeps the one it has.
    if (const auto text = locale.displayText(view.displayObject().name))
        view.setText(*text);
}

} // namespace korvane::ui
