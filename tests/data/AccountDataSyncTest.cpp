// The account backup text: the whole data, compressed, and back.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/AccountDataSyncManager.h"
#include "shell/BinaryUtility.h"
#include "tests/data/SampleProfile.h"
#include "tests/data/SaveRun.h"

namespace {

using engine::LogLevel;

// Takes a stored profile through a start of the game, packs the loaded data to text and unpacks it
// again, comparing bytes at both ends. The push routine that packing starts is followed to its end
// through its handle. The second test gives the same calls no data, a nil and broken input, and
// tells apart the failures that throw from the one that returns null.
class AccountDataSyncTest : public savetest::SaveFolderTest {};

TEST_F(AccountDataSyncTest, BackupTextGivesBackTheSameDataAndStartsOnePush) {
    // Written before the run begins, so that the start loads this profile.
    dir.WriteFile(savetest::kSavePath, [] {
        const auto bytes = *engine::save::Encode(*sample::Profile(3));
        return std::string(bytes.begin(), bytes.end());
    }());
    savetest::SaveRun run;
    run.UntilFirstWrite();
    auto* sync = engine::GameObject::Create("Sync")->AddComponent<AccountDataSyncManager>();

    const std::string text = sync->CompressGameData();
    const auto packed = *BinaryUtility::DecompressBase64ToBinaryBrotli(text);
    EXPECT_EQ(packed, *engine::save::Encode(*GameDatas::Instance())) << "the save's own bytes";
    // Brotli's output depends on its quality level, so the texts match only when both sides pack
    // at level 5.
    EXPECT_EQ(text, *BinaryUtility::CompressBinaryBrotliToBase64(packed, 5));
    auto back = AccountDataSyncManager::DeCompressGameData(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*engine::save::Encode(*back), packed) << "equal field by field";

    const auto push = sync->corPushToServer;
    EXPECT_TRUE(run.kit.app().IsRoutineRunning(push));
    run.kit.Frames(1);
    EXPECT_FALSE(run.kit.app().IsRoutineRunning(push)) << "it waits for the end of the frame and ends";
    sync->PushDataToServer();
    // The handle outlives the finished routine, and its presence keeps a second push from
    // starting.
    EXPECT_EQ(sync->corPushToServer, push) << "one push routine per launch";
    EXPECT_FALSE(run.kit.app().IsRoutineRunning(push));

    bool pulled = false;
    sync->PullDataFromServer([&](std::unique_ptr<GameDatas>) { pulled = true; });
    run.kit.Frames(3);
    EXPECT_FALSE(pulled);
}

TEST_F(AccountDataSyncTest, FailuresAreLoggedAndPassedOn) {
    testkit::HeadlessApp kit;
    auto* sync = engine::GameObject::Create("Sync")->AddComponent<AccountDataSyncManager>();
    EXPECT_THROW(sync->CompressGameData(), std::runtime_error) << "no data loaded yet";
    EXPECT_TRUE(kit.log().Contains("Serialized GameData NULL!"));
    EXPECT_FALSE(sync->corPushToServer);
    sync->PushDataToServer();  // the push itself lets nothing escape

    // A lone nil unpacks without an exception but yields no data: null and a log line.
    const std::vector<uint8_t> nil = {0xc0};
    EXPECT_EQ(
        AccountDataSyncManager::DeCompressGameData(*BinaryUtility::CompressBinaryBrotliToBase64(nil, 5)),
        nullptr);
    EXPECT_TRUE(kit.log().Contains("Can not convert Byte To GameData"));

    kit.log().Clear();
    EXPECT_THROW(AccountDataSyncManager::DeCompressGameData("not base64!"), std::runtime_error);
    const std::vector<uint8_t> cut = {0xdc, 0x00, 0x18, 0x91};
    EXPECT_THROW(
        AccountDataSyncManager::DeCompressGameData(*BinaryUtility::CompressBinaryBrotliToBase64(cut, 5)),
        std::runtime_error);
    // The log was cleared above, so these two are the bad base64 and the cut bytes.
    EXPECT_EQ(kit.log().Texts(LogLevel::Exception).size(), 2u);
}

}  // namespace
