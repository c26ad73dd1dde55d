/*
 * Takes a game pack through request, confirmation, download and unpacking in a whole client,
 * against a store that the fixture fills with the pack of one game, "quillora". The tests dispatch
 * the signals, run the client until an end is recorded, and then compare the state in
 * GameListModel with the files on the disk. Many use files.beforeChange, a hook that runs before a
 * change to the disk and can throw or kill the process there. A restart often comes last, to show
 * what a new start makes of the files that are left.
 */
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/signal/Events.hpp"
#include "support/ClientTest.hpp"
#include "support/TestPack.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <set>
#include <system_error>

namespace korvane::lobby {
namespace {

using test::StorePath;
using test::TestPack;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

class GamePacks : public test::ClientTest {
protected:
    // pack is declared last in the class but is already built here, since members are initialised
    // before this body runs.
    GamePacks() { store.put(StorePath::pack(pack.id), pack.archive()); }

    void startDownload(const std::string& id) {
        // The confirmation carries no id, so it can only refer to the request before it; the order
        // matters.
        get<GameDownloadRequested>().dispatch({id});
        get<GameDownloadConfirmed>().dispatch();
    }

    /// Gives the error that the download ends with, or "".
    std::string download(const std::string& id) {
        // Recording begins before the dispatch, so that an end reached during it is not missed.
        // Tests call this in loops and expect a different error from front() each time, which
        // holds only if a call starts with empty lists.
        const auto& completed = record<GameDownloadCompleted>();
        const auto& failed = record<GameDownloadFailed>();
        startDownload(id);
        runUntil([&] { return !completed.empty() || !failed.empty(); });
        EXPECT_FALSE(get<GameListModel>().isGameDownloadInProgress());
        return failed.empty() ? "" : failed.front().error;
    }

    std::string_view state() { return get<GameListModel>().getGameState(pack.id).gameState; }

    bool packIsWhole() {
        // Checks the files that the pack should have: a missing or differing one gives false, but
        // an extra file in the folder goes unnoticed.
        return std::ranges::all_of(pack.files, [this](const auto& file) {
            const auto path = packFolder(pack.id) / file.first;
            return files.exists(path) && files.read(path) == file.second;
        });
    }

