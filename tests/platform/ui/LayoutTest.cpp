/*
 * Checks where layout groups, fitters and a grid place and size their children, by comparing rect
 * sizes and world corners with hand-computed numbers. Each test builds a small tree under its own
 * Application, then runs layout through app.Step() or Canvas::ForceUpdateCanvases() before reading
 * results. The numbers assume a canvas 1080 by 1920 with y pointing up, so its centre is (540,
 * 960). Corner index 0 is bottom-left, 1 top-left and 3 bottom-right.
 */
#include <gtest/gtest.h>

#include "UiTestHelpers.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

using engine::Vector2;
using uitest::ExpectNear;
using uitest::RT;

namespace {

// Sets only a preferred height, so the row's width is left to the parent group.
engine::GameObject* Row(engine::GameObject* parent, const std::string& name, float preferredHeight) {
    auto* go = engine::CreateUIObject(name, parent);
    go->AddComponent<engine::LayoutElement>()->SetPreferredHeight(preferredHeight);
    return go;
}

}  // namespace

// A list pinned to the top of the screen, 400 wide, sized to its rows by a fitter: padding
// left 10, right 20, top 30, bottom 40 and spacing 5 around rows of 100, 50 and 80.
TEST(Layout, VerticalGroupWithPaddingSpacingAndAContentSizeFitter) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* list = engine::CreateUIObject("List", canvas);
    RT(list)->SetAnchorMin({0.5f, 1});
    RT(list)->SetAnchorMax({0.5f, 1});
    // With anchors and pivot on the top edge, a change of height moves only the bottom edge. The
    // height of 10 set next is a starting value that the fitter replaces.
    RT(list)->SetPivot({0.5f, 1});
    RT(list)->SetSizeDelta({400, 10});
    auto* group = list->AddComponent<engine::VerticalLayoutGroup>();
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    list->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* a = Row(list, "A", 100);
    auto* hidden = Row(list, "Hidden", 500);
    // Inactive children take neither height nor a spacing gap: three visible rows give two gaps,
    // so the total is 310.
    hidden->SetActive(false);
    auto* b = Row(list, "B", 50);
    auto* c = Row(list, "C", 80);
    app.Step();

    EXPECT_FLOAT_EQ(RT(list)->rect().height, 30 + 100 + 5 + 50 + 5 + 80 + 40);
    // The list spans x 340..740 and hangs from y 1920.
    ExpectNear(RT(a)->GetWorldCorners()[1], {350, 1890}, "A top-left");
    // Rows span the list minus its side padding: 340 + 10 = 350 to 740 - 20 = 720.
    ExpectNear(RT(a)->GetWorldCorners()[3], {720, 1790}, "A bottom-right");
    ExpectNear(RT(b)->GetWorldCorners()[1], {350, 1785}, "B top-left");
    ExpectNear(RT(c)->GetWorldCorners()[1], {350, 1730}, "C top-left");
    ExpectNear(RT(c)->GetWorldCorners()[3], {720, 1650}, "C bottom-right");

    // A row that appears, or a row that grows, lays the list out again in the next frame.
    hidden->SetActive(true);
    app.Step();
    EXPECT_FLOAT_EQ(RT(list)->rect().height, 310 + 500 + 5);
    hidden->SetActive(false);
    b->GetComponent<engine::LayoutElement>()->SetPreferredHeight(150);
    app.Step();
    // Hiding the row takes back its 500 and its gap, and B's growth from 50 to 150 adds 100 to the
    // original 310. C's top drops by the same 100, from 1730 to 1630.
    EXPECT_FLOAT_EQ(RT(list)->rect().height, 410);
    ExpectNear(RT(c)->GetWorldCorners()[1], {350, 1630}, "C moved down");
}

TEST(Layout, AManualMoveOfALaidOutChildStaysUntilTheLayoutChanges) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* list = uitest::MakeRect(canvas, "List", {0, 0}, {400, 400});
    list->AddComponent<engine::VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    auto* a = Row(list, "A", 100);
    app.Step();
    const Vector2 laidOut = RT(a)->anchoredPosition();
    RT(a)->SetLocalPosition(RT(a)->localPosition() + engine::Vector3(0, 300, 0));  // a tween flies it in
    app.Step();
    EXPECT_EQ(RT(a)->anchoredPosition(), laidOut + Vector2(0, 300)) << "no rebuild without a change";
    // A forced rebuild runs although no layout property changed, so it overwrites the manual
    // offset and puts the row back in its slot.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RT(list));
    EXPECT_EQ(RT(a)->anchoredPosition(), laidOut);
}

