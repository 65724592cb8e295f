// The shell's small pieces around the screens: the message box on its shipped template, the
// toast's sequence, the no-internet rule, the force-update decision, the reminders' night rule
// and payloads, and the device stand-in's link rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "online/config/CRemoteConfigManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Template.h"
#include "platform/services/DeviceServices.h"
#include "platform/storage/DataFolder.h"
#include "shell/CorePopupForceUpdate.h"
#include "shell/GameInternetHandler.h"
#include "shell/GameManager.h"
#include "shell/InternetManager.h"
#include "shell/MessageBox.h"
#include "shell/NoInternetDialogs.h"
#include "shell/Notification.h"
#include "shell/PushNotiManager.h"
#include "shell/QEVNotiManager.h"
#include "shell/TempDialogManager.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Loads prefabs from the repository's resources folder, so these tests break when a template loses
// a component or a reference that the code relies on. The kit is a member and is therefore
// constructed before the constructor body sets the asset root.
class ShippedTemplates : public ::testing::Test {
protected:
    ShippedTemplates() { engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources"); }

    // Returns null when the template is missing, when it cannot be instantiated or when its root
    // object lacks the component. The component must sit on the root itself. Callers therefore
    // assert the result before using it.
    template <class T>
    T* Build(const char* path) {
        auto found = engine::Assets::Get<engine::Template>(path);
        engine::GameObject* root = found ? found->Instantiate() : nullptr;
        return root ? root->GetComponent<T>() : nullptr;
    }

    testkit::HeadlessApp kit;
};

TEST_F(ShippedTemplates, TheMessageBoxOkFormCallsBackOnceAndAnEmptyLabelReadsOk) {
    MessageBox* box = Build<MessageBox>(MessageBox::kTemplatePath);
    // Checks the references wired in the template first, because the lines below dereference them
    // and a missing one would crash the run instead of failing the test.
    ASSERT_TRUE(box && box->canvasGroup && box->btnOk && box->btnLeft && box->btnRight && box->txtOk);
    int yes = 0;
    // A single callback gives the one-button form: the OK button shows and the left and right
    // buttons are hidden. The setters return the box, which lets the whole set-up be chained.
    box->ShowMessageBox("Title", "Text").SetEvent([&] { ++yes; }).SetButtonOk("");
    EXPECT_EQ(box->txtOk->text(), "OK");
    EXPECT_EQ(box->txtTitle->text(), "Title");
    EXPECT_TRUE(box->btnOk->activeSelf());
    EXPECT_FALSE(box->btnLeft->activeSelf());
    EXPECT_FALSE(box->btnRight->activeSelf());
    // The fade-in is sampled twice: about half opaque after 0.1 s, and fully opaque by 0.3 s.
    kit.Seconds(0.1);
    EXPECT_NEAR(box->canvasGroup->alpha(), 0.5f, 0.1f);
    kit.Seconds(0.2);
    EXPECT_FLOAT_EQ(box->canvasGroup->alpha(), 1.0f);
    // The second click arrives while the box is still visible, so hiding the buttons at the end of
    // the animation would not be enough to keep the callback from running twice.
    box->OnClickOk();
    box->OnClickOk();  // during the close animation
    EXPECT_EQ(yes, 1);
    // Once closed, the canvas group's object is inactive and the panel rests at half scale.
    kit.Seconds(0.3);
    EXPECT_FALSE(box->canvasGroup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(box->panel->localScale().x, 0.5f);
}

// Two callbacks switch the box to the left and right buttons. A label given as text is shown as it
// is, while an empty one is filled in by the box.
TEST_F(ShippedTemplates, TheMessageBoxTwoButtonFormCallsEachSideAndEmptyLabelsAreLocalised) {
    MessageBox* box = Build<MessageBox>(MessageBox::kTemplatePath);
    ASSERT_TRUE(box);
    int yes = 0, no = 0;
    box->ShowMessageBox("T", "C")
        .SetEvent([&] { ++yes; }, [&] { ++no; })
        .SetButtonYes("")
        .SetButtonNo("Stay");
    EXPECT_FALSE(box->btnOk->activeSelf());
    EXPECT_TRUE(box->btnLeft->activeSelf() && box->btnRight->activeSelf());
    EXPECT_EQ(box->txtNo->text(), "Stay");
    // Checked only for having some text, since the wording comes from the localisation.
    EXPECT_FALSE(box->txtYes->text().empty());
    box->OnClickCancel();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    kit.Seconds(0.3);
    // The same box is used again after its close has finished, with fresh callbacks. The earlier
    // cancel must not keep this yes from being heard.
    box->ShowMessageBox("T", "C").SetEvent([&] { ++yes; }, [&] { ++no; });
    box->OnClickYes();
    box->OnClickYes();
    EXPECT_EQ(yes, 1) << "closing clears the yes callback";
}

// Follows one toast object through two messages. The times matter: the first is sampled at its
// start and after its entry, then the second is started before the first has run out.
TEST_F(ShippedTemplates, TheToastRunsItsSequenceAndASecondOneReplacesIt) {
    Notification* toast = Build<Notification>(Notification::kTemplatePath);
    ASSERT_TRUE(toast && toast->canNoti && toast->panel && toast->tmpMessage && toast->panelIcon);
    toast->ShowNotificationIcon("Coming soon!");
    kit.Frames(1);
    EXPECT_TRUE(toast->canNoti->gameObject()->activeSelf());
    // The panel starts 100 units up and slides to 0 while the group fades in; both have arrived by
    // 0.8 s.
    EXPECT_FLOAT_EQ(toast->panel->localPosition().y, 100.0f);
    EXPECT_EQ(toast->tmpMessage->text(), "Coming soon!");
    EXPECT_TRUE(toast->panelIcon->activeSelf()) << "the default icon";
    kit.Seconds(0.8);
    EXPECT_FLOAT_EQ(toast->canNoti->alpha(), 1.0f);
    EXPECT_NEAR(toast->panel->localPosition().y, 0.0f, 0.01f);
    // A null icon hides the icon object that the first message had switched on.
    toast->ShowNotification("Second", nullptr);
    kit.Frames(3);
    EXPECT_FALSE(toast->panelIcon->activeSelf());
    // A full run lasts between about 1.0 and 1.6 s. The first toast began some 0.8 s before the
    // second, so if its sequence were still running it would have hidden the object by now, at
    // about 1.8 s.
    kit.Seconds(1.0);
    EXPECT_TRUE(toast->canNoti->gameObject()->activeSelf()) << "the second runs in full";
    kit.Seconds(0.6);
    EXPECT_FALSE(toast->canNoti->gameObject()->activeSelf());
}

// Calls the handler directly instead of changing the network state, so the test covers just the
// step from a connection change to the dialog.
TEST_F(ShippedTemplates, GoingOfflineOpensTheNoInternetDialogAndComingBackClosesIt) {
    auto canvas = engine::Assets::Get<engine::Template>("Prefabs/DialogCanvas");
    ASSERT_TRUE(canvas && canvas->Instantiate());
    auto* handlerObject = engine::GameObject::Create("Handler");
    auto* handler = handlerObject->AddComponent<GameInternetHandler>();
    kit.Frames(1);
    GameManager* dialogs = GameManager::Instance();
    handler->OnInternetChanged(false);
    NoInternetDialogs* open = nullptr;
    EXPECT_TRUE(dialogs->TryGetActiveDialog(open));
    handler->OnInternetChanged(true);
    // Leaves the dialog half a second to close before it is looked up again.
    kit.Seconds(0.5);
    EXPECT_FALSE(dialogs->TryGetActiveDialog(open));

    // The flag is set through a static call and switched back on at the end, so that the off state
    // does not leak into later tests.
    CRemoteConfigManager::SetNoInternetPopupEnable(false);
    handler->OnInternetChanged(false);
    EXPECT_FALSE(dialogs->TryGetActiveDialog(open)) << "the remote flag keeps it shut";
    CRemoteConfigManager::SetNoInternetPopupEnable(true);
}

// One row of the decision table; an empty string means that no such version is configured.
struct VersionCase {
    const char* minVersion;
    const char* targetVersion;
    CorePopupForceUpdate::Decision expected;
};

TEST(ForceUpdate, TheDecisionTableForAnInstalled123) {
    using D = CorePopupForceUpdate::Decision;
    const VersionCase cases[] = {
        {"1.2.4", "", D::Forced},  {"", "1.3", D::Optional},    {"1.2", "1.2.9", D::Optional},
        {"1.2", "1.2", D::None},   {"", "", D::None},           {"abc", "x.1", D::None},
        {"2.0", "1.0", D::Forced}, {"1.2.3", "1.2.3", D::None}, {"1.1", "1.2.4", D::Optional},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CorePopupForceUpdate::Decide(c.minVersion, c.targetVersion, "1.2.3"), c.expected)
            << c.minVersion << " / " << c.targetVersion;
}

// Parts are compared as numbers from the left, so 1.10 beats 1.9 because 10 > 9, and the first
// difference decides: 1.2.3 is below 1.3 because 2 < 3. Extra parts on one side are ignored, which
// makes 1.2 equal to 1.2.7. A first version that is empty or has an unreadable part gives -1.
TEST(ForceUpdate, VersionsCompareNumericallyOverTheirCommonParts) {
    EXPECT_EQ(CorePopupForceUpdate::CompareVersion("1.10", "1.9"), 1);
    EXPECT_EQ(CorePopupForceUpdate::CompareVersion("1.2", "1.2.7"), 0);
    EXPECT_EQ(CorePopupForceUpdate::CompareVersion("1.2.3", "1.3"), -1);
    EXPECT_EQ(CorePopupForceUpdate::CompareVersion("1.x", "1.0"), -1);
    EXPECT_EQ(CorePopupForceUpdate::CompareVersion("", "1.0"), -1);
    EXPECT_EQ(CorePopupForceUpdate::CompareVersion("99999999999", "1"), -1) << "past 32 bits does not parse";
}

TEST(NightRule, RemindersLeaveTheNightHalfAnHourApart) {
    testkit::HeadlessApp kit;
    // A fixed clock keeps the date the same for the whole test, so the expected times cannot shift
    // at midnight.
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Utc));
    // The delay is shared between calls and grows with each moved reminder. It has to start from
    // zero here, or the first one would not land on 07:00.
    PushNotiManager::ResetDelayedNotiTime();
    const engine::DateTime today = engine::Clock::Now().Date();
    engine::DateTime evening = today.AddHours(21).AddMinutes(15);
    PushNotiManager::ValidateSleepingTime(evening);
    EXPECT_EQ(evening, today.AddDays(1).AddHours(7)) << "21:15 moves to 07:00 of the next day";
    // The second reminder to be moved, hence 07:30 instead of 07:00. The order of these two calls
    // is part of the expectation.
    engine::DateTime night = today.AddHours(2);
    PushNotiManager::ValidateSleepingTime(night);
    EXPECT_EQ(night, today.AddHours(7).AddMinutes(30)) << "02:00 moves to 07:30 of its own day";
    engine::DateTime noon = today.AddHours(12);
    PushNotiManager::ValidateSleepingTime(noon);
    EXPECT_EQ(noon, today.AddHours(12));
    // One minute before 20:00 still counts as daytime, so the time comes back unchanged.
    engine::DateTime seven = today.AddHours(19).AddMinutes(59);
    PushNotiManager::ValidateSleepingTime(seven);
    EXPECT_EQ(seven, today.AddHours(19).AddMinutes(59));
}

