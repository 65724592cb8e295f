/*
 * Runs the home screen's guided steps as coroutines, each of which does its work and then waits
 * until the player or the screen is finished with it. The home screen is reached only through the
 * installed hooks, and each hook is tested before its call, so an absent one skips its step or
 * ends its wait. Callbacks report back through shared flags that the waiting coroutine polls.
 * HomeSeasonActions::Make turns a class name into a new action, whose DoAction then does the rest.
 */
#include "features/progression/HomeSeasonActions.h"

#include <map>
#include <string>

#include "features/progression/BattlePassScreens.h"
#include "features/progression/SavingsScreens.h"
#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "widgets/RewardDialogs.h"

namespace {

HomeWalkThroughSeam::Hooks& Installed() {
    static engine::Fresh<HomeWalkThroughSeam::Hooks> hooks;
    return hooks;
}

const HomeWalkThroughSeam::Hooks& H() {
    return HomeWalkThroughSeam::Get();
}

bool TutorialShows() {
    return H().isTutorialShow && H().isTutorialShow();
}
bool TutorialRuns() {
    return H().isTutorialRunning && H().isTutorialRunning();
}
// The hook's answer is final when there is one; the game manager's active dialog is asked only
// without it.
bool AnyDialog() {
    if (H().isAnyDialog) return H().isAnyDialog();
    GameManager* manager = GameManager::Instance();
    return manager && manager->GetActiveDialog();
}
// False when the step is left out because the home screen has nothing for it to point at.
bool BeginTutorial(int id) {
    // The target test applies only if its hook exists. True means the step was not left out, even
    // when no beginTutorial hook was there to start it.
    if (H().hasTutorialTarget && !H().hasTutorialTarget(id)) {
        engine::Log::Warning("home tutorial step " + std::to_string(id) +
                             " has nothing to point at on the home screen; the step is left out");
        return false;
    }
    if (H().beginTutorial) H().beginTutorial(id);
    return true;
}
void MoveToHome() {
    if (H().moveToHome) H().moveToHome();
}
bool IsOpen(const engine::Ref<BaseDialog>& dialog) {
    return dialog && dialog->gameObject()->activeSelf();
}

// Until the begun step shows. A step the home tutorial has no configuration for never shows and
// ends its sequence at once; waiting for it would hold the queue for the rest of the session.
engine::Routine WaitStepShown() {
    co_await engine::WaitUntil([] { return TutorialShows() || !TutorialRuns(); });
}

// Waits until the dialog has been shown and closed again.
engine::Routine WaitShownThenClosed(engine::Ref<BaseDialog> dialog, std::shared_ptr<bool> shown) {
    // The flag is needed because the dialog object can exist while still closed: testing IsOpen
    // alone would end the wait before the player opened anything. A destroyed dialog ends it too.
    co_await engine::WaitUntil([dialog, shown] { return !dialog || (*shown && !IsOpen(dialog)); });
}

}  // namespace

void HomeWalkThroughSeam::Install(Hooks hooks) {
    Installed() = std::move(hooks);
}

const HomeWalkThroughSeam::Hooks& HomeWalkThroughSeam::Get() {
    return Installed();
}

engine::Vector3 BattlePassHandPosition(const HomeButtonPlace& p) {
    // For a button at (300, 200) sized 90 by 60 the hand goes to (270, 170): a third of the width
    // to the left, half the height down.
    return {p.position.x - p.width / 3.0f, p.position.y - 0.5f * p.height, p.position.z};
}

engine::Vector3 WheelHandPosition(const HomeButtonPlace& p) {
    // Height 60 at y 200 gives 185; x stays at the button's own position.
    return {p.position.x, p.position.y - 0.25f * p.height, p.position.z};
}

// ---------------------------------------------------------------- tutorial steps and the bag

engine::Routine DoTutorialAction::DoAction() {
    // The result can be ignored: if the step is left out and no sequence runs, the wait below ends
    // at once.
    BeginTutorial(id);
    co_await engine::WaitWhile([] { return TutorialRuns(); });
}

engine::Routine DoOpenBag::DoAction() {
    BaseDialog* found = H().openBagDialog ? H().openBagDialog() : nullptr;
    if (!found || !found->gameObject()->activeInHierarchy()) co_return;
    engine::Ref<BaseDialog> dialog(found);
    co_await engine::WaitUntil([dialog] { return !IsOpen(dialog); });
}

// ---------------------------------------------------------------- shop

