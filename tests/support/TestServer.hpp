#pragma once

#include "core/Json.hpp"
#include "platform/network/Network.hpp"
#include "sandbox/Sandbox.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvane::platform {
class Inbox;
}

namespace korvane::test {

using core::Json;
using Alteration = std::function<void(Json&)>;

/// The real sandbox behind a network that lives in the client's thread, and that a test can hold, alter and cut.
/// Traffic moves in `exchange`, once a frame.
class TestServer final : public platform::INetwork {
public:
    TestServer(platform::Inbox& inbox, sandbox::SandboxOptions options);
    ~TestServer() override;

    sandbox::Sandbox& sandbox() { return _sandbox; }
    /// These three concern the player who logged in last. Only `credit` pushes.
    core::Money balance() const { return _sandbox.balance(_sandbox.lastPlayer()); }
    void setBalance(core::Money balance) { _sandbox.setBalance(_sandbox.lastPlayer(), balance); }
    void credit(core::Money amount) { _sandbox.credit(_sandbox.lastPlayer(), amount); }

    void push(std::string_view cmd, const Json& data = Json::object()) { _sandbox.push(cmd, data); }
    /// Sends any bytes, as one read, behind what the sandbox has written so far. They pass replies that are held.
    void sendRaw(std::string bytes);

    /// The sandbox goes on answering, but what it writes waits, and is lost if the connection ends.
    void holdReplies() { _holdingReplies = true; }
    void releaseReplies() { _holdingReplies = false; }
    /// Requests are listed, but wait before they reach the sandbox.
    void holdRequests() { _holdingRequests = true; }
    void releaseRequests() { _holdingRequests = false; }
    /// Changes every reply or push of that `cmd` from now on; one made null is dropped, and one made a text goes out
    /// as that line, unparsed. Null ends that.
    void alterReplies(const std::string& cmd, Alteration alteration) { _alterations[cmd] = std::move(alteration); }
    void alterNextReply(const std::string& cmd, Alteration alteration);
    /// A reply or push for which this holds is sent twice in a row, after any alteration.
    std::function<bool(const Json&)> repeats;
    /// Repeats the next reply or push of that `cmd` as well as what `repeats` already repeats.
    void repeatNext(const std::string& cmd);
    /// The next reply or push of that `cmd` comes behind this message, as a copy of an earlier one that was held up
    /// on the way would. A closed connection loses it.
    void precedeNext(const std::string& cmd, Json message) { _precede[cmd].push_back(std::move(message)); }
    /// Drops what was to come behind the next message of that `cmd`: it would have come by now.
    void forgetPreceding(const std::string& cmd) { _precede.erase(cmd); }
    /// The most bytes that one read brings; 0 for no limit.
    std::size_t readSize = 0;
    /// The most bytes of replies and pushes that one frame brings; 0 for no limit. The rest follows.
    std::size_t bytesPerFrame = 0;
    bool holding() const { return _holdingReplies || _holdingRequests; }
    /// Whether the next exchange has a request or the rest of a reply to pass on.
    bool hasTraffic() const;

    /// Closes every connection from the server's side, and ends both holds.
    void dropConnection();
    /// Asked just before and just after each request reaches the sandbox, and each message the client. True closes
    /// the connection at that very point.
    std::function<bool()> cutsHere = [] { return false; };
    /// Which connection attempts get no answer, from their start until the client gives them up.
    enum class Unanswered {
        None,
        /// A TLS connection is taken, but its handshake never answered; plain ones, as the reachability checks', open.
        Handshakes,
        /// Every attempt, as where the port's packets are dropped.
        Connects,
    };
    Unanswered unanswered = Unanswered::None;
    /// Drops the connections and refuses new ones. The sandbox keeps its accounts and tokens.
    void stop();
    void start() { _listening = true; }
    /// Reports a change of the device's network. Open connections stay open; offline, no new one opens.
    void setOnline(bool online);

    /// What the client sent, oldest first. A long run should clear it now and then.
    std::vector<Json> requests;
    std::vector<Json> requestsOf(std::string_view cmd) const;
    /// Throws if there is none.
    const Json& lastRequest(std::string_view cmd) const;
    /// The `cmd` of each request, but for "/log".
    std::vector<std::string> commands() const;
    /// Raised for each request as it is written, and for each message just before it leaves. Listeners only watch.
    core::Signal<Json> requested;
    core::Signal<Json> replying;

    void exchange();

    std::unique_ptr<platform::ISocket> createSocket(platform::Transport transport) override;
    bool online() const override { return _online; }
    std::vector<platform::NetworkInterface> interfaces() const override { return {}; }

private:
    class Socket;
    struct Link;

    void note(std::string_view line);
    /// These two give false where the connection is to be cut.
    bool forwardRequests(Link& link);
    bool forwardReplies(Link& link);
    void close(const std::shared_ptr<Link>& link);
    void deliver(const Link& link, const std::string& bytes) const;
    std::string altered(std::string_view line);

    platform::Inbox& _inbox;
    sandbox::Sandbox _sandbox;
    std::vector<std::shared_ptr<Link>> _links;
    std::map<std::string, Alteration> _alterations;
    std::map<std::string, std::vector<Json>> _precede;
    bool _holdingReplies = false;
    bool _holdingRequests = false;
    bool _listening = true;
    bool _online = true;
};

} // namespace korvane::test
