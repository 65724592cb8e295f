// Opening, finding and closing dialogs through the dialog manager, the instance builder and its
// preload, the input blocker, and InfoDialogs from the game's own template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogTestKit.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioMixer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ConfirmGiveUpDialogs.h"
#include "shell/InfoDialogs.h"
#include "shell/SoundBase.h"
#include "shell/SoundManager.h"
#include "tests/support/UiDriver.h"

using namespace dialogtest;

namespace {

// The open list is kept in opening order, and the finders read it from different ends:
// GetCurrentDialogName names the newest dialog, while GetActiveDialog returns the oldest active
// one.
TEST(DialogManager, LaterDialogsStackAboveEarlierOnes) {
    DialogWorld world;
    world.Build();
    EXPECT_FALSE(TempDialogManager::AnyDialogOnline());
    EXPECT_EQ(world.manager->GetCurrentDialogName(), std::nullopt);
    EXPECT_EQ(world.manager->GetActiveDialog(), nullptr);

    auto* a = world.Open<DialogA>("DialogA");
    auto* b = world.Open<DialogB>("DialogB");
    ASSERT_TRUE(a && b);
    const auto& open = world.manager->GetActiveDialogs();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].Get(), a);
    EXPECT_EQ(open[1].Get(), b);
    // Later siblings are drawn over earlier ones, so the higher index is what puts B on top.
    EXPECT_GT(b->gameObject()->GetSiblingIndex(), a->gameObject()->GetSiblingIndex());
    EXPECT_EQ(world.manager->GetCurrentDialogName(), "DialogB");
    EXPECT_EQ(world.manager->GetActiveDialog(), a);
    EXPECT_EQ(world.builder->GetOnlineDialogs(), (std::vector<BaseDialog*>{a, b}));

    // Reopened after its hide, A comes back on top.
    a->OnCloseDialog();
    world.Frames(kAnimationFrames);
    // The hidden instance is reused rather than rebuilt, so opening it must also move it behind
    // its siblings in the order, or A would reappear underneath B.
    EXPECT_EQ(world.Open<DialogA>("DialogA"), a);
    EXPECT_GT(a->gameObject()->GetSiblingIndex(), b->gameObject()->GetSiblingIndex());
    EXPECT_EQ(world.manager->GetCurrentDialogName(), "DialogA");
}

TEST(DialogManager, ShowWithoutAnimationCompletesBeforeOnShowingIsRaised) {
    DialogWorld world;
    world.Build();
    // Build the instance first, so the show's own subscribers are in place before it runs.
    auto* plain = world.manager->GetDialogImadiate<DialogA>("Dialogs/Plain");
    ASSERT_TRUE(plain);
    std::vector<std::string> order;
    plain->OnShowing.Add(engine::EventKey::Tag(&order), [&] { order.push_back("OnShowing"); });
    plain->OnShowed.Add(engine::EventKey::Tag(&order), [&](BaseDialog*) { order.push_back("OnShowed"); });
    world.manager->OnADialogSummoned.Add(engine::EventKey::Tag(&order),
                                         [&](BaseDialog*) { order.push_back("summoned"); });

    // The final true skips the animation, and the empty braces pass no data. The path given to
    // Open leaves out the Dialogs/ prefix that the builder's path has, yet both reach the same
    // instance.
    EXPECT_EQ(world.Open<DialogA>(
                  "Plain", {}, [&] { order.push_back("callback"); }, true),
              plain);
    // Without an animation the show finishes inside the opening call, so its callback and OnShowed
    // run before OnShowing. Code that prepares a dialog in OnShowing can't rely on running first
    // in this mode.
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "OnShowed", "OnShowing", "summoned"}));
    EXPECT_FLOAT_EQ(PanelScale(plain), 1.0f);

    // Not raised again by a later show of the same dialog.
    world.Frames(kAnimationFrames);
    EXPECT_EQ(order.size(), 4u);
}

