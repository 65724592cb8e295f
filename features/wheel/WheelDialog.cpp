/*
 * Runs the wheel from opening to reward. The dialog passes opening and closing on to its panels:
 * ParseData binds a panel and registers its callbacks, OnCloseDialog undoes that. A spin goes from
 * a button through OnSpinWheel, which draws the slice first, to DoAnimationSpin, which turns the
 * wheel to that slice and then shows the reward and announces the data change. That change
 * refreshes the buttons and, once the tickets are gone, swaps the slices for those of the ad
 * wheel. The flags bound and isSpining decide whether a panel may start a spin.
 */
#include "features/wheel/WheelDialog.h"

#include <cmath>
#include <numbers>

#include "data/FeatureSeams.h"
#include "features/wheel/WheelDetailDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"
#include "widgets/RewardDialogs.h"
#include "widgets/Shown.h"
#include "widgets/UiBind.h"

namespace {
using widgets::Show;

// Points into the config's own list instead of copying it, and gives none without configs or a
// panel for the type. Code that needs the slices beyond the current call has to copy them, as
// OnWheelDataChange does.
const std::vector<WheelSectionConfig>* SlicesOf(EventWheelType type) {
    auto configs = WheelConfigs::Instance();
    const WheelTypePanelConfig* panel = configs ? configs->GetWheelTypePanelConfig(type) : nullptr;
    return panel ? &panel->sections : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- slices

void WheelSlicesGraphic::SetSlices(int count) {
    slices = count;
    SetVerticesDirty();
}

// Draws each slice as a fan of 10 vertices, the centre and 9 points on the arc, joined by 8
// triangles. Eight slices give 80 vertices and 64 triangles. With no slices or no area the mesh
// stays empty.
void WheelSlicesGraphic::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::Rect r = rectTransform() ? rectTransform()->rect() : engine::Rect{};
    const float radius = std::min(r.width, r.height) * 0.5f;
    const engine::Vector3 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0};
    if (slices < 1 || radius <= 0) return;
    const std::vector<engine::Color> colours =
        palette.empty() ? std::vector<engine::Color>{color()} : palette;
    // Slice i is centred i slices clockwise from the top, where slice widget i stands.
    const float step = 360.0f / static_cast<float>(slices);
    constexpr int kArcSteps = 8;
    for (int i = 0; i < slices; ++i) {
        // Colours repeat in palette order. With two colours and 5 slices, slices 0 and 4 are
        // neighbours and share a colour.
        const engine::Color32 c =
            engine::Color32::From(colours[static_cast<std::size_t>(i) % colours.size()]);
        const int first = static_cast<int>(vh.currentVertCount());
        vh.AddVert(centre, c, {0.5f, 0.5f});
        for (int k = 0; k <= kArcSteps; ++k) {
            // Angles run counter-clockwise from the right, so 90 is the top. With 8 slices the
            // step is 45: slice 0 covers 67.5 to 112.5 and slice 1 covers 22.5 to 67.5, which is
            // clockwise of it.
            const float deg = 90.0f - i * step - step * 0.5f + step * static_cast<float>(k) / kArcSteps;
            const float rad = deg * std::numbers::pi_v<float> / 180.0f;
            vh.AddVert({centre.x + std::cos(rad) * radius, centre.y + std::sin(rad) * radius, 0}, c, {0, 0});
        }
        // Vertex first is the centre. The last triangle, k = 7, uses first + 8 and first + 9, the
        // final two arc points.
        for (int k = 0; k < kArcSteps; ++k) vh.AddTriangle(first, first + 1 + k, first + 2 + k);
    }
}

// ---------------------------------------------------------------- slice widget

void WheelItem::ParseData(const WheelSectionConfig& wheelRewardConfig, float /*fullDegree*/) {
    // Kept as a copy, so a later click does not depend on the list the slice came from.
    _wheelRewardConfig = wheelRewardConfig;
    if (_iconImage) _iconImage->SetSprite(wheelRewardConfig.reward.GetSpriteIconReward());
    if (_tmpValue) _tmpValue->SetText(wheelRewardConfig.reward.GetRewardValue());
}

void WheelItem::Button_ClickItem() {
    if (!_wheelRewardConfig) return;
    widgets::PlayClick();
    _wheelRewardConfig->reward.ShowDetail();
}

// ---------------------------------------------------------------- panel

