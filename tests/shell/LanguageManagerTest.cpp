/*
 * Checks the chain from term files to visible labels: LanguageManager looks up texts in the shared
 * Localization package, and a language change pushes new texts and fonts to the live labels and
 * then to registered callbacks. The fixture tests run on small JSON files written to a temporary
 * folder, while the ShippedTexts tests read the project's own resources folder. The package and
 * the asset root are shared by the whole process, so a test sets the root it needs before it reads
 * anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/services/DeviceLocale.h"
#include "platform/services/Localization.h"
#include "shell/GameUtils.h"
#include "shell/LanguageConfigs.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/LoaderUtility.h"
#include "tests/shell/LocalizedLabel.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace {

class LanguageManagerTest : public ::testing::Test {
protected:
    // The locale, the font folder, the files and the asset root are all in place before the
    // manager is added, so its starting language is English on every machine and its first reads
    // find the temporary files.
    LanguageManagerTest() {
        engine::DeviceLocale::SetOverride("en_US");
        LanguageConfigs::SetFontFolder("/fonts");
        // Klingon is switched off with "enabled": it stays out of the language list, yet the
        // package still accepts it as the current language.
        dir.WriteFile("Texts/Languages.json", R"({"languages": [
            {"name": "English", "code": "en"}, {"name": "Vietnamese", "code": "vi"},
            {"name": "Portuguese", "code": "pt"}, {"name": "Klingon", "code": "tlh", "enabled": false}]})");
        dir.WriteFile("Texts/English.json", R"({
            "Common/PLAY": "Play", "Common/GET_COINS": "Get {0}100{1} coins", "Feature/EMPTY": "",
            "Feature/SETTINGS_VERSION": "Version {0}", "Common/TWO": "{0} and {1:N0}", "Common/THREE": "{0}{1}{2}"})");
        dir.WriteFile("Texts/Vietnamese.json", R"({"Common/PLAY": "Chơi"})");
        dir.WriteFile("Texts/Portuguese.json", R"({"Common/PLAY": "Jogar"})");
        dir.WriteFile("Texts/Klingon.json", "{}");
        // A language may be given by name or by its number in LanguageDefine, where 1 is
        // Vietnamese. The second English entry is there to show that the first one wins.
        dir.WriteFile("Configs/LanguageConfigs.json", R"({"languages": [
            {"language": "English", "localFontAssets": "Sans.ttf"},
            {"language": 1, "localFontAssets": "Serif.ttf"},
            {"language": "English", "localFontAssets": "Second.ttf"}]})");
        engine::Assets::SetRoot(dir.Path());
        auto* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<LoaderUtility>();
        manager = managers->AddComponent<LanguageManager>();
    }

    // Members are destroyed in reverse order, so the app goes down while the temporary files still
    // exist.
    testkit::TempDir dir;
    testkit::HeadlessApp app;
    LanguageManager* manager = nullptr;
};

TEST_F(LanguageManagerTest, TextsByCategoryAndKeyFallBackToTheKey) {
    struct Case {
        const char* key;
        LanguageCategory category;
        const char* text;
    };
    const Case cases[] = {
        {"PLAY", LanguageCategory::Common, "Play"},
        {"NO_SUCH_KEY", LanguageCategory::Common, "NO_SUCH_KEY"},
        {"EMPTY", LanguageCategory::Feature, "EMPTY"},  // an empty text falls back too
        {"PLAY", LanguageCategory::Feature, "PLAY"},    // the category is part of the term
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageManager::GetString(c.key, c.category), c.text) << c.key;

    EXPECT_EQ(LanguageManager::GetStringFormat("SETTINGS_VERSION", LanguageCategory::Feature, "1.2.3"),
              "Version 1.2.3");
    // The N0 format groups thousands and drops decimals, which turns 12345 into 12,345.
    EXPECT_EQ(LanguageManager::GetStringFormat("TWO", LanguageCategory::Common, "A", 12345), "A and 12,345");
    EXPECT_EQ(LanguageManager::GetStringFormat("THREE", LanguageCategory::Common, 1, "-", 2.5), "1-2.5");
    // The two places in "Get {0}100{1} coins" take the opening and closing colour tags, so the
    // number between them is part of the text itself.
    EXPECT_EQ(LanguageManager::GetStringFormatColor("GET_COINS", LanguageCategory::Common, "#FFD700"),
              "Get <color=#FFD700>100</color> coins");
    // A text asking for more places than the call gives is the caller's fault, reported to it.
    EXPECT_THROW(LanguageManager::GetStringFormat("TWO", LanguageCategory::Common, "A"), engine::FormatError);
}

TEST_F(LanguageManagerTest, ChangingTheLanguageRetranslatesLiveLabelsInTheirFont) {
    using namespace langtest;
    auto* play = MakeLabel("Common/PLAY");
    auto* missing = MakeLabel("Common/NOT_A_TERM");
    auto* unset = MakeLabel("");
    // The labels are read only after a frame has passed, so that their hooks have had a chance to
    // run.
    app.Frames(1);
    EXPECT_EQ(TextOf(play), "Play");
    EXPECT_EQ(ContentOf(play), "Play");
    EXPECT_EQ(FontOf(play), "/fonts/Sans.ttf");  // the first English entry
    EXPECT_EQ(TextOf(missing), "as authored");
    EXPECT_EQ(TextOf(unset), "as authored");

    int reloads = 0;
    // The address of the counter serves as the key, and the same tag removes the callback further
    // down.
    manager->SetCallback_UpdateLanguage(engine::EventKey::Tag(&reloads), [&] { ++reloads; });
    manager->ChangeLanguage(LanguageDefine::Vietnamese);
    EXPECT_TRUE(manager->IsLanguage("Vietnamese"));
    EXPECT_EQ(LanguageOf(play), "Vietnamese");
    EXPECT_EQ(manager->Language, LanguageDefine::Vietnamese);
    EXPECT_EQ(TextOf(play), "Chơi");
    EXPECT_EQ(FontOf(play), "/fonts/Serif.ttf");
    EXPECT_EQ(TextOf(missing), "as authored");  // a missing term leaves the label
    // Font and text are applied independently: a label whose term is missing keeps its authored
    // text but still takes the new language's font.
    EXPECT_EQ(FontOf(missing), "/fonts/Serif.ttf");
    EXPECT_EQ(reloads, 1);

    // A language without a font entry keeps the labels' fonts; its texts still arrive.
    manager->ChangeLanguage(LanguageDefine::Portuguese);
    EXPECT_EQ(TextOf(play), "Jogar");
    EXPECT_EQ(FontOf(play), "/fonts/Serif.ttf");

    // A disabled label leaves the package's refresh but still follows the manager's reload.
    SetActive(play, false);
    // The counter stood at 1 after Vietnamese and reached 2 with Portuguese. With the callback
    // gone, the change to English must leave it at 2.
    manager->RemoveCallback_UpdateLanguage(engine::EventKey::Tag(&reloads));
    manager->ChangeLanguage(LanguageDefine::English);
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(TextOf(play), "Play");
    EXPECT_EQ(FontOf(play), "/fonts/Sans.ttf");
}

TEST_F(LanguageManagerTest, FontsOfALanguageOutsideTheSixteenComeFromEnglish) {
    // The language is set on the package directly, because ChangeLanguage takes a LanguageDefine
    // and that enumeration has no Klingon.
    ASSERT_TRUE(engine::Localization::Shared().SetCurrentLanguage("Klingon"));
    std::vector<std::string> fonts;
    manager->ApplyFontAsset([&](const std::string& font) { fonts.push_back(font); });
    // Exactly one call is expected, with the first English entry, so the fallback neither skips
    // the callback nor repeats it for the second entry.
    EXPECT_EQ(fonts, (std::vector<std::string>{"/fonts/Sans.ttf"}));

    engine::LogCapture log;
    manager->ChangeLanguage(LanguageDefine::Japanese);  // the package has no Japanese
    EXPECT_TRUE(log.ContainsSubstring("no language named Japanese"));
    // A failed change leaves the current language as it was instead of falling back to English.
    EXPECT_TRUE(manager->IsLanguage("Klingon"));

    auto configs = LanguageConfigs::Instance();
    ASSERT_TRUE(configs);
    fonts.clear();
    // GetFont itself has no English fallback, unlike ApplyFontAsset above: German has no entry
    // here, so the callback stays silent. The next call shows that an empty callback is accepted
    // even where an entry exists.
    configs->GetFont(LanguageDefine::German, [&](const std::string& font) { fonts.push_back(font); });
    configs->GetFont(LanguageDefine::English, nullptr);
    EXPECT_TRUE(fonts.empty());  // no entry: nothing is called
}

TEST_F(LanguageManagerTest, LanguageLists) {
    EXPECT_EQ(manager->AllLanguage(), (std::vector<std::string>{"English", "Vietnamese", "Portuguese"}));
    // This list comes from the enumeration and not from Languages.json, so it has 16 names
    // although the fixture enables three languages.
    const auto names = manager->FakeAllLanguage();
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names.front(), "English");
    EXPECT_EQ(names[4], "Tagal");
    EXPECT_EQ(names[13], "Taiwan");
    EXPECT_EQ(names.back(), "German");
    const auto values = manager->GetAllLanguage();
    ASSERT_EQ(values.size(), 16u);
    // Values come in enumeration order without gaps, so a position in the list can be cast to the
    // language and back.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(values[i]), i);
}

TEST(ShippedTexts, EveryLanguageHasATermFileAndEveryFontEntryAFile) {
    engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
    // Capturing starts before the app is built, so messages logged during start-up count in the
    // checks at the end.
    engine::LogCapture log;
    testkit::HeadlessApp app;
    auto& package = engine::Localization::Shared();
    std::vector<std::string> expected;
    for (int i = 0; i < 16; ++i) expected.emplace_back(engine::EnumName(static_cast<LanguageDefine>(i)));
    // The comparison includes order: the shipped language list must name the languages in the same
    // sequence as LanguageDefine, so adding or moving one means changing both.
    EXPECT_EQ(package.GetAllLanguages(), expected);
    for (const char* rtl : {"Arabic", "Persian", "Urdu"}) EXPECT_TRUE(package.IsRightToLeft(rtl)) << rtl;
    EXPECT_EQ(package.GetTranslation("Common/PLAY", "English"), "Play");
    auto configs = LanguageConfigs::Instance();
    ASSERT_TRUE(configs);
    for (const auto& entry : configs->languages) {
        // The callback receives a path that can be opened as a file, which lets the test check the
        // disk for each configured font.
        configs->GetFont(entry.language, [&](const std::string& font) {
            EXPECT_TRUE(std::filesystem::is_regular_file(font)) << font;
        });
    }
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).size() <= 1u);  // at most the temporary loader
}

TEST(ShippedTexts, EachLanguageNamesItselfAndGroupsThousandsWithItsOwnMark) {
    engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
    testkit::HeadlessApp app;
    // The shared package may still hold texts loaded from an earlier test's root, so it is
    // reloaded from the shipped folder before use.
    auto& package = engine::Localization::Shared();
    package.Reload();
    for (const std::string& language : package.GetAllLanguages()) {
        EXPECT_FALSE(package.GetTranslation("Common/LANGUAGE_NAME", language).empty()) << language;
        // An empty separator would leave numbers ungrouped in that language, so each one must
        // supply the term.
        EXPECT_FALSE(package.GetTranslation(GameUtils::kGroupSeparatorTerm, language).empty()) << language;
    }
    EXPECT_EQ(package.GetTranslation("Common/LANGUAGE_NAME", "German"), "Deutsch");
    EXPECT_EQ(package.GetTranslation("Common/LANGUAGE_NAME", "Tagal"), "Tagalog");
    struct Case {
        const char* language;
        const char* thousand;
        const char* idle;
    };
    for (const Case& c : {Case{"English", "1,000", "99,999"}, Case{"German", "1.000", "99.999"},
                          Case{"Spanish", "1.000", "99.999"}, Case{"Japanese", "1,000", "99,999"}}) {
        ASSERT_TRUE(package.SetCurrentLanguage(c.language));
        EXPECT_EQ(GameUtils::ToIddleUnitString(int64_t{1000}), c.thousand) << c.language;
        // The value 99999 is still written out in full and only grouped, with no unit suffix. The
        // integer and the floating-point forms must both use the current language's mark.
        EXPECT_EQ(GameUtils::ToIddleUnitString(99999.0), c.idle) << c.language;
    }
    // The choice of language would outlive this test in the shared package, so English is put
    // back.
    ASSERT_TRUE(package.SetCurrentLanguage("English"));
}

}  // namespace
