#pragma once

#include "core/Signal.hpp"
#include "platform/social/SocialNetwork.hpp"
#include "platform/standIn/Answers.hpp"

#include <map>

namespace korvane::platform {

/// A social network of one player and five friends, who agrees to every dialog without showing it.
class StandInSocialNetwork final : public SocialNetwork {
public:
    enum class Operation { Open, Publish, Profile, Permissions, Friends, Invite, Share };

    /// The pictures are fetched from the host of `storeAddress`, where the sandbox serves them.
    StandInSocialNetwork(Inbox& inbox, std::string_view storeAddress);

    /// What each operation comes to. Change an entry to script it; without one, the operation does not start.
    std::map<Operation, SocialOutcome> outcomes;
    bool graphAvailable = true;
    Answers answers;
    core::Signal<Operation> asked;

    bool supported() const override { return true; }
    std::string version() const override { return "stand-in"; }

    bool openSession(const PermissionRequest&, Done done) override;
    bool requestPermissions(const PermissionRequest&, Done done) override;
    void closeSession() override { _open = false; }
    std::optional<std::string> accessToken() const override;

    bool graphSupported() const override { return graphAvailable; }
    void requestGraph(const GraphRequest& request, Done done) override;
    void requestCurrentPermissions(Done done) override;

    bool canShowGameRequest() const override { return outcomes.contains(Operation::Invite); }
    bool showGameRequest(const GameRequest&, Done done) override;
    bool canShare(std::string_view) const override { return outcomes.contains(Operation::Share); }
    bool shareLink(const std::string&, Done done) override;

private:
    bool answer(Operation operation, Done done);

    bool _open = false;
};

} // namespace korvane::platform
