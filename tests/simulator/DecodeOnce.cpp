// Decoding a game's pictures and sounds again at every visit would take nearly all of a long run's time. The linker
// sends the simulator's calls of the two decoders here, where each file is decoded once and copied afterwards.

#include "platform/Image.hpp"
#include "platform/media/Sound.hpp"

#include <functional>
#include <unordered_map>

namespace korvane::test::simulator {

platform::Image decodeImage(std::string_view bytes) asm("__real_" DECODE_IMAGE);
platform::Sound decodeSound(std::string_view bytes) asm("__real_" DECODE_SOUND);
platform::Image decodeImageOnce(std::string_view bytes) asm("__wrap_" DECODE_IMAGE);
platform::Sound decodeSoundOnce(std::string_view bytes) asm("__wrap_" DECODE_SOUND);

namespace {

template <class Content>
Content once(Content (*decode)(std::string_view), std::string_view bytes) {
    static std::unordered_map<std::size_t, Content> decoded;
    const std::size_t key = std::hash<std::string_view>()(bytes);
    if (!decoded.contains(key))
        decoded.emplace(key, decode(bytes));
    return decoded.at(key);
}

} // namespace

platform::Image decodeImageOnce(std::string_view bytes) {
    return once(decodeImage, bytes);
}

platform::Sound decodeSoundOnce(std::string_view bytes) {
    return once(decodeSound, bytes);
}

} // namespace korvane::test::simulator
