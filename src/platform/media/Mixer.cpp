/*
 * Plays decoded sounds through SDL_mixer or, where no audio device opens, merely keeps their time.
 * `openMixer` tries the device first and falls back when the `SdlMixer` constructor throws. Each
 * `play` yields a voice: one kind points a chunk at the shared samples and holds a mixer channel,
 * the other compares the silent mixer's clock with a fixed end. Both cut off the skipped start
 * with `samplesFrom`.
 */
#include "platform/media/Mixer.hpp"

#include "core/Logger.hpp"
#include "platform/media/Sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>

namespace korvane::platform {
namespace {

/// What is left of the sound from `startTime` on.
std::span<const std::int16_t> samplesFrom(const Sound& sound, double startTime) {
    // Capped at the sound's length, so that `subspan` cannot begin beyond the end; a start past it
    // leaves an empty span.
    const double skipped = startTime > 0 ? std::min(startTime, sound.seconds()) : 0;
    // Cut to a whole frame before the channels are multiplied in, or left and right could swap:
    // 0.5 seconds skips 22,050 frames, so 44,100 samples.
    return std::span(sound.samples).subspan(static_cast<std::size_t>(skipped * Sound::SAMPLE_RATE) * Sound::CHANNELS);
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

class SilentVoice final : public IVoice {
public:
    // Holds the mixer's clock by reference, so one `advance` moves every silent voice on. An
    // endless sound has an infinite end.
    SilentVoice(const double& now, double seconds) : _now(now), _end(now + seconds) {}

    bool playing() const override { return _now < _end; }
    void pause() override { _end = _now; }
    void setVolume(double /*volume*/) override {}

private:
    const double& _now;
    double _end;
};

/// Each voice has a chunk of its own, by which it knows whether its channel has since gone to another.
class SdlVoice final : public IVoice {
public:
    SdlVoice(std::shared_ptr<const Sound> sound, double volume, double startTime, int loops)
        : _sound(std::move(sound)) {
        const auto samples = samplesFrom(*_sound, startTime);
        // The samples are not copied: `_sound` keeps them alive, and SDL_mixer only reads them,
        // which permits the cast.
        _chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
        _chunk.alen = static_cast<Uint32>(samples.size_bytes());
        _chunk.volume = MIX_MAX_VOLUME;
        if (!samples.empty()) {
            _channel = freeChannel();
        }
        // Without this check -1 would reach SDL_mixer, where it means all channels for the volume
        // and any free one for playing.
        if (_channel != NO_CHANNEL) {
            // Set before playing starts, or the first samples would sound at the volume the
            // channel had last.
            Mix_Volume(_channel, level(volume));
            Mix_PlayChannel(_channel, &_chunk, std::max(loops, IMixer::ENDLESS));
        }
    }
    SdlVoice(const SdlVoice&) = delete;
    SdlVoice& operator=(const SdlVoice&) = delete;

    ~SdlVoice() override {
        // The channel has to stop before `_sound` is released, since it reads those samples. If
        // another voice has taken it over, it is left alone.
        if (holdsChannel()) {
            Mix_HaltChannel(_channel);
        }
    }

    // SDL_mixer counts a paused channel as playing, hence the second question.
    bool playing() const override { return holdsChannel() && Mix_Playing(_channel) != 0 && Mix_Paused(_channel) == 0; }

    void pause() override {
        if (holdsChannel()) {
            Mix_Pause(_channel);
        }
    }

    void setVolume(double volume) override {
        if (holdsChannel()) {
            Mix_Volume(_channel, level(volume));
        }
    }

private:
    static constexpr int NO_CHANNEL = -1;

    static int freeChannel() {
        constexpr int ANY_GROUP = -1;
        return Mix_GroupAvailable(ANY_GROUP);
    }

    static int level(double volume) {
        // Maps 0 to 1 onto SDL's 0 to 128, so 0.5 gives 64. Values above 1 are capped, and
        // negative ones and NaN give silence.
        return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME)) : 0;
    }

    bool holdsChannel() const { return _channel != NO_CHANNEL && Mix_GetChunk(_channel) == &_chunk; }

    std::shared_ptr<const Sound> _sound;
    Mix_Chunk _chunk{};
    int _channel = NO_CHANNEL;
};

class SdlMixer final : public IMixer {
public:
    SdlMixer() {
        constexpr int BUFFER_FRAMES = 1024;
        constexpr int VOICES = 64;
        constexpr int NO_FORMAT_CHANGE = 0;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        // With no format change allowed, SDL converts for the device itself, and raw `Sound`
        // samples can serve as chunks.
        if (Mix_OpenAudioDevice(Sound::SAMPLE_RATE, AUDIO_S16SYS, Sound::CHANNELS, BUFFER_FRAMES, nullptr,
                                NO_FORMAT_CHANGE) != 0) {
            // Copied first, since shutting down SDL's audio may change the error text. The
            // destructor does not run after a throw here, so the subsystem is released by hand.
            const std::string cause = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error(cause);
        }
        Mix_AllocateChannels(VOICES);
    }
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    ~SdlMixer() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<IVoice> play(std::shared_ptr<const Sound> sound, double volume, double startTime,
                                 int loops) override {
        return std::make_unique<SdlVoice>(std::move(sound), volume, startTime, loops);
    }

    void advance(double /*seconds*/) override {}
};

} // namespace

std::unique_ptr<IVoice> SilentMixer::play(std::shared_ptr<const Sound> sound, double /*volume*/, double startTime,
                                          int loops) {
    const double pass =
        static_cast<double>(samplesFrom(*sound, startTime).size()) / (Sound::SAMPLE_RATE * Sound::CHANNELS);
    // Three seconds left with two loops last 3 * (2 + 1) = 9 seconds. Adding 1.0 rather than 1
    // keeps the largest `int` from overflowing.
    const double seconds = loops < 0 ? std::numeric_limits<double>::infinity() : pass * (loops + 1.0);
    return std::make_unique<SilentVoice>(_now, seconds);
}

std::unique_ptr<IMixer> openMixer(core::Logger& logger) {
    // Without a sound card ALSA would write a screenful to the console.
    snd_lib_error_set_handler(ignoreAlsaError);
    try {
        return std::make_unique<SdlMixer>();
    } catch (const std::runtime_error& error) {
        logger.info("No sound device, so the game is silent: {}", error.what());
        return std::make_unique<SilentMixer>();
    }
}

} // namespace korvane::platform
