#include "lobby/model/GameListModel.hpp"
#include "platform/storage/Files.hpp"
#include "scenarios/SlotPlay.hpp"
#include "support/ZipArchive.hpp"

namespace korvane::test {
namespace {

using namespace std::string_literals;

/// The store's own pack of quillora, damaged in one file, as a player meets it: from the menu, through the download.
class DamagedPack : public SlotPlay {
protected:
    void SetUp() override {
        installPack("quillora");
        const platform::Path folder = packFolder("quillora");
        for (const platform::Path& file : platform::filesBelow(files, folder))
            _whole.push_back({"quillora/" + file.lexically_relative(folder).string(), files.read(file)});
        files.remove(folder.parent_path());
        allowWarning("LOADER ERROR");
    }

    std::string damaged(const std::string& file, const std::function<void(std::string&)>& damage) const {
        std::vector<ZipEntry> entries = _whole;
        const auto entry = std::ranges::find(entries, "quillora/" + file, &ZipEntry::path);
        if (entry == entries.end())
            throw std::runtime_error("The pack has no " + file);
        damage(entry->bytes);
        return zipArchive(entries);
    }

    void downloadFromTheMenu() {
        tap("quillora");
        ASSERT_TRUE(find("popUpConfirmDownload"));
        tap("buttonConfirmDownloadGame");
        runUntil([this] { return get<lobby::GameListModel>().gameAvailable("quillora"); });
    }

private:
    std::vector<ZipEntry> _whole;
};

void cutInHalf(std::string& bytes) {
    bytes.resize(bytes.size() / 2);
}

/// Only the header changes: the picture would need 3.6 GB.
void claim30000By30000(std::string& bytes) {
    constexpr std::size_t WIDTH_AT = 16;
    bytes.replace(WIDTH_AT, 8, "\0\0\x75\x30\0\0\x75\x30"s);
}

TEST_F(DamagedPack, IsNeverPlayedButTakenAwayAndOfferedAgain) {
    const std::pair<std::string, void (*)(std::string&)> damages[] = {
        {"assets/1/reelAtlas.png", cutInHalf},         {"assets/1/reelAtlas.xml", cutInHalf},
        {"assets/1/reelAtlas.png", claim30000By30000}, {"assets/1/normalBackground.jpg", cutInHalf},
        {"config/quillora.json", cutInHalf},
    };
    expectWarning("The pack of quillora cannot be used");
    logInAsGuest();
    const core::Money balance = server.balance();
    for (const auto& [file, damage] : damages) {
        SCOPED_TRACE(file);
        store.put(StorePath::pack("quillora"), damaged(file, damage));
        downloadFromTheMenu();
        const auto exits = server.requestsOf("/slotgame/exit").size();
        tap("quillora");
        ASSERT_EQ(screen(), "game");
        runUntil(noticeIs(lobbyText("errorGameDownloadFailed")));

        EXPECT_EQ(screen(), "menu");
        EXPECT_THAT(warnings, Contains(HasSubstr(file)));
        EXPECT_THAT(server.requestsOf("/slotgame/spin"), IsEmpty());
        EXPECT_EQ(shownBalance(), balance);
        EXPECT_EQ(server.balance(), balance);
        // Left as a player leaves: the server hears of it, by the token that its init reply gave.
        const auto sent = server.requestsOf("/slotgame/exit");
        ASSERT_EQ(sent.size(), exits + 1);
        EXPECT_TRUE(sent.back().at("gameToken").is_string());
        EXPECT_FALSE(files.exists(packFolder("quillora")));
        EXPECT_TRUE(find("quillora/buttonDownloadGame"));
        tap("buttonClosePopUp");
    }

    restart();
    EXPECT_FALSE(get<lobby::GameListModel>().gameAvailable("quillora"));
    logInAsGuest();
    store.restore(StorePath::pack("quillora"));
    downloadFromTheMenu();
    tap("quillora");
    reach(State::GAME_IDLE);
    spin("lineWin", State::GAME_IDLE);
    EXPECT_EQ(onTheReels(), fromTheServer());
    EXPECT_EQ(shownBalance(), server.balance());
}

// However the game ends: here the connection is lost before the server has opened it.
TEST_F(DamagedPack, IsTakenAwayWhenItsGameEndsBeforeTheServerOpensIt) {
    expectWarning("The pack of quillora cannot be used");
    allowWarning("ocket");
    logInAsGuest();
    store.put(StorePath::pack("quillora"), damaged("assets/1/reelAtlas.png", cutInHalf));
    downloadFromTheMenu();
    server.holdReplies();
    tap("quillora");
    ASSERT_EQ(screen(), "game");
    runUntil([this] {
        return std::ranges::any_of(warnings, [](const auto& line) { return core::contains(line, "cannot be used"); });
    });
    // The notice of the lost connection takes the place of the one of the pack.
    server.dropConnection();
    runUntil([this] { return screen() == "menu" && server.requestsOf("/hello").size() == 2; });
    settle();

    EXPECT_FALSE(files.exists(packFolder("quillora")));
    EXPECT_THAT(server.requestsOf("/slotgame/spin"), IsEmpty());
    EXPECT_TRUE(find("quillora/buttonDownloadGame"));
    tap("quillora");
    EXPECT_TRUE(find("popUpConfirmDownload"));
}

TEST_F(DamagedPack, PlaysOnWithoutASoundThatDoesNotLoad) {
    expectWarning("LOADER ERROR");
    store.put(StorePath::pack("quillora"), damaged("sounds/coins.ogg", [](std::string& bytes) { bytes = "noise"; }));
    logInAsGuest();
    downloadFromTheMenu();
    tap("quillora");
    reach(State::GAME_IDLE);
    EXPECT_THAT(warnings, Contains(HasSubstr("coins.ogg")));
}

} // namespace
} // namespace korvane::test
