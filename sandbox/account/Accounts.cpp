/*
 * Keeps the accounts, the tokens and the rest of the books, in memory and, if a state file is
 * given, on disk. The constructor takes the folder's lock, loads the state, fills in accounts that
 * are missing from it and saves. Device and user tokens are made by `newToken` and handed out once
 * in plain form, while the books hold only their digests, so every later check digests the given
 * token and searches for that. Changes reach the disk when `save` is called, which the methods
 * after construction leave to the caller.
 */
#include "sandbox/account/Accounts.hpp"

#include "sandbox/JsonFile.hpp"

#include <algorithm>

namespace korvane::sandbox {

// Reading fails if a key is missing, except for the types declared with defaults. `seat` is not
// among the keys of `Account`, so no seat outlives a restart.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PasswordHash, salt, iterations, hash)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(User, role, password)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Round, id, playedAt, stake, win, freeLeft, freeTotal, randoms, lines,
                                   expandingSymbol, stickyCells, gambling, cards, picks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, name, credits, totalDeposit, totalStaked, rewardsReadyAt, tokens, rounds)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Switches, canLogin, canPlayGame, canPlayGamble, canEnterStore)
// A state file of an earlier sandbox lacks what was added since.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Books, accounts, deviceTokens, transactions, tokensIssued, roundsPlayed,
                                                switches, casinoReopened)

namespace {

constexpr std::size_t TOKEN_LENGTH = 32;
constexpr std::size_t GUEST_NAME_DIGITS = 16;
constexpr std::size_t DEVICE_TOKENS_KEPT = 1024;
constexpr std::size_t USER_TOKENS_KEPT = 16;

/// Every start of a client asks for new tokens, so the oldest have to give way.
void remember(std::vector<std::string>& digests, std::string_view token, std::size_t limit) {
    // With a limit of 16, the seventeenth token pushes out the first, which is no longer accepted
    // from then on.
    if (digests.size() >= limit)
        digests.erase(digests.begin());
    digests.push_back(digest(token));
}

bool holds(const std::vector<std::string>& digests, const std::string& wanted) {
    return std::ranges::find(digests, wanted) != digests.end();
}

} // namespace

Accounts::Accounts(const std::filesystem::path& accountsFile, std::filesystem::path stateFile, std::string tokenSecret)
    : _stateFile(std::move(stateFile)), _tokenSecret(std::move(tokenSecret)) {
    // The lock comes before the first read, so that no other sandbox can change the state in
    // between. `absolute` gives a bare file name a parent folder, the current one.
    if (!_stateFile.empty())
        _lock.emplace(std::filesystem::absolute(_stateFile).parent_path());
    if (!_stateFile.empty() && std::filesystem::exists(_stateFile))
        books = readJsonFile(_stateFile, [](const Json& state) { return state.get<Books>(); });

    // Comes after the state is loaded: `try_emplace` keeps an account that is already there, so
    // the balances in this file count only for new accounts.
    readJsonFile(accountsFile, [this](const Json& file) {
        file.at("startingBalance").get_to(_startingBalance);
        file.at("users").get_to(_users);
        for (const auto& [facebookId, credits] : file.at("facebookBalances").get<std::map<std::string, Money>>()) {
            const std::string name = facebookAccountName(facebookId);
            books.accounts.try_emplace(name, Account{.name = name, .credits = credits});
        }
    });
    // Needs `_startingBalance` from the step above. Users with another role get no account here.
    for (const auto& [username, user] : _users) {
        if (user.role == "player")
            open(username);
    }
    // A failure to write leaves the constructor as an exception.
    save();
}

const User* Accounts::authenticate(const std::string& username, std::string_view password) const {
    const auto found = _users.find(username);
    // Null for an unknown name as for a wrong password, so the caller cannot tell them apart.
    return found != _users.end() && found->second.password.matches(password) ? &found->second : nullptr;
}

Account& Accounts::open(const std::string& name) {
    // An existing account comes back unchanged; only a new one gets the starting balance.
    return books.accounts.try_emplace(name, Account{.name = name, .credits = _startingBalance}).first->second;
}

Account& Accounts::guest(std::string_view deviceId) {
    // The device id is the guest's only credential, so the name must not give it away.
    return open("guest-" + digest(deviceId).substr(0, GUEST_NAME_DIGITS));
}

std::string Accounts::facebookAccountName(std::string_view facebookId) {
    return "facebook-" + std::string(facebookId);
}

std::string Accounts::newToken() {
    // The count goes up before each use and is saved with the books, so a restart does not repeat
    // earlier tokens. For a count of 7 the digest is taken of "7:" followed by the secret.
    return digest(std::to_string(++books.tokensIssued) + ':' + _tokenSecret).substr(0, TOKEN_LENGTH);
}

std::string Accounts::registerDevice() {
    std::string token = newToken();
    remember(books.deviceTokens, token, DEVICE_TOKENS_KEPT);
    return token;
}

bool Accounts::knowsDevice(std::string_view deviceToken) const {
    return holds(books.deviceTokens, digest(deviceToken));
}

std::string Accounts::logIn(Account& account) {
    std::string token = newToken();
    remember(account.tokens, token, USER_TOKENS_KEPT);
    return token;
}

Account* Accounts::holderOf(std::string_view userToken) {
    const std::string wanted = digest(userToken);
    for (auto& [name, account] : books.accounts) {
        if (holds(account.tokens, wanted))
            return &account;
    }
    return nullptr;
}

void Accounts::logOut(std::string_view userToken) {
    // Ends this one login; the account's other tokens stay in force, and an unknown token changes
    // nothing.
    if (Account* account = holderOf(userToken))
        std::erase(account->tokens, digest(userToken));
}

void Accounts::save() {
    if (_stateFile.empty())
        return;
    std::string text = Json(books).dump(1);
    if (text == _saved)
        return;
    replaceFile(_stateFile, text);
    // Set only after the file has been replaced. If that throws, `_saved` still holds the old
    // text, and the next call tries again even without a new change.
    _saved = std::move(text);
}

} // namespace korvane::sandbox
