#include "social/model/vo/Facebook.hpp"

#include "core/Json.hpp"

namespace korvane::social {

core::Money FacebookScoresVO::getScoreForID(std::string_view id) const {
    if (!data || !data->contains(id))
        return 0;
    return core::asInteger(core::at(data->at(id), "creditAmount")).value_or(0);
}

} // namespace korvane::social
