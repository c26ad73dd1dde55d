#pragma once

#include "core/Record.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

struct BonusType {
    /// The `bonus.type` of a game that offers the card gamble after a win.
    static constexpr std::string_view GAMBLE = "gamble";
    /// The layer type from which the gamble view is built.
    static constexpr std::string_view GAMBLE_LAYER = "bonusTypeGamble";
};

struct BonusButton {
    static constexpr std::string_view HALF = "bonusButtonHalf";
    static constexpr std::string_view COLLECT = "bonusButtonCollect";
};

/// How far an interrupted gamble had come: only offered, or entered.
struct BonusState {
    static constexpr std::string_view INIT = "INIT";
    static constexpr std::string_view INITIALIZED = "INITIALIZED";
    static constexpr std::string_view SELECTING = "SELECTING";
};

struct BonusLayerName {
    static constexpr std::string_view PREVIOUS_CARDS = "previousCards";
    static constexpr std::string_view PREVIOUS_CARD = "previousCard";
    static constexpr std::string_view DECK_HOLDER = "deckHolder";
    static constexpr std::string_view DECK_HOLDER_3D = "deckHolder3D";
};

/// The faces of the gamble's cards.
struct Card {
    static constexpr std::string_view SPADE = "spade";
    static constexpr std::string_view CLUB = "club";
    static constexpr std::string_view DIAMOND = "diamond";
    static constexpr std::string_view HEART = "heart";
    /// The back of the deck.
    static constexpr std::string_view DECK = "deck";

    /// The card id of a reply that drew none; 0 is a spade.
    static constexpr int NONE = -1;

    static constexpr std::optional<std::string_view> getCardForID(int id) {
        constexpr std::array FACES{SPADE, CLUB, HEART, DIAMOND};
        if (id < 0 || id >= std::ssize(FACES)) {
            return std::nullopt;
        }
        return FACES[id];
    }
};

/// The `bonus` block of a game's configuration.
struct BonusConfigVO {
    std::string type;
    int attempts = 0;
    double endBonusDelay = 0; // seconds for which a gamble's outcome stays on show
};
BOOST_DESCRIBE_STRUCT(BonusConfigVO, (), (type, attempts, endBonusDelay))

struct BonusStartedVO {
    core::Money baseWin = 0;
    std::vector<int> history; // card ids
};
BOOST_DESCRIBE_STRUCT(BonusStartedVO, (), (baseWin, history))

struct UpdateBonusVO {
    core::Amount win;
    int random = Card::NONE; // the card drawn
    std::vector<int> history;
    bool bonusEnded = false;
};
BOOST_DESCRIBE_STRUCT(UpdateBonusVO, (), (win, random, history, bonusEnded))

/// A gamble that the server reports as unfinished.
struct ResumeBonusVo {
    std::string bonusState; // a BonusState
    core::Amount baseWin;
    core::Amount totalWin;
    std::vector<int> history;
};
BOOST_DESCRIBE_STRUCT(ResumeBonusVo, (), (bonusState, baseWin, totalWin, history))

struct BonusItemClickedVO {
    int item = 0;
};
BOOST_DESCRIBE_STRUCT(BonusItemClickedVO, (), (item))

struct BonusButtonClickedVO {
    std::string name;
};
BOOST_DESCRIBE_STRUCT(BonusButtonClickedVO, (), (name))

struct BonusResponseVO {
    std::string item;
    core::Money amount = 0;
    int attempts = 0;
};
BOOST_DESCRIBE_STRUCT(BonusResponseVO, (), (item, amount, attempts))

/// The frame animation that has just shown a new frame.
struct StreamVO {
    std::string name;
};
BOOST_DESCRIBE_STRUCT(StreamVO, (), (name))

} // namespace korvane::game