void SubWheelPanel::Awake() {
    widgets::Bind(btnFreeSpin, this, &SubWheelPanel::Button_SpinWheel);
    widgets::Bind(btnAdsSpin, this, &SubWheelPanel::Button_WatchAds);
    widgets::Bind(btnClaimTicket, this, &SubWheelPanel::Button_ClaimBonusTicket);
    if (tmpClaimFreeBonus)
        tmpClaimFreeBonus->SetText(GameUtils::GetTextMeshSpriteIcon(
                                       BoosterCommodity::GetSpriteBoosterIcon(BoosterType::WheelTicket)) +
                                   " " + LanguageManager::GetString("DES_CLAIM", LanguageCategory::Common));
}

// A ticket spin needs a wheel type below 100 and a wallet whose ticket entry covers one use. A
// missing wallet or entry counts as no ticket.
bool SubWheelPanel::IsCanSpinFree() const {
    if (static_cast<int32_t>(eventWheelType) >= 100) return false;
    UserBoosters* wallet = UserBoosters::Instance();
    BoosterCommodity* ticket = nullptr;
    return wallet && wallet->TryGetBoosterCommodityByType(BoosterType::WheelTicket, ticket) && ticket &&
           ticket->CanUse(1);
}

// The ad spin is the last resort: it is refused while a ticket can be used or a bonus ticket waits
// to be claimed. Without wheel data no bonus is assumed.
bool SubWheelPanel::IsCanSpinAds() const {
    if (static_cast<int32_t>(eventWheelType) >= 100 || IsCanSpinFree()) return false;
    return !(wheelData && wheelData->CanClaimFreeTicketBonus());
}

std::string SubWheelPanel::AdsSpinText() const {
    return LanguageManager::GetString("WHEEL_SPIN", LanguageCategory::Feature) + "<br>" +
           GameUtils::GetTextMeshSpriteIcon("ads", 40);
}

// Runs at each opening. It picks the wheel to show, adds missing slice widgets, fills them and
// registers the two callbacks that OnCloseDialog removes.
void SubWheelPanel::ParseData() {
    if (!wheelData) wheelData = WheelHandler::GetWheelData(eventWheelType);
    if (static_cast<int32_t>(eventWheelType) < 100 && wheelData) wheelData->OnUserOnline();
    auto configs = WheelConfigs::Instance();
    if (tmpDesReceiveTicket)
        tmpDesReceiveTicket->SetText(LanguageManager::GetStringFormat(
            "WHEEL_DES_BONUS_FM", LanguageCategory::Feature,
            engine::FormatText("<color=green>{0}</color>", {configs ? configs->lvPass2ClaimFreeSpin : 0})));
    costSpinFree = WheelHandler::CostToSpinFree(eventWheelType);
    // Must be set before OnCheckButton is called below, as that returns at once on an unbound
    // panel.
    bound = true;
    const bool ads = IsCanSpinAds();
    // Remembers which wheel's slices are on display, so OnWheelDataChange can tell whether a swap
    // is still due.
    curWheelType = ads ? wheelTypeAds : wheelTypeFree;
    const std::vector<WheelSectionConfig>* slices = SlicesOf(curWheelType);
    if (!slices || slices->empty()) {
        engine::Log::Error(
            engine::FormatText("{0}: wheel {1} has no slices to show",
                               {WheelConfigs::PATH, std::string(engine::EnumName(curWheelType))}));
    } else {
        const std::size_t n = slices->size();
        // Eight slices give a piece of 45 degrees and a half piece of 22.5, which DoAnimationSpin
        // uses to find the target and limit the jitter.
        onePieceAngle = 360.0f / static_cast<float>(n);
        halfPieceAngle = (360.0f / static_cast<float>(n)) * 0.5f;
        bool added = false;
        auto prototype = wheelItemPf.Get();
        // Widgets from an earlier opening are kept, so only the shortfall is made. Without a
        // template the loop does not run.
        while (wheelItems.size() < n && prototype) {
            engine::GameObject* parent = wheelItemContent ? wheelItemContent->gameObject() : gameObject();
            WheelItem* item = prototype->Instantiate<WheelItem>(parent);
            if (!item) break;
            // Named by slice, so a slice can be told from its neighbours.
            item->gameObject()->SetName("Slice" + std::to_string(wheelItems.size()));
            wheelItems.emplace_back(item);
            added = true;
        }
        // The settle angle of slice i is (i + 1) slices forward, so the slices are laid out the
        // other way round and one slice back: slice i then settles under the pointer at the top.
        // Laid out forward, as the turn alone would suggest, the wheel would stop on a slice other
        // than the one granted.
        if (wheelItemContent) wheelItemContent->SetLocalEulerAngles({0, 0, -onePieceAngle});
        if (added)
            for (std::size_t i = 0; i < wheelItems.size(); ++i)
                if (wheelItems[i])
                    wheelItems[i]->transform()->SetLocalEulerAngles(
                        {0, 0, -static_cast<float>(i) * onePieceAngle});
        if (slicesGraphic) slicesGraphic->SetSlices(static_cast<int>(n));
        FillItems(*slices);
    }
    OnCheckButton();
    OnCheckProgress();
    // The callbacks hold a reference they test before use, not a bare pointer, because they can be
    // called when the panel no longer exists.
    engine::Ref<SubWheelPanel> self(this);
    WheelHandler::AssignOnWheelDataChangeCallback(eventWheelType, engine::EventKey(this), [self] {
        if (self) self->OnWheelDataChange();
    });
    UserBoosters::callbackBoosters.Add(this, [self](BoosterCommodity entry) {
        if (self) self->OnChangeTicket(entry);
    });
    if (tmpCostSpinAds) tmpCostSpinAds->SetText(AdsSpinText());
}

