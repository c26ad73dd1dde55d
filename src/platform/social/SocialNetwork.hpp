#pragma once

#include "core/Record.hpp"

#include <functional>
#include <string_view>

namespace korvane::platform {

/// What a request to the social network, or one of its dialogs, came to.
struct SocialOutcome {
    /// Only the opening of a session can end in the last two.
    enum class Kind { Completed, Cancelled, Failed, SessionInfo, Disabled };

    Kind kind = Kind::Completed;
    /// Of a graph request: its reply. Of a session: `accessToken` and `profile`. Of a game request: `requestId` and
    /// `recipients`. Of a share: `postId`. May be null, and any key may be missing.
    core::SharedJson data;
    int errorCode = 0;
    std::string errorMessage;
};

struct PermissionRequest {
    enum class Access { Read, Publish };

    std::vector<std::string> permissions;
    Access access = Access::Read;
    std::string loginBehaviour;
};

struct GraphRequest {
    std::string path;
    std::vector<std::string> fields;
};

struct GameRequest {
    std::string filter;
    std::string title;
    std::string message;
};

/// The device's social network. This base is the device without one; a binding overrides all of it.
///
/// Each `Done` is called once, on a later turn of the loop, unless the operation says that it did not start.
class SocialNetwork {
public:
    using Done = std::function<void(const SocialOutcome&)>;

    virtual ~SocialNetwork() = default;

    virtual bool supported() const { return false; }
    /// May throw.
    virtual void initialise(const std::string& /*appId*/) {}
    virtual std::string version() const { return {}; }
    virtual bool appInstalled() const { return false; }

    virtual bool openSession(const PermissionRequest&, Done) { return false; }
    virtual bool requestPermissions(const PermissionRequest&, Done) { return false; }
    virtual void closeSession() {}
    /// None while no session is open. Never log it.
    virtual std::optional<std::string> accessToken() const { return std::nullopt; }

    virtual bool graphSupported() const { return false; }
    virtual void requestGraph(const GraphRequest&, Done) {}
    virtual void requestCurrentPermissions(Done) {}

    virtual bool canShowGameRequest() const { return false; }
    virtual bool showGameRequest(const GameRequest&, Done) { return false; }
    virtual bool canShare(std::string_view /*contentKind*/) const { return false; }
    virtual bool shareLink(const std::string& /*address*/, Done) { return false; }
};

} // namespace korvane::platform
