/*
 * Puts damaged or incomplete packs of two games in the store, downloads them through the client
 * and checks that the game ends at the menu, with the pack removed, the balance unchanged and no
 * round played. SetUp() keeps the whole packs in memory, changed() zips an altered copy, and the
 * store serves that zip to the next download. The free functions that return functions edit the
 * list of entries, so that the second test can hold its cases in a table. The last test goes the
 * other way: a sound that does not load must not stop the game.
 */
#include "lobby/model/GameListModel.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "platform/storage/Files.hpp"
#include "scenarios/SlotPlay.hpp"
#include "support/ZipArchive.hpp"

namespace korvane::test {
namespace {

using namespace std::string_literals;
using testing::AllOf;

/// The store's own packs of quillora and arvelmo, damaged in one piece, as a player meets them: through the download.
class DamagedPack : public SlotPlay {
protected:
    // Each pack is installed just to read its files, then removed, so that the tests begin with
    // neither game downloaded. An entry's path gets the game's folder in front:
    // quillora/config/quillora.json.
    void SetUp() override {
        for (const std::string game : {"quillora", "arvelmo"}) {
            installPack(game);
            const platform::Path folder = packFolder(game);
            for (const platform::Path& file : platform::filesBelow(files, folder))
                _whole[game].push_back({game + "/" + file.lexically_relative(folder).string(), files.read(file)});
            files.remove(folder);
        }
        allowWarning("LOADER ERROR");
    }

    /// The pack with `change` made to its files, which it names by their paths below the game's folder.
    std::string changed(const std::string& game, const std::function<void(std::vector<ZipEntry>&)>& change) const {
        // A copy, so that _whole stays undamaged for the next case.
        std::vector<ZipEntry> entries = _whole.at(game);
        for (ZipEntry& entry : entries)
            entry.path.erase(0, game.size() + 1);
        // The paths are without the game's folder here: for quillora, 9 characters were cut, the
        // name and its slash. The loop below puts them back, also on entries that `change` has
        // added.
        change(entries);
        for (ZipEntry& entry : entries)
            entry.path = game + "/" + entry.path;
        return zipArchive(entries);
    }

    std::string damaged(const std::string& file, const std::function<void(std::string&)>& damage) const {
        return changed("quillora", [&](std::vector<ZipEntry>& entries) {
            const auto entry = std::ranges::find(entries, file, &ZipEntry::path);
            // A misspelt path has to throw: with the pack left whole, the test would wait for a
            // failure that never comes.
            if (entry == entries.end())
                throw std::runtime_error("The pack has no " + file);
            damage(entry->bytes);
        });
    }

    void downloadFromTheMenu() {
        // This tap asks for the download only while the pack is absent; afterwards the same tap
        // opens the game.
        tap("quillora");
        ASSERT_TRUE(find("popUpConfirmDownload"));
        tap("buttonConfirmDownloadGame");
        runUntil([this] { return get<lobby::GameListModel>().gameAvailable("quillora"); });
    }

