#pragma once

#include "core/Json.hpp"
#include "platform/network/Http.hpp"
#include "sandbox/AssetStore.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvane::platform {
class Inbox;
}

namespace korvane::test {

/// Paths in the asset store.
struct StorePath {
    static constexpr std::string_view FOLDER_INDEX = "/assets/lobby/config/folderIndex.json";
    static constexpr std::string_view LOBBY_CONFIG = "/assets/lobby/config/lobbyConfig.json";
    static constexpr std::string_view LOBBY_SOUND_CONFIG = "/assets/lobby/config/lobbySoundConfig.json";

    static std::string lobbyLocale(const std::string& code) {
        return "/assets/lobby/config/locale/lobbyLocale." + code + ".json";
    }
    static std::string pack(const std::string& gameId) { return "/zip-games/" + gameId + ".zip"; }
    static std::string gameConfig(const std::string& gameId) {
        return "/assets/game/" + gameId + "/config/" + gameId + ".json";
    }
};

/// The sandbox's real asset store behind an HTTP client that lives in the client's thread. It goes by an address's
/// path alone, and a test can replace, remove and hold its files. Requests are answered in `exchange`, once a frame.
class TestStore final : public platform::IHttp {
public:
    explicit TestStore(platform::Inbox& inbox) : _inbox(inbox) {}

    sandbox::AssetStore assets;

    /// The file as it is served; none if it is missing.
    std::optional<std::string> get(std::string_view path) const;
    void put(std::string_view path, std::string bytes);
    /// Serves the whole response: for other statuses, headers and errors.
    void respond(std::string_view path, platform::HttpResponse response);
    /// Answers 404 from now on.
    void remove(std::string_view path);
    /// Serves the built file again.
    void restore(std::string_view path) { _responses.erase(std::string(path)); }
    /// Throws if there is no such JSON file.
    void alter(std::string_view path, const std::function<void(core::Json&)>& alteration);

    /// Requests wait until they are released.
    void hold() { _holding = true; }
    void release() { _holding = false; }
    /// Whether the next exchange has a request to answer.
    bool hasTraffic() const { return !_holding && !_waiting.empty(); }

    /// What the client asked for, oldest first.
    std::vector<platform::HttpRequest> requests;

    void exchange();
    void send(core::Scope& owner, platform::HttpRequest request, platform::HttpHandlers handlers) override;

private:
    struct Waiting {
        std::string path;
        platform::HttpHandlers handlers;
    };

    platform::HttpResponse responseFor(std::string_view path) const;

    platform::Inbox& _inbox;
    std::map<std::string, platform::HttpResponse, std::less<>> _responses;
    std::vector<Waiting> _waiting;
    bool _holding = false;
};

} // namespace korvane::test
