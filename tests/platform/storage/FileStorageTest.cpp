#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/PendingWrite.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

class FileStorageTest : public ::testing::Test {
protected:
    testkit::TempDir dir;
    FileStorage files{dir.Path()};
};

TEST_F(FileStorageTest, WritesReadsListsAndDeletes) {
    EXPECT_TRUE(files.WriteText("saves/deep/game.dat", "first"));
    EXPECT_TRUE(files.WriteText("saves/deep/game.dat", "second, longer than the first"));
    EXPECT_EQ(dir.ReadFile("saves/deep/game.dat"), "second, longer than the first");
    EXPECT_EQ(**files.ReadText("saves/deep/game.dat"), "second, longer than the first");

    const Bytes bytes = {0xdc, 0x00, 0x18, 0x00, 0xff};
    EXPECT_TRUE(files.WriteBytes("bin", bytes));
    EXPECT_EQ(**files.ReadBytes("bin"), bytes);
    EXPECT_TRUE(files.WriteBytes("empty", {}));
    EXPECT_TRUE((*files.ReadBytes("empty"))->empty());

    auto missing = files.ReadBytes("none/such.txt");
    ASSERT_TRUE(missing) << "a missing file is not an error";
    EXPECT_FALSE(*missing);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "none")) << "reading creates nothing";

    EXPECT_TRUE(files.CreateFolder("server_levels"));
    for (const char* name : {"Level 10.txt", "Level 2.txt", "Level 1.txt"})
        files.WriteText(std::string("server_levels/") + name, name);
    EXPECT_EQ(*files.List("server_levels"),
              (std::vector<std::string>{"Level 1.txt", "Level 10.txt", "Level 2.txt"}));
    EXPECT_EQ(*files.List(""), (std::vector<std::string>{"bin", "empty", "saves", "server_levels"}));
    EXPECT_FALSE(files.List("no-folder"));

    EXPECT_TRUE(files.Exists("bin"));
    EXPECT_TRUE(files.Delete("bin"));
    EXPECT_FALSE(files.Exists("bin"));
    EXPECT_TRUE(files.Delete("bin")) << "deleting a missing file is fine";
    EXPECT_FALSE(files.Delete("saves")) << "Delete is for files";
    EXPECT_TRUE(files.DeleteFolder("saves"));
    EXPECT_FALSE(files.Exists("saves/deep/game.dat"));
}

TEST_F(FileStorageTest, TextReadHonoursTheByteOrderMark) {
    dir.WriteFile("utf8.txt", "\xef\xbb\xbfhi");
    dir.WriteFile("utf16.txt", std::string("\xff\xfeh\0i\0", 6));
    EXPECT_EQ(**files.ReadText("utf8.txt"), "hi");
    EXPECT_EQ(**files.ReadText("utf16.txt"), "hi");
    files.WriteText("plain.txt", "hi");
    EXPECT_EQ(dir.ReadFile("plain.txt"), "hi") << "written without a mark";
}

