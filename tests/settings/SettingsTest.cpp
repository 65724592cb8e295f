// The settings dialog's switches, the name dialog, the options pop-up's placement and the
// language picker's flow, on the shipped templates.
#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "settings/SettingsButtons.h"
#include "settings/SettingsDialogs.h"
#include "settings/SettingsStartup.h"
#include "settings/TipUI.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"
#include "tests/shell/DialogTestKit.h"
#include "widgets/WidgetsStartup.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    // Both registrations come before Build, so that the component types are known when templates
    // are instantiated. The sound manager is fetched after Build, and the test that uses it checks
    // it for null first.
    SettingsTest() : world(true) {
        WidgetsStartup::RegisterComponents();
        SettingsStartup::RegisterComponents();
        world.Build();
        sound = SoundManager::Instance();
    }
    // Runs two frames more than the dialog animation needs, so that checks see the dialog at rest.
    void Settle() { world.Frames(dialogtest::kAnimationFrames + 2); }

    dialogtest::DialogWorld world;
    SoundManager* sound = nullptr;
};

TEST_F(SettingsTest, TheSwitchesShowAndDriveTheSoundManager) {
    ASSERT_NE(sound, nullptr);
    // Music and sound get opposite values, so a dialog that swapped the two switches would fail.
    sound->OnChangeMusic(true);
    sound->OnChangeSounds(false);
    SettingsDialog* dialog = SettingsDialog::ShowSettings();
    ASSERT_NE(dialog, nullptr);
    Settle();
    EXPECT_TRUE(dialog->musicToggle->isOn());
    EXPECT_FALSE(dialog->soundFxToggle->isOn());
    // Knobs rest on their state's point at their own scale.
    EXPECT_EQ(dialog->musicToggle->imgKnob->transform()->parent(),
              dialog->musicToggle->activeKnobPosition.Get());
    EXPECT_FLOAT_EQ(dialog->musicToggle->imgKnob->transform()->localScale().x, 1.0f);

    // The manager's flags follow the switches at once, with no frame run in between; only the knob
    // and the background need time.
    dialog->musicToggle->SetIsOn(false);
    dialog->soundFxToggle->SetIsOn(true);
    dialog->vibrationToggle->SetIsOn(false);
    EXPECT_FALSE(sound->isMusic);
    EXPECT_TRUE(sound->isSound);
    EXPECT_FALSE(sound->isVibrate);
    world.Frames(40);  // the slide takes 0.5 s, then the knob moves to its new rest point
    EXPECT_EQ(dialog->musicToggle->imgKnob->transform()->parent(),
              dialog->musicToggle->inactiveKnobPosition.Get());
    EXPECT_EQ(dialog->musicToggle->imgBackground->color(), dialog->musicToggle->inactiveBgColor);
}

TEST_F(SettingsTest, TheSignInButtonsRaiseTheirProviderNames) {
    SettingsDialog* dialog = SettingsDialog::ShowSettings();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> names;
    // The handler writes to a local vector, so it is removed by the same key before the test ends.
    SettingsDialog::onLinkAccountCallback.Add(engine::EventKey::Tag(this),
                                              [&](std::string name) { names.push_back(name); });
    dialog->FacebookSignInHandler();
    dialog->EmailSignInHandler();
    dialog->AppleSignInHandler();
    dialog->GoogleSignInHandler();
    SettingsDialog::onLinkAccountCallback.Remove(engine::EventKey::Tag(this));
    // The email button raises "Mail", not "Email"; a listener that compares names has to use these
    // exact strings.
    EXPECT_EQ(names, (std::vector<std::string>{"Facebook", "Mail", "Apple", "Google"}));
}

TEST_F(SettingsTest, TheNameDialogRefusesOnlyTheEmptyAnswerAndForgetsItsCallback) {
    auto* dialog = world.Open<UserInputFieldDialog>("UserInputFieldDialog");
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> accepted;
    dialog->ParseData("Name", "New name", "OK", [&](const std::string& name) { accepted.push_back(name); });
    // The button's state follows the text on each change: off for the empty field, on after one
    // character, off again once it is cleared.
    EXPECT_FALSE(dialog->btnAccept->interactable());
    dialog->tmp_InputField->SetText("a");
    EXPECT_TRUE(dialog->btnAccept->interactable());
    dialog->tmp_InputField->SetText("");
    EXPECT_FALSE(dialog->btnAccept->interactable());

    // This calls the handler directly, past the disabled button, which shows that the handler does
    // its own check for empty text.
    dialog->Button_Accept();  // empty: refused, the dialog stays
    EXPECT_TRUE(accepted.empty());
    EXPECT_TRUE(dialogtest::IsActive(dialog));

    // Any text, a lone space, emoji and right-to-left letters included, up to the field's limit.
    const std::string mixed = " \xF0\x9F\x9A\x8C \xD8\xA8\xD8\xA7\xD8\xB5";
    dialog->tmp_InputField->SetText(mixed);
    dialog->Button_Accept();
    ASSERT_EQ(accepted.size(), 1u);
    // The text arrives byte for byte, with its leading space; nothing is trimmed or normalised.
    EXPECT_EQ(accepted[0], mixed);
    // The field still holds valid text here, so the unchanged count comes from the callback having
    // been dropped after its first use.
    dialog->Button_Accept();  // the callback is gone
    EXPECT_EQ(accepted.size(), 1u);
}

