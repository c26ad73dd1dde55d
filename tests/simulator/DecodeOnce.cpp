// Decoding a game's pictures and sounds again at every visit, or even copying them, would take nearly all of a long
// run's time. So the linker sends the simulator's calls of three functions here, where each file is decoded once.

#include "engine/texture/Texture.hpp"
#include "engine/texture/TextureSource.hpp"
#include "platform/Image.hpp"
#include "platform/media/Sound.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace korvane::test::simulator {

using engine::TextureSource;
using platform::Image;
using platform::Sound;

Image decodeImage(std::string_view bytes) asm("__real_" DECODE_IMAGE);
Image decodeImageOnce(std::string_view bytes) asm("__wrap_" DECODE_IMAGE);
engine::TexturePtr textureOfDecoded(Image ticket) asm("__wrap_" TEXTURE_FROM_IMAGE);
Sound decodeSound(std::string_view bytes) asm("__real_" DECODE_SOUND);
Sound decodeSoundOnce(std::string_view bytes) asm("__wrap_" DECODE_SOUND);

/// Gives a ticket, whose bytes are the address of the picture's pixels.
Image decodeImageOnce(std::string_view bytes) {
    static std::unordered_map<std::size_t, std::unique_ptr<TextureSource>> decoded;
    auto& kept = decoded[std::hash<std::string_view>()(bytes)];
    if (!kept)
        kept = std::make_unique<TextureSource>(decodeImage(bytes));
    const void* address = kept.get();
    Image ticket{.pixels = std::vector<std::uint8_t>(sizeof(address))};
    std::memcpy(ticket.pixels.data(), &address, sizeof(address));
    return ticket;
}

engine::TexturePtr textureOfDecoded(Image ticket) {
    if (ticket.width > 0 || ticket.pixels.empty())
        return std::make_shared<engine::Texture>(std::make_shared<TextureSource>(std::move(ticket)));
    void* address = nullptr;
    std::memcpy(&address, ticket.pixels.data(), sizeof(address));
    // Each load has an owner count of its own, so a texture that is never let go still shows as one.
    const std::shared_ptr<TextureSource> source(static_cast<TextureSource*>(address), [](TextureSource*) {});
    return std::make_shared<engine::Texture>(source);
}

/// Nobody listens, so a sound's first half second will do.
Sound decodeSoundOnce(std::string_view bytes) {
    constexpr std::size_t MOST_SAMPLES = Sound::SAMPLE_RATE * Sound::CHANNELS / 2;
    static std::unordered_map<std::size_t, Sound> decoded;
    Sound& kept = decoded[std::hash<std::string_view>()(bytes)];
    if (kept.samples.empty()) {
        kept = decodeSound(bytes);
        kept.samples.resize(std::min(kept.samples.size(), MOST_SAMPLES));
    }
    return kept;
}

} // namespace korvane::test::simulator
