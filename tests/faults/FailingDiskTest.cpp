/*
 * Lets a whole visit to the client run into a disk fault, once for each storage operation it
 * performs. Each round starts from the same files of an older version, meets its fault and is then
 * judged by what lies on disk: a pack must be whole or absent, and the device's identity must
 * survive. For each new set of files left behind, a further visit without faults must recover. The
 * faults are an error at one operation, errors from one operation onwards, or the death of the
 * process, which takes a forked child.
 */
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/signal/Events.hpp"
#include "net/model/DeviceModel.hpp"
#include "support/ClientTest.hpp"
#include "support/TestPack.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace korvane::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* CAUSE = "the disk refuses";
constexpr const char* DEVICE_ID = "UID-7";

/// A visit that uses application storage in every way, with a fault at its first operation there, then at the second,
/// and so on until a visit meets none.
class FailingDisk : public ClientTest {
protected:
    FailingDisk() {
        allowWarning(CAUSE);
        store.put(StorePath::pack(_new.id), _new.archive());
    }

    /// `visitWithFaultAt` tells whether the visit came as far as that operation.
    void sweep(const std::function<bool(int)>& visitWithFaultAt) {
        int operation = 0;
        // Stops at the first failure too, since later operations would mostly repeat it.
        for (bool met = true; met && !HasFailure(); ++operation) {
            SCOPED_TRACE(operation);
            storeAnOlderVersionsFiles();
            met = visitWithFaultAt(operation);
            // The faults have to be off before the checks, which read through the same file layer
            // and would be counted and refused themselves.
            files.beforeRead = files.beforeChange = [](const platform::Path&) {};
            quit();
            expectWholeOrAbsent(_outdated);
            expectWholeOrAbsent(_new);
            EXPECT_EQ(core::parseJson(files.read(appData()))["deviceID"], DEVICE_ID);
            // The set holds names only; the contents of both packs have just been checked.
            if (_leftBehind.insert(namesOnDisk()).second)
                expectTheNextVisitToBeSound();
        }
        // Guards against a sweep that ends early because the hooks were hardly called.
        EXPECT_GT(operation, 20);
    }

    void beforeEachOperation(const std::function<void(int number)>& action) {
        _operations = 0;
        // Reads and changes share one numbering, and paths outside the storage root are not
        // counted.
        files.beforeRead = files.beforeChange = [this, action](const platform::Path& path) {
            // The count goes up before the action runs, so an operation that throws or kills is
            // counted as well.
            if (path.string().starts_with(files.storageRoot().string()))
                action(_operations++);
        };
    }

    void visit() {
        logInAsGuest();
        get<lobby::LobbySoundToggled>().dispatch();
        get<lobby::LobbyLocaleModel>().setLocale("eng");
        download();
    }

    /// Fails that operation, and so many in all.
    bool visitWithFailures(int first, int count) {
        warnings.clear();
        beforeEachOperation([=](int number) {
            // The difference is compared, because first plus count would overflow when count is
            // the largest int. With first 3 and count 1, only operation 3 fails.
            if (number >= first && number - first < count)
                throw std::runtime_error(CAUSE);
        });
        visit();
        const bool met = _operations > first;
        // Asks the file system directly, as the hooks are still armed and could throw here.
        const bool installed = std::filesystem::exists(packFolder(_new.id));
        EXPECT_EQ(available(_new), installed);
        EXPECT_EQ(notice(), installed ? "" : lobbyText("errorGameDownloadFailed"));
        // Warnings appear exactly when a fault was met: none may be swallowed, and none may come
        // from nothing.
        EXPECT_EQ(warnings.empty(), !met);
        EXPECT_THAT(warnings, Not(Contains(HasSubstr(core::Logger::UNHANDLED))));
        // Not asked when all later operations fail, because then the removal fails as well.
        if (count == 1 && !installed)
            EXPECT_FALSE(std::filesystem::exists(scratch())) << "What was unpacked still fills the disk";
        return met;
    }

private:
    void download() {
        get<lobby::GameDownloadRequested>().dispatch({_new.id});
        get<lobby::GameDownloadConfirmed>().dispatch();
        // Ends on success and on failure alike; the caller tells them apart.
        runUntil([this] { return !get<lobby::GameListModel>().isGameDownloadInProgress(); });
    }