TEST_F(SettingsTest, AThousandCharacterNameIsCutToTheFieldsLimit) {
    auto* dialog = world.Open<UserInputFieldDialog>("UserInputFieldDialog");
    ASSERT_NE(dialog, nullptr);
    std::string longName;
    for (int i = 0; i < 1000; ++i) longName += "\xD8\xA8";  // one Arabic letter, two bytes
    dialog->tmp_InputField->SetText(longName);
    // The limit of 24 counts characters, not bytes: 24 two-byte letters leave 48 bytes, and no
    // letter is split in the middle.
    EXPECT_EQ(dialog->tmp_InputField->text().size(), 2u * 24u);
}

TEST_F(SettingsTest, TheOptionsPopUpSitsBesideItsIcon) {
    auto* dialog = world.Open<OptionsDialog>("OptionsDialog");
    ASSERT_NE(dialog, nullptr);
    auto* icon = engine::CreateUIObject("Icon", world.canvas);
    auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
    ASSERT_NE(rect, nullptr);
    const float scale = world.canvas->transform()->localScale().x;
    // A size delta is in canvas units, which the canvas scale shrinks. Dividing by the scale
    // cancels that: at a scale of 0.01 the delta would be 100, and 100 times 0.01 is 1.
    rect->SetSizeDelta({1.0f / scale, 1.0f / scale});  // one world unit square
    rect->SetPosition({0, 0, 0});
    dialog->ParseData(rect);
    const engine::Vector3 at = dialog->panel->position();
    // With the icon's centre at the origin, these world coordinates are also the panel's offset
    // from it: half a unit to the right and two and a half units down.
    EXPECT_NEAR(at.x, 0.5f, 1e-3f);
    EXPECT_NEAR(at.y, -2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
}

TEST_F(SettingsTest, PickingALanguageClosesThePickerAndChangesOnceTheFontComes) {
    auto* picker = world.Open<LanguageDialog>("LanguageDialog");
    ASSERT_NE(picker, nullptr);
    // There is one item for each configured language; the loop below finds an item by its language
    // rather than by position.
    ASSERT_EQ(picker->items.size(), picker->languages.size());
    ASSERT_FALSE(picker->items.empty());
    LanguageItem* german = nullptr;
    for (auto& item : picker->items)
        if (item->language == LanguageDefine::German) german = item.Get();
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->txtLanguage->text(), "Deutsch");  // its own name, in its own font
    EXPECT_FALSE(german->currentMark->activeSelf());
    std::vector<std::string> placements;
    GameManager::OnButtonClicked.Add(engine::EventKey::Tag(this),
                                     [&](std::string p) { placements.push_back(p); });
    german->ClickButton();
    GameManager::OnButtonClicked.Remove(engine::EventKey::Tag(this));
    EXPECT_EQ(placements, std::vector<std::string>{"Popup_Language_Change"});
    EXPECT_EQ(LanguageManager::Instance()->Language, LanguageDefine::German);
    EXPECT_EQ(world.manager->GetActiveDialog(), nullptr);  // the picker closes
    // The language is held by the LanguageManager instance rather than by this fixture, so it is
    // put back for the tests that follow.
    LanguageManager::Instance()->ChangeLanguage(LanguageDefine::English);
}

TEST_F(SettingsTest, TipsAreTheLocalisedTermsOfTheConfiguredCount) {
    TipConfigs::ResetInstance();
    auto configs = TipConfigs::Instance();
    ASSERT_NE(configs, nullptr);
    // The tip is drawn at random, so the test collects every permitted text, TIP_0 up to the count
    // minus one, and checks that 20 draws stay within that set.
    std::set<std::string> allowed;
    for (std::size_t i = 0; i < configs->tips.size(); ++i)
        allowed.insert(LanguageManager::GetString("TIP_" + std::to_string(i), LanguageCategory::Tips));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(allowed.count(configs->GetRandomTip()));
    // A config built directly has no tips, and the draw answers with an empty string instead of
    // indexing an empty list.
    EXPECT_EQ(TipConfigs().GetRandomTip(), "");
}

}  // namespace
