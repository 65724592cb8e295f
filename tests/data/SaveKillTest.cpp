// A game killed at any moment while it saves leaves a save that loads.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/storage/FileStorage.h"

#include "tests/data/SampleProfile.h"
#include "tests/data/SaveRun.h"

namespace {

class SaveKillTest : public savetest::SaveFolderTest {};

TEST_F(SaveKillTest, KilledWhileSavingTheSaveAlwaysDecodes) {
    {  // a large profile, so that kills land inside writes
        const auto bytes = *engine::save::Encode(*sample::Profile(100));
        dir.WriteFile(savetest::kSavePath, std::string(bytes.begin(), bytes.end()));
    }
    savetest::SaveRun run;
    run.UntilFirstWrite();
    const int32_t before = UserBehaviorDatas::Instance()->_totalAdsWatch;

    // Killed writers leave their temporary files behind; a busy machine can make kills inside a
    // write rare, so past the first 200 rounds the test goes on (bounded) until one has landed.
    auto leftovers = [this] {
        int found = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "save"))
            found += engine::FileStorage::IsTemporaryName(entry.path().filename().string());
        return found;
    };
    std::mt19937 random(20260101);
    int progressed = 0;
    for (int round = 0; round < 200 || (round < 1000 && leftovers() == 0); ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {  // the game: a change and its end-of-frame write, every frame
            close(ready[0]);
            bool announced = false;
            while (true) {
                UserBehaviorDatas::Instance()->_totalAdsWatch += 1;
                UserBehaviorDatas::Instance()->Save();
                run.kit.Frames(1);
                if (!announced) announced = write(ready[1], "x", 1) == 1;
            }
        }
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        usleep(std::uniform_int_distribution<useconds_t>(0, 5000)(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        auto saved = ReadSave();
        ASSERT_NE(saved, nullptr) << "round " << round;
        progressed += saved->userBehaviorData->_totalAdsWatch > before;
    }
    EXPECT_GT(progressed, 0) << "no write of the child ever landed: the test proves nothing";
    EXPECT_GT(leftovers(), 0) << "no kill ever landed inside a write";
}

}  // namespace
