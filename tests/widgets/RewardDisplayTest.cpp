// The reward pop-up, its cells and the chest bubble, on the shipped templates.
#include <gtest/gtest.h>

#include "data/FeatureSeams.h"
#include "data/UserBoosters.h"
#include "platform/ui/RectTransform.h"
#include "tests/shell/DialogTestKit.h"
#include "widgets/RewardDialogs.h"
#include "widgets/WidgetsStartup.h"

namespace {

using dialogtest::DialogWorld;

// Opens the reward dialogs on a headless world and checks what the player would see and be able to
// click at a given frame. The fixture registers the widget components before it builds the world;
// dialogs then come from the world's manager, which has one active dialog at a time here. Cells
// belong to a dialog's reward layout and are reused between lists, so many checks tell active
// cells apart from cells that still hold a reward.
RewardConfig Coins(int64_t value) {
    return RewardConfig(RewardType::Booster, static_cast<int32_t>(BoosterType::Coin), value, 0);
}

class RewardDisplayTest : public ::testing::Test {
protected:
    RewardDisplayTest() : world(true) {
        WidgetsStartup::RegisterComponents();
        world.Build();
    }
    // The RewardDisplay handlers are static and would outlive the fixture, so both are emptied.
    // This body runs before world is destroyed.
    ~RewardDisplayTest() override { RewardDisplay::Install({}, {}); }

    RewardDialogs* Show(const RewardList& rewards) { return RewardDialogs::ShowDialog(rewards); }

    DialogWorld world;
};

TEST_F(RewardDisplayTest, ContinueWorksOnlyThreeTenthsAfterTheShowAnimation) {
    RewardDialogs* dialog = Show({Coins(100), Coins(5)});
    ASSERT_NE(dialog, nullptr);
    const auto cells = dialog->rewardLayout->ActiveItems();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FLOAT_EQ(cells[0]->transform()->localScale().x, 0.0f);  // pops in

    world.Frames(dialogtest::kAnimationFrames + 1);  // show animation over
    EXPECT_FLOAT_EQ(cells[0]->transform()->localScale().x, 1.0f);
    world.Frames(6);  // 0.1 s later
    // Too early: isCanCloseDialogs is still false, so the click is ignored and the dialog stays
    // active.
    dialog->ClickContinue();
    EXPECT_EQ(world.manager->GetActiveDialog(), dialog);
    EXPECT_FALSE(dialog->isCanCloseDialogs);

    // Together with the 6 frames above this makes 19, one more than the 18 frames of 0.3 s.
    world.Frames(13);  // 0.3 s after the show completed
    EXPECT_TRUE(dialog->isCanCloseDialogs);
    dialog->ClickContinue();
    // The manager lets go of the dialog at once, while its object stays until the hide animation
    // has run; hence the wait before the next check.
    EXPECT_EQ(world.manager->GetActiveDialog(), nullptr);
    world.Frames(dialogtest::kAnimationFrames + 2);
    EXPECT_FALSE(dialogtest::IsActive(dialog));
    // Cleared on hide: every cell inactive, rewards kept for the next parse to forget.
    EXPECT_TRUE(dialog->rewardLayout->ActiveItems().empty());
    EXPECT_TRUE(dialog->rewardLayout->items[0]->IsHasRewardData());
}

TEST_F(RewardDisplayTest, ASecondRequestWhileOpenShowsNothing) {
    ASSERT_NE(Show({Coins(1)}), nullptr);
    // A refused request returns null and leaves the open dialog's content alone, so one cell is
    // counted below, not two.
    EXPECT_EQ(Show({Coins(2), Coins(3)}), nullptr);
    auto* dialog = world.manager->GetDialogUnSafe<RewardDialogs>(RewardDialogs::kPath);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->rewardLayout->ActiveItems().size(), 1u);
}

TEST_F(RewardDisplayTest, AShorterListReusesCellsAndForgetsTheRest) {
    RewardDialogs* dialog = Show({Coins(1), Coins(2), Coins(3), Coins(4), Coins(5)});
    ASSERT_NE(dialog, nullptr);
    RewardLayoutUI* layout = dialog->rewardLayout.Get();
    layout->ParseData(RewardList{Coins(7), Coins(8)}, false);
    // All five cells stay in items. The first two take the values 7 and 8; the other three are
    // hidden and lose their old rewards.
    ASSERT_EQ(layout->items.size(), 5u);
    EXPECT_EQ(layout->ActiveItems().size(), 2u);
    EXPECT_EQ(layout->items[1]->GetRewardConfig()->value, 8);
    for (std::size_t i = 2; i < 5; ++i) EXPECT_FALSE(layout->items[i]->IsHasRewardData()) << i;
    // No list: nothing changes.
    layout->ParseData(nullptr, false);
    EXPECT_EQ(layout->ActiveItems().size(), 2u);
}