void SubWheelPanel::FillItems(const std::vector<WheelSectionConfig>& slices) {
    for (std::size_t i = 0; i < slices.size() && i < wheelItems.size(); ++i)
        if (wheelItems[i]) wheelItems[i]->ParseData(slices[i], 360.0f);
}

// Shows exactly one of the ticket button, the ad button and the bonus prompt. A waiting bonus wins
// even over a ticket in hand. During a spin nothing changes, so a ticket or data event cannot
// bring back the buttons that DoAnimationSpin hid.
void SubWheelPanel::OnCheckButton() {
    if (isSpining || !bound) return;
    const bool ads = IsCanSpinAds();
    const bool bonus = wheelData && wheelData->CanClaimFreeTicketBonus();
    Show(btnFreeSpin, !ads && !bonus);
    Show(btnAdsSpin, ads);
    Show(gForceTakeTicket.Get(), bonus);
    if (tmpCostSpinAds) tmpCostSpinAds->SetText(AdsSpinText());
    double tickets = 0;
    if (UserBoosters* wallet = UserBoosters::Instance()) {
        BoosterCommodity* ticket = nullptr;
        if (wallet->TryGetBoosterCommodityByType(BoosterType::WheelTicket, ticket) && ticket)
            tickets = ticket->Value();
    }
    if (tmpWheelTicketLeft)
        tmpWheelTicketLeft->SetText(LanguageManager::GetStringFormat("WHEEL_FREE_TICKETS", LanguageCategory::Feature,
                                                                     static_cast<int64_t>(tickets)));
}

// The claim button takes the place of the progress bar and its text while a bonus waits. Without
// wheel data the widgets stay as they are.
void SubWheelPanel::OnCheckProgress() {
    if (!wheelData) return;
    const bool bonus = wheelData->CanClaimFreeTicketBonus();
    Show(btnClaimTicket, bonus);
    Show(progressUI, !bonus);
    Show(tmpDesReceiveTicket, !bonus);
    if (!bonus && progressUI) {
        progressUI->UpdateFill(wheelData->FillProcess());
        progressUI->UpdateProgress(wheelData->ProgressText());
    }
}

void SubWheelPanel::Button_SpinWheel() {
    GameManager::OnButtonClicked.Invoke("Popup_Wheel_TicketSpin");
    widgets::PlayClick();
    OnSpinWheel();
}

void SubWheelPanel::Button_WatchAds() {
    GameManager::OnButtonClicked.Invoke("Popup_Wheel_AdsSpin");
    widgets::PlayClick();
    if (!bound || isSpining) return;
    engine::Ref<SubWheelPanel> self(this);
    // The spin waits for a successful ad result. OnSpinWheel tests bound and isSpining again,
    // since the panel may have been closed by the time the result arrives.
    costAds.Use("Popup_Wheel", [self](bool ok) {
        if (ok && self) self->OnSpinWheel();
    });
}

