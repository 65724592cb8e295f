/*
 * Drives the battle pass's small widgets: the daily bonus, the mission groups, the home button,
 * two tab badges and the double-points indicator. They read UserBattlePassDatas, send claims back
 * to it, and redraw when its static events fire, so a tap handler changes no widget itself.
 * Widgets that listen for events subscribe in OnEnable and unsubscribe in OnDisable, with this as
 * the key. Countdowns are copied once from the saved pass and then lowered by the frame time in
 * Update. Mission rows go through MissionRowSeam, whose filler has to be installed before a group
 * parses its data.
 */
#include "features/progression/BattlePassWidgets.h"

#include <algorithm>

#include "data/FeatureConfigs.h"
#include "data/HomeSceneSignals.h"
#include "data/SaveManager.h"
#include "features/progression/BattlePassScreens.h"
#include "features/progression/ProgressionUi.h"
#include "platform/core/Application.h"
#include "platform/core/FreshGame.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

using progression::Bind;
using progression::PlayClick;
using progression::Show;
using progression::Write;

// ---------------------------------------------------------------- daily bonus

void BattlePassDailyBonusUI::Awake() {
    Bind(btnClaim, this, &BattlePassDailyBonusUI::ClickClaimDailyBonus);
}

void BattlePassDailyBonusUI::OnEnable() {
    // The event's flag is ignored because ParseData reads the whole state again from the pass.
    // Nothing is drawn on enable; the first fill comes from BattlePassTabMission::ParseData.
    UserBattlePassDatas::onClaimDailyBonus.Add(this, [this](bool) { ParseData(); });
}

// The handler captures a raw this, so leaving it registered would let the event call into a widget
// that is gone.
void BattlePassDailyBonusUI::OnDisable() {
    UserBattlePassDatas::onClaimDailyBonus.Remove(this);
}

void BattlePassDailyBonusUI::ParseData() {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (!pass) return;
    // From here on true means today's bonus is already taken, so the wait text shows on true and
    // Update counts only on true.
    isCanClaim = pass->isClaimDaily;
    Show(panelClaim, !isCanClaim);
    Show(panelCanClaim, !isCanClaim);
    Show(txtTimeNext, isCanClaim);
    if (dailyBonus) dailyBonus->ParseData(pass->dailyRewardBonus.get(), true);
    timeRemain = pass->timeRemainDailyBonus();
}

void BattlePassDailyBonusUI::ClickClaimDailyBonus() {
    PlayClick();
    // The claim's result is not used here; the display changes when onClaimDailyBonus arrives.
    if (auto* pass = UserBattlePassDatas::Instance()) pass->ClaimDailyBonus();
}

void BattlePassDailyBonusUI::Update() {
    // A wait that runs out while the game runs keeps the bonus taken until the data next opens.
    if (timeRemain <= 0 || !isCanClaim) return;
    timeRemain -= engine::Time::deltaTime();
    // The last step can pass zero, so the value is clamped for display: 0.01 s left minus a 0.016
    // s frame gives -0.006, which is written as zero. The next frame returns early and that text
    // stays.
    Write(txtTimeNext, LanguageManager::GetStringFormat(
                           "DES_NEXT_IN", LanguageCategory::Common,
                           GameUtils::ConvertFloatToTime(std::max(0.0, timeRemain), "hh':'mm':'ss")));
}

// ---------------------------------------------------------------- mission tab

namespace {
// A function-local static is built on first use, so Install works however early in start-up it is
// called.
MissionRowSeam::Filler& RowFiller() {
    static engine::Fresh<MissionRowSeam::Filler> filler;
    return filler;
}
}  // namespace

// Replaces the previous filler. Installing an empty function leaves the seam uninstalled, as
// IsInstalled tests the stored function itself.
void MissionRowSeam::Install(Filler filler) {
    RowFiller() = std::move(filler);
}

bool MissionRowSeam::IsInstalled() {
    return static_cast<bool>(RowFiller());
}

void MissionRowSeam::Fill(engine::GameObject* parent, int index, bool isPurchase, MissionData* mission,
                          Callback onGo, Callback onClaim) {
    // Calling an empty std::function throws, so without a filler the row is skipped silently.
    if (RowFiller()) RowFiller()(parent, index, isPurchase, mission, std::move(onGo), std::move(onClaim));
}

