#pragma once

#include <string>
#include <string_view>

namespace korvane::sandbox {

/// SHA-256 in hexadecimal: the form in which tokens and device ids are kept.
std::string digest(std::string_view secret);

/// 256 bits from the operating system, in hexadecimal.
std::string randomSecret();

/// A password as the accounts file holds it: PBKDF2 with HMAC-SHA-256.
struct PasswordHash {
    std::string salt;
    int iterations = 0;
    std::string hash;

    /// With a fresh salt.
    static PasswordHash of(std::string_view password);
    bool matches(std::string_view password) const;
};

} // namespace korvane::sandbox
