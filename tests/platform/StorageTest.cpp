/*
 * Checks file handling, saved JSON records and ZIP unpacking on real files in the fixture's
 * temporary folder. Work in the background runs on `Workers` and reports through the inbox, so its
 * results may be read only after `finishAll`. Failures are mostly provoked for real, by a file
 * size limit, a killed child process, patched archive bytes or a device without room. The tests
 * then look at the error or the log as well as at what is left on disk.
 */
#include "platform/PlatformTest.hpp"
#include "platform/Workers.hpp"
#include "platform/storage/DefaultsStore.hpp"
#include "platform/storage/SharedObjects.hpp"
#include "platform/storage/Unzip.hpp"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <csignal>

namespace korvane::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using Permissions = std::filesystem::perms;

// `inbox` lives in the base, so it exists before the workers that post to it and outlasts them.
struct StorageTest : PlatformTest {
    Workers workers{inbox, 2};
};

TEST_F(StorageTest, FilesAreWrittenPrivatelyListedMovedAndDeleted) {
    // The explicit length keeps the null byte and the "b" behind it; without it the string would
    // end after "a".
    const std::string bytes("a\0b", 3);
    files.write(path("zip/game/b/deep.txt"), bytes);
    files.writeScratch(path("zip/game/a.txt"), "a longer text");
    // An empty text over a longer one must leave an empty file, not remains of the first.
    files.writeScratch(path("zip/game/a.txt"), "");
    // The parent `assets` does not exist yet, so the move has to create it. Both paths end in a
    // slash and still mean the folder.
    files.rename(path("zip/game/"), path("assets/game/"));

    EXPECT_THAT(filesBelow(files, path("assets")),
                ElementsAre(path("assets/game/a.txt"), path("assets/game/b/deep.txt")));
    EXPECT_EQ(files.read(path("assets/game/a.txt")), "");
    EXPECT_EQ(files.read(path("assets/game/b/deep.txt")), bytes);
    for (const char* name : {"assets", "assets/game/a.txt", "assets/game/b/deep.txt"}) {
        // With the owner's rights masked out, any bit left would give access to the group or to
        // others.
        EXPECT_EQ(status(path(name)).permissions() & ~Permissions::owner_all, Permissions::none) << name;
    }

    std::vector<FolderEntry> listed;
    // Lists one level only: `b` appears as a folder, without the file inside it. The callback runs
    // during `finishAll`.
    listLater(files, workers, scope, path("assets/game/"), [&](const auto& result) { listed = result.value.value(); });
    workers.finishAll();
    EXPECT_THAT(listed, ElementsAre(FolderEntry{"a.txt", false}, FolderEntry{"b", true}));

    files.remove(path("assets/"));
    // Removing what is already gone is not an error.
    files.remove(path("assets/"));
    EXPECT_FALSE(files.exists(path("assets")));
    EXPECT_THAT([&] { files.read(path("assets/x")); }, failsWith("assets/x: No such file"));
    // The move took `game` out of `zip` but left `zip` itself, so reading it meets a folder.
    EXPECT_THAT([&] { files.read(path("zip")); }, failsWith("Is a directory"));
    EXPECT_THAT([&] { files.list(path("assets")); }, failsWith("Cannot list"));
}

TEST_F(StorageTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLitter) {
    files.write(path("record"), "old");
    // By default this signal kills a process that writes past its limit. Ignored, it lets the
    // write fail with an error that the code can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes. The hard limit stays, because an ordinary process
    // could not raise it again.
    const rlimit nearlyFull{100, usual.rlim_max};
    const auto writeTooMuch = [&] {
        // The deleter puts the usual limit back even though the write throws. It is set up before
        // the limit is lowered, so no path leaves the test process restricted.
        const std::unique_ptr<rlimit, void (*)(rlimit*)> restore(&usual,
                                                                 [](rlimit* it) { setrlimit(RLIMIT_FSIZE, it); });
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        files.write(path("record"), std::string(200, 'x'));
    };
    EXPECT_THAT(writeTooMuch, failsWith("Cannot write"));
    EXPECT_EQ(files.read(path("record")), "old");
    // The single entry is the old record; a temporary file left by the failed write would be a
    // second.
    EXPECT_EQ(files.list(folder.path()).size(), 1U);
}

