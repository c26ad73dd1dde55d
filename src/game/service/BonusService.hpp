#pragma once

#include "game/service/GameChannel.hpp"

namespace korvane::core {
class Logger;
}

namespace korvane::lobby {
class CreditModel;
}

namespace korvane::game {

class BonusModel;
class TargetCodeModel;
struct BonusCollectReceived;

/// The card gamble's requests. The server draws every card and decides every outcome.
class IBonusService : public IBaseGameService {
public:
    virtual void startGamble() = 0;
    /// Stakes the win on one of the two choices.
    virtual void sendItem(int item) = 0;
    /// Takes half of the win out of the gamble.
    virtual void half() = 0;
    virtual void collect() = 0;
    /// Keeps the win without entering the gamble.
    virtual void timeout() = 0;
};

class BonusService final : public IBonusService {
public:
    BonusService(GameChannel& channel, core::Logger& logger, lobby::CreditModel& credits, BonusModel& bonus,
                 TargetCodeModel& testCodes, BonusCollectReceived& collectReceived)
        : _channel(channel), _logger(logger), _credits(credits), _bonus(bonus), _testCodes(testCodes),
          _collectReceived(collectReceived) {}

    void startGamble() override;
    void sendItem(int item) override;
    void half() override;
    void collect() override;
    void timeout() override;

private:
    using Apply = void (BonusService::*)(const core::Json& reply);

    void request(std::string_view cmd, core::Json data, Apply apply, net::Awaited awaited = net::Awaited::Yes);
    void applyInit(const core::Json& reply);
    void applyChoice(const core::Json& reply);
    void applyCollect(const core::Json& reply);
    void applyTimeout(const core::Json& reply);

    GameChannel& _channel;
    core::Logger& _logger;
    lobby::CreditModel& _credits;
    BonusModel& _bonus;
    TargetCodeModel& _testCodes;
    BonusCollectReceived& _collectReceived;
};

} // namespace korvane::game