// Settles the outcome before anything moves: the handler returns the slice, and the animation
// merely leads to it. No slice means no spin, and nothing is spent or counted here.
void SubWheelPanel::OnSpinWheel() {
    if (!bound || isSpining) return;
    const WheelSectionConfig* slice = nullptr;
    if (IsCanSpinFree()) {
        slice = WheelHandler::OnStartSpinWheel(true, wheelTypeFree);
        if (!slice) return;
        if (costSpinFree)
            costSpinFree->Use("Popup_Wheel", [](bool ok) {
                // The mission step counts when the ticket payment reports success. In the ad
                // branch it counts at once, because Button_WatchAds has already waited for the ad.
                if (ok) MissionRouter::DoMissionStep(MissionType::SPIN_WHEEL, 1);
            });
    } else {
        slice = WheelHandler::OnStartSpinWheel(false, wheelTypeAds);
        if (!slice) return;
        MissionRouter::DoMissionStep(MissionType::SPIN_WHEEL, 1);
    }
    // The copy must last until RewardEffect reads it at the end of the animation.
    rewardConfig = *slice;
    DoAnimationSpin(*slice);
}

void SubWheelPanel::DoAnimationSpin(const WheelSectionConfig& slice) {
    isSpining = true;
    Show(btnFreeSpin, false);
    Show(btnAdsSpin, false);
    const float s = onePieceAngle;
    // The jitter stays within half a slice to either side, so the wheel first stops somewhere
    // inside the drawn slice instead of dead centre.
    const float j = engine::Random::Range(-halfPieceAngle, halfPieceAngle);
    // Truncated to whole turns, because a fraction would shift the stopping angle: 10.5 seconds
    // still give 10 turns.
    const float turns = 360.0f * std::trunc(timeSpining);
    // With 8 slices, index 2 and 10 seconds, R is -135 + j + 3600 = 3465 + j. Turning to -R leaves
    // the wheel at 135 - j, and SettleAngle gives 3 * 45 = 135, so the closing tween removes just
    // the jitter.
    const float R = -static_cast<float>(slice.indexInWheel + 1) * s + j + turns;
    if (auto* sound = SoundManager::Instance()) sound->PlayLoop("snd_wheel");
    engine::Ref<SubWheelPanel> self(this);
    auto finish = [self] {
        if (!self) return;
        self->RewardEffect();
        // Cleared before the change is announced, because OnCheckButton ignores calls during a
        // spin and the buttons would stay hidden.
        self->isSpining = false;
        WheelHandler::OnWheelChangeDataInvoke(self->eventWheelType);
        if (auto* sound = SoundManager::Instance()) {
            sound->StopSoundLoop("snd_wheel");
            sound->Play("snd_wheel_stop");
        }
    };
    // With no wheel to turn, the spin ends at once and the reward still comes.
    if (!wheelPanel) {
        finish();
        return;
    }
    // FastBeyond360 makes the tween run through all the full turns instead of the shortest way to
    // the angle. The long turn, the pause and the settling take 10 + 0.2 + 0.15 = 10.35 seconds at
    // the default time.
    engine::DOTween::Sequence()
        .Append(engine::DOLocalRotate(wheelPanel.Get(), {0, 0, -R}, timeSpining,
                                      engine::RotateMode::FastBeyond360)
                    .SetEase(engine::Ease::OutCirc))
        .AppendInterval(0.2f)
        .Append(engine::DOLocalRotate(wheelPanel.Get(), {0, 0, SettleAngle(slice.indexInWheel, s)}, 0.15f)
                    .SetEase(engine::Ease::Linear))
        .SetId(engine::TweenId(GetInstanceID()))
        .OnComplete(finish);
}

// Reads the copy OnSpinWheel stored. An empty reward list opens no dialog.
void SubWheelPanel::RewardEffect() {
    if (!rewardConfig) return;
    RewardList granted = RewardConfig::GetUIFinalListReward(rewardConfig->reward, "Popup_Wheel");
    if (!granted.empty()) RewardDialogs::ShowDialog(granted);
}

