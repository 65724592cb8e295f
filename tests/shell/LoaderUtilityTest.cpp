/*
 * Checks the asset cache of LoaderUtility, whose entries are keyed by a tag and the path exactly
 * as given; calls without a tag use "Application". Tests write files to a temporary root, request
 * them, and then compare returned pointers, the size of the loadeds list and the number of file
 * reads to tell a cached answer from a fresh one. Two further tests cover version filtering in
 * AssetVersionsManager and the pending callback of the asset catalog, and these need neither files
 * nor an app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "shell/AssetCatalogManager.h"
#include "shell/AssetVersionsManager.h"
#include "shell/LoaderUtility.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace loadertest {

struct PanelConfig {
    int width = 0;
    std::string title = "untitled";
};
// The WITH_DEFAULT form keeps the member's initial value for a key that the JSON lacks. A file
// with only "width": 40 therefore gives width 40 and the title "untitled", where the plain form
// would throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PanelConfig, width, title)

class LoaderProbe : public engine::Behaviour {
    // Templates refer to the component by this name, so it must match the "type" text in
    // Dialogs/Probe.json.
    ENGINE_TYPE_NAME("Test.LoaderProbe")

public:
    int value = 0;
    FIELDS(LoaderProbe, engine::Behaviour, value)
};

namespace {

class LoaderUtilityTest : public ::testing::Test {
protected:
    LoaderUtilityTest() {
        engine::Assets::SetRoot(dir.Path());
        dir.WriteFile("Configs/PanelConfig.json", R"({"width": 40})");
        dir.WriteFile("Texts/Hello.txt", "hello");
        dir.WriteFile("Texts/Other.txt", "other");
        dir.WriteFile("Dialogs/Probe.json",
                      R"({"components": [{"type": "Test.LoaderProbe", "fields": {"value": 7}}]})");
    }

    // Counts entries under all tags together, including those whose asset was not found.
    static std::size_t Entries() { return LoaderUtility::Instance()->loadeds.size(); }

    testkit::TempDir dir;
    testkit::HeadlessApp app;
};

TEST_F(LoaderUtilityTest, EachTagReadsAPathOnceAndKeepsItsOwnEntry) {
    auto first = LoaderUtility::GetAsset<PanelConfig>("Configs/PanelConfig");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 40);
    EXPECT_EQ(first->title, "untitled");
    // Pointers are compared, not contents: the second request must return the very same object,
    // and the read count of 1 confirms that the file was not opened again.
    EXPECT_EQ(LoaderUtility::GetAsset<PanelConfig>("Configs/PanelConfig"), first);
    EXPECT_EQ(engine::Assets::fileReads(), 1);

    // The tag is part of the key, so the same path under "Popup" costs a second read and gives a
    // separate object.
    auto other = LoaderUtility::GetAsset<PanelConfig>("Popup", "Configs/PanelConfig");
    EXPECT_NE(other, first);
    EXPECT_EQ(engine::Assets::fileReads(), 2);
    EXPECT_EQ(Entries(), 2u);
    EXPECT_TRUE(LoaderUtility::HasAsset("Configs/PanelConfig"));
    EXPECT_TRUE(LoaderUtility::HasAsset("Popup", "Configs/PanelConfig"));
    EXPECT_FALSE(LoaderUtility::HasAsset("Other", "Configs/PanelConfig"));
    EXPECT_EQ(LoaderUtility::TryGetAsset<PanelConfig>("Popup", "Configs/PanelConfig"), other);
}

TEST_F(LoaderUtilityTest, KeysAreTheGivenPathsAndReadsDropTheExtension) {
    // The read drops ".bytes" and finds Hello.txt, but the entry keeps the name it was asked for.
    // "Texts/Hello" is therefore another key, and asking for it below reads the same file a second
    // time.
    EXPECT_EQ(LoaderUtility::GetText("Texts/Hello.bytes"), "hello");
    EXPECT_TRUE(LoaderUtility::HasAsset("Texts/Hello.bytes"));
    EXPECT_FALSE(LoaderUtility::HasAsset("Texts/Hello"));
    EXPECT_FALSE(LoaderUtility::HasAsset("texts/hello.bytes"));
    EXPECT_EQ(LoaderUtility::GetText("Texts/Hello"), "hello");
    EXPECT_EQ(engine::Assets::fileReads(), 2);
    EXPECT_EQ(LoaderUtility::Load<PanelConfig>("Configs/PanelConfig.asset")->width, 40);
    EXPECT_EQ(Entries(), 2u);  // Load does not cache
}

TEST_F(LoaderUtilityTest, AMissingPathIsReadAgainAndAddsAnEntryEachTime) {
    engine::LogCapture log;
    EXPECT_FALSE(LoaderUtility::GetAsset<PanelConfig>("Configs/Missing"));
    EXPECT_FALSE(LoaderUtility::GetAsset<PanelConfig>("Configs/Missing"));
    EXPECT_EQ(LoaderUtility::GetText("Texts/Missing"), "");
    // Both failed requests for the same path left an entry of their own, and the missing text adds
    // the third. HasAsset thus reports that a path was requested, not that an asset was found.
    EXPECT_EQ(Entries(), 3u);
    EXPECT_TRUE(LoaderUtility::HasAsset("Configs/Missing"));
    EXPECT_FALSE(LoaderUtility::TryGetAsset<PanelConfig>(LoaderUtility::DEFAULT_SCENE, "Configs/Missing"));
    // A missing file is an ordinary result here: the caller gets an empty pointer or text, and
    // nothing is logged as an error.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    // Once the file is there, the next request finds it.
    dir.WriteFile("Configs/Missing.json", R"({"width": 3})");
    EXPECT_EQ(LoaderUtility::GetAsset<PanelConfig>("Configs/Missing")->width, 3);
}

TEST_F(LoaderUtilityTest, ATemplatesComponentIsCachedAndOutlivesTheEntry) {
    auto probe = LoaderUtility::GetAssetComponent<LoaderProbe>("Dialogs/Probe");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->value, 7);
    // GetAsset with a component type takes the same route as GetAssetComponent and hits the same
    // entry.
    EXPECT_EQ(LoaderUtility::GetAsset<LoaderProbe>("Dialogs/Probe"), probe);
    EXPECT_FALSE(probe->gameObject()->activeInHierarchy());  // a prototype never wakes
    // Unloading by pointer removes the cache's entry, but ownership is shared, so the component
    // lives on for as long as the caller holds it.
    LoaderUtility::UnLoad(probe);
    EXPECT_EQ(Entries(), 0u);
    EXPECT_EQ(probe->value, 7);  // still held by the caller
    // A plain text asset has no components to search, so the result is empty.
    EXPECT_FALSE(LoaderUtility::GetAssetComponent<LoaderProbe>("Texts/Hello"));
}

TEST_F(LoaderUtilityTest, AskingForAnotherKindThanTheCachedOneGivesNone) {
    engine::LogCapture log;
    ASSERT_TRUE(LoaderUtility::GetAsset<PanelConfig>("Configs/PanelConfig"));
    // The entry exists under the right tag and path, but it holds a PanelConfig. The cached type
    // is checked before the cast, and a mismatch gives an empty pointer and a log line.
    EXPECT_FALSE(LoaderUtility::TryGetAsset<engine::TextAsset>("Application", "Configs/PanelConfig"));
    EXPECT_TRUE(log.ContainsSubstring("Configs/PanelConfig (Application) is cached as another kind"));
}

TEST_F(LoaderUtilityTest, UnloadingDropsEntriesAndTheNextRequestReadsAgain) {
    auto hello = LoaderUtility::GetAsset<engine::TextAsset>("Texts/Hello");
    LoaderUtility::GetAsset<engine::TextAsset>("Group", "Texts/Hello");
    LoaderUtility::GetAsset<engine::TextAsset>("Group", "Texts/Other");
    LoaderUtility::GetAsset<engine::TextAsset>("Texts/Other");
    ASSERT_EQ(Entries(), 4u);

    // The list starts as Application/Hello, Group/Hello, Group/Other, Application/Other. This call
    // removes the third entry and the next one removes the front, which leaves Group/Hello and
    // Application/Other.
    LoaderUtility::UnLoad("Group", "Texts/Other");
    EXPECT_FALSE(LoaderUtility::HasAsset("Group", "Texts/Other"));
    LoaderUtility::UnLoad(LoaderUtility::Instance()->loadeds.front());
    EXPECT_FALSE(LoaderUtility::HasAsset("Application", "Texts/Hello"));
    EXPECT_TRUE(LoaderUtility::HasAsset("Group", "Texts/Hello"));
    ASSERT_EQ(Entries(), 2u);

    // Drops what is left under one tag, here Application/Other, and must not touch Group/Hello.
    LoaderUtility::UnLoadScene("Application");
    ASSERT_EQ(Entries(), 1u);
    EXPECT_EQ(LoaderUtility::Instance()->loadeds.front().scene, "Group");
    LoaderUtility::UnLoadScene("Group");
    EXPECT_EQ(Entries(), 0u);
    const int reads = engine::Assets::fileReads();
    auto again = LoaderUtility::GetAsset<engine::TextAsset>("Texts/Hello");
    // The old asset is still held by the test, so its address cannot be reused and a different
    // pointer proves that a new object was made.
    EXPECT_NE(again, hello);
    EXPECT_EQ(engine::Assets::fileReads(), reads + 1);
}

TEST_F(LoaderUtilityTest, BatchLoadsCallBackOnce) {
    // Cached under the default tag, so the second case can ask for the same path under "Other" and
    // still find nothing to load.
    LoaderUtility::GetAsset<engine::TextAsset>("Texts/Hello");
    struct Case {
        const char* what;
        std::vector<AssetPath> paths;
        bool calledAtOnce;
    };
    const std::vector<Case> cases = {
        {"empty", {}, true},
        {"only cached (under any tag)", {{"Other", "Texts/Hello"}}, true},
        {"three new",
         {{"Application", "Configs/PanelConfig"},
          {"Application", "Texts/Other"},
          {"Application", "Configs/Gone"}},
         false},
    };
    for (const Case& c : cases) {
        int calls = 0;
        const int readsBefore = engine::Assets::fileReads();
        LoaderUtility::LoadAsync<engine::TextAsset>(c.paths, [&] { ++calls; });
        EXPECT_EQ(calls, c.calledAtOnce ? 1 : 0) << c.what;
        if (!c.calledAtOnce) {
            // Three paths were asked for but only two files exist, so the count grows by 2. The
            // missing one still gets an entry and does not hold the callback back.
            EXPECT_EQ(engine::Assets::fileReads(), readsBefore + 2) << c.what;  // read at once
            EXPECT_TRUE(LoaderUtility::HasAsset("Configs/Gone")) << c.what;
            // The files have already been read, yet the callback is still held back 0.08 seconds
            // later. The check after the extra half second then expects exactly one call, which
            // also catches a repeated one.
            app.Seconds(0.08);
            EXPECT_EQ(calls, 0) << c.what;
            app.Seconds(0.04);
        }
        app.Seconds(0.5);
        EXPECT_EQ(calls, 1) << c.what;
    }
}

TEST(AssetVersionsManager, FiltersUpToTheLatestVersionGreatestFirstAsText) {
    AssetVersionsManager table;
    table.m_AllAssetVersions = {"1.0", "1.1", "1.2", "1.10", "1.9"};
    // The version "2.0.0" is listed twice, and the first row, "1.1", is the one used.
    table.m_AppToAssetVersionConfigs = {{"2.0.0", "1.1"}, {"3.0.0", "1.9"}, {"2.0.0", "1.2"}};
    using Filters = std::vector<std::pair<std::string, std::string>>;
    // Starts with an old entry to show that the output list is emptied even when the lookup fails.
    Filters filters = {{"stale", "x"}};
    EXPECT_FALSE(table.TryGetAssetVersionFilters("9.9.9", "key", filters));
    EXPECT_TRUE(filters.empty());

    EXPECT_TRUE(table.TryGetAssetVersionFilters("2.0.0", "key", filters));
    EXPECT_EQ(filters, (Filters{{"key", "1.1"}, {"key", "1.0"}}));  // "1.10" is above "1.1" as text
    // With "1.9" as the limit all five versions pass, since "1.10" sorts between "1.1" and "1.2"
    // when compared character by character.
    EXPECT_TRUE(table.TryGetAssetVersionFilters("3.0.0", "key", filters));
    EXPECT_EQ(filters,
              (Filters{{"key", "1.9"}, {"key", "1.2"}, {"key", "1.10"}, {"key", "1.1"}, {"key", "1.0"}}));

    std::string latest = "old";
    EXPECT_FALSE(table.TryGetLatestVersionAvailable("1.0.0", latest));
    // A failed lookup overwrites the caller's text with an empty one, so the previous value cannot
    // be relied on afterwards.
    EXPECT_EQ(latest, "");
}

TEST(AssetCatalogPendingCallback, PassesTheResultOrTheError) {
    std::vector<std::pair<int, std::string>> got;
    AssetCatalogPendingCallback<int> pending(
        [&](int result, std::string error) { got.emplace_back(result, error); });
    pending.Invoke(5);
    pending.OnOperationFailed("offline");
    // Success passes an empty error text, and failure passes a default result, 0 for int. A
    // callback has to look at the error to tell a failed call from a real 0.
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{5, ""}, {0, "offline"}}));
    AssetCatalogPendingCallback<int>().Invoke(1);  // nothing held: nothing happens
}

}  // namespace
}  // namespace loadertest
