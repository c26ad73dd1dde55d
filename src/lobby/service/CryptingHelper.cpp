#include "lobby/service/CryptingHelper.hpp"

#include "lobby/Config.hpp"

namespace korvane::lobby {

CryptingHelper::CryptingHelper(const Config& config) {
    setKey(config.cipherKey);
}

void CryptingHelper::setKey(std::string_view text) {
    _cipher.key = platform::deriveKey(text);
}

} // namespace korvane::lobby
