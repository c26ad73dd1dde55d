#pragma once

#include "core/Record.hpp"
#include "lobby/model/vo/LobbyConfig.hpp"

#include <functional>
#include <string>

namespace korvane::lobby {

/// Turns an amount of minor units into the text that the player sees.
struct CurrencyChanger {
    /// Set at each login, by the kind of login.
    bool balanceCurrencyEnabled = false;
    CurrencyConfigVO currencyConfigVO;
    /// When set, it writes the amounts while currency display is on, in place of the German conventions.
    std::function<std::string(core::Money)> currencyFormatter;

    /// 500000 is "5.000,00€" with currency display on, and "500,000" with it off. Halves round upward.
    std::string formatByModel(double amount) const;
};

} // namespace korvane::lobby
