#pragma once

#include "sandbox/Files.hpp"
#include "sandbox/account/Account.hpp"
#include "sandbox/account/Secrets.hpp"

#include <filesystem>
#include <optional>
#include <set>

namespace korvane::sandbox {

/// Someone whom the accounts file lets in by password.
struct User {
    /// "player", "operator" or "depositor".
    std::string role;
    PasswordHash password;
};

/// All that outlives the sandbox when it has a state file.
struct Books {
    std::map<std::string, Account> accounts;
    /// Digests, oldest first.
    std::vector<std::string> deviceTokens;
    /// The purchases that have been credited.
    std::set<std::string> transactions;
    std::uint64_t tokensIssued = 0;
    std::uint64_t roundsPlayed = 0;
    Switches switches;
    /// The casino has opened again since it was closed. Whether the connections open then heard of it nobody knows, so
    /// every later one hears it too.
    bool casinoReopened = false;
};

/// Who may come in, what they own, and the tokens that they prove it with.
class Accounts {
public:
    /// An empty `stateFile` keeps everything in memory. Any other holds its folder for as long as this lives, and
    /// throws `FolderInUse` if another sandbox holds that.
    Accounts(const std::filesystem::path& accountsFile, std::filesystem::path stateFile, std::string tokenSecret);

    Books books;

    /// Null unless the name and the password are right.
    const User* authenticate(const std::string& username, std::string_view password) const;
    /// Opens the account with the starting balance if it is new.
    Account& open(const std::string& name);
    Account& guest(std::string_view deviceId);
    static std::string facebookAccountName(std::string_view facebookId);

    std::string newToken();
    std::string registerDevice();
    bool knowsDevice(std::string_view deviceToken) const;
    std::string logIn(Account& account);
    /// Null if the token is not in force.
    Account* holderOf(std::string_view userToken);
    void logOut(std::string_view userToken);

    /// Writes the state file if there is one and the books have changed. Throws if it cannot.
    void save();

private:
    std::map<std::string, User> _users;
    Money _startingBalance = 0;
    std::filesystem::path _stateFile;
    /// Two sandboxes on one file would each overwrite the other's changes, and could mix their bytes in its draft.
    std::optional<FolderLock> _lock;
    std::string _saved;
    std::string _tokenSecret;
};

} // namespace korvane::sandbox
