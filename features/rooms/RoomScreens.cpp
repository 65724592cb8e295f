/*
 * Shows the catalogue's rooms as pages and takes the player from a row into a game. RoomLayout
 * fills one RoomItem per catalogue room and tracks the one on the current page; rows refill
 * themselves when UserRoomDatas reports a change to their room. Joining goes through ShowFinding,
 * whose second callback charges the fee and launches the game. An unlock starts in
 * CheckCanUnlockRoom, which blocks input, and ends in the row's AnimationUnlock, which releases
 * it, so an exit added between the two has to unblock as well.
 */
#include "features/rooms/RoomScreens.h"

#include "data/FeatureSeams.h"
#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "features/progression/ProfileScreens.h"
#include "features/rooms/FindingDialogs.h"
#include "gameplay/JoinGameManager.h"
#include "home/TutorialManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/DOTween.h"
#include "platform/ui/ScrollRect.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"
#include "widgets/RewardDialogs.h"
#include "widgets/UiBind.h"

void RoomRequireUI::ParseData(const RoomRequireUnlock& require) {
    RoomRequireUnlockInfo* info = require.RequireInfo();
    // A requirement with no info leaves the text as it was.
    if (info && txtRequire) txtRequire->SetText(info->GetDescription());
}

// ---------------------------------------------------------------- room item

void RoomItem::Awake() {
    widgets::Bind(btJoin, this, &RoomItem::ClickJoinRoom);
    widgets::Bind(btInfo, this, &RoomItem::ClickInfo);
}

// The listener is keyed by this row, so OnDisable can remove exactly this one. The lambda tests
// its Ref before use and ignores other rooms: with config->roomId 2, only an event for room 2
// refills the row.
void RoomItem::OnEnable() {
    engine::Ref<RoomItem> self(this);
    UserRoomDatas::roomCallback.Add(this, [self](UserRoomData& dt) {
        if (self && self->config && dt.roomId == self->config->roomId) self->ParseData(self->config);
    });
}

void RoomItem::OnDisable() {
    UserRoomDatas::roomCallback.Remove(this);
}

int RoomItem::RoomIndex() const {
    // Rows are matched to pages by their order under the parent, not by roomId, so reordering
    // siblings changes which page belongs to which room.
    return transform()->GetSiblingIndex();
}

void RoomItem::ParseData(std::shared_ptr<const RoomConfig> value) {
    config = std::move(value);
    // A null config is stored, but the widgets keep what they showed.
    if (!config) return;
    if (imgRoom && config->sprIcon.Get()) imgRoom->SetSprite(config->sprIcon.Get());
    if (txtName) txtName->SetText(LanguageManager::GetString(config->roomName, LanguageCategory::Common));
    // A room counts as unlocked once RoomData() returns a record, the same test isUnlock() makes.
    const bool unlocked = config->RoomData() != nullptr;
    if (panelUnlock) panelUnlock->SetActive(unlocked);
    if (panelLock) panelLock->SetActive(!unlocked);
    if (requireUI) requireUI->ParseData(config->require);
    if (txtCost) txtCost->SetText(config->cost.GetCost());
    if (config->roomId == 0 && !TutorialManager::IsCompleteTutorial()) AttachTutorialHighLight();
}

void RoomItem::AttachTutorialHighLight() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!btJoin || !tutorial) return;
    // The highlight reports a click of the button it sits on, so the join button both joins and
    // moves the tutorial on. It is added once; the item is filled again at every room change.
    auto* highLight = btJoin->gameObject()->GetComponent<TutorialHighLight>();
    if (highLight) return;
    highLight = btJoin->gameObject()->AddComponent<TutorialHighLight>();
    highLight->step = kTutorialJoinStep;
    tutorial->RegisterHighlight(kTutorialJoinStep, highLight);
}