TEST_F(StorageTest, WhatASaveThatAKillCutShortLeftIsGoneAtTheNextStart) {
    files.write(path("appData.json"), R"({"deviceID":"UID-1"})");
    // The save must die with its process, so it runs in a child while the parent goes on to
    // inspect the folder.
    const pid_t child = fork();
    if (child == 0) {
        SharedObject record(files, logger, path("appData.json"));
        // The system kills a process that writes past its limit, here halfway through the save.
        const rlimit nearlyFull{100, 100};
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        // The test above ignores this signal, and a child inherits that when both run in one
        // process. The default action has to be back for the kill to happen.
        std::signal(SIGXFSZ, SIG_DFL);
        record.setText("deviceID", std::string(200, 'x'));
        // Reached only if the kill did not come. It skips destructors, which would delete the
        // folder the parent still uses, and the parent then fails on `WIFSIGNALED`.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_TRUE(child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status)) << status;
    // The record and the half-written file beside it prove that the kill struck during the save.
    ASSERT_EQ(files.list(folder.path()).size(), 2U);

    // Opening the record again, as a new start would, keeps the old value, removes the leftover
    // and logs nothing.
    SharedObjects objects(files, logger);
    EXPECT_EQ(objects.open("appData").text("deviceID"), "UID-1");
    EXPECT_THAT(files.list(folder.path()), ElementsAre(FolderEntry{"appData.json", false}));
    EXPECT_TRUE(log.empty());
}

TEST_F(StorageTest, StoredTextsLastAcrossRunsAndKeepTheOtherKeys) {
    {
        SharedObjects objects(files, logger);
        objects.open("appData").setText("deviceID", "UID-1");
        DefaultsStore(objects).setString("greeting", "Grüß \"dich\"\n");
    }
    // Each new `SharedObjects` plays a new run with nothing but the files to go by. This one must
    // keep the `deviceID` that the first run stored.
    SharedObjects(files, logger).open("appData").setText("locale", "de");

    SharedObjects objects(files, logger);
    EXPECT_EQ(objects.open("appData").text("deviceID"), "UID-1");
    EXPECT_EQ(objects.open("appData").text("locale"), "de");
    EXPECT_EQ(DefaultsStore(objects).getString("greeting"), "Grüß \"dich\"\n");
    // The defaults are kept apart from `appData`, so its `locale` is not visible here.
    EXPECT_EQ(DefaultsStore(objects).getString("locale"), "");
    EXPECT_TRUE(log.empty());
}

TEST_F(StorageTest, EachDamagedRecordIsSetAsideWithAWarning) {
    // The first text is cut off in the middle; the second is valid JSON but not an object. The
    // second copy gets the suffix "-2" so that it does not replace the first.
    for (const char* damaged : {R"({"deviceID":"UID-)", "[1]"}) {
        files.write(path("appData.json"), damaged);
        EXPECT_TRUE(SharedObjects(files, logger).open("appData").setText("deviceID", "new"));
    }
    EXPECT_EQ(files.read(path("appData.json.damaged")), R"({"deviceID":"UID-)");
    EXPECT_EQ(files.read(path("appData.json.damaged-2")), "[1]");
    EXPECT_THAT(log, ElementsAre(HasSubstr("set aside"), HasSubstr("set aside")));
}

TEST_F(StorageTest, ARecordThatCannotBeReadIsNeverOverwritten) {
    // Only reading fails; writing would still work. The file therefore survives because the record
    // refuses to save over contents it never saw, while the new value stays in memory.
    struct Unreadable final : DiskFiles {
        using DiskFiles::DiskFiles;
        std::string read(const Path&) const override { throw std::runtime_error("no permission"); }
    } unreadable(folder.path(), folder.path());
    files.write(path("appData.json"), R"({"deviceID":"UID-1"})");

    SharedObject record(unreadable, logger, path("appData.json"));
    EXPECT_FALSE(record.setText("deviceID", "UID-2"));
    EXPECT_EQ(record.text("deviceID"), "UID-2");
    EXPECT_EQ(files.read(path("appData.json")), R"({"deviceID":"UID-1"})");
    EXPECT_THAT(log, ElementsAre(HasSubstr("no permission")));
}

TEST_F(StorageTest, AFailedSaveIsLoggedAndMadeGoodByTheNext) {
    SharedObject record(files, logger, path("record.json"));
    files.beforeChange = [](const Path&) { throw std::runtime_error("disk full"); };
    EXPECT_FALSE(record.setText("a", "1"));
    EXPECT_THAT(log, ElementsAre(HasSubstr("disk full")));

    // The value of the failed save was kept in memory, so the next successful save writes "a"
    // along with "b".
    files.beforeChange = [](const Path&) {};
    EXPECT_TRUE(record.setText("b", "2"));
    EXPECT_EQ(files.read(path("record.json")), R"({"a":"1","b":"2"})");
}

struct UnzipTest : StorageTest {
    struct Entry {
        std::string name;
        std::string bytes;
        int method = ZIP_CM_DEFLATE;
        mode_t type = S_IFREG;
    };

    void pack(const std::vector<Entry>& entries) {
        zip_t* archive = zip_open(path("pack.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes, method, type] : entries) {
            // The archive refers to the bytes without copying them, and they are read in
            // `zip_close`. `entries` must therefore stay unchanged until then.
            const auto index =
                zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(archive, index, method, 0);
            // On Unix the file type sits in the upper 16 bits of the attributes, hence the shift;
            // this is how an entry becomes a link.
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, type << 16);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }

    /// "complete", or the error.
    std::string unpack(std::string_view into = "out") {
        // Callbacks append to the text, so a second completion or an error after success would
        // show in the result. It must still be empty before `finishAll`.
        std::string outcome;
        unzipper.unpack(scope, path("pack.zip"), path(into),
                        {.onComplete = [&] { outcome += "complete"; },
                         .onError =
                             [&](const std::string& error, std::error_code code) {
                                 outcome += error;
                                 cause = code;
                             },
                         .onProgress = [&](auto done, auto total) { progress.emplace_back(done, total); }});
        EXPECT_EQ(outcome, "");
        workers.finishAll();
        return outcome;
    }

    Unzipper unzipper{files, workers};
    std::vector<std::pair<int, int>> progress;
    /// Of the last error.
    std::error_code cause;
};

TEST_F(UnzipTest, UnpacksStoredAndDeflatedEntriesWithProgress) {
    // The name "a..b.txt" holds two dots without being a step upwards and must pass. The sizes 6
    // and 994 add up to 1000; the folder and the empty file add no progress report.
    pack({{"game/", ""},
          {"game/a..b.txt", "stored", ZIP_CM_STORE},
          {"game/sub/b", std::string(994, 'b')},
          {"game/none", ""}});
    EXPECT_EQ(unpack(), "complete");
    EXPECT_EQ(files.read(path("out/game/a..b.txt")), "stored");
    EXPECT_EQ(files.read(path("out/game/sub/b")), std::string(994, 'b'));
    EXPECT_EQ(files.read(path("out/game/none")), "");
    EXPECT_THAT(progress, ElementsAre(std::pair(6, 1000), std::pair(1000, 1000)));
}

TEST_F(UnzipTest, AnUnsafeOrOversizedArchiveWritesNothing) {
    // With the one-byte "harmless" entry put first, two entries of 80 make 161 bytes, over 150,
    // and three more entries make four, over 3. The single entry of 101 bytes breaks the bound of
    // 100.
    unzipper.limits = {.totalBytes = 150, .entryBytes = 100, .entries = 3};
    const std::pair<std::vector<Entry>, std::string> cases[] = {
        {{{"../x", "1"}}, "outside"},
        {{{"a/../../x", "1"}}, "outside"},
        {{{"..\\x", "1"}}, "outside"},
        {{{path("x"), "1"}}, "outside"},
        {{{"link", "/etc", ZIP_CM_STORE, S_IFLNK}}, "is a link"},
        {{{"big", std::string(101, 'x')}}, "too large"},
        {{{"a", std::string(80, 'x')}, {"b", std::string(80, 'x')}}, "too large"},
        {{{"a", ""}, {"b", ""}, {"c", ""}}, "more than 3 entries"},
    };
    for (auto [entries, cause] : cases) {
        // This entry is fine by itself, so finding it on disk would mean that unpacking began
        // before the whole archive was checked. The loop copies each case because it changes the
        // list.
        entries.insert(entries.begin(), {"harmless", "1"});
        pack(entries);
        EXPECT_THAT(unpack(), HasSubstr(cause));
        EXPECT_THAT(filesBelow(files, folder.path()), ElementsAre(path("pack.zip"))) << cause;
    }
}

TEST_F(UnzipTest, DamageAndAFullDiskAreFailures) {
    // Stored without compression, the text can be found in the archive and altered by one letter,
    // which its checksum then contradicts.
    pack({{"a", "the very text", ZIP_CM_STORE}});
    const std::string whole = files.read(path("pack.zip"));
    std::string flipped = whole;
    flipped[flipped.find("very")] = 'w';
    for (const std::string& bytes : {flipped, whole.substr(0, whole.size() / 2), std::string("<html>")}) {
        files.write(path("pack.zip"), bytes);
        EXPECT_THAT(unpack(), HasSubstr("Cannot unpack")) << bytes;
        EXPECT_FALSE(isDiskFull(cause));
    }

    // Every write to that device finds no room.
    pack({{"full", "the very text"}});
    // Through this link the entry named `full` lands on /dev/full.
    std::filesystem::create_directory_symlink("/dev", path("devices"));
    EXPECT_THAT(unpack("devices"), HasSubstr("Cannot write"));
    EXPECT_TRUE(isDiskFull(cause)) << cause.message();
}

TEST_F(UnzipTest, AnEntryThatUnderstatesItsSizeIsNotUnpacked) {
    // 0x10101 is 65,793, stored in the archive as the bytes 01 01 01 00. Clearing the third byte
    // leaves 0x0101, so the headers claim 257 bytes while the data unpacks to far more.
    pack({{"bomb", std::string(0x10101, 'x')}});
    std::string bytes = files.read(path("pack.zip"));
    const std::string size("\x01\x01\x01\x00", 4);
    // Every hit is altered so that it no longer matches, which lets the search restart from the
    // front and still end.
    for (auto at = bytes.find(size); at != std::string::npos; at = bytes.find(size)) {
        bytes[at + 2] = 0;
    }
    files.write(path("pack.zip"), bytes);
    EXPECT_THAT(unpack(), HasSubstr("\"bomb\" is damaged"));
}

} // namespace
} // namespace korvane::test