    /// As the game's card asks, wherever the menu shows it.
    void download(const std::string& game) {
        get<lobby::GameDownloadRequested>().dispatch({game});
        ASSERT_TRUE(find("popUpConfirmDownload"));
        tap("buttonConfirmDownloadGame");
        runUntil([&] { return get<lobby::GameListModel>().gameAvailable(game); });
    }

private:
    // Undamaged files by game, read in SetUp() and only copied from after that.
    std::map<std::string, std::vector<ZipEntry>> _whole;
};

void cutInHalf(std::string& bytes) {
    // The first half stays as it was, so a picture still begins with a valid header and the damage
    // shows only further in.
    bytes.resize(bytes.size() / 2);
}

/// Only the header changes: the picture would need 3.6 GB.
void claim30000By30000(std::string& bytes) {
    constexpr std::size_t WIDTH_AT = 16;
    // In a PNG the width follows the 8 bytes of signature and the 8 of the chunk's length and
    // type; the height comes next. Both are big-endian, and 0x7530 is 30000. The s suffix keeps
    // the zero bytes, as a plain literal would end at the first of them.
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
    // The cases share one session. Each turn must leave the pack removed, or the next
    // downloadFromTheMenu() would open the game instead of the confirmation.
    for (const auto& [file, damage] : damages) {
        SCOPED_TRACE(file);
        store.put(StorePath::pack("quillora"), damaged(file, damage));
        downloadFromTheMenu();
        // Counted before the tap, because the server's list grows from turn to turn: after two
        // turns it holds 2, and the third must make it 3.
        const auto exits = server.requestsOf("/slotgame/exit").size();
        tap("quillora");
        // The damage comes to light only after the game's screen has opened, so that screen is
        // seen first and the notice awaited after it.
        ASSERT_EQ(screen(), "game");
        runUntil(noticeIs(lobbyText("errorGameDownloadFailed")));

        EXPECT_EQ(screen(), "menu");
        EXPECT_THAT(warnings, Contains(HasSubstr(file)));
        EXPECT_THAT(server.requestsOf("/slotgame/spin"), IsEmpty());
        EXPECT_EQ(shownBalance(), balance);
        EXPECT_EQ(server.balance(), balance);
        // Left as a player leaves: the server hears of it, by the token that its init reply gave.
        const auto sent = server.requestsOf("/slotgame/exit");
        // Must be an ASSERT: the next line calls back(), which an empty list does not allow.
        ASSERT_EQ(sent.size(), exits + 1);
        EXPECT_TRUE(sent.back().at("gameToken").is_string());
        EXPECT_FALSE(files.exists(packFolder("quillora")));
        EXPECT_TRUE(find("quillora/buttonDownloadGame"));
        tap("buttonClosePopUp");
    }

    // The removal has to outlast a restart. The whole pack then goes back to the store, and a spin
    // shows that nothing of the damaged ones stays in the way.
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

/// One piece of a pack that its game needs to be played or left, taken away.
struct MissingPiece {
    std::string game;
    // Only names the case in the trace of a failure.
    std::string piece;
    // Gets paths without the game's folder, as changed() hands them over.
    std::function<void(std::vector<ZipEntry>&)> takeAway;
    /// In the error that the client logs.
    std::string named;
};

std::function<void(std::vector<ZipEntry>&)> withoutFiles(std::string prefix) {
    // The prefix is captured by value, since the function runs after this call has returned. A
    // locale prefix without an ending takes away every file that begins so; a prefix that fits
    // nothing removes nothing.
    return [prefix](std::vector<ZipEntry>& entries) {
        std::erase_if(entries, [&](const ZipEntry& entry) { return entry.path.starts_with(prefix); });
    };
}

std::function<void(std::vector<ZipEntry>&)> withConfig(std::string game, std::function<void(Json& config)> alter) {
    return [game, alter](std::vector<ZipEntry>& entries) {
        // The pack must hold this file. It is parsed, altered and written back as valid JSON, so
        // that the game meets a lack in the content and not a file that cannot be read.
        const auto config = std::ranges::find(entries, "config/" + game + ".json", &ZipEntry::path);
        Json file = core::parseJson(config->bytes);
        alter(file);
        config->bytes = file.dump();
    };
}

std::function<void(std::vector<ZipEntry>&)> withLayers(std::string game, std::function<void(Json& layers)> alter) {
    // `alter` gets a reference into the config, so assigning to it, as notAList does, replaces the
    // whole value.
    return withConfig(game, [alter](Json& config) { alter(config["ui"]["layers"]); });
}

/// The atlas without the frame of that very name; frames whose names begin with it stay.
std::function<void(std::vector<ZipEntry>&)> withoutFrame(std::string atlas, std::string frame) {
    return [atlas, frame](std::vector<ZipEntry>& entries) {
        std::string& xml = std::ranges::find(entries, atlas, &ZipEntry::path)->bytes;
        const std::size_t at = xml.find("<SubTexture name=\"" + frame + "\"");
        if (at == std::string::npos)
            throw std::runtime_error(atlas + " has no frame " + frame);
        // Cuts from the start of the tag through its two closing characters: with the tag at 100
        // and its close at 160, 62 characters go.
        xml.erase(at, xml.find("/>", at) + 2 - at);
    };
}

std::function<void(Json&)> withoutLayer(std::string name) {
    return [name](Json& layers) {
        // The kept layers are gathered in a list of their own, because erasing from `layers` would
        // disturb the loop over it. A layer without a name counts as having an empty one and
        // stays.
        Json kept = Json::array();
        for (const Json& layer : layers)
            if (layer.value("name", "") != name)
                kept.push_back(layer);
        layers = kept;
    };
}

TEST_F(DamagedPack, ThatLacksWhatItsGameNeedsStartsNeitherKindOfGame) {
    // A pair that begins with a string makes this an object with one key, not an array.
    const auto notAList = [](Json& layers) { layers = {{"layers", "not a list"}}; };
    const MissingPiece pieces[] = {
        {"quillora", "layers that are not a list", withLayers("quillora", notAList), "\"ui.layers\""},
        {"quillora", "no layers", withLayers("quillora", [](Json& layers) { layers = Json::array(); }),
         "\"buttonStart\""},
        {"quillora", "no exit", withLayers("quillora", withoutLayer("buttonExit")), "\"buttonExit\""},
        {"quillora", "no reels", withLayers("quillora", withoutLayer("reels")), "\"${slotReelsLayer}\""},
        {"quillora", "no controlAtlas.xml", withoutFiles("assets/1/controlAtlas.xml"), "which its pack lacks"},
        {"quillora", "no reelAtlas.xml", withoutFiles("assets/1/reelAtlas.xml"), "which its pack lacks"},
        {"quillora", "no texts", withoutFiles("locale/quilloraLocale+eng"), "quilloraLocale"},
        {"quillora", "no buttonExit picture beside buttonExitDown",
         withoutFrame("assets/1/controlAtlas.xml", "buttonExit"), "\"buttonExit\""},
        {"quillora", "no buttonStart picture beside buttonStartDown",
         withoutFrame("assets/1/controlAtlas.xml", "buttonStart"), "\"buttonStart\""},
        {"quillora", "no reelsBorder.png beside reelsBorderFreeSpin.png", withoutFiles("assets/1/reelsBorder.png"),
         "\"reelsBorder\""},
        {"quillora", "no symbols",
         withConfig("quillora", [](Json& config) { config["symbols"]["symbolList"] = Json::array(); }),
         "no picture of the symbol"},
        {"quillora", "fewer pay lines than the server's",
         withConfig("quillora", [](Json& config) { config["payLines"]["payLines"].erase(9); }), "no pay line 10 of"},
        {"quillora", "no pay lines", withConfig("quillora", [](Json& config) { config.erase("payLines"); }),
         "\"payLines\""},
        {"arvelmo", "layers that are not a list", withLayers("arvelmo", notAList), "\"ui.layers\""},
        {"arvelmo", "no exit", withLayers("arvelmo", withoutLayer("bingoButtonExit")), "\"bingoButtonExit\""},
        {"arvelmo", "no numberAtlas.xml", withoutFiles("assets/1/numberAtlas.xml"), "which its pack lacks"},
        {"arvelmo", "no texts", withoutFiles("locale/arvelmoLocale+eng"), "arvelmoLocale"},
        {"arvelmo", "no picture of the number 34", withoutFrame("assets/1/numberAtlas.xml", "34"), "\"34\""},
        {"arvelmo", "a grid smaller than the server's",
         withConfig("arvelmo", [](Json& config) { config["numberSelectConfig"]["numberRow"] = 7; }),
         "cannot hold the game's 80 numbers"},
        {"arvelmo", "a draw strip smaller than the server's draw",
         withConfig("arvelmo", [](Json& config) { config["numberResultConfig"]["numberRow"] = 4; }),
         "cannot show the game's 20 drawn numbers"},
        {"arvelmo", "no grid", withLayers("arvelmo", withoutLayer("numberSelect")), "\"${numberSelectLayer}\""},
        {"arvelmo", "no draw strip", withLayers("arvelmo", withoutLayer("numberResult")), "\"${numberResultLayer}\""},
        {"arvelmo", "no pays", withLayers("arvelmo", withoutLayer("numberPays")), "\"${numberPaysLayer}\""},
    };
    expectWarning("cannot be used");
    logInAsGuest();
    const core::Money balance = server.balance();
    for (const MissingPiece& missing : pieces) {
        SCOPED_TRACE(missing.game + ": " + missing.piece);
        // Picks the requests to watch: arvelmo gives /bingogame/start and /bingogame/exit,
        // quillora gives /slotgame/spin and /slotgame/exit.
        const std::string kind = missing.game == "arvelmo" ? "/bingogame/" : "/slotgame/";
        // Replaces the pack of the previous case. changed() starts from the whole files again, so
        // one case's change does not carry over to the next.
        store.put(StorePath::pack(missing.game), changed(missing.game, missing.takeAway));
        download(missing.game);
        const auto exits = server.requestsOf(kind + "exit").size();
        get<lobby::GameChosen>().dispatch({missing.game});
        ASSERT_EQ(screen(), "game");
        runUntil(noticeIs(lobbyText("errorGameDownloadFailed")));

        EXPECT_EQ(screen(), "menu");
        // Both parts must stand in one and the same warning; two lines with a part each do not
        // match.
        EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("The pack of " + missing.game), HasSubstr(missing.named))));
        EXPECT_THAT(server.requestsOf(kind + (missing.game == "arvelmo" ? "start" : "spin")), IsEmpty());
        EXPECT_EQ(server.balance(), balance);
        EXPECT_EQ(shownBalance(), balance);
        EXPECT_EQ(server.requestsOf(kind + "exit").size(), exits + 1);
        EXPECT_FALSE(files.exists(packFolder(missing.game)));
        // The next case of this game relies on it: download() waits for this to become true, and
        // would return at once if it still were.
        EXPECT_FALSE(get<lobby::GameListModel>().gameAvailable(missing.game));
        // An open notice could satisfy the next turn's wait for the same text before that game has
        // failed.
        tap("buttonClosePopUp");
    }
}