TEST(DialogManager, ShowEventsStayWhileCloseEventsAreOneShot) {
    DialogWorld world;
    world.Build();
    auto* a = world.Open<DialogA>("DialogA");
    int showing = 0, showed = 0, closing = 0, closed = 0;
    // The first show runs to its end before anything subscribes, so the counters cover only the
    // two reopenings in the loop.
    world.Frames(kAnimationFrames);
    a->OnShowing.Add(engine::EventKey::Tag(&showing), [&] { ++showing; });
    a->OnShowed.Add(engine::EventKey::Tag(&showed), [&](BaseDialog*) { ++showed; });
    for (int round = 0; round < 2; ++round) {
        // Closing empties OnClosing and OnClosed, so they are subscribed again in each round.
        // OnShowing and OnShowed were subscribed once, before the loop, and still count 2.
        a->OnClosing.Add(engine::EventKey::Tag(&closing), [&] { ++closing; });
        a->OnClosed.Add(engine::EventKey::Tag(&closed), [&] { ++closed; });
        a->OnCloseDialog();
        world.Frames(kAnimationFrames);
        EXPECT_EQ(a->OnClosing.Count(), 0u);
        EXPECT_EQ(a->OnClosed.Count(), 0u);
        world.Open<DialogA>("DialogA");
        world.Frames(kAnimationFrames);
    }
    EXPECT_EQ(showing, 2);
    EXPECT_EQ(showed, 2);
    EXPECT_EQ(closing, 2);
    EXPECT_EQ(closed, 2);
}

TEST(DialogManager, CloseDialogOfATypeSkipsOnClosing) {
    DialogWorld world;
    world.Build();
    world.manager->CloseDialog<DialogB>();  // none open: nothing happens
    auto* a = world.Open<DialogA>("DialogA");
    auto* b = world.Open<DialogB>("DialogB");
    int closing = 0, closed = 0;
    std::vector<BaseDialog*> closedEvents;
    b->OnClosing.Add(engine::EventKey::Tag(&closing), [&] { ++closing; });
    b->OnClosed.Add(engine::EventKey::Tag(&closed), [&] { ++closed; });
    world.manager->OnADialogClosed.Add(engine::EventKey::Tag(&closedEvents),
                                       [&](BaseDialog* d) { closedEvents.push_back(d); });

    // Closing by type takes the dialog off the list and raises the manager's OnADialogClosed
    // within the call. Unlike OnCloseDialog, it never raises the dialog's own OnClosing, so
    // cleanup hooked there does not run on this route.
    world.manager->CloseDialog<DialogB>();
    EXPECT_EQ(closedEvents, (std::vector<BaseDialog*>{b}));
    EXPECT_EQ(closing, 0);
    EXPECT_FALSE(world.manager->IsDialog<DialogB>());
    EXPECT_TRUE(world.manager->IsDialog<DialogA>());
    world.Frames(kAnimationFrames);
    // The dialog's own OnClosed is checked after the hide has had its frames, and it is raised
    // just once.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closing, 0);
    EXPECT_TRUE(IsActive(a));
}

TEST(DialogManager, FindersTellOpenFromActive) {
    DialogWorld world;
    world.Build();
    DialogA* found = nullptr;
    EXPECT_FALSE(world.manager->TryGetActiveDialog(found));
    auto* a = world.Open<DialogA>("DialogA");
    EXPECT_TRUE(world.manager->TryGetActiveDialog(found));
    EXPECT_EQ(found, a);
    // An open dialog of the type is found by its class; the path plays no part in the lookup, as
    // the empty one below shows too.
    EXPECT_EQ(world.manager->GetDialogUnSafe<DialogA>("any path at all"), a);

    // Hidden at once by GetDialogImadiate: still listed, no longer active.
    EXPECT_EQ(world.manager->GetDialogImadiate<DialogA>("Dialogs/DialogA"), a);
    EXPECT_FALSE(IsActive(a));
    EXPECT_TRUE(world.manager->IsDialog<DialogA>());
    EXPECT_EQ(world.manager->GetDialogUnSafe<DialogA>(""), a);
    EXPECT_FALSE(world.manager->TryGetActiveDialog(found));
    // A failed search overwrites the output with null, so the pointer from the earlier success
    // does not linger.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(world.manager->GetActiveDialog(), nullptr);
    EXPECT_FALSE(TempDialogManager::AnyDialogOnline());
}