TEST(Layout, TextPreferredSizeDrivesAFitter) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* label = uitest::MakeRect(canvas, "Label", {0, 0}, {10, 10});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("Hello <b>world</b>");
    auto* fitter = label->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::Canvas::ForceUpdateCanvases();
    // Tags take no width: the six plain characters, space included, advance 10 each at size 20 and
    // the five bold ones 11 each, so 60 + 55 = 115.
    EXPECT_FLOAT_EQ(RT(label)->rect().width, 6 * 10 + 5 * 11);
    EXPECT_FLOAT_EQ(RT(label)->rect().height, 20);

    text->SetText("Hello<br>again");
    engine::Canvas::ForceUpdateCanvases();
    // The line-break tag gives two lines of five characters: the width is that of one line, 5 *
    // 10, and the height 2 * 20.
    EXPECT_FLOAT_EQ(RT(label)->rect().width, 50);
    EXPECT_FLOAT_EQ(RT(label)->rect().height, 40);
}

TEST(Layout, HorizontalGroupSharesSpareWidthByFlexibility) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* bar = uitest::MakeRect(canvas, "Bar", {0, 0}, {500, 100});
    auto* group = bar->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetSpacing(10);
    auto* fixed = engine::CreateUIObject("Fixed", bar);
    fixed->AddComponent<engine::LayoutElement>()->SetPreferredWidth(100);
    auto* one = engine::CreateUIObject("One", bar);
    one->AddComponent<engine::LayoutElement>()->SetFlexibleWidth(1);
    auto* three = engine::CreateUIObject("Three", bar);
    three->AddComponent<engine::LayoutElement>()->SetFlexibleWidth(3);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(RT(fixed)->rect().width, 100);
    // Spare width is 500 - 100 - 2 * 10 = 380. Flexible weights 1 and 3 split it into 380 / 4 = 95
    // and 3 * 95 = 285.
    EXPECT_FLOAT_EQ(RT(one)->rect().width, 95);
    EXPECT_FLOAT_EQ(RT(three)->rect().width, 285);
    EXPECT_FLOAT_EQ(RT(three)->rect().height, 100) << "fills the height";
    ExpectNear(RT(three)->GetWorldCorners()[0], {540 - 250 + 100 + 10 + 95 + 10, 910},
               "placed after the others");
}

TEST(Layout, GridFillsRowsFromTheChosenCorner) {
    engine::Application app;
    auto* canvas = uitest::MakeCanvas();
    auto* grid = uitest::MakeRect(canvas, "Grid", {0, 0}, {330, 500});
    auto* g = grid->AddComponent<engine::GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({15, 5});
    // Padding is given as left, right, top, bottom, so this lowers the first row by 10, from 1210
    // to 1200.
    g->SetPadding({0, 0, 10, 0});
    std::vector<engine::GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(engine::CreateUIObject("Cell" + std::to_string(i), grid));
    engine::Canvas::ForceUpdateCanvases();
    // Three columns fit (100 + 15 + 100 + 15 + 100 = 330); the grid's top-left is (375, 1210).
    ExpectNear(RT(cells[0])->GetWorldCorners()[1], {375, 1200}, "first cell");
    ExpectNear(RT(cells[2])->GetWorldCorners()[1], {375 + 230, 1200}, "end of the first row");
    ExpectNear(RT(cells[3])->GetWorldCorners()[1], {375, 1145}, "second row");

    g->SetStartCorner(engine::GridLayoutGroup::Corner::UpperRight);
    g->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three columns would still fit, but the fixed count of 2 wins, so five cells need three rows.
    g->SetConstraintCount(2);
    g->SetChildAlignment(engine::TextAnchor::UpperCenter);
    engine::Canvas::ForceUpdateCanvases();
    // Two columns of 215 centred in 330: they start at 375 + 57.5.
    ExpectNear(RT(cells[0])->GetWorldCorners()[1], {432.5f + 115, 1200}, "first cell on the right");
    ExpectNear(RT(cells[1])->GetWorldCorners()[1], {432.5f, 1200}, "second to its left");
    // Index 4 opens the third row, again in the right column: 1200 - 2 * (50 + 5) = 1090.
    ExpectNear(RT(cells[4])->GetWorldCorners()[1], {432.5f + 115, 1090}, "third row");
}
