/*
 * Sorts failed replies into those worth sending again and those that are final, and prepares
 * addresses and form fields as text, keeping no state.
 */
#include "platform/network/Http.hpp"

#include "core/Text.hpp"

#include <fmt/core.h>

namespace korvane::platform {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // The cast keeps bytes above 127 from being formatted as negative numbers: "é" in UTF-8
        // becomes "%C3%A9". A space becomes "%20", not "+".
        result += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

} // namespace

bool mayPass(const HttpResponse& response) {
    constexpr int REQUEST_TIMEOUT = 408;
    constexpr int TOO_MANY_REQUESTS = 429;
    constexpr int SUCCESS = 2;
    constexpr int SERVER_ERRORS = 5;
    if (!response.error) {
        return false;
    }
    // A success whose body did not all come was broken off by the way, as by a closed connection or a stall.
    const bool cutShort = response.status / 100 == SUCCESS && !response.tooLong;
    // A 200 with an error passes unless it was too long; a 404 never does, while a 503 does even
    // when too long.
    return response.status == 0 || cutShort || response.status == REQUEST_TIMEOUT ||
           response.status == TOO_MANY_REQUESTS || response.status / 100 == SERVER_ERRORS;
}

bool isWebAddress(std::string_view address) {
    const std::string start = core::upperCase(address.substr(0, std::string_view("https://").size()));
    return start.starts_with("HTTP://") || start.starts_with("HTTPS://");
}

std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // Fields a = "1 2" and b = "&" give "a=1%202&b=%26". Even an empty field adds "=", so the
        // separator is right after it.
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", escaped(name), escaped(value));
    }
    return form;
}

} // namespace korvane::platform
