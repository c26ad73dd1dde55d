/*
 * Feeds the client input that is far too deep, too large or too numerous, and checks that it
 * refuses with a warning that names the cause. The input arrives as a server message, as a
 * downloaded archive or as the files of an installed pack. A refusal must leave the player at the
 * menu with the right balance, and the client able to go on.
 */
#include "lobby/signal/Events.hpp"
#include "support/ClientTest.hpp"
#include "support/TestPack.hpp"

namespace korvane::test {
namespace {

using namespace std::string_literals;

const std::string DEEP_NESTING = std::string(1'000'000, '[') + std::string(1'000'000, ']');

/// The limits as the client ships with them, and what the player is left with.
struct HostileInput : ClientTest {
    void expectRefusalToEnter(const std::string& game, const std::string& cause) {
        SCOPED_TRACE(cause);
        warnings.clear();
        get<lobby::GameChosen>().dispatch({.game = game});
        runUntil([this] { return !warnings.empty() && screen() == "menu"; });
        // Leaves time for a late warning, or a preloader that comes back, to show.
        run(2);
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(cause)));
        // The refusal has to be a deliberate one and not an exception that nobody caught.
        EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr(core::Logger::UNHANDLED))));
        EXPECT_FALSE(find("preloader"));
        EXPECT_EQ(shownBalance(), server.balance());
        warnings.clear();
    }

    void SetUp() override {
        configureLobby([](Json& lobby) { lobby["remoteGameJSONConfig"] = false; });
        logInAsGuest();
    }
};

TEST_F(HostileInput, ADeeplyNestedMessageIsSkipped) {
    server.sendRaw(R"({"cmd":"/message","data":{"title":"T","message":"M","more":)" + DEEP_NESTING + "}}\r\n");
    server.credit(5);
    // The credit was sent after the nested message, so seeing it proves that the client read past
    // that message on the same connection.
    runUntil([this] { return shownBalance() == server.balance(); });
    EXPECT_EQ(notice(), "");
}

TEST_F(HostileInput, AnArchiveThatUnpacksToGigabytesIsNotUnpacked) {
    constexpr std::size_t SIZE_BEFORE_NAME = 22; // in an entry of the archive's directory
    // Little-endian 0x0C800000, which is 209,715,200 bytes. The suffix keeps the zero bytes, at
    // which a plain literal would end.
    const std::string twoHundredMebibytes = "\0\0\x80\x0C"s;
    std::vector<ZipEntry> entries;
    // Numbers of two digits keep one name from being the beginning of another, which the search
    // below would mistake for it.
    for (int index = 10; index < 30; ++index)
        entries.push_back({"quillora/bomb" + std::to_string(index), ""});
    std::string archive = TestPack("quillora").archive(lobby::ZipUtilService::MIN_PACK_BYTES, entries);
    // The directory stands at the end of an archive, so the last occurrence of a name is the one
    // in it. Its entry holds the unpacked size 22 bytes before the name.
    for (const ZipEntry& entry : entries)
        archive.replace(archive.rfind(entry.path) - SIZE_BEFORE_NAME, 4, twoHundredMebibytes);
    store.put(StorePath::pack("quillora"), archive);

    // The first five entries claim 1000 MiB together, and the sixth, number 15, brings that to
    // 1200.
    expectWarning("\"quillora/bomb15\" makes it too large");
    get<lobby::GameDownloadRequested>().dispatch({"quillora"});
    get<lobby::GameDownloadConfirmed>().dispatch();
    runUntil(noticeIs(lobbyText("errorGameDownloadFailed")));
    EXPECT_FALSE(files.exists(packFolder("quillora")));
}

TEST_F(HostileInput, APackThatWouldExhaustTheMemoryIsLeft) {
    // Only the header of a picture of 8192 by 8192, so that those within the limit cost the test nothing.
    const std::string hugePicture = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x20\0\0\0\x20\0"s;
    const struct {
        std::string file;
        int copies;
        std::string bytes;
        std::string cause;
    } cases[] = {{"sounds/{}.png", 20, hugePicture, "The pack of quillora cannot be used: it is too large"},
                 {"config/{}.json", 1, std::string(40 << 20, ' '), "more than 1024 MiB"},
                 {"config/quillora.json", 1, DEEP_NESTING, "nests deeper"}};
    for (const auto& [file, copies, bytes, cause] : cases) {
        // Starts from a fresh pack, so that one case's files cannot cause the refusal of the next.
        files.remove(packFolder("quillora"));
        installPack("quillora");
        for (int copy = 0; copy < copies; ++copy)
            files.writeScratch(packFolder("quillora") / core::replacedFirst(file, "{}", std::to_string(copy)), bytes);
        expectRefusalToEnter("quillora", cause);
    }
    // After all refusals the same client must still be able to enter the game with a sound pack.
    files.remove(packFolder("quillora"));
    enterGame("quillora");
}

TEST_F(HostileInput, AnAbsurdCountInAPackIsNamed) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"quillora", "/slotReels/rows", "rows"},
        {"quillora", "/slotReels/aboveItems", "aboveItems"},
        {"quillora", "/slotReels/belowItems", "belowItems"},
        {"quillora", "/symbols/defaultInitial", "defaultInitial"},
        {"quillora", "/symbols/symbolList/0/initial", "initial"},
        {"quillora", "/symbols/particlePool/0/amount", "emitters"},
        {"arvelmo", "/numberSelectConfig/numberRow", "numberRow"},
        {"arvelmo", "/numberResultConfig/numberColumn", "numberColumn"},
    };
    for (const auto& [game, path, cause] : cases) {
        const Json::json_pointer count(path);
        const std::string file = "config/" + game + ".json";
        Json whole;
        alterPack(game, file, [&](Json& config) {
            whole = config;
            // Fits into a signed int of 32 bits, so it is not refused merely for overflowing one.
            config[count] = 2'000'000'000;
        });
        expectRefusalToEnter(game, cause);
        // Puts the whole configuration back, so that each count is tested alone.
        alterPack(game, file, [&](Json& config) { config = whole; });
    }
}

} // namespace
} // namespace korvane::test