// However the game ends: here the connection is lost before the server has opened it.
TEST_F(DamagedPack, IsTakenAwayWhenItsGameEndsBeforeTheServerOpensIt) {
    expectWarning("The pack of quillora cannot be used");
    // Without its first letter the word fits "Socket" as well as "socket".
    allowWarning("ocket");
    logInAsGuest();
    store.put(StorePath::pack("quillora"), damaged("assets/1/reelAtlas.png", cutInHalf));
    downloadFromTheMenu();
    server.holdReplies();
    tap("quillora");
    ASSERT_EQ(screen(), "game");
    // Waits for the log and not for a notice, because the connection may be dropped only after the
    // pack has been found unusable.
    runUntil([this] {
        return std::ranges::any_of(warnings, [](const auto& line) { return core::contains(line, "cannot be used"); });
    });
    // The notice of the lost connection takes the place of the one of the pack.
    server.dropConnection();
    // The first /hello belongs to the connection that is dropped, the second to the one that
    // replaces it.
    runUntil([this] { return screen() == "menu" && server.requestsOf("/hello").size() == 2; });
    settle();

    EXPECT_FALSE(files.exists(packFolder("quillora")));
    EXPECT_THAT(server.requestsOf("/slotgame/spin"), IsEmpty());
    EXPECT_TRUE(find("quillora/buttonDownloadGame"));
    // The confirmation shows that the pack no longer counts as downloaded; otherwise this tap
    // would open the game.
    tap("quillora");
    EXPECT_TRUE(find("popUpConfirmDownload"));
}

TEST_F(DamagedPack, PlaysOnWithoutASoundThatDoesNotLoad) {
    expectWarning("LOADER ERROR");
    // The bytes are replaced as a whole, so not even the beginning is a sound file.
    store.put(StorePath::pack("quillora"), damaged("sounds/coins.ogg", [](std::string& bytes) { bytes = "noise"; }));
    logInAsGuest();
    downloadFromTheMenu();
    tap("quillora");
    reach(State::GAME_IDLE);
    EXPECT_THAT(warnings, Contains(HasSubstr("coins.ogg")));
}

} // namespace
} // namespace korvane::test