TEST(DialogManager, InstantDialogIsOnScreenAtOnceWithoutShowing) {
    DialogWorld world;
    world.Build();
    // Building the hidden instance first gives the test something to subscribe to before the
    // dialog appears.
    auto* built = world.manager->GetDialogImadiate<DialogA>("Dialogs/DialogA");
    int showing = 0, summoned = 0, callback = 0;
    built->OnShowing.Add(engine::EventKey::Tag(&showing), [&] { ++showing; });
    world.manager->OnADialogSummoned.Add(engine::EventKey::Tag(&summoned), [&](BaseDialog*) { ++summoned; });

    auto* a =
        world.manager->InstantDialog<DialogA>("Dialogs/DialogA", std::string("ignored"), [&] { ++callback; });
    ASSERT_EQ(a, built);
    EXPECT_TRUE(IsActive(a));
    EXPECT_EQ(summoned, 1);
    EXPECT_TRUE(world.manager->IsDialog<DialogA>());
    EXPECT_FALSE(a->data.has_value());
    // Null here means that the dialog is already on screen, not that its template failed to load.
    EXPECT_EQ(world.manager->InstantDialog<DialogA>("Dialogs/DialogA"), nullptr);  // already active
    world.Frames(kAnimationFrames);
    EXPECT_EQ(showing, 0);
    EXPECT_EQ(callback, 0);
}

TEST(DialogManager, EveryOpeningCallLogsAMissingTemplateAndGivesNone) {
    DialogWorld world;
    world.Build();
    const std::string error = "CAN NOT LOAD DATA BY PATH: Dialogs/Missing";
    EXPECT_EQ(world.Open<DialogA>("Missing"), nullptr);
    EXPECT_EQ(world.manager->InstantDialog<DialogA>("Dialogs/Missing"), nullptr);
    EXPECT_EQ(world.manager->GetDialogImadiate<DialogA>("Dialogs/Missing"), nullptr);
    // The three calls share one message, logged once by each, so the count of 3 proves that none
    // of them fails silently.
    EXPECT_EQ(world.headless.log().Count(error), 3);
    EXPECT_TRUE(world.manager->GetActiveDialogs().empty());
    // A failed load leaves no entry behind, neither in the open list nor in the builder's
    // temporary one.
    EXPECT_TRUE(world.manager->tempDialog.empty());
}

TEST(DialogManager, InstancesAreBuiltOncePerPathUnderTheContainerAndNamedLikeTheTemplate) {
    DialogWorld world;
    world.Build();
    BaseDialog* a = world.builder->GetDialog<DialogA>("Dialogs/DialogA");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->gameObject()->name(), "DialogA");
    EXPECT_FALSE(IsActive(a));
    EXPECT_EQ(a->gameObject()->parent(), world.builder->gameObject());
    // CreateDialog answers null both for a path that is already registered and for a missing
    // template. To get an existing instance, call GetDialog, which returns the registered one.
    EXPECT_EQ(world.builder->CreateDialog("Dialogs/DialogA"), nullptr);  // registered already
    EXPECT_EQ(world.builder->GetDialog<DialogA>("Dialogs/DialogA"), a);
    EXPECT_EQ(world.builder->CreateDialog("Dialogs/Missing"), nullptr);
    EXPECT_EQ(world.Open<DialogA>("DialogA"), a);
    // A template that carries another class than the one asked for gives none.
    EXPECT_EQ(world.builder->GetDialog<DialogB>("Dialogs/DialogC"), nullptr);
}

TEST(DialogManager, PreloadBuildsOneInstancePerFrameUnderThePreloadPaths) {
    DialogWorld world;
    world.resources.WriteFile("GUI/Dialogs/Preloads/DialogB.json",
                              DialogTemplate("DialogB", "dialogtest.DialogB"));
    world.resources.WriteFile("GUI/Dialogs/Preloads/DialogC.json",
                              DialogTemplate("DialogC", "dialogtest.DialogC"));
    world.Build();
    const std::size_t before = world.builder->gameObject()->childCount();
    world.builder->StartCoroutine(world.builder->PreloadDialog());
    // A coroutine runs up to its first yield as soon as it starts, so one instance exists before
    // any frame has passed. The next frame adds the second, and three more frames add nothing.
    EXPECT_EQ(world.builder->gameObject()->childCount(), before + 1);
    world.Frames(1);
    EXPECT_EQ(world.builder->gameObject()->childCount(), before + 2);
    world.Frames(3);
    EXPECT_EQ(world.builder->gameObject()->childCount(), before + 2);

    // The registry is keyed by the full path, so a preloaded instance serves only requests that
    // use the Preloads path.
    auto& registered = world.builder->dialogRegisters;
    ASSERT_TRUE(registered.count("GUI/Dialogs/Preloads/DialogB"));
    ASSERT_TRUE(registered.count("GUI/Dialogs/Preloads/DialogC"));
    EXPECT_FALSE(IsActive(registered["GUI/Dialogs/Preloads/DialogB"].Get()));
    // The dialog's own path is another key: opening it builds an instance of its own.
    auto* b = world.Open<DialogB>("DialogB");
    ASSERT_TRUE(b);
    EXPECT_NE(b, registered["GUI/Dialogs/Preloads/DialogB"].Get());
}

