/*
 * Decodes images, sounds and videos that the ffmpeg tool generates on the spot, and plays sounds
 * through the sound manager. The sources have results known in advance, such as a plain colour, a
 * sine of known pitch or a sound of one constant level. Timing is tested on a mixer whose clock
 * the test moves by hand, and mixing on SDL's dummy device, where the levels of the sounds playing
 * add up to a number that can be checked.
 */
#include "platform/PlatformTest.hpp"
#include "platform/media/Sound.hpp"
#include "platform/media/SoundManager.hpp"
#include "platform/media/Video.hpp"

#include <SDL_mixer.h>

namespace korvane::test {
namespace {

using namespace platform;
using testing::ElementsAre;

struct MediaTest : PlatformTest {
    /// Has FFmpeg's own tool make a file from a generated source.
    Path generate(std::string_view source, std::string_view name, std::string_view options = "") {
        shell(fmt::format("ffmpeg -v error -nostdin -f lavfi -i '{}' {} {}", source, options, name));
        return path(name);
    }
};

/// A sound that stays at one level.
std::shared_ptr<const Sound> level(std::int16_t value, double seconds) {
    // Cuts to whole frames before multiplying by the channels, so no half frame is left at the
    // end.
    const auto count = static_cast<std::size_t>(seconds * Sound::SAMPLE_RATE) * Sound::CHANNELS;
    return std::make_shared<Sound>(Sound{std::vector(count, value)});
}

TEST_F(MediaTest, APngKeepsItsPixelsWithAlphaMultipliedIn) {
    const Image glass = decodeImage(files.read(generate("color=0xff8000@0.5:4x2,format=rgba", "a.png", "-frames:v 1")));
    EXPECT_EQ(glass.width, 4);
    // Alpha 0.5 is 7f, or 127 of 255. Green 80 becomes 128 * 127 / 255 = 63.7, cut to 3f.
    EXPECT_EQ(glass.argbAt(3, 1), 0x7f7f3f00U);
    EXPECT_FALSE(glass.opaque);
    EXPECT_EQ(decodeImage(encodePng(glass)).pixels, glass.pixels);

    for (const std::string format : {"rgba", "rgb24", "pal8", "gray", "rgb48be"}) {
        const Image white = decodeImage(
            files.read(generate("color=white:6x2,format=rgb24", format + ".png", "-frames:v 1 -pix_fmt " + format)));
        EXPECT_GE(white.argbAt(5, 1), 0xfffcfcfcU) << format;
        // The rgba file has an alpha channel, but with full alpha throughout, so opaque goes by
        // the pixels and not by the format.
        EXPECT_TRUE(white.opaque) << format;
    }
}

TEST_F(MediaTest, AJpegDecodesAndBadImagesGiveAClearError) {
    const std::string jpeg = files.read(generate("color=red:16x8", "a.jpg", "-frames:v 1"));
    const Image red = decodeImage(jpeg);
    // JPEG is lossy, so the low four bits of each colour are masked off.
    EXPECT_EQ(red.argbAt(15, 7) & 0xfff0f0f0, 0xfff00000U);
    EXPECT_TRUE(red.opaque);

    const std::string png = encodePng(Image::blank(2, 2));
    std::string hugePng = png;
    // Byte 17 is the second of the four width bytes, so the width becomes 65536 + 2.
    hugePng[17] = 1;
    std::string hugeJpeg = jpeg;
    // Five bytes from the start of the frame marker lies the high byte of the height, which turns
    // 8 into 7f08, or 32520.
    hugeJpeg[hugeJpeg.find("\xff\xc0") + 5] = '\x7f';
    // Its decoder would paint the missing half grey.
    const std::string photo = files.read(generate("testsrc=size=160x120", "b.jpg", "-frames:v 1"));
    const std::pair<std::string, std::string> cases[] = {
        {"", "neither PNG nor JPEG"},      {png.substr(0, 40), "Cannot decode"},
        {jpeg.substr(0, 10), "cut short"}, {photo.substr(0, photo.size() / 2), "cut short"},
        {hugePng, "at most 8192"},         {hugeJpeg, "at most 8192"}};
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { decodeImage(bad.first); }, failsWith(bad.second));
    }
    EXPECT_EQ(decodeImage(photo).width, 160);
}

