/*
 * Shows the daily missions and carries clicks on them back to the saved data. The dialog fills one
 * row per active mission and hands each row two callbacks; a row then listens for mission changes
 * and redraws itself when the changed record carries its id. A claim click passes from the row
 * through the dialog's callback to the daily part, while a go-to click closes the dialog before
 * the mission's own action runs. The home button listens to the same change signal to keep its
 * badge current. MissionRoutes::Install has to run once to put the page moves and hooks in place.
 */
#include "home/MissionDialogs.h"

#include <utility>

#include <algorithm>
#include "data/HomeSceneSignals.h"
#include "data/MissionActions.h"
#include "data/MissionConfigs.h"
#include "data/UserBattlePassDatas.h"
#include "home/HomeFeatureSeams.h"
#include "home/HomePageManager.h"

#include "platform/core/Application.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/TextFormat.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"
#include "widgets/Shown.h"

namespace {
using widgets::Show;

void Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// A click on the object's button runs the handler while the owner lives.
template <class Owner>
void Bind(const engine::Ref<engine::GameObject>& object, Owner* owner, void (Owner::*handler)()) {
    // An unset object, or one without a Button, is passed over, so a template may leave a button
    // out.
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    engine::Ref<Owner> self(owner);
    button->onClick.AddListener(owner, [self, handler] {
        // The call through the member pointer is virtual: a handler bound as
        // MissionItem::ClickClaim runs PurchaseMissionItem::ClickClaim on a purchase row.
        if (self) (self.Get()->*handler)();
    });
}

}  // namespace

// ---------------------------------------------------------------- routes

MissionRoutes::Hooks& MissionRoutes::Get() {
    static engine::Fresh<Hooks> hooks;
    return hooks;
}

namespace {
// The pager of the home screen when it has been built; a go-to from elsewhere moves nothing.
HomePageManager* Pager() {
    return engine::SceneManager::FindFirstObjectOfType<HomePageManager>(true);
}
}  // namespace

void MissionRoutes::Install() {
    MissionGoTo::Install([](MissionType type) {
        // The pager is looked up at each go-to instead of being captured at install time, when the
        // home screen may not be built yet.
        HomePageManager* pager = Pager();
        switch (type) {
            case MissionType::OPEN_BAG:
                if (pager && HomeFeatureSeams::Call(HomeFeatureSeams::Get().bagDoHaveBag, false))
                    pager->MoveToHome();
                break;
            case MissionType::PLAY_GAME:
            case MissionType::WIN_GAME:
            case MissionType::PLAYER_REACH_LEVEL:
                if (pager) pager->MoveToHome();
                break;
            case MissionType::WATCH_VIDEO:
                HomeFeatureSeams::Call(HomeFeatureSeams::Get().adsBonusShowDialog,
                                       static_cast<BaseDialog*>(nullptr));
                break;
            case MissionType::PURCHASE_ANY_ITEM:
                if (pager) pager->MoveToStore();
                break;
            case MissionType::PLAY_EVENT:
            case MissionType::REACH_STAR_POINT:
                if (pager) pager->MoveToEventPage();
                break;
            case MissionType::SPIN_WHEEL:
                // The hook is read at the moment of the click, so the wheel's owner may set it
                // after Install.
                if (const auto& hook = Get().wheelShowDialog) hook();
                break;
            default:
                break;
        }
    });
}

// ---------------------------------------------------------------- one row

void MissionItem::Awake() {
    Bind(btDoMission, this, &MissionItem::ClickDoMisison);
    Bind(btClaim, this, &MissionItem::ClickClaim);
}

void MissionItem::OnEnable() {
    engine::Ref<MissionItem> self(this);
    // Paired with OnDisable: a disabled row hears no changes and is brought up to date by its next
    // ParseData.
    UserMissionDatas::onChangeMissionCallback.Add(this, [self](MissionData* data) {
        if (self) self->OnChangeMission(data);
    });
}

void MissionItem::OnDisable() {
    UserMissionDatas::onChangeMissionCallback.Remove(this);
}

void MissionItem::OnChangeMission(MissionData* data) {
    if (!missionData || !data || !data->guidId || *data->guidId != guidId_) return;
    // The callbacks are passed by value, so ParseData moves copies back into the members they came
    // from. The call is virtual, so a purchase row also renews its pass state here.
    ParseData(data, onDoMission, onClaimMission);
}