TEST_F(FileStorageTest, PathsOutsideTheDataFolderAreRefused) {
    dir.WriteFile("inside.txt", "x");
    const std::string outside = (dir.Path().parent_path() / "kelvora-outside.txt").string();
    LogCapture capture;
    for (const std::string& bad :
         {std::string("../kelvora-outside.txt"), std::string("a/../../kelvora-outside.txt"),
          std::string("a/.."), outside, std::string("/etc/passwd")}) {
        SCOPED_TRACE(bad);
        auto write = files.WriteText(bad, "escaped");
        EXPECT_FALSE(write);
        EXPECT_NE(write.error().find("refused"), std::string::npos);
        EXPECT_FALSE(files.ReadBytes(bad));
        EXPECT_FALSE(files.Exists(bad));
        EXPECT_FALSE(files.Delete(bad));
        EXPECT_FALSE(files.DeleteFolder(bad));
        EXPECT_FALSE(files.CreateFolder(bad));
        EXPECT_FALSE(files.List(bad));
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(files.DeleteFolder("")) << "the data folder itself is not deletable";
    EXPECT_FALSE(files.WriteText("", "x"));
    EXPECT_TRUE(capture.ContainsSubstring("refused path leaving the data folder \"../kelvora-outside.txt\""));
    EXPECT_TRUE(capture.ContainsSubstring("refused absolute path \"/etc/passwd\""));
    EXPECT_EQ(dir.ReadFile("inside.txt"), "x");
    EXPECT_TRUE(files.WriteText("./a/./b.txt", "fine")) << "dots that stay inside are allowed";
    EXPECT_EQ(dir.ReadFile("a/b.txt"), "fine");
}

TEST_F(FileStorageTest, RenameReplacesTheTargetAndStaysInside) {
    files.WriteText("save/game.dat", "new bad");
    files.WriteText("save/game.dat.bad", "old bad");
    EXPECT_TRUE(files.Rename("save/game.dat", "save/game.dat.bad"));
    EXPECT_FALSE(files.Exists("save/game.dat"));
    EXPECT_EQ(dir.ReadFile("save/game.dat.bad"), "new bad");
    EXPECT_TRUE(files.Rename("save/game.dat.bad", "aside/deeper/kept"));
    EXPECT_EQ(dir.ReadFile("aside/deeper/kept"), "new bad");

    LogCapture capture;
    EXPECT_FALSE(files.Rename("missing", "other"));
    EXPECT_FALSE(files.Rename("aside/deeper/kept", "../kelvora-outside.txt"));
    EXPECT_FALSE(files.Rename("aside", "folder-moved")) << "folders are not renamed";
    EXPECT_EQ(dir.ReadFile("aside/deeper/kept"), "new bad");
}

TEST_F(FileStorageTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    files.WriteText("slot", "old");
    ASSERT_TRUE(files.CreateFolder("slot-dir/inner"));
    LogCapture capture;
    EXPECT_FALSE(files.WriteText("slot-dir", "cannot replace a folder"));
    EXPECT_TRUE(capture.ContainsSubstring("failed at rename"));
    EXPECT_EQ(*files.List(""), (std::vector<std::string>{"slot", "slot-dir"}));
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_FALSE(FileStorage::IsTemporaryName(entry.path().filename().string())) << entry.path();
    }
    EXPECT_EQ(dir.ReadFile("slot"), "old");
}

TEST_F(FileStorageTest, DefaultRootIsTheDataFolder) {
    DataFolder::SetPath(dir.Path());
    EXPECT_EQ(FileStorage().Root(), dir.Path());
    DataFolder::Reset();
    // The test process runs in a folder of its own given by the variable; put it back after.
    const char* own = std::getenv(DataFolder::kEnvironmentVariable);
    const std::optional<std::string> ownFolder = own ? std::optional<std::string>(own) : std::nullopt;
    setenv(DataFolder::kEnvironmentVariable, "/tmp/kelvora-env-data", 1);
    EXPECT_EQ(DataFolder::Path(), "/tmp/kelvora-env-data");
    unsetenv(DataFolder::kEnvironmentVariable);
    EXPECT_EQ(DataFolder::Path(), DataFolder::kDefaultPath);
    if (ownFolder) setenv(DataFolder::kEnvironmentVariable, ownFolder->c_str(), 1);
}

// A writer killed at any moment leaves the old file or the new one, byte for byte.
TEST_F(FileStorageTest, KilledWriterLeavesOldOrNewNeverAMix) {
    const Bytes a(100 * 1024, 'a');
    Bytes b(37 * 1024 + 13);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 7 + 1);
    ASSERT_TRUE(files.WriteBytes("save/game.dat", a));

    std::mt19937 random(12345);
    int sawB = 0;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            bool announced = false;
            for (uint64_t i = 0;; ++i) {
                files.WriteBytes("save/game.dat", (i % 2 == 0) ? b : a);
                if (!announced) {
                    announced = write(ready[1], "x", 1) == 1;
                }
            }
        }
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        auto now = files.ReadBytes("save/game.dat");
        ASSERT_TRUE(now && *now) << "round " << round;
        const bool isA = **now == a, isB = **now == b;
        ASSERT_TRUE(isA || isB) << "round " << round << ": a mixed file of " << (*now)->size() << " bytes";
        sawB += isB;
    }
    EXPECT_GT(sawB, 0) << "the writer never got a write through: the test proves nothing";
    // Writers killed mid-write leave their temporary files behind, and List never shows them.
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "save")) {
        leftovers += FileStorage::IsTemporaryName(entry.path().filename().string());
    }
    EXPECT_GT(leftovers, 0) << "no kill ever landed inside a write";
    EXPECT_EQ(*files.List("save"), std::vector<std::string>{"game.dat"});
    // The next start-up's sweep takes every one of them away, and only them.
    EXPECT_EQ(files.RemoveInterruptedWrites(), leftovers);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path() / "save"),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_TRUE(**files.ReadBytes("save/game.dat") == a || **files.ReadBytes("save/game.dat") == b);
}

