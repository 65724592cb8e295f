// Bags won while another bag's opening dialog shows wait in a queue; the queue is kept in the
// save, so closing the game in between loses no bag, and the next run opens them at home.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "data/FeatureConfigs.h"
#include "data/HomeSceneSignals.h"
#include "data/RewardConfig.h"
#include "data/UserBagDatas.h"
#include "platform/core/Assets.h"
#include "tests/data/SaveRun.h"

namespace {

class BagQueueSaveTest : public savetest::SaveFolderTest {
protected:
    BagQueueSaveTest() {
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        // The opening dialog stands in: it shows each bag it is given until the test closes it.
        BagHandler::SetPresenter([this](int32_t bagId, const RewardList&) {
            shown.push_back(bagId);
            BagHandler::SetDialogShowing(true);
        });
    }
    ~BagQueueSaveTest() override { run.reset(); }
    // A start of the game on the folder's save, as a new process would begin it.
    void Start() {
        run.reset();
        BagHandler::Reset();
        run = std::make_unique<savetest::SaveRun>();
        run->UntilFirstWrite();
    }
    void CloseDialog() {
        BagHandler::SetDialogShowing(false);
        run->kit.Frames(1);  // the queue's change is written at the end of the frame
    }

    std::unique_ptr<savetest::SaveRun> run;
    std::vector<int32_t> shown;
};

TEST_F(BagQueueSaveTest, QueuedBagsOutliveAClosedGameAndOpenAtHomeInOrder) {
    Start();
    RewardConfig(RewardType::Bag, 1, 2, 0).ClaimReward("Test");
    RewardConfig(RewardType::Bag, 2, 1, 0).ClaimReward("Test");
    run->kit.Frames(1);
    ASSERT_EQ(shown, (std::vector<int32_t>{1}));
    ASSERT_EQ(BagHandler::WaitingCount(), 2u);
    {
        auto saved = ReadSave();
        ASSERT_TRUE(saved && saved->BagDatas() && saved->BagDatas()->queuedBags);
        EXPECT_EQ(*saved->BagDatas()->queuedBags, (std::vector<int32_t>{1, 2}));
    }

    // The game closes with the first bag's dialog on screen; the next run opens the other two.
    Start();
    EXPECT_EQ(BagHandler::WaitingCount(), 2u);
    EXPECT_EQ(shown.size(), 1u) << "nothing opens before the home screen is up";
    HomeSceneSignals::onSceneInitCallback.Invoke();
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 1}));
    CloseDialog();
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 1, 2}));
    CloseDialog();
    EXPECT_EQ(BagHandler::WaitingCount(), 0u);
    auto saved = ReadSave();
    ASSERT_TRUE(saved && saved->BagDatas());
    EXPECT_TRUE(!saved->BagDatas()->queuedBags || saved->BagDatas()->queuedBags->empty());

    // A later visit home with nothing queued opens nothing.
    HomeSceneSignals::onSceneInitCallback.Invoke();
    EXPECT_EQ(shown.size(), 3u);
}

}  // namespace
