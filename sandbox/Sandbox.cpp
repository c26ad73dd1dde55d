/*
 * Carries bytes between connections and the game server's logic. `receive` cuts the input into
 * lines, and `State::serve` gets the messages for each line from `answer`, adds them to the
 * connection's output and saves the books. `changeSwitch`, `closeCasino` and `credit` change the
 * same books, save them and push the news. Replies and pushes only gather in a connection's
 * output, so the caller has to fetch them with `takeOutput`, after pushes as well as after
 * `receive`.
 */
#include "sandbox/Sandbox.hpp"

#include "sandbox/service/Routes.hpp"

#include <optional>
#include <utility>

namespace korvane::sandbox {

namespace {

/// Many times the longest real request, a purchase with its receipt.
constexpr std::size_t LONGEST_LINE = 1 << 20;

// The unended input, the unfetched output and the account of one connection. `credit` compares
// `account` with the address of an entry in the books, so those entries must not move while a
// connection lives.
struct Connection {
    std::string line;
    /// The line has been refused for its length, and its rest is thrown away.
    bool skipping = false;
    std::string output;
    const Account* account = nullptr;

    void send(const Json& message) {
        // Without an indent the JSON stays on one line, since line breaks inside strings are
        // escaped. Bytes that are not valid UTF-8 are replaced, where the default handler would
        // throw.
        output += message.dump(-1, ' ', false, Json::error_handler_t::replace);
        output += "\r\n";
    }

    void append(std::string_view piece) {
        if (skipping)
            return;
        // Measured before the piece is added, so `line` never outgrows the limit: 1,048,576 bytes
        // still pass, one more is refused. Later pieces of that line return above, so the refusal
        // is sent once.
        skipping = line.size() + piece.size() > LONGEST_LINE;
        if (skipping) {
            line.clear();
            send(errorReply("", Refusal("the request is too long")));
        } else {
            line += piece;
        }
    }

    // For use when a line's end has arrived. It ends the skipping too, so the line after a refused
    // one is read normally; the refused one comes out empty, and `receive` passes over empty
    // lines.
    std::string takeLine() {
        skipping = false;
        if (line.ends_with('\r'))
            line.pop_back();
        return std::exchange(line, {});
    }
};

} // namespace

struct Sandbox::State {
    explicit State(SandboxOptions options) : house(std::move(options)) {}

    House house;
    std::map<ConnectionId, Connection> connections;
    ConnectionId lastConnection = 0;

    // Looks the name up without adding it, so a mistyped name throws and makes no account.
    Account& account(const std::string& name) {
        const auto found = house.accounts.books.accounts.find(name);
        if (found == house.accounts.books.accounts.end())
            throw std::out_of_range("there is no account \"" + name + '"');
        return found->second;
    }

    void serve(ConnectionId id, Connection& connection, std::string_view line) {
        // An answer without an account leaves the connection with the one it had.
        const Answer given = answer(house, id, line);
        if (given.account)
            connection.account = given.account;
        for (const Json& message : given.messages)
            connection.send(message);
        // Runs after every request, whether or not it changed anything; `Accounts::save` leaves
        // the file alone if the text is the same.
        save();
    }

    /// The hello does not say whether the casino is open, and a push is lost with the connection that it was sent on.
    std::optional<Json> casinoNews() const {
        // The closed state is tested first, because `casinoReopened` stays set when the casino
        // closes again.
        const Books& books = house.accounts.books;
        if (!books.switches.canEnterStore)
            return closedCasinoPush();
        if (books.casinoReopened)
            return makePush("/emergency/action", {{"canEnterStore", true}});
        return std::nullopt;
    }

    void openCasino(bool open) {
        Books& books = house.accounts.books;
        // Has to read the old switch before the next line overwrites it. Opening a closed casino
        // sets the flag, opening an open one leaves it as it was, and closing never clears it.
        books.casinoReopened = books.casinoReopened || (open && !books.switches.canEnterStore);
        books.switches.canEnterStore = open;
    }