TEST_F(MediaTest, SoundsOfEachFormatDecodeToTheirLengthAndPitch) {
    for (const char* name : {"tone.ogg", "tone.mp3", "tone.wav"}) {
        const Sound sound = decodeSound(files.read(generate("sine=500:r=22050:d=1", name)));
        EXPECT_NEAR(sound.seconds(), 1, 0.015) << name;
        int periods = 0;
        // Counts rising zero crossings in one channel. With two channels, SAMPLE_RATE samples are
        // half a second, here 0.25 to 0.75 s, in which a 500 Hz tone has 250 periods.
        for (std::size_t at = Sound::SAMPLE_RATE / 2; at < Sound::SAMPLE_RATE * 3 / 2; at += Sound::CHANNELS) {
            periods += sound.samples.at(at) < 0 && sound.samples.at(at + Sound::CHANNELS) >= 0 ? 1 : 0;
        }
        EXPECT_NEAR(periods, 250, 1) << name;
    }
    EXPECT_THAT([] { decodeSound("<html>"); }, failsWith("Cannot decode the sound"));
    EXPECT_THAT([&] { decodeSound(files.read(generate("anullsrc=r=44100:cl=mono:d=601", "long.wav", "-c:a pcm_u8"))); },
                failsWith("longer than 600 seconds"));
}

TEST_F(MediaTest, AVideoShowsThePictureOfEachMomentAndRewinds) {
    Video video(generate("color=red:34x18:r=10:d=0.5[a];color=blue:34x18:r=10:d=0.5[b];[a][b]concat", "card.mp4"));
    const auto colour = [&] { return video.picture().argbAt(33, 17) & 0xfff0f0f0; };
    constexpr std::uint32_t RED = 0xfff00000;
    constexpr std::uint32_t BLUE = 0xff0000f0;
    EXPECT_EQ(colour(), RED);
    // seek() tells whether it moved to another picture. At 10 pictures a second, 0.05 still lies
    // in the first, 0.49 in the fifth, which is also red, and 0.5 starts the blue half.
    EXPECT_FALSE(video.seek(0.05));
    EXPECT_TRUE(video.seek(0.49));
    EXPECT_EQ(colour(), RED);
    EXPECT_TRUE(video.seek(0.5));
    EXPECT_EQ(colour(), BLUE);
    EXPECT_FALSE(video.ended());

    // Past the end the last picture stays in place, and seeking back to 0 starts over.
    video.seek(60);
    EXPECT_TRUE(video.ended());
    EXPECT_EQ(colour(), BLUE);
    EXPECT_TRUE(video.seek(0));
    EXPECT_EQ(colour(), RED);
    EXPECT_FALSE(video.ended());

    EXPECT_THAT([&] { Video{path("missing.mp4")}; }, failsWith("missing.mp4"));
    EXPECT_THAT([&] { Video{generate("sine=d=0.1", "sound.wav")}; }, failsWith("Cannot decode the video"));
}

TEST_F(MediaTest, SoundsRestartEffectsOverlapAndLoopsAreCounted) {
    SilentMixer mixer;
    SoundManager manager(mixer);
    SoundGroup& group = manager.group("lobby");
    for (const char* name : {"restarted", "playingOn", "effect", "twice", "endless"}) {
        group.add(name, level(1, 1));
    }
    // A null sound keeps its name, so has() is true, but playing it does nothing, just like an
    // unknown name.
    group.add("missing", nullptr);
    // loops counts the repeats after the first pass, so this 1 s sound lasts 2 s.
    group.play("twice", {.loops = 1});
    group.play("endless", {.loops = IMixer::ENDLESS});
    for (int round = 0; round < 2; ++round) {
        // The rounds start at 0 and 0.75 s. That makes restarted end at 1.75, playingOn at 1, the
        // two effects at 1 and 1.75, and twice at 2. The counts below are taken at 0.75, 1.5 and
        // 2.25 s.
        mixer.advance(round * 0.75);
        group.play("restarted");
        group.play("playingOn", {.restart = false});
        group.playFx("effect");
        group.play("missing");
        group.play("unknown");
    }
    const auto heard = [&] {
        std::vector<std::size_t> counts;
        for (const char* name : {"restarted", "playingOn", "effect", "twice", "endless", "missing"}) {
            counts.push_back(manager.group("lobby").playingCount(name));
        }
        return counts;
    };
    EXPECT_THAT(heard(), ElementsAre(1, 1, 2, 1, 1, 0));
    mixer.advance(0.75);
    EXPECT_THAT(heard(), ElementsAre(1, 0, 1, 1, 1, 0));
    mixer.advance(0.75);
    EXPECT_THAT(heard(), ElementsAre(0, 0, 0, 0, 1, 0));
    EXPECT_TRUE(group.has("missing"));
}

