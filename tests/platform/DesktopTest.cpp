/*
 * Checks the desktop layer against outside tools: xdotool works a real window on a virtual
 * display, the openssl tool confirms the cipher, and a script stands in for xdg-open. The window's
 * signals append short texts to heard, so one list shows what happened and in which order. Input
 * arrives later than the shell command that caused it, so runUntil() dispatches events until the
 * list is long enough.
 */
#include "platform/PlatformTest.hpp"
#include "platform/system/Aes.hpp"
#include "platform/system/DesktopSystem.hpp"
#include "platform/window/DesktopWindow.hpp"
#include "platform/window/OffscreenWindow.hpp"
#include "support/VirtualDisplay.hpp"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <link.h>

#include <thread>

namespace korvane::test {
namespace {

using namespace platform;
using testing::ElementsAre;

struct DesktopWindowTest : PlatformTest {
    DesktopWindowTest() {
        window.resized.add(scope, [this] { ++resizes; });
        window.exiting.add(scope, [this] { heard.emplace_back("exiting"); });
        window.touched.add(scope, [this](const TouchInput& touch) {
            // Indexed by the value of TouchPhase, so the names must keep the order of that enum.
            constexpr std::array PHASES{"began", "moved", "ended", "cancelled"};
            heard.push_back(
                fmt::format("{} {:.0f},{:.0f}", PHASES.at(static_cast<int>(touch.phase)), touch.x, touch.y));
        });
        window.keyChanged.add(scope, [this](const KeyInput& key) {
            if (key.phase == KeyPhase::Up) {
                heard.push_back(fmt::format("key {} as {}", key.code, static_cast<int>(key.character)));
            }
        });
        window.textEntered.add(scope, [this](const TextEntry& entry) { heard.push_back("text " + entry.text); });
        runUntil([this] { return resizes >= 2; });
    }

    void runUntil(const std::function<bool()>& condition) {
        constexpr int PATIENCE = 60;
        // Checks the condition after each event, so it stops right at the one that meets it. A
        // pass without an event waits and counts; after 60 of these the function returns without
        // failing and leaves the verdict to the caller's expectations.
        for (int waits = 0; !condition() && waits < PATIENCE;) {
            if (!window.dispatchNextEvent()) {
                window.waitForEvent(1);
                ++waits;
            }
        }
    }

    // search --sync waits until a window with exactly this title exists, and the steps chained
    // after it act on the window found.
    void act(std::string_view steps) { shell(fmt::format("xdotool search --sync --name '^Casino$' {}", steps)); }