void MissionItem::ParseData(MissionData* data, MissionCallback doMission, MissionCallback claimMission) {
    missionData = data;
    onDoMission = std::move(doMission);
    onClaimMission = std::move(claimMission);
    // A null record leaves the drawn content as it was, but missionData is now null, so clicks
    // stop after their sound.
    if (!data) return;
    // A record without an id stores an empty string; OnChangeMission ignores changed records that
    // have no id.
    guidId_ = data->guidId.value_or(std::string());
    if (imgIcon) {
        const std::string icon = data->GetMissionIcon();
        // An empty icon name keeps the sprite already shown.
        if (!icon.empty()) imgIcon->SetSprite(icon);
    }
    if (txtName) txtName->SetText(data->GetMissionName());
    if (progress) {
        const int64_t goal = data->GoalValue();
        // A mission counts on past its goal; the row shows it reached ("1/1", not "2/1").
        const int64_t shown = std::min(data->currentValue, goal);
        // With a goal of 5, a value of 2 gives "2/5" and a value of 7 is capped to "5/5". A goal
        // of zero or less has no fraction to draw, so the bar is emptied and the record supplies
        // its own progress.
        if (goal > 0)
            progress->UpdateFillAndProgress(static_cast<float>(shown), static_cast<float>(goal),
                                            engine::FormatText("{0}/{1}", {shown, goal}));
        else {
            progress->UpdateFill(0.0f);
            progress->UpdateProgress(data->GetProgress());
        }
    }
    if (data->isClaim) {
        Show(btDone, true);
        Show(panelDone, true);
        Show(btClaim, false);
        Show(btDoMission, false);
        // A claimed row drops to the end of its container. This shows when a row redraws itself
        // after a claim; during a fill of the dialog, the list order set there wins.
        transform()->SetAsLastSibling();
    } else {
        // An unclaimed row shows exactly one of its two buttons: claim when the record allows it,
        // go-to otherwise.
        const bool canClaim = data->IsCanClaim();
        Show(btDone, false);
        Show(panelDone, false);
        Show(btClaim, canClaim);
        Show(btDoMission, !canClaim);
    }
    ParseReward();
}

void MissionItem::ParseReward() {
    if (!missionData || !rewardUI) return;
    const MissionConfig* config = missionData->Config();
    // Only the first reward of the mission is shown; without a config or rewards the widget is
    // left alone.
    const RewardConfig* view = config && !config->rewards.empty() ? &config->rewards.front() : nullptr;
    if (view) rewardUI->ParseData(view, false);
}

void MissionItem::ClickDoMisison() {
    Click();
    // Kept in a local because the callback may refill the row and change missionData before the
    // action runs.
    MissionData* mission = missionData;
    if (!mission) return;
    if (onDoMission) onDoMission(mission);
    mission->DoActionMission();
}

void MissionItem::ClickClaim() {
    Click();
    MissionData* mission = missionData;
    if (!mission) return;
    // The row does not touch the claim state itself; the callback does the claiming, and the step
    // for COMPLETE_MISSIONS is counted after it returns.
    if (onClaimMission) onClaimMission(mission);
    MissionHandler::DoMissionStep(MissionType::COMPLETE_MISSIONS, 1);
}

// ---------------------------------------------------------------- purchase-mission row

void PurchaseMissionItem::Awake() {
    // The base binds the go-to and claim buttons, so leaving this call out would leave both dead.
    MissionItem::Awake();
    Bind(btNeedActivePass, this, &PurchaseMissionItem::ClickActivePass);
}

void PurchaseMissionItem::OnEnable() {
    MissionItem::OnEnable();
}

void PurchaseMissionItem::OnDestroy() {
    // The unlock subscription is made in ParseData and kept while the row is disabled, so a hidden
    // row still follows the pass; it ends only here.
    UserBattlePassDatas::onUnlockCallback.Remove(this);
}

void PurchaseMissionItem::ParseData(MissionData* data, MissionCallback doMission,
                                    MissionCallback claimMission) {
    MissionItem::ParseData(data, std::move(doMission), std::move(claimMission));
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    // A missing pass part counts as a pass that has not been bought.
    ParseBtnActivePass(pass && pass->IsPurchasePro());
    engine::Ref<PurchaseMissionItem> self(this);
    UserBattlePassDatas::onUnlockCallback.Add(this, [self](bool isOn) {
        if (self) self->ParseBtnActivePass(isOn);
    });
}

void PurchaseMissionItem::ParseBtnActivePass(bool isActive) {
    isActivePass = isActive;
    Show(btNeedActivePass, !isActive);
}

void PurchaseMissionItem::ClickClaim() {
    // Without the pass the click only makes its sound. The sound is played inside this branch
    // because the base handler plays its own, and a claim would otherwise click twice.
    if (!isActivePass) {
        Click();
        return;
    }
    MissionItem::ClickClaim();
}

void PurchaseMissionItem::ClickActivePass() {
    Click();
    if (const auto& hook = MissionRoutes::Get().battlePassPurchaseShowDialog) hook();
}

