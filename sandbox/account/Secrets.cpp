/*
 * Turns secrets into forms that can be stored, and makes new ones from the system's random source.
 * A token gets one unsalted SHA-256, so equal input gives equal text that can be looked up. A
 * password gets a salted, iterated hash, which has to be computed again to be compared.
 */
#include "sandbox/account/Secrets.hpp"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace korvane::sandbox {

namespace {

using Block = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

/// Few for a real server, but the tests log in hundreds of times.
constexpr int ITERATIONS = 10'000;

std::string hex(const Block& block) {
    return fmt::format("{:02x}", fmt::join(block, ""));
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string stretch(std::string_view password, std::string_view salt, int iterations) {
    Block key{};
    // The salt goes in as its hexadecimal characters, not decoded, so hashing and checking must
    // both pass the same text.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), key.size(), key.data()) != 1)
        throw std::runtime_error("cannot hash the password");
    return hex(key);
}

} // namespace

std::string digest(std::string_view secret) {
    Block block{};
    SHA256(bytesOf(secret), secret.size(), block.data());
    return hex(block);
}

std::string randomSecret() {
    Block block{};
    if (RAND_bytes(block.data(), block.size()) != 1)
        throw std::runtime_error("the system gives no random bytes");
    return hex(block);
}

PasswordHash PasswordHash::of(std::string_view password) {
    const std::string salt = randomSecret();
    return {salt, ITERATIONS, stretch(password, salt, ITERATIONS)};
}

bool PasswordHash::matches(std::string_view password) const {
    // The stored iteration count is used, so a change of ITERATIONS leaves existing hashes valid.
    const std::string tried = stretch(password, salt, iterations);
    // CRYPTO_memcmp reads the same length from both sides, so the sizes are compared first.
    return tried.size() == hash.size() && CRYPTO_memcmp(tried.data(), hash.data(), hash.size()) == 0;
}

} // namespace korvane::sandbox
