#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korvane::platform {

/// AES-256 in CBC mode with PKCS#5 padding.
struct AesCbc {
    using Key = std::array<std::uint8_t, 32>;
    using InitialisationVector = std::array<std::uint8_t, 16>;

    Key key{};
    InitialisationVector iv{};

    std::vector<std::uint8_t> encrypt(const std::vector<std::uint8_t>& plain) const;
    /// Throws when the length or the padding is wrong.
    std::vector<std::uint8_t> decrypt(const std::vector<std::uint8_t>& encrypted) const;
};

/// The SHA-256 digest of the text, which makes a key of any text.
AesCbc::Key deriveKey(std::string_view text);

} // namespace korvane::platform
