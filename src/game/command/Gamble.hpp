#pragma once

namespace korvane::net {
class UserModel;
}

namespace korvane::lobby {
class CreditModel;
struct CurrencyChanger;
} // namespace korvane::lobby

namespace korvane::game {

class BonusModel;
class GameLocaleModel;
class IBonusService;
class ISlotGameStateModel;
class PayLineModel;
class SlotConfigModel;
struct BonusButtonClickedVO;
struct BonusItemClickedVO;
struct UpdateBonusVO;

// The offer to gamble a win on cards, and the gamble itself.

struct AskForGambleCommand {
    ISlotGameStateModel& state;
    const net::UserModel& user;
    const SlotConfigModel& config;
    BonusModel& bonus;
    GameLocaleModel& locale;

    void execute() const;
};

/// Skips the presentation of the wins, or turns the offer down.
struct CollectClickedCommand {
    const ISlotGameStateModel& state;
    PayLineModel& payLines;
    BonusModel& bonus;

    void execute() const;
};

struct GambleClickedCommand {
    ISlotGameStateModel& state;
    BonusModel& bonus;

    void execute() const;
};

/// Tells the server that the player keeps the win, and ends the round.
struct GambleDelayExpiredCommand {
    ISlotGameStateModel& state;
    IBonusService& service;

    void execute() const;
};

struct StartBonusCommand {
    const ISlotGameStateModel& state;
    GameLocaleModel& locale;
    IBonusService& service;

    void execute() const;
};

/// Says the gamble's opening message again: the gamble's own info bar was not yet on the screen the first time.
struct BonusStartedCommand {
    GameLocaleModel& locale;

    void execute() const;
};

struct BonusItemClickedCommand {
    const BonusItemClickedVO& click;
    const ISlotGameStateModel& state;
    IBonusService& service;

    void execute() const;
};

struct BonusButtonClickedCommand {
    const BonusButtonClickedVO& click;
    const ISlotGameStateModel& state;
    IBonusService& service;

    void execute() const;
};

/// The service applies the gamble's replies itself.
struct BonusResponseRecievedCommand {
    void execute() const {}
};

struct UpdateBonusCommand {
    const UpdateBonusVO& update;
    const lobby::CurrencyChanger& currency;
    GameLocaleModel& locale;

    void execute() const;
};

struct BonusCollectReceivedCommand {
    const lobby::CreditModel& credits;
    const lobby::CurrencyChanger& currency;
    GameLocaleModel& locale;

    void execute() const;
};

struct BonusEndedCommand {
    ISlotGameStateModel& state;

    void execute() const;
};

/// Enters an interrupted gamble again or, if it had not been entered, offers it again.
struct BonusResumedCommand {
    ISlotGameStateModel& state;
    lobby::CreditModel& credits;
    BonusModel& bonus;

    void execute() const;
};

} // namespace korvane::game
