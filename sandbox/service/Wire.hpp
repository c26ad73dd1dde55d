#pragma once

#include "sandbox/JsonFile.hpp"
#include "sandbox/Types.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::sandbox {

/// The `result` of a reply.
enum class Result { Success = 200, BadRequest = 400, Unauthorised = 401, NoGame = 404, Failure = 500 };

/// Ends a request with an error reply. Its text goes to the client and the log, so it never quotes a secret.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& description, Result code = Result::BadRequest)
        : std::runtime_error(description), result(code) {}

    Result result;
};

/// Refuses a line that is no JSON object, or is nested deeper than any request.
Json parseRequest(std::string_view line);

/// The member, or null if there is none or `object` is no object.
const Json& member(const Json& object, const char* key);
/// Empty unless the member is a text.
std::string textOrEmpty(const Json& object, const char* key);
/// Refuses a missing or empty text, and anything but a text.
std::string requiredText(const Json& object, const char* key);
/// Takes a whole JSON number of 32 bits, and refuses anything else, also a number written as a text.
int requiredInteger(const Json& object, const char* key);
/// A list of whole numbers of 32 bits, each a number or a text; empty if the member is missing.
std::vector<int> integerList(const Json& object, const char* key);

/// What a test code has put into a request's `data`.
Forced forcedBy(const Json& data);

/// As in "2031-05-17T09:30:00Z".
std::string isoTime(std::int64_t secondsSinceEpoch);
/// As in "2031-05-17 09:30 UTC", for a text that the client shows as it comes.
std::string readableTime(std::int64_t secondsSinceEpoch);

Json makePush(std::string_view command, Json data);

} // namespace korvane::sandbox
