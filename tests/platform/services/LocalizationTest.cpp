/*
 * Builds small language folders on disk and checks how the shared Localization reads them, picks a
 * starting language, switches between languages and reports bad files. The fixture sets the device
 * locale and writes the files before it points Assets at the folder, and the log capture lets
 * tests check the messages that loading produces. The last tests turn to right-to-left text, first
 * through a translated term and then by calling RtlText directly with input and expected display
 * strings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/services/DeviceLocale.h"
#include "platform/services/Localization.h"
#include "platform/services/RtlText.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Localization;

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        // Fixes the locale so that the host machine's own cannot decide the starting language; no
        // entry in the list below has the code "de".
        engine::DeviceLocale::SetOverride("de_DE");
        // The entries differ on purpose: Thai is disabled, Klingon has no term file, and Persian's
        // file below is cut off inside a string. English holds an empty text and a number among
        // its terms.
        dir.WriteFile("Texts/Languages.json", R"({"languages": [
            {"name": "English", "code": "en"},
            {"name": "Vietnamese", "code": "vi"},
            {"name": "Arabic", "code": "ar", "rtl": true},
            {"name": "Persian", "code": "fa", "rtl": true},
            {"name": "Thai", "code": "th", "enabled": false},
            {"name": "Klingon", "code": "tlh"}]})");
        dir.WriteFile(
            "Texts/English.json",
            R"({"Common/PLAY": "Play", "Common/EMPTY": "", "Common/COUNT": 3, "Feature/ONLY_EN": "Only"})");
        dir.WriteFile("Texts/Vietnamese.json", R"({"Common/PLAY": "Chơi", "Tips/TIP_0": "Mẹo"})");
        dir.WriteFile("Texts/Arabic.json", "{\"Common/PLAY\": \"\u0633\u0644\u0627\u0645 5\"}");
        dir.WriteFile("Texts/Persian.json", R"({"Common/PLAY": "broken)");
        dir.WriteFile("Texts/Thai.json", "{}");
        // Comes last, so that the complete set of files is there when the package first reads the
        // folder.
        engine::Assets::SetRoot(dir.Path());
    }

    testkit::TempDir dir;
    engine::LogCapture log;
    // A reference to the one shared instance, which outlives each test; what a test sees comes
    // from the asset root set in the constructor.
    Localization& package = Localization::Shared();
};

TEST_F(LocalizationTest, TermTablesPerLanguageAndTheRefreshEvent) {
    EXPECT_EQ(package.CurrentLanguage(), "English");  // no language for "de": the first enabled
    // The list keeps the file's order and skips disabled Thai, but still includes Klingon, whose
    // terms are missing. Passing false adds Thai and makes six.
    EXPECT_EQ(package.GetAllLanguages(),
              (std::vector<std::string>{"English", "Vietnamese", "Arabic", "Persian", "Klingon"}));
    EXPECT_EQ(package.GetAllLanguages(false).size(), 6u);
    EXPECT_EQ(package.GetTranslation("Common/PLAY"), "Play");
    // An empty text and an unknown term both give "", so the returned string alone cannot tell
    // them apart.
    EXPECT_EQ(package.GetTranslation("Common/EMPTY"), "");
    EXPECT_EQ(package.GetTranslation("Common/Missing"), "");
    EXPECT_TRUE(package.HasTerm("Tips/TIP_0"));     // a term of any language belongs to the source
    EXPECT_FALSE(package.HasTerm("Common/COUNT"));  // not a text: left out
    EXPECT_TRUE(log.ContainsSubstring("Texts/English.json: the term Common/COUNT is not a text"));
    EXPECT_TRUE(log.ContainsSubstring("Texts/Klingon.json is missing"));

    // The handler is added after the first language was chosen, so only later changes count:
    // Vietnamese and Thai make 2, and the refused "vietnamese" adds nothing. The handler captures
    // this local by reference and the package outlives the test, so it has to be removed before
    // the test ends.
    int refreshes = 0;
    package.onLocalize.Add(engine::EventKey::Tag(&refreshes), [&] { ++refreshes; });
    EXPECT_TRUE(package.SetCurrentLanguage("Vietnamese"));
    EXPECT_EQ(package.GetTranslation("Common/PLAY"), "Chơi");
    EXPECT_EQ(package.GetTranslation("Feature/ONLY_EN"), "");  // no fall-back to another language
    // Names match by exact case, and a refused name leaves the current language as it was.
    EXPECT_FALSE(package.SetCurrentLanguage("vietnamese"));
    EXPECT_EQ(package.CurrentLanguage(), "Vietnamese");
    EXPECT_TRUE(package.SetCurrentLanguage("Thai"));  // disabled languages can still be set
    EXPECT_EQ(refreshes, 2);
    package.onLocalize.Remove(engine::EventKey::Tag(&refreshes));
}

TEST_F(LocalizationTest, ABrokenTermFileLeavesItsLanguageEmpty) {
    EXPECT_TRUE(package.HasLanguage("Persian"));
    EXPECT_TRUE(package.SetCurrentLanguage("Persian"));
    EXPECT_EQ(package.GetTranslation("Common/PLAY"), "");
    EXPECT_TRUE(log.ContainsSubstring("Texts/Persian.json is not valid JSON"));
    // Exactly one error: the broken file is reported once although its language is looked up, set
    // and read, and the fixture's other odd entries must not add to this count.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(LocalizationTest, TheStartingLanguageFollowsTheDeviceAmongEnabledLanguages) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Only the language part of the locale has to match a code, as "vi" does for vi_VN. Thai
    // matches th_TH but is disabled, so it falls to the first enabled language just as the
    // unmatched de_DE does.
    for (const Case& c : {Case{"vi_VN", "Vietnamese"}, Case{"ar_EG", "Arabic"}, Case{"th_TH", "English"},
                          Case{"de_DE", "English"}}) {
        engine::DeviceLocale::SetOverride(c.locale);
        // The override must be in place before the application is built, since that is when the
        // choice is made. Each pass ends on Klingon, which no case expects, so a choice carried
        // over would fail the next pass.
        engine::Application run;  // each run chooses afresh: the last choice is not stored
        EXPECT_EQ(package.CurrentLanguage(), c.language) << c.locale;
        package.SetCurrentLanguage("Klingon");
    }
}

TEST_F(LocalizationTest, AnotherResourcesFolderIsReadAfresh) {
    EXPECT_EQ(package.GetTranslation("Common/PLAY"), "Play");
    testkit::TempDir other;
    other.WriteFile("Texts/Languages.json", R"({"languages": [{"name": "German", "code": "de"}]})");
    other.WriteFile("Texts/German.json", R"({"Common/PLAY": "Spielen"})");
    // Changing the root is enough for the next call to read the new folder; no Reload is needed.
    engine::Assets::SetRoot(other.Path());
    EXPECT_EQ(package.CurrentLanguage(), "German");
    EXPECT_EQ(package.GetTranslation("Common/PLAY"), "Spielen");
    // Here the root stays the same and only the file's content changes, so the test asks for the
    // reload itself. A list that cannot be read leaves neither languages nor terms, and the German
    // ones are not kept.
    other.WriteFile("Texts/Languages.json", "not json");
    package.Reload();
    EXPECT_TRUE(log.ContainsSubstring("Texts/Languages.json is not a list of languages"));
    EXPECT_TRUE(package.GetAllLanguages().empty());
    EXPECT_EQ(package.GetTranslation("Common/PLAY"), "");
    // The folder object named other ends with this test body, so the shared state is pointed back
    // at the fixture's folder first.
    engine::Assets::SetRoot(dir.Path());
}

TEST_F(LocalizationTest, RightToLeftLanguagesAreShapedAndOrderedForDisplay) {
    ASSERT_TRUE(package.SetCurrentLanguage("Arabic"));
    // seen (initial), lam-alef (final), meem (isolated), then reversed with the digit kept.
    EXPECT_EQ(package.GetTranslation("Common/PLAY"), "5 \uFEE1\uFEFC\uFEB3");
    // Turning the option off returns the stored text: plain letters in reading order, with the
    // digit still last.
    engine::TranslationOptions raw;
    raw.fixForRTL = false;
    EXPECT_EQ(package.GetTranslation("Common/PLAY", raw), "\u0633\u0644\u0627\u0645 5");
    EXPECT_TRUE(package.IsRightToLeft("Arabic"));
    EXPECT_FALSE(package.IsRightToLeft("English"));
}

TEST(RtlText, ShapesReordersAndKeepsReadingOrderRuns) {
    struct Case {
        const char* in;
        bool ignoreNumbers;
        const char* out;
    };
    // Expected strings are in display order, left to right. In the second case ain takes its
    // initial form FECB, the first dal its final form FEAA, and the last dal stays isolated as
    // FEA9 because dal does not join to the letter after it. The word is then reversed and "123"
    // moves in front with its digits in order; with ignoreNumbers false they come out as "321".
    const Case cases[] = {
        {"Play 123", true, "Play 123"},                               // nothing right to left
        {"\u0639\u062F\u062F 123", true, "123 \uFEA9\uFEAA\uFECB"},   // ain, dal, dal
        {"\u0639\u062F\u062F 123", false, "321 \uFEA9\uFEAA\uFECB"},  // numbers reversed too
        {"\u0639 1,000.5", true, "1,000.5 \uFEC9"},                   // one number
        {"\u0639 {0} (\u0639)", true, "(\uFEC9) {0} \uFEC9"},         // place kept, brackets mirrored
        {"\u0639 <color=#FFD700>", true, "<color=#FFD700> \uFEC9"},   // tags kept whole
        {"\u0639 Game Over!", true, "!Game Over \uFEC9"},             // a Latin phrase stays one run
        {"\u0628\u0650\u0628", true, "\uFE90\u0650\uFE91"},           // a mark keeps the join
        {"\u067E\u06CC", true, "\uFBFD\uFB58"},                       // Persian peh, farsi yeh
        {"\u0644\u0627\n\u0628", true, "\uFEFB\n\uFE8F"},             // lines on their own
        {"\u0640\u0628", true, "\uFE90\u0640"},                       // tatweel joins
    };
    for (const Case& c : cases) EXPECT_EQ(engine::RtlText::Fix(c.in, c.ignoreNumbers), c.out) << c.in;
    // Lam and alef merge into a single ligature, so two input letters give one character.
    EXPECT_EQ(engine::RtlText::Shape("\u0644\u0627"), "\uFEFB");
    // The bad byte becomes U+FFFD and is reordered with the rest: first in the input, last on
    // display.
    EXPECT_EQ(engine::RtlText::Fix("\xFF\u0639"), "\uFEC9\uFFFD");  // a bad byte does not stop it
}

// What the full bidirectional algorithm and the joining tables of the library add.
TEST(RtlText, PunctuatedLatinPhrasesAndEveryArabicLetterFollowTheUnicodeRules) {
    EXPECT_EQ(engine::RtlText::Fix("\u0639 abc, def"), "abc, def \uFEC9");  // one run across ", "
    EXPECT_EQ(engine::RtlText::Fix("\u0628\u06C0"), "\uFBA5\uFE91");        // heh with yeh above joins
    // The mark makes the brackets run left to right, so they are not mirrored, and it is itself
    // left out of the result.
    EXPECT_EQ(engine::RtlText::Fix("\u0639 \u200E(1)"), "(1) \uFEC9");      // a left-to-right mark
    // Hebrew letters have no joined forms, so the word is only reversed; the final mem is already
    // a separate letter in the input.
    EXPECT_EQ(engine::RtlText::Fix("\u05E9\u05DC\u05D5\u05DD"), "\u05DD\u05D5\u05DC\u05E9");  // Hebrew
}

}  // namespace