    /// Downloads in a copy of this process, which is killed after that many changes to the disk. Tells whether it was.
    bool killedWhileDownloading(int changes) {
        // The child has its own copy of the memory but writes to the same disk, so the parent can
        // inspect what the child left while its own client has downloaded nothing.
        const pid_t child = fork();
        if (child == 0) {
            files.beforeChange = [&](const platform::Path&) {
                // With changes = 2 the first two changes pass and the kill comes before the third.
                // SIGKILL cannot be caught, so no handler or destructor tidies up.
                if (changes-- == 0)
                    raise(SIGKILL);
            };
            logger.contain([this] { download(pack.id); });
            // Ends the child here without running destructors; otherwise it would return into the
            // test and go on as a second copy of it.
            _exit(0);
        }
        int status = 0;
        // A child that finishes its download exits normally and gives false, which is what ends
        // the caller's loop. A failed fork gives false too.
        return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    const TestPack pack{"quillora"};
};

TEST_F(GamePacks, AConfirmedDownloadShowsProgressAndInstallsTheGame) {
    logInAsGuest();
    const auto& boxes = record<ShowNotification>();
    const auto& reports = record<GameDownloadProgress>();
    const auto& chosen = record<GameChosen>();
    get<GameDownloadRequested>().dispatch({"quillora"});
    settle();
    // The request alone only asks the player; the state stays as it was until the confirmation.
    EXPECT_THAT(boxes, ElementsAre(Field(&ShowNotificationVO::message, HasSubstr("Quillora"))));
    EXPECT_EQ(state(), "notAvailable");

    get<GameDownloadConfirmed>().dispatch();
    // A second confirmation during the download must not disturb it: the reported progress may not
    // fall back, as the sorted check below shows.
    get<GameDownloadConfirmed>().dispatch();
    EXPECT_EQ(state(), "downloadInProgress");
    runUntil([&] { return state() == "gameAvaiable"; });

    EXPECT_TRUE(packIsWhole());
    EXPECT_FALSE(files.exists(files.storageRoot() / "zip"));
    EXPECT_TRUE(std::ranges::is_sorted(reports, {}, &GameDownloadProgressVO::progress));
    EXPECT_THAT(reports, testing::Contains(Field(&GameDownloadProgressVO::progress, 0.8)));
    EXPECT_EQ(reports.back().progress, 1);
    EXPECT_EQ(reports.back().name, "quillora");
    EXPECT_THAT(chosen, IsEmpty());
    restart();
    EXPECT_EQ(state(), "gameAvaiable");
}

TEST_F(GamePacks, WhileADownloadRunsNoGameIsOfferedOrEntered) {
    logInAsGuest();
    store.hold();
    startDownload("quillora");
    // Recorded only now, so that the box for quillora's own request is not among them.
    const auto& boxes = record<ShowNotification>();
    get<GameDownloadRequested>().dispatch({"brisqen"});
    get<GameChosen>().dispatch({"brisqen"});
    EXPECT_THAT(boxes, IsEmpty());
    EXPECT_EQ(screen(), "menu");
}

TEST_F(GamePacks, ABadPackInstallsNothing) {
    constexpr auto SIZE = ZipUtilService::MIN_PACK_BYTES;
    const platform::Path outside = dataFolder.path() / "x";
    // A body one byte under the minimum fails as a download. The others are long enough to reach
    // the unpacking and fail there: no zip at all, another game's pack, and entries that climb out
    // with ../ or name a path elsewhere.
    const std::vector<std::pair<std::string, std::string>> errorForBody{
        {pack.archive(SIZE - 1), "gameDownloadError"},
        {std::string(SIZE, 'x'), "gameUnzipError"},
        {TestPack("brisqen").archive(), "gameUnzipError"},
        {pack.archive(SIZE, {{"../../x", "x"}}), "gameUnzipError"},
        {pack.archive(SIZE, {{outside, "x"}}), "gameUnzipError"},
    };
    expectWarning("file downloaded not existing for url http://");
    expectWarning("Unpacking quillora failed");
    logInAsGuest();
    for (const auto& [body, error] : errorForBody) {
        store.put(StorePath::pack(pack.id), body);
        EXPECT_EQ(download(pack.id), error);
        EXPECT_EQ(notice(), lobbyText("errorGameDownloadFailed"));
        EXPECT_FALSE(files.exists(files.storageRoot() / "assets/game"));
        EXPECT_FALSE(files.exists(outside));
    }
    expectWarning("download error occurred with quillora");
    store.remove(StorePath::pack(pack.id));
    EXPECT_EQ(download(pack.id), "gameDownloadError");
    restart();
    EXPECT_EQ(state(), "notAvailable");
}

TEST_F(GamePacks, APackCannotTouchAnotherGame) {
    // The foreign entry does not fail the pack, unlike one that leads out of the folder: the
    // download ends without an error, and brisqen's folder is not made.
    store.put(StorePath::pack(pack.id), pack.archive(ZipUtilService::MIN_PACK_BYTES, {{"brisqen/x", "x"}}));
    logInAsGuest();
    EXPECT_EQ(download(pack.id), "");
    EXPECT_FALSE(files.exists(packFolder("brisqen")));
}

TEST_F(GamePacks, AnIdThatCouldSteerAPathIsNeverAskedFor) {
    using namespace std::string_literals;
    expectWarning("not a valid game id");
    allowWarning("The pictures have no"); // the download box has no picture of such a game
    logInAsGuest();
    // Cleared after the login, so that only requests caused by the ids below can show up.
    store.requests.clear();
    // The s suffix keeps the whole of "a\0b"; built from a plain literal, the string would end at
    // the null character and be just "a".
    for (const std::string& id : {"../x"s, "a/b"s, "a\\b"s, "."s, "a\0b"s, ""s}) {
        EXPECT_EQ(download(id), "gameDownloadError") << id;
        EXPECT_EQ(notice(), lobbyText("errorGameDownloadFailed"));
    }
    EXPECT_THAT(store.requests, IsEmpty());
}

TEST_F(GamePacks, WhereverTheDiskStopsTheGameIsInstalledWholeOrNotAtAll) {
    allowWarning("the disk is full");
    logInAsGuest();
    std::set<std::string> outcomes;
    // Allows one more change each round until a download succeeds, so the disk fails once at every
    // step on the way.
    for (int allowed = 0; !outcomes.contains(""); ++allowed) {
        SCOPED_TRACE(allowed);
        // With allowed = 2 two changes pass, and the third and all later ones throw, as on a disk
        // that stays full. The count is captured by value, so each round starts afresh.
        files.beforeChange = [left = allowed](const platform::Path&) mutable {
            if (left-- <= 0)
                throw std::runtime_error("the disk is full");
        };
        const std::string error = download(pack.id);
        outcomes.insert(error);
        EXPECT_EQ(files.exists(packFolder(pack.id)), error.empty());
    }
    // A set is sorted, so the empty string of the success comes first. Both errors must have
    // occurred.
    EXPECT_THAT(outcomes, ElementsAre("", "gameDownloadError", "gameUnzipError"));
    EXPECT_TRUE(packIsWhole());

    // The old hook may have no changes left and would then stop the restart from clearing the zip
    // folder.
    files.beforeChange = [](const platform::Path&) {};
    restart();
    EXPECT_EQ(state(), "gameAvaiable");
    EXPECT_FALSE(files.exists(files.storageRoot() / "zip"));
}

TEST_F(GamePacks, AFullDiskIsSaidToBeFullInThePlayersLanguage) {
    allowWarning("No space left on device");
    logInAsGuest();
    // The archive finds no room, or the game that it unpacks to.
    const std::pair<std::string, std::string> cases[] = {
        {"eng", "zip/quillora.zip"}, {"de", "zip/unpacked/"}, {"hr", "zip/quillora.zip"}};
    std::set<std::string> notices;
    for (const auto& [language, full] : cases) {
        SCOPED_TRACE(language);
        get<LobbyLocaleModel>().setLocale(language); // for the next start, as a language button leaves it
        restart();
        logInAsGuest();
        // Only paths that begin with the prefix fail. "zip/unpacked/" keeps its slash, so the
        // contents of that folder match, but its path without the slash does not.
        files.beforeChange = [prefix = (files.storageRoot() / full).string()](const platform::Path& path) {
            if (path.string().starts_with(prefix))
                throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "Cannot write " + prefix);
        };
        EXPECT_EQ(download(pack.id), "gameDiskFull");
        EXPECT_EQ(notice(), lobbyText("errorDiskFull"));
        EXPECT_NE(notice(), lobbyText("errorGameDownloadFailed"));
        notices.insert(notice());
        EXPECT_EQ(state(), "notAvailable");
    }
    // Three different texts prove that the notice follows the language; comparing with lobbyText
    // alone would also pass if all languages shared one text.
    EXPECT_EQ(notices.size(), 3U);
}

TEST_F(GamePacks, WhereverTheClientIsKilledTheGameIsInstalledWholeOrNotAtAll) {
    logInAsGuest();
    std::set<bool> installedWhenKilled;
    for (int changes = 0; killedWhileDownloading(changes); ++changes) {
        installedWhenKilled.insert(packIsWhole());
        EXPECT_EQ(files.exists(packFolder(pack.id)), packIsWhole()) << changes;
    }
    // Kills must have struck both before and after the game was in place, or the loop would have
    // shown only one side.
    EXPECT_THAT(installedWhenKilled, ElementsAre(false, true));
    restart();
    EXPECT_EQ(state(), "gameAvaiable");
}

TEST_F(GamePacks, TheStoragePathMayItselfHoldTheNamesOfTheGamesFolders) {
    const platform::Path usual = std::filesystem::temp_directory_path();
    const platform::Path misleading = dataFolder.path() / "zip/a.zip/assets/game/b";
    std::filesystem::create_directories(misleading);
    // temp_directory_path reads TMPDIR, so the usual folder is looked up first, and the variable
    // is changed only while the second client is built.
    setenv("TMPDIR", misleading.c_str(), 1);
    test::Harness player;
    setenv("TMPDIR", usual.c_str(), 1);
    // Without this the client might be storing elsewhere, and the rest would prove nothing about
    // the path.
    ASSERT_THAT(player.files.storageRoot().string(), HasSubstr(misleading.string()));

    player.store.put(StorePath::pack(pack.id), pack.archive());
    player.logInAsGuest();
    player.get<GameDownloadRequested>().dispatch({pack.id});
    player.get<GameDownloadConfirmed>().dispatch();
    player.runUntil([&] { return player.get<GameListModel>().gameAvailable(pack.id); });
    player.restart();
    EXPECT_TRUE(player.get<GameListModel>().gameAvailable(pack.id));
}

TEST_F(GamePacks, AMarkStartsOnlyItsOwnGame) {
    store.put(StorePath::pack("brisqen"), TestPack("brisqen").archive());
    logInAsGuest();
    server.holdReplies();
    const auto& chosen = record<GameChosen>();
    GameListModel& games = get<GameListModel>();
    games.gameResumeInProgress = "yolvani";
    games.autoStartInProgress = "quillora";

    // brisqen carries neither mark, so its finished download starts no game. quillora's then does,
    // and uses up its own mark while yolvani's stays.
    download("brisqen");
    EXPECT_THAT(chosen, IsEmpty());
    download("quillora");
    EXPECT_THAT(chosen, ElementsAre(testing::FieldsAre("quillora", false)));
    EXPECT_EQ(games.gameResumeInProgress, "yolvani");
    EXPECT_EQ(games.autoStartInProgress, "");
}

} // namespace
} // namespace korvane::lobby