    /// Play goes on from memory if the disk fails, and the next change tries again.
    void save() {
        try {
            house.accounts.save();
        } catch (const std::exception& error) {
            house.options.log(std::string("the state is not saved: ") + error.what());
        }
    }
};

Sandbox::Sandbox(SandboxOptions options) : _state(std::make_unique<State>(std::move(options))) {}

// Defined here, where `State` is complete, as `unique_ptr` needs that to delete it.
Sandbox::~Sandbox() = default;

ConnectionId Sandbox::connect() {
    // The count goes up first, so ids start at 1 and 0, the default in `Seat`, is never a
    // connection.
    Connection& connection = _state->connections[++_state->lastConnection];
    if (const auto news = _state->casinoNews())
        connection.send(*news);
    return _state->lastConnection;
}

void Sandbox::disconnect(ConnectionId connection) {
    // Ids are never used again, so a seat on this connection is void from now on.
    _state->connections.erase(connection);
}

void Sandbox::receive(ConnectionId id, std::string_view bytes) {
    Connection& connection = _state->connections.at(id);
    // A line may come in several calls, and one call may bring several lines. If "x" is waiting
    // and "ab\ncd" arrives, "xab" is served and "cd" waits for the next call.
    for (auto end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n')) {
        connection.append(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
        if (const std::string line = connection.takeLine(); !line.empty())
            _state->serve(id, connection, line);
    }
    connection.append(bytes);
}

std::string Sandbox::takeOutput(ConnectionId connection) {
    return std::exchange(_state->connections.at(connection).output, {});
}

void Sandbox::push(std::string_view command, const nlohmann::json& data) {
    for (auto& [id, connection] : _state->connections)
        connection.send(makePush(command, data));
}

void Sandbox::changeSwitch(std::string_view name, bool on) {
    // An unknown name throws before the save and the push. The store switch goes through
    // `openCasino`, which also records a reopening.
    if (name == "canLogin")
        switches().canLogin = on;
    else if (name == "canPlayGame")
        switches().canPlayGame = on;
    else if (name == "canPlayGamble")
        switches().canPlayGamble = on;
    else if (name == "canEnterStore")
        _state->openCasino(on);
    else
        throw std::invalid_argument("there is no switch \"" + std::string(name) + '"');
    // A failed save is only logged, so the push goes out all the same.
    _state->save();
    push("/emergency/action", {{std::string(name), on}});
}

void Sandbox::closeCasino() {
    _state->openCasino(false);
    _state->save();
    push("/casino/disable", Json());
}

void Sandbox::credit(const std::string& name, Money amount) {
    Account& account = _state->account(name);
    Money after = 0;
    // `after` is the true sum only if the addition did not overflow, so this comes before the two
    // tests on it. With credits of 500, an amount of -600 gives -100 and is refused. The account
    // is changed only once all three tests have passed.
    if (amount < -LARGEST_AMOUNT || amount > LARGEST_AMOUNT || __builtin_add_overflow(account.credits, amount, &after))
        throw std::invalid_argument("the protocol carries amounts up to " + std::to_string(LARGEST_AMOUNT));
    if (after < 0)
        throw std::invalid_argument(name + " has only " + std::to_string(account.credits));
    if (after > LARGEST_AMOUNT)
        throw std::invalid_argument(name + " would have more than the protocol carries, " +
                                    std::to_string(LARGEST_AMOUNT));
    account.credits = after;
    // One account may be on several connections, and each of them is told; the others hear
    // nothing.
    for (auto& [id, connection] : _state->connections) {
        if (connection.account == &account)
            connection.send(balancePush(account));
    }
    _state->save();
}

Switches& Sandbox::switches() {
    // A change through this reference is neither pushed nor saved by itself; `changeSwitch` does
    // both.
    return _state->house.switches();
}

void Sandbox::setGameEnabled(const std::string& gameId, bool enabled) {
    if (enabled)
        _state->house.disabledGames.erase(gameId);
    else
        _state->house.disabledGames.insert(gameId);
}

const std::string& Sandbox::lastPlayer() const {
    return _state->house.lastPlayer;
}

Money Sandbox::balance(const std::string& account) const {
    return _state->account(account).balance();
}

bool Sandbox::credited(const std::string& transactionId) const {
    return _state->house.accounts.books.transactions.contains(transactionId);
}

void Sandbox::setBalance(const std::string& account, Money credits) {
    // Open wins stay on top: after setting 100 with an open win of 50, `balance` gives 150.
    _state->account(account).credits = credits;
    _state->save();
}

std::vector<Stake>& Sandbox::stakes() {
    return _state->house.stakes;
}

void Sandbox::giveOneRoundIdPerGame(bool one) {
    _state->house.options.oneRoundIdPerGame = one;
}

void Sandbox::forceRound(Forced outcome) {
    // Outcomes line up behind those already waiting and do not replace them.
    _state->house.forcedRounds.push_back(std::move(outcome));
}

void Sandbox::forceCard(Forced outcome) {
    _state->house.forcedCards.push_back(std::move(outcome));
}

} // namespace korvane::sandbox
