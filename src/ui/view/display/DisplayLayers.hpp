/*
 * Implements the display interfaces on top of one sprite class that holds a text field. Concrete
 * layers mostly translate their interface's call into `setText`; those that show money pass
 * through `BalanceDisplayLayer`, which needs `init` before the first `setBalance`. A text set
 * before the field is attached is lost, so the field has to be attached first.
 */
#pragma once

#include "engine/display/Sprite.hpp"
#include "engine/text/TextField.hpp"
#include "ui/view/display/DisplayContracts.hpp"

namespace korvane::ui {

/// A text field over an optional background. Without a field it ignores the texts that it is given.
class DisplayLayer : public engine::Sprite, public virtual ISetText {
public:
    const std::shared_ptr<engine::TextField>& textField() const { return _textField; }
    void setTextField(std::shared_ptr<engine::TextField> field);
    virtual void setBackground(engine::DisplayObjectPtr background);

    std::string text() const;
    void setText(std::string text) override;

private:
    // Null until `setTextField`; `text()` is then empty.
    std::shared_ptr<engine::TextField> _textField;
};

/// Shows an amount in the form that the currency changer gives it.
class BalanceDisplayLayer : public DisplayLayer, public virtual IBalanceDisplayLayer {
public:
    BalanceDisplayLayer() { touchGroup = true; }

    core::Money balance() const { return _balance; }
    // Keeps the address and makes no copy, so later formatting sees the changer's current state.
    void init(const lobby::CurrencyChanger& changer) override { _changer = &changer; }
    void setBalance(core::Money amount) override;

private:
    const lobby::CurrencyChanger* _changer = nullptr;
    // The amount as it was given, before formatting.
    core::Money _balance = 0;
};

// Needs no body: `IBalanceDisplayLayer` is a virtual base on both sides, so there is one copy of
// it and the overrides in `BalanceDisplayLayer` also serve `IDisplayCredits`. Without virtual
// inheritance the class would stay abstract.
class DisplayCredits final : public BalanceDisplayLayer, public IDisplayCredits {};
class DisplayLastWin final : public BalanceDisplayLayer, public IDisplayLastWin {};
class DisplayTotalBet final : public BalanceDisplayLayer, public IDisplayTotalBet {};

/// Empty while nothing is won.
class DisplayWin final : public BalanceDisplayLayer, public IDisplayWin {
public:
    void setBalance(core::Money amount) override;
};

class DisplayGameID final : public DisplayLayer, public IDisplayGameID {
public:
    void setGameID(std::string id) override { setText(std::move(id)); }
};

class DisplayInfoBar final : public DisplayLayer, public IDisplayInfoStatusBar {
public:
    // Also remembers the background, so that it can be put back after the free-spin one has
    // replaced it.
    void setBackground(engine::DisplayObjectPtr background) override;
    /// Only keeps it: the screen exchanges the two backgrounds when free spins start and end.
    void addFreeSpinBackground(engine::DisplayObjectPtr background) { _freeSpinBackground = std::move(background); }

    const engine::DisplayObjectPtr& normalBackground() const { return _normalBackground; }
    const engine::DisplayObjectPtr& freeSpinBackground() const { return _freeSpinBackground; }

private:
    engine::DisplayObjectPtr _normalBackground;
    // Null when no free-spin background was added.
    engine::DisplayObjectPtr _freeSpinBackground;
};

class DisplayPopUp final : public DisplayLayer, public IDisplayGamePopUp {
public:
    // Leaves the text and the field as they are; only the link to the parent is cut.
    void remove() override { removeFromParent(); }
};

class DisplaySelectedLines final : public DisplayLayer, public IDisplaySelectedLines {
public:
    void setLinesSelected(int lines) override { setText(std::to_string(lines)); }
};

class DisplayUsername final : public DisplayLayer, public IGameUsername {
public:
    void setUsername(std::string username) override { setText(std::move(username)); }
};

class DisplayLocale final : public DisplayLayer, public IDisplayLocale {};

} // namespace korvane::ui