    // Declared before window, so the display exists when the window opens and is still there when
    // it closes.
    VirtualDisplay display;
    DesktopWindow window{{.title = "Casino", .size = {320, 240}}};
    int resizes = 0;
    std::vector<std::string> heard;
};

TEST_F(DesktopWindowTest, TheScreenIsTheLargestSixteenByNineAndTheMouseKeepsToItAfterAResize) {
    EXPECT_EQ(window.screenSize(), (PixelSize{320, 180}));
    // 240 - 180 leaves 60 rows, a bar of 30 above and below. At 640 by 720 the picture is 640 by
    // 360 with bars of 180, while the screen size stays 320 by 180.
    EXPECT_EQ(window.beginFrame(), (Viewport{0, 30, 320, 180}));
    act("windowmove 0 0 windowsize --sync 640 720");
    runUntil([this] { return resizes > 2; });
    EXPECT_EQ(window.screenSize(), (PixelSize{320, 180}));
    EXPECT_EQ(window.beginFrame(), (Viewport{0, 180, 640, 360}));

    // A press on a bar touches nothing, but a drag may go there.
    shell("xdotool mousemove 200 100 click 1 mousemove 200 200 click 3 mousedown 1 mousemove 600 500 mousemove 600 100 "
          "mouseup 1");
    runUntil([this] { return heard.size() >= 4; });
    // The scale is 2 and the bar 180, so the press at 200,200 becomes 100,10 and the drag to
    // 600,100 becomes 300,-40. The click at 200,100 falls on the upper bar, and the click of
    // button 3 raises nothing.
    EXPECT_THAT(heard, ElementsAre("began 100,10", "moved 300,160", "moved 300,-40", "ended 300,-40"));
}

TEST_F(DesktopWindowTest, KeysCarryTheirCharacterOnReleaseAndTextComesOnlyToAFocusedInput) {
    act("windowfocus --sync");
    shell("xdotool keydown ctrl key x keyup ctrl key space Return");
    runUntil([this] { return heard.size() >= 4; });
    // The space typed before this call raised a key but no text.
    window.setTextInputActive(true);
    shell("xdotool keydown shift key a keyup shift");
    runUntil([this] { return heard.size() >= 7; });
    EXPECT_THAT(heard, ElementsAre("key 88 as 120", "key 17 as 0", "key 32 as 32", "key 13 as 13", "text A",
                                   "key 65 as 65", "key 16 as 0"));

    // Typed right after a click that takes the focus on to another field, before the window has heard the click.
    heard.clear();
    core::Scope clicks;
    window.touched.add(clicks, [this](const TouchInput& touch) {
        if (touch.phase == TouchPhase::Began) {
            window.setTextInputActive(false);
            window.setTextInputActive(true);
        }
    });
    // The window is 320 by 240 here, so 10,40 in it lies at 10,10 below the bar of 30.
    act("mousemove --window %1 10 40 click 1 type bc");
    runUntil([this] { return heard.size() >= 6; });
    EXPECT_THAT(heard, ElementsAre("began 10,10", "ended 10,10", "text b", "key 66 as 98", "text c", "key 67 as 99"));
}

TEST_F(DesktopWindowTest, MinimisingDeactivatesAndCancelsTheTouchButLosingTheFocusDoesNot) {
    window.deactivated.add(scope, [this] { heard.emplace_back("deactivated"); });
    window.activated.add(scope, [this] { heard.emplace_back("activated"); });
    act("windowmove 0 0 windowfocus --sync");
    // Moves the focus from Casino to the window found at depth 0, then presses. Losing the focus
    // adds no entry to heard, so the list starts with the touch.
    shell("xdotool search --maxdepth 0 --name '' windowfocus mousemove 10 40 mousedown 1");
    runUntil([this] { return !heard.empty(); });

    // This is what a window manager does to minimise a window and to restore it.
    act("windowunmap --sync");
    runUntil([this] { return heard.size() >= 3; });
    act("windowmap --sync");
    runUntil([this] { return heard.size() >= 4; });
    EXPECT_THAT(heard, ElementsAre("began 10,10", testing::StartsWith("cancelled"), "deactivated", "activated"));
}

TEST_F(DesktopWindowTest, AnotherThreadEndsAnEndlessWaitEachTime) {
    constexpr int ROUNDS = 50;
    std::atomic<int> posted = 0;
    for (int round = 1; round <= ROUNDS; ++round) {
        const std::jthread worker([&] {
            // Counted before the wake, so a wait ended by it finds the new count. A wait ended by
            // some other event finds posted below round and starts again. A lost wake would leave
            // the test waiting for good.
            ++posted;
            window.wake();
        });
        do {
            window.waitForEvent(std::nullopt);
            while (window.dispatchNextEvent()) {
            }
        } while (posted < round);
    }
    std::jthread([this] { window.requestExit(); }).join();
    runUntil([this] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("exiting"));
}

TEST(OffscreenWindowTest, TwoWindowsDrawApartAndReadBackFromTheTop) {
    OffscreenWindow first({4, 2});
    OffscreenWindow second({4, 2});
    const auto paintRow = [](IWindow& window, int rowFromBottom, float red, float blue) {
        window.beginFrame();
        glEnable(GL_SCISSOR_TEST);
        // Limits the clear to one row, counted from the bottom as GL does, so row 1 of 2 is row 0
        // of the capture. The red row in first must outlive both the drawing in second and the
        // next frame of first.
        glScissor(0, rowFromBottom, 4, 1);
        glClearColor(red, 0, blue, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        window.present();
    };
    paintRow(first, 1, 1, 0);
    paintRow(second, 1, 1, 1);
    paintRow(first, 0, 0, 1);
    EXPECT_EQ(second.capture().argbAt(3, 0), 0xffff00ffU);
    EXPECT_EQ(first.capture().argbAt(3, 0), 0xffff0000U);
    EXPECT_EQ(first.capture().argbAt(3, 1), 0xff0000ffU);
}

TEST(OffscreenWindowTest, EveryThreadHasTheDriversThreadStorageFromItsStart) {
    // A library loaded after the start makes a thread's storage on the heap, at its first use, and the leak checker
    // can misjudge such a block's bounds and fault in its scan at exit. The driver's libraries are loaded at the start.
    OffscreenWindow window({4, 2});
    window.beginFrame();
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    std::vector<std::string> madeOnUse;
    std::jthread([&madeOnUse] {
        dl_iterate_phdr(
            [](dl_phdr_info* library, std::size_t /*size*/, void* names) {
                // A module id of 0 means that the library has no thread storage. A null address
                // means that this new thread has not been given its block yet.
                if (library->dlpi_tls_modid != 0 && library->dlpi_tls_data == nullptr)
                    static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
                return 0;
            },
            &madeOnUse);
    }).join();
    EXPECT_THAT(madeOnUse, testing::IsEmpty());
}

TEST_F(PlatformTest, OnlyWebAndMailAddressesReachTheBrowserAndAsOneArgument) {
    files.write(path("xdg-open"), "#!/bin/sh\necho \"$# $1\" > \"$(dirname \"$0\")/opened\"\n");
    // Opening the pipe for reading waits until the script opens it for writing, so cat needs no
    // delay even if openUrl() returns early.
    shell("chmod +x xdg-open && mkfifo opened");
    setenv("PATH", (folder.path().string() + ':' + std::getenv("PATH")).c_str(), 1);
    OffscreenWindow window({1, 1});
    DesktopSystem system(window, openInBrowser);

    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", ""}) {
        EXPECT_THAT([&] { system.openUrl(address); }, failsWith("no web or mail address"));
    }
    // A shell in between would split this address at the space and run $(id); the script would
    // then note another count than 1.
    system.openUrl("https://example.org/?a=1 $(id); b");
    shell("cat opened > arguments");
    EXPECT_EQ(files.read(path("arguments")), "1 https://example.org/?a=1 $(id); b\n");
}

TEST_F(PlatformTest, TheCipherAgreesWithOpensslsToolAndRefusesDamage) {
    // The key is the SHA-256 of the text, which the command below computes with printf because
    // that adds no newline. The iv is the character 0, hex 30, followed by zero bytes.
    const AesCbc cipher{.key = deriveKey("80627"), .iv = {'0'}};
    // 17 bytes fill one block of 16 and start a second, so the padded result has 32. Without its
    // last byte it is no whole number of blocks, and decrypting must fail.
    const std::string text = "seventeen letters";
    files.write(path("plain"), text);
    shell("openssl enc -aes-256-cbc -K $(printf 80627 | sha256sum | cut -c1-64) -iv 30000000000000000000000000000000 "
          "-in plain -out encrypted");

    auto encrypted = cipher.encrypt({text.begin(), text.end()});
    EXPECT_EQ(std::string(encrypted.begin(), encrypted.end()), files.read(path("encrypted")));
    EXPECT_THAT(cipher.decrypt(encrypted), testing::ElementsAreArray(text));
    encrypted.pop_back();
    EXPECT_THAT([&] { cipher.decrypt(encrypted); }, failsWith("Cannot decrypt"));
}

} // namespace
} // namespace korvane::test
