/*
 * Plays a tiny two-frame video on the rendered stage, to check that it moves with the frame clock
 * only while resumed, rests at its last frame and can be sought back. The fixture writes the video
 * into a temporary folder, and its open() turns the asynchronous opening into a plain return
 * value. The colour at one point of the stage then tells which frame is shown.
 */
#include "engine/display/Image.hpp"
#include "engine/texture/VideoTexture.hpp"
#include "platform/Inbox.hpp"
#include "platform/Workers.hpp"
#include "support/EngineFixture.hpp"
#include "support/TemporaryFolder.hpp"

namespace korvane::engine {
namespace {

using test::sameColor;

class VideoPlayback : public test::EngineFixture {
protected:
    /// A second of black and a second of white, uncompressed.
    VideoPlayback() {
        constexpr std::size_t PIXELS = 16 * 16;
        std::ofstream file(folder.path() / "card.y4m", std::ios::binary);
        file << "YUV4MPEG2 W16 H16 F1:1 C444\n";
        for (const char luma : {'\x10', '\xEB'}) {
            file << "FRAME\n" << std::string(PIXELS, luma) << std::string(2 * PIXELS, '\x80');
        }
    }

    platform::Result<std::shared_ptr<VideoTexture>> open(const std::string& name) {
        platform::Result<std::shared_ptr<VideoTexture>> opened;
        VideoTexture::open(scope, workers, frameClock, folder.path() / name, [&](auto result) { opened = result; });
        // The callback writes to a local variable, so it must have run before this returns.
        workers.finishAll();
        return opened;
    }

    test::TemporaryFolder folder;
    platform::Inbox inbox{logger};
    platform::Workers workers{inbox, 0};
};

TEST_F(VideoPlayback, FollowsTheFrameClockWhileResumedAndRestsAtTheEnd) {
    EXPECT_NE(open("missing.y4m").error, "");

    const auto video = open("card.y4m").value.value();
    stage.setColor(0xFF0000);
    stage.add<Image>(video);
    // Longer than the black second, so a video that moved before being resumed would show white.
    run(1.5);
    EXPECT_TRUE(sameColor(colorAt(8, 8), BLACK));

    video->resume();
    run(2.5);
    EXPECT_TRUE(sameColor(colorAt(8, 8), WHITE));
    EXPECT_EQ(frameClock.size(), 0U);

    video->seek(0);
    EXPECT_TRUE(sameColor(colorAt(8, 8), BLACK));
}

} // namespace
} // namespace korvane::engine
