// The shared widgets: bars, the level widget, the count-up, the tab bar, and the wallet counter
// over a running data layer.
#include <gtest/gtest.h>

#include <set>

#include "data/SaveManager.h"
#include "data/UserBoosters.h"
#include "platform/tween/DOTween.h"
#include "shell/GameUtils.h"
#include "tests/data/SaveRun.h"
#include "tests/support/HeadlessApp.h"
#include "widgets/BoosterWidgets.h"
#include "widgets/ProgressWidgets.h"
#include "widgets/SmallWidgets.h"
#include "widgets/TabBase.h"

namespace {

// Tests the small shared widgets by calling them directly or through the events they listen to,
// then reading back their text, fill and active state. Time moves only when a test asks for
// frames, so animation and start-up are checked at chosen moments. The tab tests use a bar of
// three tabs whose pages record each call. The wallet test runs the real data layer and therefore
// depends on a static load flag and on the order of loading and enabling.
template <class T>
T* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

TEST(SharedWidgetsTest, BarsShowTheirFillAndTheShortestText) {
    testkit::HeadlessApp app;
    auto* bar = Make<ProgressUI>("Bar");
    bar->imgProgress = Make<engine::Image>("Fill", bar->gameObject());
    bar->txtProgress = Make<engine::Text>("Text", bar->gameObject());
    const struct {
        float current, total;
        const char* text;
    } cases[] = {{3, 10, "3/10"}, {2.5f, 10, "2.5/10"}, {10, 10, "10/10"}};
    // The fill is current divided by total, 2.5 / 10 = 0.25, while the text keeps both numbers
    // without trailing zeros: "10/10", not "10.0/10.0".
    for (const auto& c : cases) {
        bar->UpdateFill(c.current, c.total);
        EXPECT_FLOAT_EQ(bar->imgProgress->fillAmount(), c.current / c.total) << c.text;
        EXPECT_EQ(bar->txtProgress->text(), c.text);
    }
    bar->UpdateFill(0.5f);
    EXPECT_EQ(bar->txtProgress->text(), "10/10");  // the fill alone leaves the text
}

TEST(SharedWidgetsTest, TheLevelWidgetShowsTheStepAndDividesByAtLeastOne) {
    testkit::HeadlessApp app;
    auto* level = Make<LevelUI>("Level");
    level->txtLevel = Make<engine::Text>("Text", level->gameObject());
    level->imgProgress = Make<engine::Image>("Fill", level->gameObject());
    level->OnUpdateLevel(3, 250, 1000);
    EXPECT_EQ(level->txtLevel->text(), "3");
    EXPECT_FLOAT_EQ(level->imgProgress->fillAmount(), 0.25f);
    // A total of 0 is raised to 1 before dividing, so a current value of 1 gives 1 / 1, a full
    // bar.
    level->OnUpdateLevel(0, 1, 0);
    EXPECT_FLOAT_EQ(level->imgProgress->fillAmount(), 1.0f);
    // It follows the track's callback while enabled only.
    UserLevelDatas::onLevelCallback.Invoke(7, 5, 10);
    EXPECT_EQ(level->txtLevel->text(), "7");
    level->gameObject()->SetActive(false);
    UserLevelDatas::onLevelCallback.Invoke(8, 5, 10);
    EXPECT_EQ(level->txtLevel->text(), "7");
}

TEST(SharedWidgetsTest, ACountUpEndsExactlyAndAnotherStopsIt) {
    testkit::HeadlessApp app;
    auto* a = Make<TextAnimationUI>("A");
    a->tmpValue = Make<engine::Text>("Text", a->gameObject());
    auto* b = Make<TextAnimationUI>("B");
    b->tmpValue = Make<engine::Text>("Text", b->gameObject());

    int completed = 0;
    std::vector<int64_t> seen;
    // The last callback runs on updates and samples curValue, so seen records the whole count and
    // shows that it never steps back.
    a->DoTextAnimation(
        0, 1500, 1.0f, "{0}", [&] { ++completed; }, [&] { seen.push_back(a->curValue); });
    app.Frames(30);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(a->curValue, 0);
    EXPECT_LT(a->curValue, 1500);
    // 30 + 32 = 62 frames, two more than the second it lasts, so the end value must be exact and
    // the completion reported once.
    app.Frames(32);
    EXPECT_EQ(a->tmpValue->text(), "1500");
    EXPECT_EQ(completed, 1);

    a->DoTextAnimation(0, 2000000, 1.0f, "{0:N0}");
    app.Frames(30);
    const std::string stopped = a->tmpValue->text();
    // Starting b stops a, although they are separate widgets. This form takes no start value and
    // counts from the one SetCurValue stored, 10 to 20.
    b->SetCurValue(10)->DoTextAnimation(20, 0.5f, "{0}");
    // Without the stop, a would have run 30 + 40 = 70 frames and shown its end value, so an
    // unchanged text proves that it was stopped.
    app.Frames(40);
    EXPECT_EQ(a->tmpValue->text(), stopped);  // kept the last number it showed
    EXPECT_NE(stopped.find(','), std::string::npos);
    EXPECT_EQ(b->tmpValue->text(), "20");
}

class TabsTest : public ::testing::Test {
protected:
    // Records how the bar calls a page and then passes the call on. The base has to run too: it
    // keeps the data that the tests read back, and it shows and hides the panel.
    struct Page : TabContent {
        FIELDS(Page, TabContent)
        std::vector<int> shownWith;
        int hides = 0;
        void OnShow(int index, std::any showData, std::function<void()> callback) override {
            shownWith.push_back(index);
            TabContent::OnShow(index, std::move(showData), std::move(callback));
        }
        void OnHide(int index, std::any hideData, std::function<void()> callback) override {
            ++hides;
            TabContent::OnHide(index, std::move(hideData), std::move(callback));
        }
    };

