// The reward-step list: what each row shows by its saved status and position, the claim with
// its single subscription per row, rows hidden past a shorter ladder, and the centring of a row.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/FeatureSeams.h"
#include "home/RewardStepLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "tests/support/HeadlessApp.h"

namespace {

// The cast is unchecked, so pass only objects made by CreateUIObject; an object with a plain
// transform would be undefined behaviour here.
engine::RectTransform* RT(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    return engine::CreateUIObject(name, parent);
}

// Rewards grow with the index, 10 * (i + 1), so each row's pop-up can be told apart: step 0 gives
// 10, step 3 gives 40. The goal is 4 throughout, which turns a value of 1 into a quarter-full bar.
std::vector<RewardStepConfig> Steps(int count) {
    std::vector<RewardStepConfig> steps;
    for (int i = 0; i < count; ++i) {
        RewardStepConfig step;
        step.step = i;
        step.goalValue = 4;
        if (i != 4) step.rewards.emplace_back(RewardType::Booster, 0, 10 * (i + 1), 0);  // step 4: none
        steps.push_back(step);
    }
    return steps;
}

class RewardStepLayoutTest : public ::testing::Test {
protected:
    RewardStepLayoutTest() {
        // The handler captures the fixture, so it must not stay installed after the fixture is
        // gone; the destructor replaces it with an empty one.
        RewardDisplay::Install([this](const RewardList& shown) { popUps.push_back(shown); }, {});
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>()->UpdateRootRect();
        canvas->AddComponent<engine::CanvasScaler>();
        engine::GameObject* list = Child(canvas, "List");
        layout = list->AddComponent<RewardStepLayout>();
        layout->panelItem = list->transform();
        layout->panelUser = Child(canvas, "Marker")->transform();
        // The row template, built as a designer would lay it out.
        engine::GameObject* row = Child(list, "Row");
        auto* item = row->AddComponent<RewardStepItem>();
        item->panelClaim = Child(row, "Claimed");
        item->panelCanClaim = Child(row, "CanClaim");
        item->txtLevel = Child(row, "Level")->AddComponent<engine::Text>();
        engine::GameObject* bar = Child(row, "Bar");
        item->progressUI = bar->AddComponent<ProgressUI>();
        item->progressUI->imgProgress = Child(bar, "Fill")->AddComponent<engine::Image>();
        item->rewardItem = Child(row, "Reward")->AddComponent<RewardItemUI>();
        layout->itemTemplate = item;
        // The template sits in the same list as the rows, so it is switched off once wired;
        // ParseData has to switch on the rows it uses.
        row->SetActive(false);

        // SetConfig comes first because the statuses are written into the entries it creates. The
        // result has steps 0 to 2 claimed, step 3 current at 1 of 4, and step 4 not reached.
        ladder.SetConfig(Steps(5), RewardStepStatus::UNLOCK);
        for (int s = 0; s < 3; ++s) ladder.GetRewardByStep(s)->status = RewardStepStatus::CLAIM;
        ladder.currentStep = 3;
        ladder.currentValue = 1;
    }
    ~RewardStepLayoutTest() override { RewardDisplay::Install({}, {}); }

    // The checked at() makes a missing row fail with an exception instead of reading past the
    // list.
    RewardStepItem* Row(int k) { return layout->items.at(k).Get(); }
    static float Fill(RewardStepItem* row) { return row->progressUI->imgProgress->fillAmount(); }

    // The ladders outlive the rows that listen to them, as the saved parts do in the game.
    RewardStepDatas ladder;
    RewardStepDatas shorter;
    // Members are destroyed in reverse order, so the app declared here goes before the two ladders
    // above it.
    testkit::HeadlessApp kit;
    engine::GameObject* canvas = nullptr;
    RewardStepLayout* layout = nullptr;
    std::vector<RewardList> popUps;
    std::vector<int> claimed;
};

TEST_F(RewardStepLayoutTest, RowsShowTheirStatusAndProgressAndAClaimRefreshesOnceEach) {
    layout->SetCallbackClaimReward(
        [this](const RewardStepConfig& config) { claimed.push_back(config.step); });
    layout->ParseData(&ladder);
    // An assertion that stops the test, because the loop below reads five rows.
    ASSERT_EQ(layout->items.size(), 5u);
    // A claimed row is full, the current one shows 1 / 4 = 0.25, and a later one is empty. The
    // claim mark follows status and position, not the value: row 3 can be claimed at 1 of 4.
    const struct {
        bool claimedMark, canClaim;
        float fill;
    } expected[] = {
        {true, false, 1}, {true, false, 1}, {true, false, 1}, {false, true, 0.25f}, {false, false, 0}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Row(k)->panelClaim->activeSelf(), expected[k].claimedMark) << k;
        EXPECT_EQ(Row(k)->panelCanClaim->activeSelf(), expected[k].canClaim) << k;
        EXPECT_FLOAT_EQ(Fill(Row(k)), expected[k].fill) << k;
        EXPECT_EQ(Row(k)->txtLevel->text(), std::to_string(k + 1));
    }
    EXPECT_TRUE(Row(3)->rewardItem->gameObject()->activeSelf());
    EXPECT_FALSE(Row(4)->rewardItem->gameObject()->activeSelf());  // a step without rewards
    EXPECT_EQ(layout->panelUser->parent(), Row(3)->transform());   // the marker on the current step

