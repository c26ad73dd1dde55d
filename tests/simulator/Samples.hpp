#pragma once

#include "net/service/Request.hpp"

#include <algorithm>
#include <string_view>

namespace korvane::test::simulator {

/// The sample games, in the menu's order.
inline constexpr std::string_view GAMES[] = {"quillora", "brisqen", "yolvani", "kestamor", "arvelmo", "ombrisk"};

/// The layers that a player looks for, by what they do in either kind of game.
struct Layers {
    static constexpr std::string_view START[] = {"buttonStart", "bingoButtonStart"};
    static constexpr std::string_view MAX_BET = "buttonMaxBet";
    static constexpr std::string_view AUTO_PLAY[] = {"buttonAutoPlay", "bingoButtonAutoStart"};
    static constexpr std::string_view EXIT[] = {"buttonExit", "bingoButtonExit"};
    static constexpr std::string_view QUICK_TIP = "bingoButtonQuickTip";
    static constexpr std::string_view GAMBLE = "buttonGamble";
    static constexpr std::string_view CLOSE_BOX = "buttonClosePopUp";
    static constexpr std::string_view CONFIRM_DOWNLOAD = "buttonConfirmDownloadGame";
    static constexpr std::string_view BUY_CREDIT = "buttonBuyCredit";
    /// The store's box names each package's button by its product.
    static constexpr std::string_view PACKAGES[] = {
        "com.pellam.brannock.billing.coins_10k",  "com.pellam.brannock.billing.coins_20k",
        "com.pellam.brannock.billing.coins_50k",  "com.pellam.brannock.billing.coins_150k",
        "com.pellam.brannock.billing.coins_450k", "com.pellam.brannock.billing.coins_1000k"};
};

template <std::size_t COUNT>
bool isOneOf(std::string_view name, const std::string_view (&names)[COUNT]) {
    return std::ranges::find(names, name) != std::end(names);
}

inline constexpr std::string_view PAID_ROUNDS[] = {"/slotgame/spin", "/bingogame/start"};
inline constexpr std::string_view FREE_ROUNDS[] = {"/slotgame/freespin", "/bingogame/freestart"};

/// These three take a request or its reply.
inline bool playsAPaidRound(const core::Json& message) {
    return isOneOf(net::commandOf(message), PAID_ROUNDS);
}

inline bool playsAFreeRound(const core::Json& message) {
    return isOneOf(net::commandOf(message), FREE_ROUNDS);
}

inline bool playsARound(const core::Json& message) {
    return playsAPaidRound(message) || playsAFreeRound(message);
}

} // namespace korvane::test::simulator