void BattlePassMissionGroup::ParseData(UserBattlePassMissionDatas* datas) {
    // Stored before the null check, so a group given null also stops accepting claims, since
    // OnClickClaimMission needs this pointer.
    missionDatas = datas;
    // A group given no data keeps its rows and its countdown.
    if (!datas) return;
    timeRemain = datas->GetTotalTimeRemain();
    // Numbering restarts on each parse, so a repeated call addresses the same rows from 0 instead
    // of adding more after them.
    rows_ = 0;
    engine::GameObject* parent = panelMission ? panelMission->gameObject() : gameObject();
    // The row callbacks can run long after this call returns, so they hold a Ref and test it at
    // each tap rather than trusting a raw this.
    engine::Ref<BattlePassMissionGroup> self(this);
    if (datas->missions)
        for (auto& mission : *datas->missions)
            MissionRowSeam::Fill(
                parent, rows_++, false, mission.get(),
                [self](MissionData* m) {
                    if (self) self->OnClickMission(m);
                },
                [self](MissionData* m) {
                    if (self) self->OnClickClaimMission(m);
                });
}

// Purchase rows are numbered from 0 on their own, and the true flag tells the filler which set is
// meant. Three daily and two purchase missions give rows 0, 1, 2 with false and 0, 1 with true, so
// a filler must not key rows by index alone.
void BattlePassMissionGroup::AppendPurchaseMission(UserBattlePassMissionDatas* purchaseMissions) {
    purchaseMissionDatas = purchaseMissions;
    if (!purchaseMissions || !purchaseMissions->missions) return;
    engine::GameObject* parent = panelMission ? panelMission->gameObject() : gameObject();
    engine::Ref<BattlePassMissionGroup> self(this);
    int index = 0;
    for (auto& mission : *purchaseMissions->missions)
        MissionRowSeam::Fill(
            parent, index++, true, mission.get(),
            [self](MissionData* m) {
                if (self) self->OnClickMission(m);
            },
            [self](MissionData* m) {
                if (self) self->OnClickClaimMission(m);
            });
}

void BattlePassMissionGroup::OnClickMission(MissionData*) {
    PlayClick();
}

bool BattlePassMissionGroup::OnClickClaimMission(MissionData* mission) {
    PlayClick();
    // guidId is dereferenced below, so a mission without one is refused here.
    if (!missionDatas || !mission || !mission->guidId) return false;
    // The first list that accepts the id ends the claim; the purchase missions are tried only
    // after the group's own list refuses.
    if (missionDatas->ClaimMission(*mission->guidId)) return true;
    return purchaseMissionDatas && purchaseMissionDatas->ClaimMission(*mission->guidId);
}

void BattlePassMissionGroup::Update() {
    if (timeRemain <= 0) return;
    timeRemain -= engine::Time::deltaTime();
    Write(txtTimeEnd, LanguageManager::GetStringFormat("DES_RESET_IN", LanguageCategory::Common,
                                                       GameUtils::FormatTime(std::max(0.0, timeRemain))));
}

void BattlePassTabMission::ParseData() {
    if (dailyBonusUI) dailyBonusUI->ParseData();
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (!pass) return;
    if (dailyMission) {
        // The pass keeps ownership of both mission sets; the group receives bare pointers and uses
        // them again when a row is claimed.
        dailyMission->ParseData(pass->dailyMissionDatas.get());
        dailyMission->AppendPurchaseMission(pass->purchaseMissionDatas.get());
    }
    if (weekMission) weekMission->ParseData(pass->weekMissionDatas.get());
}

void BattlePassTabMission::OnShow(int index, std::any showData, std::function<void()> callback) {
    // showData and callback are moved into the base call and must not be used after it. Parsing on
    // every show also resets the countdowns to the saved pass's current values.
    TabContent::OnShow(index, std::move(showData), std::move(callback));
    ParseData();
}

// ---------------------------------------------------------------- home button

bool BattlePassIcon::IsCanClaim() {
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (!pass) return false;
    // This is the union of the two tab badges' conditions, BattlePassRewardStepIcon and
    // BattlePassMissionRewardIcon. A new claimable source belongs in both places, or the home
    // badge and the tab badges disagree. isClaimDaily means taken, hence the negation.
    return pass->IsCanClaimRewardStep() || !pass->isClaimDaily || pass->IsCanClaimMission();
}

void BattlePassIcon::OnEnable() {
    UserBattlePassDatas::onClaimDailyBonus.Add(this, [this](bool) { CheckNoti(); });
    UserMissionDatas::onChangeMissionCallback.Add(this, [this](MissionData*) { CheckNoti(); });
    UserBattlePassDatas::onUnlockCallback.Add(this, [this](bool on) { ShowBattlePassIcon(on); });
    UserBattlePassDatas::onBattePassChangeProgress.Add(this, [this] { CheckNoti(); });
    HomeSceneSignals::onSceneInitCallback.Add(this, [this] { OnHomeInit(); });
    // A button enabled after loading has finished may have missed the scene event, so it fills
    // itself at once.
    if (SaveManager::isLoadDataDone) OnHomeInit();
}

