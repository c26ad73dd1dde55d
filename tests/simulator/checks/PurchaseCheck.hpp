#pragma once

#include "platform/standIn/StandInBilling.hpp"
#include "simulator/World.hpp"

#include <set>

namespace korvane::test::simulator {

/// Each purchase goes to the server once a connection, and leaves the store only once the server has credited it.
/// While its buyer rests in the menu with the store set up, it has gone out on this connection, or been let go.
///
/// The buyer is the one who ordered it in this launch; of what the store kept from an earlier one, whoever set the
/// store up, as the client has no way to know better.
class PurchaseCheck {
public:
    explicit PurchaseCheck(World& world);

private:
    struct Followed {
        std::string product;
        std::optional<std::string> buyer;
        double since = 0;
        /// The disk was full while it was followed and had not yet been deposited, so the client may not have kept its
        /// buyer across a restart.
        bool mayBeUnkept = false;
        /// The client has sent it, and so has kept it on its disk unless the disk was full before.
        bool deposited = false;
    };

    void listenToClient();
    void onAsked(platform::StandInBilling::Operation operation);
    void onRequest(const Json& request);
    void onFrame();
    void expectCredited(const std::string& transactionId, std::string_view leaving);

    World& _world;
    std::map<std::string, Followed> _followed;
    std::set<std::pair<int, std::string>> _deposited;
    int _connections = 0;
    /// Whether the current connection's hello has had its reply, which sends the deposits that waited for it.
    bool _greeted = false;
    /// The orders of this frame that no purchase has yet appeared for.
    int _ordered = 0;
    std::optional<std::string> _setUpBy;
    core::Scope _client;
    core::Scope _scope;
};

} // namespace korvane::test::simulator
