/*
 * Judges by spelling alone, without looking a name up.
 */
#include "platform/network/Network.hpp"

namespace korvane::platform {

bool isLoopbackHost(std::string_view host) {
    // Keeps names such as "127.example.com" from passing as addresses.
    const bool numeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return (numeric && host.starts_with("127.")) || host == "localhost" || host == "::1" || host == "[::1]";
}

} // namespace korvane::platform
