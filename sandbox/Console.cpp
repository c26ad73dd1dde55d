/*
 * Reads a typed line as a verb with arguments and carries it out on the sandbox. `run` takes the
 * verb from a stream and hands the same stream on, so each function reads from where the last one
 * stopped. Bad arguments throw, and `runConsoleLine` turns the exception into the reply. An
 * unknown verb or an empty line gets the help.
 */
#include "sandbox/Console.hpp"

#include "sandbox/JsonFile.hpp"
#include "sandbox/Sandbox.hpp"

#include <charconv>
#include <limits>
#include <sstream>

namespace korvane::sandbox {

namespace {

// Empty when the line has no more words, which the callers take as a missing argument.
std::string nextWord(std::istream& words) {
    std::string word;
    words >> word;
    return word;
}

/// Up to the delimiter or the end, without blanks around it.
std::string nextText(std::istream& words, char delimiter = '\n') {
    std::string text;
    std::getline(words >> std::ws, text, delimiter);
    // For text of blanks alone the search gives `npos`, and `npos + 1` is 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(" \r") + 1);
    return text;
}

std::string credit(Sandbox& sandbox, std::istream& words) {
    const std::string number = nextWord(words);
    Money amount = 0;
    // Success alone is not enough: "12x" parses as 12 with `end` at the "x", so `end` must also
    // have reached the end of the word.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), amount);
    // Too large for any account, which the sandbox then says with the limit.
    if (error == std::errc::result_out_of_range)
        amount = std::numeric_limits<Money>::max();
    else if (error != std::errc() || end != number.data() + number.size())
        throw std::invalid_argument("credit takes a whole number of minor units");
    std::string account = nextWord(words);
    if (account.empty())
        account = sandbox.lastPlayer();
    if (account.empty())
        throw std::invalid_argument("nobody has logged in yet; name an account");
    sandbox.credit(account, amount);
    // The balance can be more than the credits just changed, as it also counts open wins.
    return account + " has " + std::to_string(sandbox.balance(account));
}

void sendMessage(Sandbox& sandbox, std::istream& words) {
    // `message Hi | there` gives "Hi" and "there". Without a "|" the title takes the whole line,
    // which leaves the message empty and so refused.
    const std::string title = nextText(words, '|');
    const std::string message = nextText(words);
    if (message.empty())
        throw std::invalid_argument("message takes a title, \"|\" and a text");
    sandbox.push("/message", {{"title", title}, {"message", message}});
}

void changeSwitch(Sandbox& sandbox, std::istream& words) {
    const std::string name = nextWord(words);
    const std::string state = nextWord(words);
    if (state != "on" && state != "off")
        throw std::invalid_argument("switch takes a name and \"on\" or \"off\"");
    // The sandbox checks the name itself and throws on an unknown one before it changes anything.
    sandbox.changeSwitch(name, state == "on");
}

void pushAnything(Sandbox& sandbox, std::istream& words) {
    const std::string command = nextWord(words);
    const std::string data = nextText(words);
    if (!command.starts_with('/'))
        throw std::invalid_argument("push takes a command such as /message");
    // The data is parsed before the push starts, so broken JSON reaches no connection. Without
    // data the push carries null.
    sandbox.push(command, data.empty() ? Json() : Json::parse(data));
}

std::string run(Sandbox& sandbox, std::istream& words) {
    const std::string verb = nextWord(words);
    if (verb == "credit")
        return credit(sandbox, words);
    if (verb == "force") {
        sandbox.forceRound({.outcome = nextWord(words)});
        return "queued";
    }
    if (verb == "roundids") {
        const std::string kind = nextWord(words);
        if (kind != "game" && kind != "round")
            throw std::invalid_argument("roundids takes \"game\" or \"round\"");
        sandbox.giveOneRoundIdPerGame(kind == "game");
        return kind == "game" ? "one id for each game" : "one id for each round";
    }

    if (verb == "message")
        sendMessage(sandbox, words);
    else if (verb == "switch")
        changeSwitch(sandbox, words);
    else if (verb == "disable")
        sandbox.closeCasino();
    else if (verb == "logout")
        sandbox.push("/user/action", {{"forceLogout", true}});
    else if (verb == "timeout")
        sandbox.push("/timeout/exit", Json());
    else if (verb == "push")
        pushAnything(sandbox, words);
    else
        return std::string(CONSOLE_HELP);
    // Only the verbs of the chain above get here; the earlier ones return replies of their own.
    return "sent";
}

} // namespace

std::string runConsoleLine(Sandbox& sandbox, const std::string& line) {
    std::istringstream words(line);
    try {
        return run(sandbox, words);
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace korvane::sandbox