    Row(4)->ClickClaim();  // not reached yet: nothing
    Row(0)->ClickClaim();  // claimed already: nothing
    EXPECT_TRUE(popUps.empty());
    // The claim must change the saved status, redraw the row without another ParseData, show one
    // pop-up and call the callback with step 3. The two refused clicks before it must have added
    // nothing to either list.
    Row(3)->ClickClaim();
    EXPECT_EQ(ladder.GetRewardByStep(3)->status, RewardStepStatus::CLAIM);
    EXPECT_TRUE(Row(3)->panelClaim->activeSelf());
    EXPECT_FALSE(Row(3)->panelCanClaim->activeSelf());
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0].front().value, 40);
    EXPECT_EQ(claimed, std::vector<int>{3});
    // Together with the first call this is the fourth parse of one ladder. Subscribing afresh on
    // each would leave 24 listeners instead of 6.
    for (int i = 0; i < 3; ++i) layout->ParseData(&ladder);
    EXPECT_EQ(ladder.onChangeRewardStep.Count(), 6u);  // five rows and the layout, each once
}

TEST_F(RewardStepLayoutTest, AShorterLadderHidesTheExtraRowsAndAStepPastTheLastMovesNothing) {
    layout->ParseData(&ladder);
    shorter.SetConfig(Steps(3), RewardStepStatus::UNLOCK);
    // The ladder has steps 0 to 2, so looking up a row by this index without a range check would
    // pick one of the hidden rows or run past the list.
    shorter.currentStep = 5;  // past the last step: no row
    // Read after the first parse, when the marker already hangs on row 3. It is expected to stay
    // there even though that row is then hidden.
    engine::Transform* markerParent = layout->panelUser->parent();
    layout->ParseData(&shorter);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Row(k)->gameObject()->activeSelf(), k < 3) << k;
    EXPECT_EQ(layout->panelUser->parent(), markerParent);
    EXPECT_EQ(layout->items.size(), 5u);  // reused, none added
}

TEST_F(RewardStepLayoutTest, CentringBringsTheRowToTheMarkerAndLeavesAnAxisThatCannotScroll) {
    engine::GameObject* view = Child(canvas, "View");
    RT(view)->SetSizeDelta({400, 400});
    view->AddComponent<engine::Image>();
    auto* scrollRect = view->AddComponent<engine::ScrollRect>();
    scrollRect->movementType = engine::ScrollRect::MovementType::Clamped;
    engine::RectTransform* content = RT(Child(view, "Content"));
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 2000});  // as wide as the view: no horizontal room
    scrollRect->SetContent(content);
    engine::RectTransform* target = RT(Child(content->gameObject(), "Target"));
    target->SetAnchorMin({0.5f, 1});
    target->SetAnchorMax({0.5f, 1});
    target->SetPivot({0.5f, 0});  // the centre lies half a height above the pivot
    target->SetSizeDelta({100, 100});
    // With the pivot on the bottom edge and a height of 100, the target's centre lies 1100 below
    // the content's top. Bringing it to the middle of a 400-high view moves the content up by 900,
    // within the 1600 it can scroll, so clamping does not interfere.
    target->SetAnchoredPosition({0, -1150});
    auto* centring = view->AddComponent<ScrollMoveToTarget>();
    centring->_scrollRect = scrollRect;
    centring->centerTrans = RT(Child(view, "Centre"));
    centring->panelContent = content;
    kit.Frames(1);
    // Taken before the move, since the horizontal position has to come out unchanged, whatever it
    // was.
    const float before = scrollRect->horizontalNormalizedPosition();

    centring->OnMoveToCenter(target);
    kit.Frames(1);
    EXPECT_FLOAT_EQ(scrollRect->verticalNormalizedPosition(), 1.0f);  // waits a frame end and 0.1 s
    kit.Seconds(0.2);
    // Converts the middle of the rectangle, not the pivot, to world space; comparing pivots would
    // be off by half the target's height.
    const auto centre = [](engine::RectTransform* r) {
        return r->TransformPoint({r->rect().center().x, r->rect().center().y, 0});
    };
    EXPECT_NEAR(centre(target).y, centring->CenterWorldPos().y, 0.5f);
    EXPECT_FLOAT_EQ(scrollRect->horizontalNormalizedPosition(), before);
}

}  // namespace