TEST_F(RewardDisplayTest, AZeroValueShowsTheIconWithoutItsAmount) {
    RewardDialogs* dialog = Show({Coins(0), Coins(250)});
    ASSERT_NE(dialog, nullptr);
    const auto cells = dialog->rewardLayout->ActiveItems();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->imgIcon->sprite());
    // Only the amount's own object is switched off; the cell counts as active and keeps its icon.
    EXPECT_FALSE(cells[0]->txtValue->gameObject()->activeSelf());
    EXPECT_TRUE(cells[1]->txtValue->gameObject()->activeSelf());
    EXPECT_EQ(cells[1]->txtValue->text(), Coins(250).GetRewardValue());
}

TEST_F(RewardDisplayTest, AVipPointCellIsShownOnlyForAPositiveAmount) {
    auto* object = engine::GameObject::Create("Vip");
    auto* cell = object->AddComponent<VIPPointUIItem>();
    const RewardConfig zero(RewardType::VIP_Point, 0, 0, 0);
    const RewardConfig some(RewardType::VIP_Point, 0, 30, 0);
    cell->ParseData(&some, false);
    EXPECT_TRUE(object->activeSelf());
    // A zero amount hides the cell before its reward is replaced, so the stored value is still 30.
    cell->ParseData(&zero, false);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(cell->GetRewardConfig()->value, 30);  // keeps its previous reward
}

TEST_F(RewardDisplayTest, TheDataSeamOpensThePopUpAndTheDetailDialog) {
    WidgetsStartup::Install();
    RewardDisplay::ShowRewards({Coins(10)});
    EXPECT_NE(dynamic_cast<RewardDialogs*>(world.manager->GetActiveDialog()), nullptr);
    // The pop-up has to be closed and its hide animation finished before the detail dialog is
    // requested, as an open dialog could hold it back.
    world.manager->CloseAllDialog();
    world.Frames(dialogtest::kAnimationFrames + 2);
    RewardDisplay::ShowRewardDetail("Coins", nullptr, "Spend coins");
    auto* info = dynamic_cast<RewardItemInfoDialog*>(world.manager->GetActiveDialog());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->tmpTitle->text(), "Coins");
    EXPECT_EQ(info->tmpInfos->text(), "Spend coins");
    EXPECT_EQ(info->itemBG->sprite(), info->bgDefault.Get());  // no background: the default
}

TEST_F(RewardDisplayTest, ABubbleNearTheRightEdgeMovesInsideThePanel) {
    auto* dialog = RewardsPopupDialog::ShowDialog({0, 0, 0}, {Coins(1), Coins(2)});
    ASSERT_NE(dialog, nullptr);
    // One frame passes before the panel's corners are read, so that they come from a finished
    // layout.
    world.Frames(1);
    auto* panel = dynamic_cast<engine::RectTransform*>(dialog->panel.Get());
    const auto panelCorners = panel->GetWorldCorners();
    // Parses the open bubble again, one unit inside the panel's right edge. Corner 2 gives the
    // right side and corner 0 the left, so the bubble has to shift left to fit.
    dialog->ParseData({panelCorners[2].x - 1.0f, 0, 0}, {Coins(1), Coins(2), Coins(3)});
    EXPECT_FLOAT_EQ(dialog->canvasGroup->alpha(), 0.0f);  // invisible until placed
    world.Frames(3);
    const auto body = dialog->popupBody->GetWorldCorners();
    // The 0.01 allows for float rounding in the world corners.
    EXPECT_LE(body[2].x, panelCorners[2].x + 0.01f);
    EXPECT_GE(body[0].x, panelCorners[0].x - 0.01f);
    world.Frames(dialogtest::kAnimationFrames + 1);
    EXPECT_FLOAT_EQ(dialog->canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(dialog->listRewards.size(), 3u);
}

}  // namespace