void BattlePassIcon::OnDisable() {
    UserBattlePassDatas::onClaimDailyBonus.Remove(this);
    UserMissionDatas::onChangeMissionCallback.Remove(this);
    UserBattlePassDatas::onUnlockCallback.Remove(this);
    UserBattlePassDatas::onBattePassChangeProgress.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void BattlePassIcon::OnHomeInit() {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (!pass) return;
    ShowBattlePassIcon(pass->isUnlock);
    // The time left is read only here; between calls Update carries it on its own.
    timeRemain = pass->GetTotalTimeRemain();
    CheckNoti();
    if (auto configs = BattlePassConfigs::Instance()) Write(txtPassName, configs->passName);
    if (progressUI) {
        progressUI->UpdateFill(pass->ProgressFill());
        progressUI->UpdateProgress(pass->Progress());
    }
}

void BattlePassIcon::CheckNoti() {
    ShowNoti(IsCanClaim());
}

void BattlePassIcon::ShowBattlePassIcon(bool isOn) {
    Show(battlePassIcon, isOn);
}

void BattlePassIcon::ClickButton() {
    // The base click handling runs even while the pass is locked; only the dialog depends on
    // isUnlock.
    BaseButton::ClickButton();
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (pass && pass->isUnlock) BattlePassDialog::ShowDialog();
}

void BattlePassIcon::Update() {
    if (timeRemain <= 0) return;
    timeRemain -= engine::Time::deltaTime();
    Write(txtTimeEnd, LanguageManager::GetStringFormat("DES_END_IN_FM", LanguageCategory::Common,
                                                       GameUtils::FormatTime(std::max(0.0, timeRemain))));
}

// ---------------------------------------------------------------- tab badges

bool BattlePassRewardStepIcon::IsCanClaim() {
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    return pass && pass->IsCanClaimRewardStep();
}

void BattlePassRewardStepIcon::OnEnable() {
    UserBattlePassDatas::onBattePassChangeProgress.Add(this, [this] { CheckNoti(); });
    HomeSceneSignals::onSceneInitCallback.Add(this, [this] { CheckNoti(); });
    // Needs no check that loading is done: without a pass IsCanClaim returns false, and the scene
    // event repeats the check later.
    CheckNoti();
}

void BattlePassRewardStepIcon::OnDisable() {
    UserBattlePassDatas::onBattePassChangeProgress.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

bool BattlePassMissionRewardIcon::IsCanClaim() {
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (!pass) return false;
    return !pass->isClaimDaily || pass->IsCanClaimMission();
}

void BattlePassMissionRewardIcon::OnEnable() {
    // Claiming the bonus and any mission change can both alter this badge, so it listens to both;
    // step progress does not enter its condition.
    UserBattlePassDatas::onClaimDailyBonus.Add(this, [this](bool) { CheckNoti(); });
    UserMissionDatas::onChangeMissionCallback.Add(this, [this](MissionData*) { CheckNoti(); });
    HomeSceneSignals::onSceneInitCallback.Add(this, [this] { CheckNoti(); });
    CheckNoti();
}

void BattlePassMissionRewardIcon::OnDisable() {
    UserBattlePassDatas::onClaimDailyBonus.Remove(this);
    UserMissionDatas::onChangeMissionCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

// ---------------------------------------------------------------- double points

void BattlePassUIX2Icon::OnEnable() {
    UserBattlePassDatas::onCallbackX2Key.Add(this, [this](float window) {
        // The new window replaces the time left rather than adding to it, and must be set before
        // LoadX2KeyState, which reads it.
        currentTimeX2Key = window;
        LoadX2KeyState();
    });
    HomeSceneSignals::onSceneInitCallback.Add(this, [this] { TakeFromData(); });
    if (SaveManager::isLoadDataDone) TakeFromData();
}

void BattlePassUIX2Icon::OnDisable() {
    UserBattlePassDatas::onCallbackX2Key.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void BattlePassUIX2Icon::TakeFromData() {
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    // With no pass the time is 0, which draws the indicator as off.
    currentTimeX2Key = pass ? pass->TimeRemainDoublePoint() : 0;
    LoadX2KeyState();
}

void BattlePassUIX2Icon::LoadX2KeyState() {
    // The double-points object and the normal key image are exclusive: one shows exactly when the
    // other does not.
    const bool on = currentTimeX2Key > 0;
    Show(gX2Key, on);
    if (imgNormalKey) imgNormalKey->SetEnabled(!on);
}

void BattlePassUIX2Icon::Update() {
    if (currentTimeX2Key <= 0) return;
    currentTimeX2Key -= engine::Time::deltaTime();
    Write(tmpX2KeyTimer, GameUtils::ConvertFloatToTimeLargestTwoUnit(std::max(0.0, currentTimeX2Key)));
    // Runs once, on the frame that crosses zero, to swap the normal key back in; later frames
    // return at the top.
    if (currentTimeX2Key <= 0) LoadX2KeyState();
}