// The callbacks share ownership of the config, so the room stays valid even if the row that opened
// the dialog is gone. With payFee false the same path runs without the fee and without the
// PLAY_GAME step.
void RoomItem::ShowFinding(std::shared_ptr<const RoomConfig> config, bool payFee) {
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<FindingDialogs>(FindingDialogs::kPath) : nullptr;
    if (!dialog) return;
    const auto main = PlayerJoinGameModel::CreateMainPlayer();
    const auto rival = PlayerJoinGameModel::CreateRandomOpponent();
    PlayerJoinGameModel nobody;
    dialog->ParseData(
        main ? *main : nobody, *rival,
        [] {
            if (JoinGameManager* launcher = JoinGameManager::Instance()) launcher->PreloadGameScene();
        },
        [config, rival, payFee] {
            // The room list is a dialog here (the home page holds its own pager): it makes way
            // for the game.
            if (auto* list = engine::SceneManager::FindFirstObjectOfType<RoomDialogs>();
                list && list->gameObject()->activeSelf())
                list->OnCloseDialog();
            // The fee is taken here, as the game starts, and not when the dialog opens.
            if (payFee) config->cost.Use("Play_Game_Normal", [](bool) {});
            if (JoinGameManager* launcher = JoinGameManager::Instance()) {
                launcher->JoinGameNormal(rival, config);
                UserProfileHandler::SetStatsWhenJoinGame(StatsMode::USER_PROFILE_STAGE);
            }
            if (payFee) MissionRouter::DoMissionStep(MissionType::PLAY_GAME, 1);
        },
        nullptr);
}

void RoomItem::ClickJoinRoom() {
    widgets::PlayClick();
    if (!config) return;
    // This only tests the cost; the charge comes later, in ShowFinding's callback.
    if (!config->cost.IsCanUse()) {
        engine::Log::Error("Join roo fail");
        return;
    }
    ShowFinding(config, true);
}

void RoomItem::ClickInfo() {
    widgets::PlayClick();
    if (!config) return;
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<RoomRuleDialogs>(RoomRuleDialogs::kPath) : nullptr;
    if (dialog) dialog->ParseData(*config);
}

void RoomItem::DoAnimationUnlock() {
    StartCoroutine(AnimationUnlock());
}

engine::Routine RoomItem::AnimationUnlock() {
    co_await engine::WaitForSeconds(1.0f);
    engine::Ref<RoomItem> self(this);
    // Runs once the animation is over. The unlock is saved first, then input is released, and only
    // then may the reward dialog open, so the player can operate it.
    auto finish = [self] {
        if (!self || !self->config) {
            // CheckCanUnlockRoom blocked input before starting this row; without this release, a
            // row lost during the animation would leave the screen blocked.
            BlockerEveryThing::Block(false);
            return;
        }
        // The local copy keeps the room alive through the calls below, even if one of them fills
        // this row again.
        const std::shared_ptr<const RoomConfig> room = self->config;
        if (UserRoomDatas* saved = UserRoomDatas::Instance()) saved->UnlockRoom(*room, false);
        BlockerEveryThing::Block(false);
        const RewardList rewards = room->GetUnlockRoomReward();
        if (rewards.empty()) return;
        // The dialog shows the list returned here, not the configured one, and stays closed when
        // that list is empty.
        const RewardList granted = RewardConfig::GetUIFinalListReward(rewards, "UnlockRoom");
        if (!granted.empty()) RewardDialogs::ShowDialog(granted);
    };
    // A row without an animation takes the same finish path at once, so the unlock is still saved
    // and input still released.
    if (unlockAnim)
        unlockAnim->DoAnimation(2).OnComplete(finish);
    else
        finish();
}

// ---------------------------------------------------------------- pager

void RoomLayout::Awake() {
    // The pager has no template fields: it is made here, on the scroll view it pages.
    if (!scrollSnap && gameObject()->GetComponent<engine::ScrollRect>())
        scrollSnap = gameObject()->AddComponent<engine::ScrollSnap>();
    widgets::Bind(btnNext, this, &RoomLayout::ClickNextPage);
    widgets::Bind(btnPrev, this, &RoomLayout::ClickPrevPage);
}

void RoomLayout::Start() {
    if (!scrollSnap) return;
    engine::Ref<RoomLayout> self(this);
    scrollSnap->onPageChanged.AddListener(this, [self](int page) {
        if (self) self->OnChangePage(page);
    });
}

void RoomLayout::OnDisable() {
    if (scrollSnap) scrollSnap->onPageChanged.RemoveListener(engine::EventKey(this));
}