// Feeds the handler payloads as they arrive when a reminder opens the game, and reads the chosen
// text back from lastOpenedText.
TEST(Reminders, AnOpeningPayloadPicksItsTextAndABadOneIsIgnored) {
    testkit::HeadlessApp kit;
    auto* manager = engine::GameObject::Create("Noti")->AddComponent<QEVNotiManager>();
    manager->OnGameOpenedByNoti(R"({"type":1,"targetId":0,"indexText":3,"details":""})");
    EXPECT_EQ(
        manager->lastOpenedText,
        "You're just a step away from completing your  node. Come back and pick up where you left off.");
    // Emptied so that the checks below can tell whether a bad payload wrote anything; otherwise
    // the text from the good one would still be there.
    manager->lastOpenedText.clear();
    manager->OnGameOpenedByNoti("not json");
    EXPECT_TRUE(kit.log().ContainsSubstring("There is intentData but serialize failed!"));
    manager->OnGameOpenedByNoti(R"({"type":1,"indexText":42})");
    EXPECT_TRUE(manager->lastOpenedText.empty()) << "an index past the table is not read";
    // Valid JSON, but the type is a string where a number is expected, so the payload is ignored
    // too.
    manager->OnGameOpenedByNoti(R"({"type":"1"})");
    EXPECT_TRUE(manager->lastOpenedText.empty());
    // Writing a payload to JSON and reading it back must keep the text index, since it picks the
    // reminder's wording.
    EXPECT_EQ(NotiData::FromJson(NotiData{NotiData::NotiType::Research, 0, 7, ""}.ToJson())->indexText, 7);
}

