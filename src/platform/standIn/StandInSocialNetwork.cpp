/*
 * Answers social calls with prepared data instead of asking a network. The constructor fills
 * `outcomes` with an entry for each operation, and the requests go through `answer`, which looks
 * up the entry and posts it to the caller's `done`. The session is a single flag, changed when the
 * answer to `openSession` runs or when `closeSession` is called, and it decides whether there is
 * an access token.
 */
#include "platform/standIn/StandInSocialNetwork.hpp"

#include "core/Json.hpp"

#include <fmt/core.h>

#include <array>

namespace korvane::platform {
namespace {

using core::Json;

struct Person {
    std::string_view id;
    std::string_view firstName;
    std::string_view lastName;
};

constexpr Person PLAYER{"1000", "Robin", "Ashgrove"};
/// The sandbox keeps a balance for each of these ids.
constexpr std::array<Person, 5> FRIENDS{{{"1001", "Marisol", "Venn"},
                                         {"1002", "Tobias", "Okarro"},
                                         {"1003", "Ines", "Halvard"},
                                         {"1004", "Dario", "Lindqvar"},
                                         {"1005", "Wren", "Takemori"}}};
constexpr std::string_view ACCESS_TOKEN = "stand-in-access-token";
constexpr int PICTURE_SIDE = 128;

// Expects a "://" and returns the part before the first slash that follows it. With scheme "x",
// host "h" and path "/p", the search starts at index 4, finds the slash at 5 and keeps five
// characters. Without a path the whole address is kept. The result is a view into the argument, so
// it must not outlive it.
std::string_view originOf(std::string_view address) {
    constexpr std::string_view SCHEME_END = "://";
    return address.substr(0, address.find('/', address.find(SCHEME_END) + SCHEME_END.size()));
}

Json describe(const Person& person, std::string_view origin) {
    const Json picture = {{"url", fmt::format("{}/assets/social/{}.png", origin, person.id)},
                          {"width", PICTURE_SIDE},
                          {"height", PICTURE_SIDE},
                          {"is_silhouette", false}};
    return {{"id", person.id},
            {"name", fmt::format("{} {}", person.firstName, person.lastName)},
            {"picture", {{"data", picture}}}};
}

Json profile(std::string_view origin) {
    // The player has the same basic fields as a friend, and `update` adds those that a profile has
    // beyond them.
    Json player = describe(PLAYER, origin);
    player.update({{"first_name", PLAYER.firstName},
                   {"last_name", PLAYER.lastName},
                   {"gender", "female"},
                   {"email", "robin@example.com"},
                   {"locale", "en_GB"},
                   {"timezone", 1},
                   {"updated_time", "2024-01-15T09:30:00+0000"}});
    return player;
}

Json friends(std::string_view origin) {
    Json list = Json::array();
    for (const Person& person : FRIENDS)
        list.push_back(describe(person, origin));
    return {{"data", list}};
}

Json permissions() {
    Json list = Json::array();
    for (const char* name : {"public_profile", "email", "user_friends"})
        list.push_back({{"permission", name}, {"status", "granted"}});
    return {{"data", list}};
}

SocialOutcome completed(Json data) {
    return {.data = core::share(std::move(data))};
}

} // namespace

StandInSocialNetwork::StandInSocialNetwork(Inbox& inbox, std::string_view storeAddress) : answers(inbox) {
    const std::string_view origin = originOf(storeAddress);
    // The data is built here once, so `origin` is not needed later. `recipients` becomes a JSON
    // array, as its elements are plain texts and not key and value pairs.
    outcomes = {
        {Operation::Open, completed({{"accessToken", {{"token", ACCESS_TOKEN}}}, {"profile", profile(origin)}})},
        {Operation::Publish, {}},
        {Operation::Profile, completed(profile(origin))},
        {Operation::Permissions, completed(permissions())},
        {Operation::Friends, completed(friends(origin))},
        {Operation::Invite, completed({{"requestId", "request-1"}, {"recipients", {"2001", "2002"}}})},
        {Operation::Share, completed({{"postId", "post-1"}})}};
}

bool StandInSocialNetwork::openSession(const PermissionRequest&, Done done) {
    return answer(Operation::Open, [this, done = std::move(done)](const SocialOutcome& outcome) {
        // Set when the answer runs, so there is no token between the call and its answer. It comes
        // before `done`, which can therefore already read the token. Any other outcome ends a
        // session that was open.
        _open = outcome.kind == SocialOutcome::Kind::Completed || outcome.kind == SocialOutcome::Kind::SessionInfo;
        done(outcome);
    });
}

bool StandInSocialNetwork::requestPermissions(const PermissionRequest&, Done done) {
    return answer(Operation::Publish, std::move(done));
}

std::optional<std::string> StandInSocialNetwork::accessToken() const {
    return _open ? std::optional<std::string>(ACCESS_TOKEN) : std::nullopt;
}

void StandInSocialNetwork::requestGraph(const GraphRequest& request, Done done) {
    // Any path other than exactly "/me" is answered with the friends.
    answer(request.path == "/me" ? Operation::Profile : Operation::Friends, std::move(done));
}

void StandInSocialNetwork::requestCurrentPermissions(Done done) {
    answer(Operation::Permissions, std::move(done));
}

bool StandInSocialNetwork::showGameRequest(const GameRequest&, Done done) {
    return answer(Operation::Invite, std::move(done));
}

bool StandInSocialNetwork::shareLink(const std::string&, Done done) {
    return answer(Operation::Share, std::move(done));
}

bool StandInSocialNetwork::answer(Operation operation, Done done) {
    // Goes out before the lookup, so a listener can still change the outcome of this very call.
    asked.dispatch(operation);
    const auto scripted = outcomes.find(operation);
    if (scripted == outcomes.end())
        return false;
    // The outcome is copied into the answer; later changes to `outcomes` do not reach one already
    // posted.
    answers.post([done = std::move(done), outcome = scripted->second] { done(outcome); });
    return true;
}

} // namespace korvane::platform