TEST_F(FileStorageTest, SweepRemovesLeftoversOnlyAndSparesWritesInProgress) {
    const std::vector<std::string> leftovers = {".game.dat.tmp-0123456789ab",
                                                "save/.player.dat.tmp-00000000ffff",
                                                "save/deep/.Level 3.txt.tmp-a1b2c3d4e5f6",
                                                // what the credential store of earlier builds left
                                                "credentials/.login_token.3735928559.tmp"};
    const std::vector<std::string> kept = {"save/player.dat",
                                           "save/.player.dat.tmp-0123",          // too short a suffix
                                           "save/.player.dat.tmp-0123456789AB",  // not our digits
                                           "save/player.dat.tmp-0123456789ab",   // no leading dot
                                           ".game.dat.tmp-0123456789ab.bak",     // a name of its own
                                           "kelvora-settings.db",
                                           "credentials/login_token",           // the live token
                                           "credentials/.login_token.tmp",      // no number
                                           "credentials/.login_token.12a.tmp",  // not a number
                                           "credentials/login_token.12.tmp"};   // no leading dot
    for (const auto& name : leftovers) dir.WriteFile(name, "cut short");
    for (const auto& name : kept) dir.WriteFile(name, "keep " + name);
    // A folder named like a temporary file is not one.
    std::filesystem::create_directories(dir / "save/.x.tmp-0123456789ab");
    // A write of this run, caught between creating its file and renaming it.
    std::filesystem::create_directories(dir / "slow");
    PendingWrite inProgress(dir / "slow/game.dat");
    ASSERT_TRUE(inProgress.ok());
    ASSERT_TRUE(FileStorage::IsTemporaryName(inProgress.path().filename().string()));

    LogCapture capture;
    EXPECT_EQ(files.RemoveInterruptedWrites(), 4);
    EXPECT_TRUE(
        capture.Contains("[FileStorage] removed 4 temporary files of interrupted writes under " + dir.Str()));
    for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(dir.ReadFile(name), "keep " + name);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "save/.x.tmp-0123456789ab"));
    EXPECT_TRUE(std::filesystem::exists(inProgress.path())) << "a write in progress was swept away";

    // The write goes on to its end undisturbed.
    ASSERT_EQ(::write(inProgress.fd(), "new", 3), 3);
    ASSERT_TRUE(inProgress.Close());
    ASSERT_TRUE(inProgress.Commit());
    EXPECT_EQ(dir.ReadFile("slow/game.dat"), "new");
    EXPECT_EQ(files.RemoveInterruptedWrites(), 0);
    EXPECT_TRUE(
        capture.Contains("[FileStorage] removed 0 temporary files of interrupted writes under " + dir.Str()));
    EXPECT_EQ(FileStorage(dir / "none").RemoveInterruptedWrites(), 0) << "a first run has no folder yet";
}

// Sweeps racing a writer on another thread never cost it a write.
TEST_F(FileStorageTest, SweepsDuringWritesNeverBreakOne) {
    constexpr int kRounds = 200;
    std::atomic<bool> go{false};
    int failed = 0;
    std::thread writer([&] {
        while (!go.load()) std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i) failed += !files.WriteText("save/game.dat", std::to_string(i));
    });
    go = true;
    for (int i = 0; i < kRounds; ++i) files.RemoveInterruptedWrites();
    writer.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(dir.ReadFile("save/game.dat"), std::to_string(kRounds - 1));
}

}  // namespace
}  // namespace engine
