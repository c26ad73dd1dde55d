#include "platform/system/Aes.hpp"

#include "platform/Handle.hpp"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace korvane::platform {
namespace {

enum Direction { Decrypt = 0, Encrypt = 1 };

std::vector<std::uint8_t> runCipher(const AesCbc& cipher, Direction direction, const std::vector<std::uint8_t>& input) {
    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    std::vector<std::uint8_t> output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    const bool succeeded =
        output.size() <= INT_MAX &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, cipher.key.data(), cipher.iv.data(), direction) &&
        EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail);
    if (!succeeded) {
        throw std::runtime_error(direction == Encrypt ? "Cannot encrypt the data"
                                                      : "Cannot decrypt: the key is wrong or the data is damaged");
    }
    output.resize(static_cast<std::size_t>(body) + tail);
    return output;
}

} // namespace

std::vector<std::uint8_t> AesCbc::encrypt(const std::vector<std::uint8_t>& plain) const {
    return runCipher(*this, Encrypt, plain);
}

std::vector<std::uint8_t> AesCbc::decrypt(const std::vector<std::uint8_t>& encrypted) const {
    return runCipher(*this, Decrypt, encrypted);
}

AesCbc::Key deriveKey(std::string_view text) {
    AesCbc::Key key{};
    if (!EVP_Digest(text.data(), text.size(), key.data(), nullptr, EVP_sha256(), nullptr)) {
        throw std::runtime_error("Cannot derive a key");
    }
    return key;
}

} // namespace korvane::platform
