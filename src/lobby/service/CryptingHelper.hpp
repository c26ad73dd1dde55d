#pragma once

#include "platform/system/Aes.hpp"

namespace korvane::lobby {

struct Config;

/// A small symmetric cipher. A key text of any length becomes the 256-bit key through SHA-256. The initialisation
/// vector is fixed and nothing is authenticated, so it obscures data rather than protects it.
class CryptingHelper {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::string_view TYPE = "aes256-cbc";

    explicit CryptingHelper(const Config& config);

    void setKey(std::string_view text);

    /// Both work in place. A failed decryption throws and leaves the bytes as they were.
    Bytes& encrypt(Bytes& bytes) const { return bytes = _cipher.encrypt(bytes); }
    Bytes& decrypt(Bytes& bytes) const { return bytes = _cipher.decrypt(bytes); }

private:
    platform::AesCbc _cipher{.iv = {'0'}};
};

} // namespace korvane::lobby