// Safe to call repeatedly: existing rows are refilled and only missing ones are made. With 3 rows
// and 4 catalogue rooms, k = 0 to 2 are reused and k = 3 is instantiated. A slot whose row is gone
// is made again in place, so rooms[k] keeps matching catalogue->rooms[k].
void RoomLayout::ParseData() {
    auto catalogue = RoomConfigs::Instance();
    if (!catalogue) return;
    auto prototype = roomTemplate.Get();
    engine::GameObject* parent = paneLRoom ? paneLRoom->gameObject() : gameObject();
    for (std::size_t k = 0; k < catalogue->rooms.size(); ++k) {
        if (k >= rooms.size() || !rooms[k]) {
            RoomItem* made = prototype ? prototype->Instantiate<RoomItem>(parent) : nullptr;
            if (!made) {
                engine::Log::Error("No room row template at \"" + roomTemplate.path() + "\"");
                // Without a template the fill stops at the first missing row; the rows before it
                // are already filled.
                return;
            }
            made->gameObject()->SetName("Room" + std::to_string(catalogue->rooms[k].roomId));
            if (k < rooms.size())
                rooms[k] = made;
            else
                rooms.emplace_back(made);
        }
        // This pointer shares ownership of the whole catalogue while pointing at one room in it,
        // so a row that holds its config also keeps the catalogue loaded.
        rooms[k]->ParseData(std::shared_ptr<const RoomConfig>(catalogue, &catalogue->rooms[k]));
    }
    // Each complete fill returns the pager to page 0, so the current room is set to match here
    // rather than left to a page change event.
    currentRoom = nullptr;
    for (const auto& room : rooms)
        if (room && room->RoomIndex() == 0) currentRoom = room;
    if (scrollSnap) scrollSnap->SetScreenImmediate(0);
}

void RoomLayout::OnChangePage(int pageIndex) {
    // A page with no matching row leaves currentRoom unchanged.
    for (const auto& room : rooms)
        if (room && room->RoomIndex() == pageIndex) currentRoom = room;
}

void RoomLayout::ClickNextPage() {
    widgets::PlayClick();
    if (scrollSnap) scrollSnap->GoToScreen(scrollSnap->CurrentPage() + 1);
}

void RoomLayout::ClickPrevPage() {
    widgets::PlayClick();
    if (scrollSnap) scrollSnap->GoToScreen(scrollSnap->CurrentPage() - 1);
}

void RoomLayout::JoinRoom() {
    // Joins the room on the current page with no fee and no mission step; a locked or absent room
    // is ignored.
    if (!currentRoom || !currentRoom->isUnlock()) return;
    RoomItem::ShowFinding(currentRoom->config, false);
}

// Returns true when an unlock animation was started, with input blocked until it ends. False means
// nothing was started and the block has been released.
bool RoomLayout::CheckCanUnlockRoom() {
    auto catalogue = RoomConfigs::Instance();
    const int32_t r = catalogue ? catalogue->GetRoomCanUnlock() : -1;
    if (r == -1) {
        BlockerEveryThing::Block(false);
        return false;
    }
    RoomItem* target = nullptr;
    for (const auto& room : rooms)
        if (room && room->RoomId() == r) target = room.Get();
    if (!target) {
        // No row shows this room, for instance because the list is not filled yet, so its id is
        // recorded as the mission value.
        MissionRouter::SetMissionValue(MissionType::UNLOCK_ROOM, r);
        // The room unlock's home action blocked input and waits for this list to release it.
        BlockerEveryThing::Block(false);
        return false;
    }
    // The row is scrolled to first; its animation begins after a one-second wait, which gives the
    // scroll time to bring it into view.
    if (scrollSnap) scrollSnap->GoToScreen(target->RoomIndex());
    BlockerEveryThing::Block(true);
    target->DoAnimationUnlock();
    return true;
}

// ---------------------------------------------------------------- dialogs

void RoomRuleDialogs::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btnClose, this, &RoomRuleDialogs::ClickCloseDialog);
}

void RoomRuleDialogs::ParseData(const RoomConfig& config) {
    if (rewardLayout) rewardLayout->ParseData(config.GetPlayGameCanReward(), false);
    if (chestRewardLayout) chestRewardLayout->ParseData(config.GetAllChestCanReward(), false);
    if (txtRule) txtRule->SetText(config.rule.description);
}

RoomDialogs* RoomDialogs::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<RoomDialogs>(kPath) : nullptr;
}

void RoomDialogs::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btnClose, this, &RoomDialogs::ClickCloseDialog);
}

void RoomDialogs::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    // Refilling at each show also puts the pager back on the first page.
    if (roomLayout) roomLayout->ParseData();
}