engine::Routine DoUnlockShop::DoAction() {
    co_await engine::WaitForEndOfFrame();
    // Held by both the coroutine and the animation's callback, so the flag outlives whichever of
    // them goes first.
    auto done = std::make_shared<bool>(false);
    bool waits = false;
    if (H().buttonPlace && H().buttonPlace(HomeButtonKind::Shop)) {
        waits = H().playUnlock && H().playUnlock(HomeButtonKind::Shop, [done] { *done = true; });
        // Only highlights the free item, with no click handler; DoClickStoreItem attaches the
        // handler in its own step.
        if (H().freeStoreItem) H().freeStoreItem(true, nullptr);
    }
    if (waits) co_await engine::WaitUntil([done] { return *done; });
    co_await engine::WaitForEndOfFrame();
    BeginTutorial(300);
    co_await engine::WaitForEndOfFrame();
}

engine::Routine DoClickStoreItem::DoAction() {
    auto clicked = std::make_shared<bool>(false);
    // The freeStoreItem call comes last in the test below because it acts on the store page: it
    // must not run without a shop button. Once it succeeds, the wait has no time limit and ends
    // only with the tap.
    const bool hasShop = H().buttonPlace && H().buttonPlace(HomeButtonKind::Shop);
    // The store item detaches the handler after its first tap.
    if (!hasShop || !H().freeStoreItem || !H().freeStoreItem(false, [clicked] { *clicked = true; }))
        co_return;
    co_await engine::WaitUntil([clicked] { return *clicked; });
}

engine::Routine DoChangeTabHome::DoAction() {
    MoveToHome();
    co_await engine::WaitForSeconds(0.2f);
}

// ---------------------------------------------------------------- wheel and battle pass

namespace {

// Shared by the wheel and battle-pass unlocks: go home, wait for a clear screen, begin the step,
// point the hand at the button, then wait until the player has opened and closed the dialog. The
// hand argument places the pointer for that button's shape.
template <class Dialog>
engine::Routine UnlockWalkThrough(int step, HomeButtonKind kind, const char* path, bool dialogFirst,
                                  engine::Vector3 (*hand)(const HomeButtonPlace&)) {
    co_await engine::WaitForEndOfFrame();
    MoveToHome();
    co_await engine::WaitForSeconds(0.1f);
    // Dialog and tutorial can each delay the other, so the order is the caller's choice: the wheel
    // lets dialogs finish first, the battle pass lets the tutorial finish first.
    if (dialogFirst) {
        co_await engine::WaitWhile([] { return AnyDialog(); });
        co_await engine::WaitWhile([] { return TutorialShows() || TutorialRuns(); });
    } else {
        co_await engine::WaitWhile([] { return TutorialShows() || TutorialRuns(); });
        co_await engine::WaitWhile([] { return AnyDialog(); });
    }
    co_await engine::WaitForEndOfFrame();
    // Without the step the player would have no pointer to the button: the walk-through ends.
    if (!BeginTutorial(step)) co_return;
    co_await WaitStepShown();
    // A button without a place only costs the hand; the walk-through still goes on to wait for the
    // dialog.
    if (H().buttonPlace)
        if (std::optional<HomeButtonPlace> place = H().buttonPlace(kind); place && H().showHand)
            H().showHand(hand(*place));
    GameManager* manager = GameManager::Instance();
    // Fetched before the player taps the button, so that the OnShowing handler is in place when
    // the dialog opens.
    Dialog* found = manager ? manager->GetDialogImadiate<Dialog>(path) : nullptr;
    if (!found) co_return;
    auto shown = std::make_shared<bool>(false);
    // A fresh key per run: a later run adds one more handler, as the walk-through always did.
    static int runs = 0;
    found->OnShowing.Add(engine::EventKey::Tag(reinterpret_cast<const void*>(static_cast<intptr_t>(++runs))),
                         [shown] {
                             *shown = true;
                             if (H().hideHand) H().hideHand();
                         });
    co_await WaitShownThenClosed(engine::Ref<BaseDialog>(found), shown);
}

}  // namespace

engine::Routine DoUnlockWheel::DoAction() {
    // BaseDialog is enough as the type here, since the walk-through uses only OnShowing and the
    // active state.
    co_await UnlockWalkThrough<BaseDialog>(400, HomeButtonKind::Wheel, "Dialogs/WheelDialog", true,
                                           &WheelHandPosition);
}

engine::Routine DoUnlockBattlePass::DoAction() {
    co_await UnlockWalkThrough<BattlePassDialog>(500, HomeButtonKind::BattlePass, BattlePassDialog::kPath,
                                                 false, &BattlePassHandPosition);
}

// ---------------------------------------------------------------- event, idle income, room

