/*
 * Runs the card gamble from player input to the server's reply. Children are sorted by name as
 * they are added, so the layers must carry their names before they join the container. A press
 * goes out as a signal, and a choice, or a button that asks the server, disables the controls
 * first. The reply comes back through `updateBonus`, which shows the new stake and the drawn card
 * and enables the controls after the card delay unless the bonus has ended. `initializeBonus` has
 * to come before any amount is shown, because it supplies the changer.
 */
#include "game/view/gamble/BonusContainer.hpp"

#include "core/Clock.hpp"
#include "core/Logger.hpp"
#include "core/Text.hpp"
#include "engine/Engine.hpp"
#include "game/view/gamble/Decks.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "ui/view/PackFault.hpp"
#include "ui/view/widget/AnimationButton.hpp"
#include "ui/view/widget/PreviousCardsContainer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace korvane::game {

namespace {

constexpr double DEFAULT_CARD_DELAY = 3;
/// The drawn card joins the previous ones after this share of the card delay, when the deck has turned it over.
constexpr double JOIN_SHARE = 1.0 / 3;
// A win doubles the stake: with 250 at stake, the amount to win shows as 500.
constexpr double WIN_FACTOR = 2;

bool isChoice(std::string_view name) {
    return name == "4" || name == "5";
}

} // namespace

BonusContainer::BonusContainer(engine::Engine& engine, double cardDelay)
    : _engine(engine), _cardDelay(cardDelay != 0 ? cardDelay : DEFAULT_CARD_DELAY) {}

// Turns a child into the kind that its name calls for. A failed cast throws a `PackFault` with the
// layer's name, so a pointer that is returned is not null.
template <class Kind>
std::shared_ptr<Kind> BonusContainer::expect(const engine::DisplayObjectPtr& child) const {
    auto found = std::dynamic_pointer_cast<Kind>(child);
    if (!found)
        throw ui::PackFault(
            fmt::format("The gamble's layer \"{}\" is not of the kind that its name implies", child->name));
    return found;
}

void BonusContainer::onChildAdded(const engine::DisplayObjectPtr& child) {
    const auto take = [&]<class Kind>(std::shared_ptr<Kind>& part) {
        if (auto found = expect<Kind>(child))
            part = std::move(found);
    };

    // The first match wins, so the order of the tests counts: a name with "utton" in it is taken
    // as a button even if it also contains "displayWin". Leaving out the first letter accepts both
    // "Button" and "button". The choices need an exact match.
    const std::string& childName = child->name;
    if (core::contains(childName, "utton"))
        addControl(child, &BonusContainer::onButton);
    else if (isChoice(childName))
        addControl(child, &BonusContainer::onChoice);
    else if (core::contains(childName, "gambleToWin"))
        take(_toWin);
    else if (core::contains(childName, "displayWin"))
        take(_atStake);
    else if (core::contains(childName, BonusLayerName::PREVIOUS_CARD))
        take(_previousCards);
    else if (core::contains(childName, Card::DECK))
        take(_deck);

    // Stands apart from the chain above, so an animated button can be both a control and in this
    // list. It is stopped at once, and its frames are relayed through a scope of their own, which
    // `destroy` clears without touching the press handlers.
    if (auto animated = std::dynamic_pointer_cast<ui::AnimationButton>(child); animated && !childName.empty()) {
        animated->stop();
        core::relay(_relays, animated->streamSignal(), stream);
        _animated.push_back(std::move(animated));
    }
}

void BonusContainer::addControl(const engine::DisplayObjectPtr& child,
                                void (BonusContainer::*onPress)(const std::string&)) {
    if (auto control = expect<engine::Button>(child)) {
        // The handler keeps a copy of the name, so it reports the name that the control had when
        // it was added.
        control->triggered().add(scope(), [this, onPress, pressed = control->name] { (this->*onPress)(pressed); });
        _controls.push_back(std::move(control));
    }
}

bool BonusContainer::hasControl(std::string_view name) const {
    return std::ranges::any_of(_controls, [name](const auto& control) { return control->name == name; });
}

// `std::stoi` gets a number here, because `addControl` binds this handler just for the names that
// `isChoice` accepts. The controls go off before the signal, so a second press cannot send another
// choice while the first awaits its reply.
void BonusContainer::onChoice(const std::string& choiceName) {
    disableItems();
    itemClicked.dispatch({.item = std::stoi(choiceName)});
}

void BonusContainer::onButton(const std::string& buttonName) {
    // Only a button that asks the server gets the reply that enables the controls again.
    if (buttonName == BonusButton::HALF || buttonName == BonusButton::COLLECT)
        disableItems();
    bonusButtonClicked.dispatch({.name = buttonName});
}

void BonusContainer::setControlsEnabled(bool enabled) {
    for (const auto& animated : _animated)
        animated->setEnabled(enabled);
    for (const auto& control : _controls)
        control->setEnabled(enabled);
}

void BonusContainer::initializeBonus(const lobby::CurrencyChanger& changer) {
    _changer = &changer;
    if (_deck)
        _deck->setCard(Card::DECK, 0);
    disableItems();
}

// Adds the history from its last entry to its first: with ids 7, 3, 9 the cards are added as 9, 3,
// 7.
void BonusContainer::startBonus(const BonusStartedVO& start) {
    setControlsEnabled(true);
    for (auto id = start.history.rbegin(); id != start.history.rend(); ++id)
        addPreviousCard(*id);
    showStake(start.baseWin);
}

void BonusContainer::updateBonus(const UpdateBonusVO& update) {
    showStake(update.win);
    // A negative value means that no card was drawn, as after a reply that changes just the stake.
    // 0 is an ordinary id and is looked up.
    if (update.random >= 0)
        showCard(update.random);
    // The controls stay off for as long as the drawn card holds up play, 3 seconds by default.
    // After the end of the bonus no enabling is scheduled.
    if (!update.bonusEnded)
        _enabling = _engine.tweenClock().delayedCall(scope(), _cardDelay, [this] { setControlsEnabled(true); });
}

void BonusContainer::endBonus() {
    // Without this, an enabling still waiting from the last update would turn the controls on
    // after the end.
    _enabling.cancel();
    for (const auto& animated : _animated)
        animated->stop();
}

// Either display may be absent from the pack. Where one exists, `_changer` must already be set.
void BonusContainer::showStake(core::Money stake) {
    if (_toWin)
        _toWin->setText(_changer->formatByModel(static_cast<double>(stake) * WIN_FACTOR));
    if (_atStake)
        _atStake->setText(_changer->formatByModel(static_cast<double>(stake)));
}

// With a delay of 3, the card joins the previous ones after 1 second, while the deck is given all
// 3 seconds to show it. An unknown id leaves the deck and the previous cards as they are.
void BonusContainer::showCard(int id) {
    const auto card = Card::getCardForID(id);
    if (!card)
        return _engine.logger().warn("The gamble has no card with the id {}", id);

    _engine.tweenClock().delayedCall(scope(), _cardDelay * JOIN_SHARE, [this, id] { addPreviousCard(id); });
    if (_deck)
        _deck->setCard(*card, _cardDelay);
}

// Skips an id without a card, and does nothing if the pack has no layer for the previous cards.
void BonusContainer::addPreviousCard(int id) {
    if (const auto card = Card::getCardForID(id); card && _previousCards)
        _previousCards->addCard(*card);
}

} // namespace korvane::game
