/*
 * Speaks to a sandbox in JSON lines that end in CR LF. Each command goes through send(), which
 * hands over one line, takes the connection's output through read() and parts the reply from the
 * pushes. logIn() and enter() store the tokens they are given, and later commands carry them.
 */
#include "Visitor.hpp"

namespace korvane::sandbox {

std::vector<Json> Visitor::read() const {
    const std::string output = sandbox->takeOutput(connection);
    std::vector<Json> messages;
    // Stepping to end + 2 passes the line break: two lines of two characters start at 0 and 4.
    // Empty output gives an empty list.
    for (std::size_t start = 0, end = 0; start < output.size(); start = end + 2) {
        end = output.find("\r\n", start);
        if (end == std::string::npos)
            throw std::runtime_error("an unterminated line: " + output);
        messages.push_back(Json::parse(output.substr(start, end - start)));
    }
    return messages;
}

Json Visitor::send(const std::string& command, Json data) {
    const Json request = {{"cmd", command},
                          {"data", data},
                          {"deviceToken", deviceToken},
                          {"userToken", userToken},
                          {"gameToken", gameToken}};
    sandbox->receive(connection, request.dump() + "\r\n");
    pushes = read();
    // Only the front message can be the reply; one with another command stays in pushes.
    if (pushes.empty() || pushes.front().at("cmd") != command)
        return nullptr;
    Json reply = std::move(pushes.front());
    pushes.erase(pushes.begin());
    return reply;
}

Json Visitor::play(const std::string& command, Json data) {
    Json reply = send(command, std::move(data));
    if (reply["result"] != 200)
        throw std::runtime_error(command + " failed: " + reply.dump());
    return std::move(reply.at("data").at("response"));
}

Json Visitor::logIn(const std::string& command, Json data) {
    sandbox->receive(connection, "{\"cmd\":\"/device\",\"deviceID\":\"UID-1\"}\r\n");
    // Stored before send(), which puts the member in the request.
    data["deviceToken"] = deviceToken = read().at(0).at("deviceToken");
    Json reply = send(command, data);
    userToken = reply.value("userToken", Json());
    return reply;
}

Json Visitor::reconnect(Sandbox& to) {
    if (sandbox == &to)
        to.disconnect(connection);
    sandbox = &to;
    connection = to.connect();
    return send("/hello")["data"];
}

Json Visitor::enter(const std::string& command, const std::string& gameId) {
    Json response = play(command, {{"gameId", gameId}});
    gameToken = response.at("gameToken");
    return response;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brannock-sandbox-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    // mkdtemp() has written the real name over the X's by now.
    path = pattern;
}

} // namespace korvane::sandbox