// Blocking is a plain flag, not a counter: two calls with true followed by one with false leave it
// off. Nested users therefore can't each hold a block of their own.
TEST(DialogManager, BlockerFollowsTheLastCall) {
    struct Case {
        std::vector<bool> calls;
        bool blocking;
    };
    const Case cases[] = {
        {{}, false},
        {{true}, true},
        {{true, true, false}, false},
        {{false, true}, true},
        {{true, false, true}, true},
    };
    for (const Case& c : cases) {
        // Each case gets a new world, so the blocker's panel starts fresh and no earlier calls
        // carry over to it.
        DialogWorld world;
        world.Build();
        for (bool on : c.calls) BlockerEveryThing::Block(on);
        EXPECT_EQ(BlockerEveryThing::IsBlocking(), c.blocking) << c.calls.size() << " calls";
        EXPECT_EQ(world.blocker->panel->activeSelf(), c.blocking) << c.calls.size() << " calls";
    }
}

TEST(DialogManager, WritesTheSaveOnceWhenTheDataHasLoaded) {
    DialogWorld world;
    engine::Event<> dataLoaded;  // the save manager's event, as far as this test goes
    int registrations = 0, saves = 0;
    SaveHooks::Set({
        .registerCallbackOnDataLoaded =
            [&](const engine::EventKey& key, std::function<void()> callback) {
                ++registrations;
                // Removing the key before adding it mirrors a registration that replaces: the same
                // key twice leaves one handler, while a different key would leave two.
                dataLoaded.Remove(key);
                dataLoaded.Add(key, [callback] { callback(); });
            },
        .saveDataInstantly =
            [&] {
                ++saves;
                return true;
            },
    });
    engine::Application::SetTargetFrameRate(0);  // so that the manager's request shows
    // The hooks have to be in place before Build, because the manager registers when it is
    // enabled. Build makes the first registration and switching the manager off and on makes the
    // second.
    world.Build();
    world.manager->SetEnabled(false);
    world.manager->SetEnabled(true);
    EXPECT_EQ(registrations, 2);
    EXPECT_EQ(dataLoaded.Count(), 1u);  // one shared handler, however often it registers
    // Loading triggers all of the checks below at once: one save, the log line, a target of 60
    // frames in place of the 0 set above, and the two frame settings.
    dataLoaded.Invoke();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(world.headless.log().Contains("Load Data DOne"));
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(GameManager::RequestedFrameSettings().neverSleep);
    EXPECT_TRUE(GameManager::RequestedFrameSettings().runInBackground);
}

TEST(InfoDialogs, ShowsItsTextsAndItsCloseButtonClosesItWithTheClickSound) {
    DialogWorld world(true);
    auto null = std::make_unique<engine::NullAudioMixer>();
    // Install takes ownership of the mixer, so the raw pointer is taken before the move and is
    // used later to read the counts.
    engine::NullAudioMixer* mixer = null.get();
    engine::AudioMixer::Install(std::move(null));
    world.Build();
    // The click sound needs a SoundManager with an effects source, which this test adds by hand
    // after the world is built.
    auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->soundEffect =
        engine::GameObject::Create("Effects", sound->gameObject())->AddComponent<SoundBase>();

    auto* info = InfoDialogs::ShowDialog("Piggy bank", "Gems saved while you play.");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->tmpTitle->text(), "Piggy bank");
    EXPECT_EQ(info->tmpContent->text(), "Gems saved while you play.");
    // Open already: nothing opens and nothing is filled.
    EXPECT_EQ(InfoDialogs::ShowDialog("Other", "Other text"), nullptr);
    EXPECT_EQ(info->tmpTitle->text(), "Piggy bank");

    world.Frames(kAnimationFrames);
    testkit::UiDriver ui(world.headless.app());
    ASSERT_TRUE(ui.Click("DialogCanvas/Dialogs/InfoDialogs/Panel/BtnClose")) << ui.lastError();
    // The dialog leaves the open list within the click, but its object stays active until the hide
    // animation has run, which is why IsActive is checked only after the frames.
    EXPECT_FALSE(world.manager->IsDialog<InfoDialogs>());
    EXPECT_EQ(mixer->OneShotCount("snd_button_click"), 1);
    world.Frames(kAnimationFrames);
    EXPECT_FALSE(IsActive(info));
    EXPECT_FALSE(TempDialogManager::AnyDialogOnline());
}