    bool available(const TestPack& pack) { return get<lobby::GameListModel>().gameAvailable(pack.id); }
    platform::Path appData() const { return files.storageRoot() / "appData.json"; }
    platform::Path scratch() const { return files.storageRoot() / "zip"; }

    std::vector<platform::Path> namesOnDisk() const { return filesBelow(files, files.storageRoot()); }

    void storeAnOlderVersionsFiles() {
        quit();
        files.remove(files.storageRoot());
        files.writeScratch(appData(), Json{{"deviceID", DEVICE_ID}}.dump());
        // The old version is what makes the pack stored below count as outdated.
        files.writeScratch(files.storageRoot() / "defaults.json", R"({"clientVersion": "0.1"})");
        for (const auto& [path, bytes] : _outdated.files)
            files.writeScratch(packFolder(_outdated.id) / path, bytes);
    }

    void expectWholeOrAbsent(const TestPack& pack) {
        // Absence is allowed, as the pack can be downloaded again. A folder that exists must hold
        // every file unaltered.
        if (!files.exists(packFolder(pack.id)))
            return;
        for (const auto& [path, bytes] : pack.files)
            EXPECT_EQ(files.read(packFolder(pack.id) / path), bytes) << path;
    }

    void expectTheNextVisitToBeSound() {
        logInAsGuest();
        EXPECT_EQ(get<net::DeviceModel>().deviceID, DEVICE_ID);
        EXPECT_FALSE(files.exists(scratch()));
        EXPECT_FALSE(available(_outdated));
        EXPECT_EQ(available(_new), files.exists(packFolder(_new.id)));
        // A fault may have prevented the installation, but it must not prevent a later one.
        if (!available(_new))
            download();
        EXPECT_TRUE(available(_new));
    }

    const TestPack _outdated{"brisqen"};
    const TestPack _new{"quillora"};
    int _operations = 0;
    /// Many faults leave the same files, and a start takes long.
    std::set<std::vector<platform::Path>> _leftBehind;
};

TEST_F(FailingDisk, AnyOneOperationMayFail) {
    sweep([this](int operation) { return visitWithFailures(operation, 1); });
}

TEST_F(FailingDisk, AllOperationsMayFailFromAnyOneOn) {
    sweep([this](int operation) { return visitWithFailures(operation, std::numeric_limits<int>::max()); });
}

TEST_F(FailingDisk, TheClientMayBeKilledAtAnyOperation) {
    constexpr int KILLED = 77;
    constexpr unsigned SECONDS_BEFORE_IT_COUNTS_AS_HUNG = 120;
    // An exception must not escape into the child's copy of the test runner. Being noexcept turns
    // it into an abort, which the parent sees as an abnormal end, just like the alarm of a hung
    // visit.
    const auto visitAndDieAt = [this](int operation) noexcept {
        ::alarm(SECONDS_BEFORE_IT_COUNTS_AS_HUNG);
        // Leaving by _exit runs no destructors, so the disk stays just as the operation before
        // left it, and the child does not tidy up what it shares with its parent.
        beforeEachOperation([operation](int number) {
            if (number == operation)
                ::_exit(KILLED);
        });
        visit();
        ::_exit(EXIT_SUCCESS);
    };
    sweep([&](int operation) {
        const pid_t child = ::fork();
        if (child == 0)
            visitAndDieAt(operation);
        int status = -1;
        // If the fork failed there is nothing to wait for, and the status stays at -1.
        EXPECT_TRUE(child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) << status;
        EXPECT_THAT(WEXITSTATUS(status), testing::AnyOf(KILLED, EXIT_SUCCESS));
        // A child that ended by itself never came as far as the operation, which ends the sweep.
        return WEXITSTATUS(status) == KILLED;
    });
}

} // namespace
} // namespace korvane::test