// Refreshes the buttons, then swaps the slices if the free wheel is still on display and an ad
// spin is now due. The widgets shrink, get their new contents while invisible and grow back, in
// about 0.3 + 0.1 + 0.3 seconds.
void SubWheelPanel::OnWheelDataChange() {
    OnCheckButton();
    if (!IsCanSpinAds() || curWheelType != wheelTypeFree) return;
    const std::vector<WheelSectionConfig>* slices = SlicesOf(wheelTypeAds);
    if (!slices) return;
    // Set before the animation starts, so another data change during it fails the test above and
    // begins no second swap.
    curWheelType = wheelTypeAds;
    // Input stays blocked during the swap. Both ways out, the finished growth and the vanished
    // panel, have to release it.
    BlockerEveryThing::Block(true);
    // Copied because the closure uses the slices only after the shrink has ended.
    const std::vector<WheelSectionConfig> next = *slices;
    engine::Sequence shrink = engine::DOTween::Sequence();
    for (const auto& item : wheelItems)
        if (item) shrink.Join(engine::DOScale(item->transform(), 0.0f, 0.3f).SetEase(engine::Ease::Linear));
    engine::Ref<SubWheelPanel> self(this);
    shrink.OnComplete([self, next] {
        if (!self) {
            BlockerEveryThing::Block(false);
            return;
        }
        // Only the contents change here. Widget count and angles stay as ParseData set them, so
        // the swap relies on both wheels having the same number of slices.
        self->FillItems(next);
        engine::Sequence grow = engine::DOTween::Sequence().AppendInterval(0.1f);
        bool first = true;
        for (const auto& item : self->wheelItems) {
            if (!item) continue;
            auto scale = engine::DOScale(item->transform(), 1.0f, 0.3f).SetEase(engine::Ease::Linear);
            // The first tween is appended so that it starts after the 0.1 second pause, and the
            // rest join it. Joining the first as well would run it alongside the pause.
            if (first)
                grow.Append(scale);
            else
                grow.Join(scale);
            first = false;
        }
        grow.OnComplete([] { BlockerEveryThing::Block(false); });
    });
}

void SubWheelPanel::OnChangeTicket(const BoosterCommodity& entry) {
    if (entry.type == BoosterType::WheelTicket) OnCheckButton();
}

void SubWheelPanel::Button_ClaimBonusTicket() {
    GameManager::OnButtonClicked.Invoke("Popup_Wheel_ClaimTicket");
    // Checked again at the click, so a second press after the bonus is taken grants nothing.
    if (!wheelData || !wheelData->CanClaimFreeTicketBonus()) return;
    if (auto* sound = SoundManager::Instance()) sound->Play("purchase_success");
    wheelData->OnClaimBonus();
    wheelData->AddSpinFree(1);
    OnCheckButton();
    // Needed here because the ticket and data callbacks refresh the buttons but not the progress
    // area.
    OnCheckProgress();
}

void SubWheelPanel::OnEndTimerWheelSection() {
    WheelHandler::OnResetWheelDatas();
}

// Undoes ParseData using the same keys the callbacks were registered with. Clearing bound also
// stops an ad result that arrives after closing from starting a spin.
void SubWheelPanel::OnCloseDialog() {
    WheelHandler::UnassignOnWheelDataChangeCallback(eventWheelType, engine::EventKey(this));
    UserBoosters::callbackBoosters.Remove(this);
    bound = false;
}

// ---------------------------------------------------------------- dialog

void WheelDialog::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btnDetail, this, &WheelDialog::Button_WheelDetail);
    widgets::Bind(btnClose, this, &WheelDialog::ClickCloseDialog);
}

bool WheelDialog::IsSpinning() const {
    for (const auto& panel : subWheels)
        if (panel && panel->isSpining) return true;
    return false;
}

WheelDialog* WheelDialog::Button_ShowDialog() {
    widgets::PlayClick();
    GameManager* manager = GameManager::Instance();
    WheelDialog* dialog = manager ? manager->OnShowDialog<WheelDialog>(kPath) : nullptr;
    // Done at each opening, since closing unbinds the panels and they would otherwise ignore their
    // spin buttons.
    if (dialog) dialog->ParseData();
    return dialog;
}

void WheelDialog::ParseData() {
    for (const auto& panel : subWheels)
        if (panel) panel->ParseData();
}

// Refuses to close during a spin, so the panels keep their callbacks until the reward is shown and
// the buttons are refreshed. The panels are unbound before the base class closes the dialog.
void WheelDialog::ClickCloseDialog() {
    if (IsSpinning()) return;
    for (const auto& panel : subWheels)
        if (panel) panel->OnCloseDialog();
    BaseDialog::ClickCloseDialog();
}

void WheelDialog::Button_WheelDetail() {
    widgets::PlayClick();
    GameManager* manager = GameManager::Instance();
    // Filled after it is shown, because the detail dialog starts its layout pass only when active.
    if (auto* detail = manager ? manager->OnShowDialog<WheelDetailDialog>(WheelDetailDialog::kPath) : nullptr)
        detail->ParseData();
    GameManager::OnButtonClicked.Invoke("Popup_WheelInfo");
}