TEST(ConfirmGiveUpDialogs, GiveUpRunsTheActionOnceAndClosesContinueOnlyCloses) {
    DialogWorld world(true);
    world.Build();
    int gaveUp = 0;
    auto* dialog = ConfirmGiveUpDialogs::ShowDialog([&] { ++gaveUp; });
    ASSERT_TRUE(dialog);
    world.Frames(kAnimationFrames);
    testkit::UiDriver ui(world.headless.app());
    ASSERT_TRUE(ui.Click("DialogCanvas/Dialogs/ConfirmGiveUpDialogs/Panel/BtnGiveUp")) << ui.lastError();
    EXPECT_EQ(gaveUp, 1);
    EXPECT_FALSE(world.manager->IsDialog<ConfirmGiveUpDialogs>());
    world.Frames(kAnimationFrames);

    // The second showing gets an action of its own. The count still being 1 at the end shows that
    // Continue runs neither the new action nor the one from the first showing.
    ASSERT_TRUE(ConfirmGiveUpDialogs::ShowDialog([&] { ++gaveUp; }));
    world.Frames(kAnimationFrames);
    ASSERT_TRUE(ui.Click("DialogCanvas/Dialogs/ConfirmGiveUpDialogs/Panel/BtnContinue")) << ui.lastError();
    EXPECT_FALSE(world.manager->IsDialog<ConfirmGiveUpDialogs>());
    EXPECT_EQ(gaveUp, 1);
}

}  // namespace

namespace {

// A dialog whose panel holds one button at its centre.
constexpr const char* kButtonDialog = R"({"name": "WithButton", "rectTransform": {"anchorMin": "0,0",
  "anchorMax": "1,1", "sizeDelta": "0,0"}, "components": [{"type": "engine.CanvasGroup"},
  {"type": "engine.Image"}, {"type": "dialogtest.DialogA", "fields": {"canvasGroup": ".", "panel": "Panel"}}],
  "children": [{"name": "Panel", "rectTransform": {"sizeDelta": "400,300"}, "components": [{"type": "engine.Image"}],
  "children": [{"name": "Button", "rectTransform": {"sizeDelta": "300,200"},
  "components": [{"type": "engine.Image"}, {"type": "engine.Button"}]}]}]})";

TEST(DialogInput, AButtonIgnoresTapsWhileItsDialogOpensAndTakesThemOnceTheShowHasCompleted) {
    DialogWorld world;
    world.resources.WriteFile("Dialogs/WithButton.json", kButtonDialog);
    world.Build();
    testkit::UiDriver ui(world.headless.app());
    const std::string path = "DialogCanvas/Dialogs/WithButton/Panel/Button";
    // The animated pass goes first, then the one without animation; both use the same path and so
    // the same dialog instance.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "shown without its animation" : "shown with its animation");
        auto* dialog = world.Open<DialogA>("WithButton", {}, nullptr, skip);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->isOpening(), !skip);
        auto* button = ui.Find(path)->GetComponent<engine::Button>();
        int clicks = 0;
        button->onClick.AddListener(dialog, [&] { ++clicks; });
        world.Frames(2);
        // While it grows in, the tap meets the dialog's clear cover: not the button, and nothing
        // under the dialog either.
        EXPECT_EQ(ui.Click(path), skip) << ui.lastError();
        EXPECT_EQ(clicks, skip ? 1 : 0);
        world.Frames(kAnimationFrames);
        ASSERT_TRUE(ui.Click(path)) << ui.lastError();
        // With the animation only this later tap counts, giving 1; without it the tap after two
        // frames counted as well, giving 2.
        EXPECT_EQ(clicks, skip ? 2 : 1);
        // The button lives on into the next pass, but clicks is local to this one. A listener left
        // behind would write to a variable that no longer exists.
        button->onClick.RemoveAllListeners();
        dialog->OnCloseDialog();
        world.Frames(kAnimationFrames);
    }
}

}  // namespace
