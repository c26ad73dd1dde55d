/*
 * Reads friend ids and scores, answering a missing list, reply or id with an empty result or 0.
 */
#include "social/model/vo/Facebook.hpp"

#include "core/Json.hpp"

namespace korvane::social {

std::vector<std::string> idsOf(const SharedFriends& friends) {
    std::vector<std::string> ids;
    if (friends) {
        for (const FacebookFriendVO& person : *friends)
            ids.push_back(person.id);
    }
    return ids;
}

core::Money FacebookScoresVO::getScoreForID(std::string_view id) const {
    if (!data || !data->contains(id))
        return 0;
    // An unreadable amount also gives 0, which scoreGetter shows as "/".
    return core::asInteger(core::at(data->at(id), "creditAmount")).value_or(0);
}

} // namespace korvane::social