    TabsTest() {
        root = engine::GameObject::Create("Bar");
        root->SetActive(false);  // the bar starts when the test says so
        bar = root->AddComponent<TabBase>();
        // Makes three tabs and three pages but registers only pages 0 and 1 with the bar. pages[2]
        // exists without the bar knowing it, which gives the case of a tab without a page.
        for (int i = 0; i < 3; ++i) {
            auto* tab = Make<Tab>("Tab" + std::to_string(i), root);
            tab->tabIndex = i;
            bar->tabs.emplace_back(tab);
            auto* page = Make<Page>("Page" + std::to_string(i), root);
            page->tabIndex = i;
            page->panel = engine::GameObject::Create("Body", page->gameObject())->transform();
            pages.push_back(page);
            if (i < 2) bar->contents.emplace_back(page);  // tab 2 has no page
        }
        // Logs each index the bar announces, so a change reported twice shows up as an extra
        // entry.
        bar->changeTabEvent.AddListener([this](int index) { events.push_back(index); });
    }
    // The bar initialises in the frame after its object becomes active. Requests made before this
    // call are made to a bar that has not started.
    void StartBar() {
        root->SetActive(true);
        app.Frames(1);
    }

    testkit::HeadlessApp app;
    engine::GameObject* root = nullptr;
    TabBase* bar = nullptr;
    std::vector<Page*> pages;
    std::vector<int> events;
};

TEST_F(TabsTest, RequestsBeforeTheStartResolveToTheLastOne) {
    bar->ChangeTab(1, std::string("first"));
    bar->ChangeTab(0, std::string("second"));
    // Asks for tab 1 again with other data. Both the index and the data must come from this last
    // call, and the skipped tab 0 must leave no trace.
    bar->ChangeTab(1, std::string("third"));
    EXPECT_TRUE(events.empty());
    StartBar();
    EXPECT_TRUE(bar->IsInittialized());
    EXPECT_TRUE(pages[0]->shownWith.empty());
    ASSERT_EQ(pages[1]->shownWith, std::vector<int>{-1});  // the first page shown gets -1
    EXPECT_EQ(std::any_cast<std::string>(pages[1]->data), "third");
    EXPECT_EQ(events, std::vector<int>{1});
    EXPECT_TRUE(bar->GetTab(1)->isOn());
}

TEST_F(TabsTest, TheSelectedTabAgainDoesNothingAndAChangeHappensOnce) {
    StartBar();
    // Without an earlier request the bar opens on tab 0.
    ASSERT_EQ(events, std::vector<int>{0});
    bar->ChangeTab(0, std::string("new data"));
    EXPECT_EQ(events, std::vector<int>{0});
    EXPECT_EQ(pages[0]->hides, 0);

    // Setting the toggle could report a change of its own, so the exact list {0, 1} checks that
    // only one is announced.
    bar->ChangeTab(1);  // switches the tab's toggle on from code
    EXPECT_EQ(events, (std::vector<int>{0, 1}));
    EXPECT_EQ(pages[0]->hides, 1);
    // The index handed to OnShow is the tab being left, here 0; it is not the page's own index.
    EXPECT_EQ(pages[1]->shownWith, std::vector<int>{0});
    // A click on the selected tab: no change.
    bar->GetTab(1)->SetIsOn(true);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TabsTest, ATabWithoutAPageHidesTheCurrentOneAndKeepsIt) {
    StartBar();
    bar->ChangeTab(2);
    EXPECT_EQ(events, (std::vector<int>{0, 2}));
    // current names the last page shown and TabCurrentIndex the selected tab, so the two differ
    // here: page 0 is hidden but still current, while the index is 2.
    EXPECT_EQ(bar->current.Get(), pages[0]);
    EXPECT_FALSE(pages[0]->panel->gameObject()->activeSelf());
    EXPECT_EQ(bar->TabCurrentIndex(), 2);
    EXPECT_TRUE(bar->GetTab(2)->isOn());
    EXPECT_EQ(bar->GetTab(5), nullptr);
    EXPECT_EQ(bar->GetTabContent(-1), nullptr);
}

class WalletCounterTest : public savetest::SaveFolderTest {};

TEST_F(WalletCounterTest, FollowsTheWalletOnceLoadedAndOnlyItsOwnType) {
    // The flag is static and may still be true from an earlier test in the same process, so it is
    // cleared before the data layer starts.
    SaveManager::isLoadDataDone = false;
    savetest::SaveRun run;
    auto* counter = Make<CurrencyBoosterUI>("Coins");
    counter->txtValue = Make<engine::Text>("Value", counter->gameObject());
    counter->txtValue->SetText("template");
    // Inactive while the type is set, so that the counter is enabled as a coin counter and not
    // with its default type.
    counter->gameObject()->SetActive(false);
    counter->booster.type = BoosterType::Coin;
    counter->gameObject()->SetActive(true);
    // The template text can be expected only while loading is unfinished; if the data is already
    // there, the counter may show the wallet.
    if (!SaveManager::isLoadDataDone) EXPECT_EQ(counter->txtValue->text(), "template");
    run.UntilFirstWrite();
    ASSERT_TRUE(SaveManager::isLoadDataDone);
    UserBoosters* wallet = UserBoosters::Instance();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(counter->txtValue->text(),
              GameUtils::ToIddleUnitString(wallet->GetBoosterCommodity(BoosterType::Coin).value));

    // A gem change must leave the coin counter at the 1000 it starts with; the 500 coins added
    // next make it 1500.
    wallet->AddValueBooster(BoosterType::Gem, 5);
    EXPECT_EQ(counter->txtValue->text(), GameUtils::ToIddleUnitString(1000.0));
    wallet->AddValueBooster(BoosterType::Coin, 500);
    EXPECT_EQ(counter->txtValue->text(), GameUtils::ToIddleUnitString(1500.0));
    counter->gameObject()->SetActive(false);
    // The wallet now holds 2000 coins, but a disabled counter no longer listens and keeps showing
    // 1500.
    wallet->AddValueBooster(BoosterType::Coin, 500);
    EXPECT_EQ(counter->txtValue->text(), GameUtils::ToIddleUnitString(1500.0));
}

}  // namespace
