#include "simulator/checks/PurchaseCheck.hpp"

#include "lobby/model/vo/LobbyScreenName.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "net/service/Request.hpp"
#include "platform/standIn/StandIns.hpp"
#include "social/service/InAppBillingService.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace korvane::test::simulator {

using Operation = platform::StandInBilling::Operation;

namespace {

/// Seconds of calm in the menu after which a purchase of the player's own should have been credited and let go.
constexpr double SETTLED = 5;

} // namespace

PurchaseCheck::PurchaseCheck(World& world) : _world(world) {
    world.launched.add(_scope, this, &PurchaseCheck::listenToClient);
    world.server.requested.add(_scope, this, &PurchaseCheck::onRequest);
    world.server.replying.add(_scope, [this](const Json& message) {
        if (net::commandOf(message) == "/hello")
            _greeted = true;
    });
    world.frameEnded.add(_scope, this, &PurchaseCheck::onFrame);
}

void PurchaseCheck::listenToClient() {
    _client.clear();
    _setUpBy.reset();
    _ordered = 0;
    // The client keeps each purchase's buyer on its disk. One that it may not have kept goes to whoever sets up the
    // store, or to its buyer, so it is judged no more.
    for (auto& [id, followed] : _followed) {
        if (followed.mayBeUnkept)
            followed.buyer.reset();
    }
    _world.standIns().billing.asked.add(_client, this, &PurchaseCheck::onAsked);
    _world.get<lobby::SocketServiceConnected>().add(_client, [this] {
        ++_connections;
        _greeted = false;
    });
}

void PurchaseCheck::onAsked(Operation operation) {
    const std::string& player = _world.server.sandbox().lastPlayer();
    if (operation == Operation::Buy) {
        ++_ordered;
    } else if (operation == Operation::SetUp && !_setUpBy) {
        _setUpBy = player;
        for (auto& [id, followed] : _followed) {
            if (!followed.mayBeUnkept)
                followed.buyer = followed.buyer.value_or(player);
        }
    }
}

void PurchaseCheck::onRequest(const Json& request) {
    if (net::commandOf(request) != "/deposit-social")
        return;
    const auto id = core::asText(core::at(request, "data.transactionId"));
    if (!id)
        return;
    _world.journal.count("checked: deposit");
    if (const auto followed = _followed.find(*id); followed != _followed.end())
        followed->second.deposited = true;
    if (!_deposited.emplace(_connections, *id).second)
        _world.journal.fail(Check::Purchase, fmt::format("The purchase {} was deposited twice on one connection", *id));
}

void PurchaseCheck::onFrame() {
    if (!_world.running())
        return;
    const auto& holdings = _world.standIns().billing.holdings();
    std::set<std::string> held;
    for (const platform::StandInBilling::Holding& holding : holdings) {
        const std::string& id = holding.purchase.transactionId;
        held.insert(id);
        if (const auto found = _followed.find(id); found != _followed.end())
            found->second.mayBeUnkept |= _world.diskFull && !found->second.deposited;
        if (!_followed.contains(id)) {
            // A purchase appears in the frame of its order, and its buyer is whoever ordered: one frame may take
            // more than one order.
            std::optional<std::string> buyer;
            if (_ordered > 0) {
                --_ordered;
                buyer = _world.server.sandbox().lastPlayer();
            }
            _followed[id] = {.product = holding.purchase.productId,
                             .buyer = buyer,
                             .since = _world.now(),
                             .mayBeUnkept = _world.diskFull};
        }
        if (holding.finished)
            expectCredited(id, "was finished");
        else if (!holding.owned)
            expectCredited(id, "was consumed");
    }
    for (auto followed = _followed.begin(); followed != _followed.end();) {
        if (held.contains(followed->first)) {
            ++followed;
            continue;
        }
        expectCredited(followed->first, "left the store");
        followed = _followed.erase(followed);
    }

    _ordered = 0;

    const bool rests = _world.currentScreen() == lobby::LobbyScreenName::GAME_MENU && _world.calmSeconds() > SETTLED;
    // A lost reply to the hello holds back the deposits that wait for the next connection, and so does a hello whose
    // reply is late: judged when its bound runs out, a purchase would not yet have had its next connection.
    if (!rests || !_greeted || _world.awaitsLostReply() || !_world.get<social::InAppBillingService>().isSetup)
        return;
    for (const platform::StandInBilling::Holding& holding : holdings) {
        const Followed& followed = _followed.at(holding.purchase.transactionId);
        // One that went out on this connection may wait for its reply, or for the next connection.
        const bool sent = _deposited.contains({_connections, holding.purchase.transactionId});
        if (!holding.finished && !sent && followed.buyer == _world.server.sandbox().lastPlayer() &&
            _world.now() - followed.since > SETTLED) {
            _world.journal.fail(Check::Purchase,
                                fmt::format("The purchase {} of {} waits in the store, {} by the server",
                                            holding.purchase.transactionId, followed.product,
                                            _world.server.sandbox().credited(holding.purchase.transactionId)
                                                ? "credited"
                                                : "not credited"));
        }
    }
}

void PurchaseCheck::expectCredited(const std::string& transactionId, std::string_view leaving) {
    if (_world.server.sandbox().credited(transactionId))
        return;
    _world.journal.fail(Check::Purchase,
                        fmt::format("The purchase {} {} before the server credited it", transactionId, leaving));
}

} // namespace korvane::test::simulator
