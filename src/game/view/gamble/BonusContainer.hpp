#pragma once

#include "engine/display/Sprite.hpp"
#include "game/signal/BonusEvents.hpp"

#include <memory>
#include <vector>

namespace korvane::engine {
class Button;
class Engine;
} // namespace korvane::engine

namespace korvane::lobby {
struct CurrencyChanger;
}

namespace korvane::ui {
class AnimationButton;
class ISetText;
class PreviousCardsContainer;
} // namespace korvane::ui

namespace korvane::game {

class IDeckHolderContainer;

class IBonusContainer {
public:
    virtual ~IBonusContainer() = default;

    BonusItemClicked itemClicked;
    BonusButtonClicked bonusButtonClicked;
    /// An animated button has shown a new frame.
    Stream stream;

    /// Shows the deck's back and waits, disabled, for `startBonus`. The changer outlives the view.
    virtual void initializeBonus(const lobby::CurrencyChanger& changer) = 0;
    virtual void startBonus(const BonusStartedVO& start) = 0;
    virtual void updateBonus(const UpdateBonusVO& update) = 0;
    virtual void endBonus() = 0;
};

/// The card gamble. It knows its choices, buttons, amounts, previous cards and deck by the names of its children.
class BonusContainer : public engine::Sprite, public IBonusContainer {
public:
    /// `cardDelay` is the seconds for which a drawn card holds up play; 0 takes the default.
    BonusContainer(engine::Engine& engine, double cardDelay);

    void initializeBonus(const lobby::CurrencyChanger& changer) override;
    void startBonus(const BonusStartedVO& start) override;
    void updateBonus(const UpdateBonusVO& update) override;
    void endBonus() override;

    void disableItems() { setControlsEnabled(false); }
    /// Whether a button of that name was added.
    bool hasControl(std::string_view name) const;
    /// Stops relaying the frames of the animated buttons.
    void destroy() { _relays.clear(); }

private:
    void onChildAdded(const engine::DisplayObjectPtr& child) override;
    /// Null, after a warning, when the child is not of the kind that its name implies.
    template <class Kind>
    std::shared_ptr<Kind> expect(const engine::DisplayObjectPtr& child) const;
    void addControl(const engine::DisplayObjectPtr& child, void (BonusContainer::*onPress)(const std::string&));

    void onChoice(const std::string& choiceName);
    void onButton(const std::string& buttonName);
    void setControlsEnabled(bool enabled);
    void showStake(core::Money stake);
    void showCard(int id);
    void addPreviousCard(int id);

    engine::Engine& _engine;
    double _cardDelay;
    const lobby::CurrencyChanger* _changer = nullptr;
    std::vector<std::shared_ptr<engine::Button>> _controls;
    std::vector<std::shared_ptr<ui::AnimationButton>> _animated;
    std::shared_ptr<ui::ISetText> _toWin;
    std::shared_ptr<ui::ISetText> _atStake;
    std::shared_ptr<ui::PreviousCardsContainer> _previousCards;
    std::shared_ptr<IDeckHolderContainer> _deck;
    core::Subscription _enabling;
    core::Scope _relays;
};

class BonusContainerGamble final : public BonusContainer {
public:
    using BonusContainer::BonusContainer;
};

} // namespace korvane::game