/// Listens to what the real mixer hands to SDL's dummy device.
struct MixingTest : PlatformTest {
    MixingTest() {
        // SDL picks its driver when audio is opened, so this must come before openMixer().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer = openMixer(logger);
        Mix_SetPostMix(
            [](void* test, Uint8* stream, int length) {
                auto* self = static_cast<MixingTest*>(test);
                const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
                // length counts bytes, two to a sample. Comparing the buffer with itself shifted
                // by one sample shows whether all samples are equal; an uneven buffer is noted as
                // -1.
                const bool even = std::equal(samples + 1, samples + length / 2, samples);
                // SDL calls this on its audio thread, so the level is posted, and output changes
                // when the test delivers the inbox.
                self->inbox.post([self, heard = even ? samples[0] : -1] { self->output = heard; });
            },
            this);
    }
    // Unhooks the callback before the members go, as it holds a pointer to this object.
    ~MixingTest() override { Mix_SetPostMix(nullptr, nullptr); }

    /// Until a whole buffer stays at that level.
    void awaitLevel(int wanted) {
        constexpr int MAX_BUFFERS = 500;
        int buffers = 0;
        // Forgets the level heard before, so a newly delivered buffer must confirm the wanted one.
        output = -1;
        deliverUntil([&] { return output == wanted || ++buffers > MAX_BUFFERS; });
        EXPECT_EQ(output, wanted);
    }

    std::unique_ptr<IMixer> mixer;
    int output = -1;
};

TEST_F(MixingTest, GroupsAreMixedTurnedDownAndStoppedApart) {
    SoundManager manager(*mixer);
    SoundGroup& music = manager.group("music");
    SoundGroup& effects = manager.group("effects");
    // Lasts 5 ms, so it repeats all through the test, and a gap at a seam would make a buffer
    // uneven.
    music.add("loop", level(1000, 0.005));
    effects.add("hum", level(30, 60));

    music.play("loop", {.loops = IMixer::ENDLESS});
    effects.playFx("hum");
    effects.playFx("hum");
    // 1000 + 2 * 30. Half the music volume then gives 500 + 60, and pausing hum silences both of
    // its copies.
    awaitLevel(1060);
    music.setVolume(0.5);
    awaitLevel(560);
    effects.pause("hum");
    EXPECT_FALSE(effects.isPlaying("hum"));
    awaitLevel(500);
    // Ends the paused copies too, so a single hum of 30 remains once the music is removed.
    effects.stopAll();
    effects.play("hum");
    music.removeAll();
    awaitLevel(30);
    EXPECT_EQ(manager.soundCount(), 1U);
}

TEST_F(MixingTest, ASoundThatRanOutDoesNotStopTheNextOnItsChannel) {
    auto click = mixer->play(level(7, 0.01), 1, 0, 0);
    deliverUntil([&] { return !click->playing(); });
    // This sound may take over the channel that click left. The old handle must not report it as
    // its own, and releasing that handle must not halt it.
    const auto music = mixer->play(level(1000, 1), 1, 0, IMixer::ENDLESS);
    EXPECT_FALSE(click->playing());
    click.reset();
    EXPECT_TRUE(music->playing());
}

TEST_F(MediaTest, WithoutASoundDeviceItPlaysOnInSilenceAfterOneLine) {
    // No driver has this name, so no device opens. The mixer returned still reports the sound as
    // playing, and the log holds one line in all.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const auto mixer = openMixer(logger);
    EXPECT_TRUE(mixer->play(level(1, 1), 1, 0, 0)->playing());
    EXPECT_THAT(log, ElementsAre(testing::HasSubstr("No sound device")));
}

} // namespace
} // namespace korvane::test
