#pragma once

#include "ui/view/Contracts.hpp"

namespace korvane::lobby {
struct CurrencyChanger;
}

/// The interfaces through which mediators feed the display layers.
namespace korvane::ui {

class IBalanceDisplayLayer {
public:
    virtual ~IBalanceDisplayLayer() = default;
    /// Comes before the first amount. The changer outlives the view.
    virtual void init(const lobby::CurrencyChanger& changer) = 0;
    virtual void setBalance(core::Money amount) = 0;
    /// Whether the view writes currency by itself. None does: the changer alone decides an amount's form.
    bool currencyEnabled() const { return false; }
};

class IDisplayCredits : public virtual IBalanceDisplayLayer {};
class IDisplayLastWin : public virtual IBalanceDisplayLayer {};
class IDisplayTotalBet : public virtual IBalanceDisplayLayer {};
class IDisplayWin : public virtual IBalanceDisplayLayer {};

class IDisplayGameID {
public:
    virtual ~IDisplayGameID() = default;
    virtual void setGameID(std::string id) = 0;
};

class IDisplayInfoStatusBar : public virtual ISetText {};

/// Its name is the id of its text in the game's locale.
class IDisplayLocale : public virtual ISetText, public virtual IDisplayView {};

class IDisplayGamePopUp : public virtual ISetText {
public:
    /// It can be shown again afterwards.
    virtual void remove() = 0;
};

class IDisplaySelectedLines : public ILinesSelected {};
class IGameUsername : public IUsername {};

} // namespace korvane::ui