engine::Routine DoUnlockEvent::DoAction() {
    co_await engine::WaitForEndOfFrame();
    auto done = std::make_shared<bool>(false);
    const bool hasTab = H().buttonPlace && H().buttonPlace(HomeButtonKind::Event);
    // The wait belongs to the condition: if the tab is absent or plays no animation, the callback
    // never comes and the step begins directly.
    if (hasTab && H().playUnlock && H().playUnlock(HomeButtonKind::Event, [done] { *done = true; }))
        co_await engine::WaitUntil([done] { return *done; });
    co_await engine::WaitForEndOfFrame();
    BeginTutorial(600);
    co_await engine::WaitForEndOfFrame();
    // Ends when the step appears, not when the player completes it. A step that was left out also
    // ends it, provided no other tutorial is running.
    co_await WaitStepShown();
}

engine::Routine DoUnlockIdleIncome::DoAction() {
    co_await engine::WaitForEndOfFrame();
    BeginTutorial(700);
    co_await engine::WaitForEndOfFrame();
}

engine::Routine DoUnlockRoom::DoAction() {
    // Blocked before the pager moves, so no tap lands during the move and the short delay after
    // it.
    BlockerEveryThing::Block(true);
    MoveToHome();
    co_await engine::WaitForSeconds(0.2f);
    // The room list turns the blocker off in every outcome; without one nothing would.
    if (H().checkCanUnlockRoom)
        H().checkCanUnlockRoom();
    else
        BlockerEveryThing::Block(false);
    co_await engine::WaitUntil(
        [] { return H().isInputFree ? H().isInputFree() : !BlockerEveryThing::IsBlocking(); });
}

// ---------------------------------------------------------------- season pop-ups

namespace {

// Used before each season pop-up, so that it opens neither over a tutorial nor over another
// dialog.
engine::Routine ScreenFree() {
    co_await engine::WaitWhile([] { return TutorialShows() || TutorialRuns(); });
    co_await engine::WaitWhile([] { return AnyDialog(); });
    co_await engine::WaitForEndOfFrame();
}

// Needs a dialog that is already open, which is why it has no shown flag like WaitShownThenClosed.
// Null, or a dialog destroyed meanwhile, counts as closed.
engine::Routine WaitClosed(BaseDialog* opened) {
    if (!opened) co_return;
    engine::Ref<BaseDialog> dialog(opened);
    co_await engine::WaitUntil([dialog] { return !IsOpen(dialog); });
}

}  // namespace

engine::Routine DoNewBattlePassNewSession::DoAction() {
    co_await ScreenFree();
    GameManager* manager = GameManager::Instance();
    co_await WaitClosed(
        manager ? manager->OnShowDialog<BattlePassNewSessionDialogs>(BattlePassNewSessionDialogs::kPath)
                : nullptr);
}

engine::Routine DoBattlePassDetailDialog::DoAction() {
    co_await ScreenFree();
    co_await WaitClosed(StepInfoDialog::ShowStepDialog());
}

// ---------------------------------------------------------------- by name

namespace {

// Gives each class a plain function of one common type for the table. Constructor defaults apply,
// so DoTutorialAction made by name runs step 100 and DoTutorialJoinRoom step 200.
template <class T>
std::shared_ptr<HomeQueueAction> Build() {
    return std::make_shared<T>();
}

}  // namespace

std::shared_ptr<HomeQueueAction> HomeSeasonActions::Make(const std::string& className) {
    using Factory = std::shared_ptr<HomeQueueAction> (*)();
    // Built on the first call and kept. A new action class can be made by name only after it gets
    // a row here.
    static const std::map<std::string, Factory> table{
        {"DoTutorialAction", &Build<DoTutorialAction>},
        {"DoTutorialJoinRoom", &Build<DoTutorialJoinRoom>},
        {"DoOpenBag", &Build<DoOpenBag>},
        {"DoUnlockShop", &Build<DoUnlockShop>},
        {"DoClickStoreItem", &Build<DoClickStoreItem>},
        {"DoChangeTabHome", &Build<DoChangeTabHome>},
        {"DoUnlockWheel", &Build<DoUnlockWheel>},
        {"DoUnlockBattlePass", &Build<DoUnlockBattlePass>},
        {"DoUnlockEvent", &Build<DoUnlockEvent>},
        {"DoUnlockIdleIncome", &Build<DoUnlockIdleIncome>},
        {"DoUnlockRoom", &Build<DoUnlockRoom>},
        {"DoNewBattlePassNewSession", &Build<DoNewBattlePassNewSession>},
        {"DoBattlePassDetailDialog", &Build<DoBattlePassDetailDialog>},
    };
    auto found = table.find(className);
    return found == table.end() ? nullptr : found->second();
}