// Goes through the whole table. Besides an unfilled {0}, it looks for the two traces a carelessly
// filled one leaves: a lone 0 where a target id of 0 was inserted, and a double blank where the
// placeholder was simply cut out.
TEST(Reminders, TheScheduledReminderReadsWithoutAPlaceholder) {
    for (int i = 0; i < static_cast<int>(QEVNotiManager::CONTENT_RESEARCH_NOTI.size()); ++i) {
        const std::string text = QEVNotiManager::ReminderText(i);
        EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
        EXPECT_EQ(text.find(" 0 "), std::string::npos) << text;
        EXPECT_EQ(text.find("  "), std::string::npos) << text;
    }
    EXPECT_EQ(QEVNotiManager::ReminderText(9),
              "Your node progress is calling you back. Don't delay, resume your journey today!");
}

TEST(DeviceLinks, OnlyWebLinksAreOpened) {
    engine::ScriptedDeviceServices device;
    // Refused are other schemes, a link without a host, blanks and line breaks, an empty text, and
    // a leading dash, which a command-line opener could take for an option.
    for (const char* refused : {"market://details?id=x", "file:///etc/passwd", "javascript:alert(1)",
                                "http://", "https://a b", "-h", "", "https://x\n--help"})
        EXPECT_FALSE(device.OpenUrl(refused)) << refused;
    EXPECT_TRUE(device.OpenUrl("https://example.org/kelvora"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(device.OpenUrl("HTTP://example.org"));
    // Just the two accepted links are recorded; a refused one leaves no entry.
    EXPECT_EQ(device.openedUrls.size(), 2u);
    // The desktop implementation is tried with a refused link, so the test never starts a real
    // browser.
    EXPECT_FALSE(engine::DesktopDeviceServices().OpenUrl("market://details?id=x"));
}

}  // namespace
