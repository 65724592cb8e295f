#include "features/rooms/RoomScreens.h"

#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "data/FeatureSeams.h"
#include "features/rooms/FindingDialogs.h"
#include "gameplay/JoinGameManager.h"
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

namespace {
void PlayClick() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
void Bind(const engine::Ref<engine::Button>& button, engine::Behaviour* owner, std::function<void()> fn) {
    if (button) button->onClick.AddListener(owner, std::move(fn));
}
}  // namespace

void RoomRequireUI::ParseData(const RoomRequireUnlock& require) {
    RoomRequireUnlockInfo* info = require.RequireInfo();
    if (info && txtRequire) txtRequire->SetText(info->GetDescription());
}

// ---------------------------------------------------------------- room item

void RoomItem::Awake() {
    engine::Ref<RoomItem> self(this);
    Bind(btJoin, this, [self] {
        if (self) self->ClickJoinRoom();
    });
    Bind(btInfo, this, [self] {
        if (self) self->ClickInfo();
    });
}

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
    return transform()->GetSiblingIndex();
}

void RoomItem::ParseData(std::shared_ptr<const RoomConfig> value) {
    config = std::move(value);
    if (!config) return;
    if (imgRoom && config->sprIcon.Get()) imgRoom->SetSprite(config->sprIcon.Get());
    if (txtName) txtName->SetText(LanguageManager::GetString(config->roomName, LanguageCategory::Common));
    const bool unlocked = config->RoomData() != nullptr;
    if (panelUnlock) panelUnlock->SetActive(unlocked);
    if (panelLock) panelLock->SetActive(!unlocked);
    if (requireUI) requireUI->ParseData(config->require);
    if (txtCost) txtCost->SetText(config->cost.GetCost());
}

void RoomItem::ShowFinding(std::shared_ptr<const RoomConfig> config, bool payFee) {
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<FindingDialogs>(FindingDialogs::kPath) : nullptr;
    if (!dialog) return;
    const auto main = PlayerJoinGameModel::CreateMainPlayer();
    const auto rival = PlayerJoinGameModel::CreateRandomOpponent();
    const PlayerJoinGameModel nobody;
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
            if (payFee) config->cost.Use("Play_Game_Normal", [](bool) {});
            if (JoinGameManager* launcher = JoinGameManager::Instance())
                launcher->JoinGameNormal(rival, config);
            if (payFee) MissionRouter::DoMissionStep(MissionType::PLAY_GAME, 1);
        },
        nullptr);
}

void RoomItem::ClickJoinRoom() {
    PlayClick();
    if (!config) return;
    if (!config->cost.IsCanUse()) {
        engine::Log::Error("Join roo fail");
        return;
    }
    ShowFinding(config, true);
}

void RoomItem::ClickInfo() {
    PlayClick();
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
    auto finish = [self] {
        if (!self || !self->config) {
            BlockerEveryThing::Block(false);
            return;
        }
        const std::shared_ptr<const RoomConfig> room = self->config;
        if (UserRoomDatas* saved = UserRoomDatas::Instance()) saved->UnlockRoom(*room, false);
        BlockerEveryThing::Block(false);
        const RewardList rewards = room->GetUnlockRoomReward();
        if (rewards.empty()) return;
        const RewardList granted = RewardConfig::GetUIFinalListReward(rewards, "UnlockRoom");
        if (!granted.empty()) RewardDialogs::ShowDialog(granted);
    };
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
    engine::Ref<RoomLayout> self(this);
    Bind(btnNext, this, [self] {
        if (self) self->ClickNextPage();
    });
    Bind(btnPrev, this, [self] {
        if (self) self->ClickPrevPage();
    });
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
                return;
            }
            made->gameObject()->SetName("Room" + std::to_string(catalogue->rooms[k].roomId));
            if (k < rooms.size())
                rooms[k] = made;
            else
                rooms.emplace_back(made);
        }
        rooms[k]->ParseData(std::shared_ptr<const RoomConfig>(catalogue, &catalogue->rooms[k]));
    }
    currentRoom = nullptr;
    for (const auto& room : rooms)
        if (room && room->RoomIndex() == 0) currentRoom = room;
    if (scrollSnap) scrollSnap->SetScreenImmediate(0);
}

void RoomLayout::OnChangePage(int pageIndex) {
    for (const auto& room : rooms)
        if (room && room->RoomIndex() == pageIndex) currentRoom = room;
}

void RoomLayout::ClickNextPage() {
    PlayClick();
    if (scrollSnap) scrollSnap->GoToScreen(scrollSnap->CurrentPage() + 1);
}

void RoomLayout::ClickPrevPage() {
    PlayClick();
    if (scrollSnap) scrollSnap->GoToScreen(scrollSnap->CurrentPage() - 1);
}

void RoomLayout::JoinRoom() {
    if (!currentRoom || !currentRoom->isUnlock()) return;
    RoomItem::ShowFinding(currentRoom->config, false);
}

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
        MissionRouter::SetMissionValue(MissionType::UNLOCK_ROOM, r);
        return false;
    }
    if (scrollSnap) scrollSnap->GoToScreen(target->RoomIndex());
    BlockerEveryThing::Block(true);
    target->DoAnimationUnlock();
    return true;
}

// ---------------------------------------------------------------- dialogs

void RoomRuleDialogs::Awake() {
    BaseDialog::Awake();
    engine::Ref<RoomRuleDialogs> self(this);
    Bind(btnClose, this, [self] {
        if (self) self->ClickCloseDialog();
    });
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
    engine::Ref<RoomDialogs> self(this);
    Bind(btnClose, this, [self] {
        if (self) self->ClickCloseDialog();
    });
}

void RoomDialogs::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    if (roomLayout) roomLayout->ParseData();
}