// ---------------------------------------------------------------- dialog

MissionDialogs* MissionDialogs::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<MissionDialogs>(kPath) : nullptr;
}

void MissionDialogs::Awake() {
    // The template stays in the dialog as a hidden object; rows made from it are switched on in
    // ParseData.
    if (missionItemPf) missionItemPf->gameObject()->SetActive(false);
}

void MissionDialogs::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    ParseData();
}

void MissionDialogs::ParseData() {
    UserDailyMissionDatas* daily = UserDailyMissionDatas::Instance();
    if (!daily) return;
    auto& missions = daily->GetActiveMissions();
    engine::Ref<MissionDialogs> self(this);
    MissionCallback doMission = [self](MissionData* data) {
        if (self) self->OnClickMission(data);
    };
    MissionCallback claimMission = [self](MissionData* data) {
        if (self) self->OnClickClaimMission(data);
    };
    for (std::size_t i = 0; i < missions.size(); ++i) {
        // A slot needs a new row when the list is too short or its row is gone. With 3 rows and 5
        // missions, rows 0 to 2 are reused and rows 3 and 4 are made.
        if (i >= items.size() || !items[i]) {
            MissionItem* row = missionItemPf && panelMission
                                   ? engine::Instantiate(missionItemPf.Get(), panelMission->gameObject())
                                   : nullptr;
            // Without a template or a container no row can be made, so the fill stops here and
            // still goes on to the countdown.
            if (!row) break;
            if (i < items.size())
                items[i] = row;
            else
                items.emplace_back(row);
        }
        MissionItem* row = items[i].Get();
        row->gameObject()->SetActive(true);
        row->ParseData(missions[i].get(), doMission, claimMission);
        // Rows are reused: each takes its mission's place in the sorted list (claimable first),
        // whatever place an earlier showing left it in.
        row->transform()->SetAsLastSibling();
    }
    // The remaining time is read once per fill; Update then counts it down by frame time without
    // asking the saved part again.
    timeRemain = daily->GetTotalTimeRemain();
    ShowTimeRemain();
}

void MissionDialogs::Update() {
    // The last step may pass zero: 0.01 s left minus a 0.016 s frame gives -0.006, which
    // ShowTimeRemain clamps to zero, and later frames stop here.
    if (timeRemain <= 0) return;
    timeRemain -= engine::Time::deltaTime();
    ShowTimeRemain();
}

void MissionDialogs::ShowTimeRemain() {
    if (!txtTimeEnd) return;
    txtTimeEnd->SetText(LanguageManager::GetStringFormat(
        "DES_RESET_IN", LanguageCategory::Common,
        GameUtils::ConvertFloatToTime(std::max(timeRemain, 0.0), "hh':'mm':'ss")));
}

void MissionDialogs::OnCompleteHide() {
    // ParseData switches on only the rows it fills, so all are switched off here. After 5
    // missions, a showing with 3 would otherwise still display rows 3 and 4.
    for (const auto& row : items)
        if (row) row->gameObject()->SetActive(false);
    BaseDialog::OnCompleteHide();
}

void MissionDialogs::OnClickMission(MissionData*) {
    // Runs before the mission's action, so the dialog is already closing when the go-to changes
    // the page or opens another screen.
    ClickCloseDialog();
}

void MissionDialogs::OnClickClaimMission(MissionData* data) {
    Click();
    UserDailyMissionDatas* daily = UserDailyMissionDatas::Instance();
    // A second tap in the frame of the claim would grant the rewards twice.
    if (!daily || !data || !data->guidId || !data->IsCanClaim()) return;
    daily->ClaimMission(*data->guidId);
}

// ---------------------------------------------------------------- home button

void MissionIcon::OnEnable() {
    engine::Ref<MissionIcon> self(this);
    UserMissionDatas::onChangeMissionCallback.Add(this, [self](MissionData* data) {
        if (self) self->OnChangeMission(data);
    });
    // The button can be enabled before the player's data is ready; the scene-init signal checks
    // the badge again.
    HomeSceneSignals::onSceneInitCallback.Add(this, [self] {
        if (self) self->OnLoadDataDone();
    });
    CheckNoti();
}

void MissionIcon::OnDisable() {
    UserMissionDatas::onChangeMissionCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void MissionIcon::CheckNoti() {
    const UserDailyMissionDatas* daily = UserDailyMissionDatas::Instance();
    // The badge depends on the daily list as a whole, not on the record that changed, and stays
    // off without a daily part.
    ShowNoti(daily && daily->IsCanClaim());
}

void MissionIcon::ClickButton() {
    BaseButton::ClickButton();
    MissionDialogs::ShowDialog();
}
