/*
 * Fills and animates the parts of the rush-hour road scene. Counts are read from the event
 * handler's action or configs on each call, with fallback values when there is none. Competitor
 * items are created on first placement and reused after that. The animation methods return
 * sequences or tweens for the caller; those of the lights and the rewards begin with a callback
 * that restores the starting state, so they can follow an earlier run.
 */
#include "events/rushhour/RushHourLayouts.h"

#include <algorithm>

#include "data/PlayerModel.h"
#include "data/ProfileConfigs.h"
#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "events/rushhour/EventRushHourHandler.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/DOVirtual.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

namespace {

// Null both when there is no handler and when the handler has no action, so callers make one test
// and fall back to 0.
const EventRushHourAction* RushAction() {
    EventRushHourHandler* handler = EventRushHourHandler::Instance();
    return handler ? handler->Action() : nullptr;
}

engine::SpriteRef PlayerAvatar() {
    PlayerModel player;
    player.isPlayer = true;
    return player.AvatarSpr();
}

engine::SpriteRef RandomAvatar() {
    auto avatars = AvatarFrameConfigs::GetInstance(AvatarConfigType::AVATARCONFIG);
    const AvatarFrameConfig* pick = avatars ? avatars->GetRandomConfig() : nullptr;
    return pick ? engine::SpriteRef(pick->Spr()) : nullptr;
}

std::string Ratio(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

}  // namespace

// ---------------------------------------------------------------- competitors

void RushHourCompetitorItem::ResetItem(const engine::Vector3& scale) {
    if (canvasGroup) canvasGroup->SetAlpha(1);
    transform()->SetLocalScale(scale);
}

// Also records which item is the player's, for PlaceAtStops to read later. A competitor draws a
// random avatar on each call, so a second call may change its face.
void RushHourCompetitorItem::SetAvatar(bool mainPlayer) {
    isMainPlayer = mainPlayer;
    if (mainPlayerLabel) mainPlayerLabel->SetActive(mainPlayer);
    if (avtSlot) avtSlot->SetSprite(mainPlayer ? PlayerAvatar() : RandomAvatar());
}

void RushHourCompetitorsLayout::EnsureItems() {
    // A filled list is kept, so pass flags stay as first made. When the template or the group is
    // missing, the list stays empty and the next call tries again.
    if (!competitorItems.empty()) return;
    auto row = engine::Assets::Get<engine::Template>(prefCompetitor);
    if (!row || !competitorsGroup) return;
    for (std::size_t i = 0; i < stopPosPlaceholders.size(); ++i) {
        engine::GameObject* copy = row->Instantiate(competitorsGroup->gameObject());
        auto* item = copy ? copy->GetComponent<RushHourCompetitorItem>() : nullptr;
        if (!item) continue;
        // An item passes unless its stop index is listed: with four stops and notPassIndexes {1,
        // 3}, items 0 and 2 pass.
        item->isPassItem = std::find(notPassIndexes.begin(), notPassIndexes.end(), static_cast<int>(i)) ==
                           notPassIndexes.end();
        item->SetAvatar(static_cast<int>(i) == mainPlayerIndex);
        competitorItems.emplace_back(item);
    }
}

engine::Vector3 RushHourCompetitorsLayout::StopPos(std::size_t index) const {
    return index < stopPosPlaceholders.size() && stopPosPlaceholders[index]
               ? stopPosPlaceholders[index]->localPosition()
               : engine::Vector3::zero;
}

// Scales the stop's offset from the centre and applies it at endPos, so the row keeps its shape
// but narrows like lanes toward a vanishing point at the height of topPos. With top.y 10, c.y 0
// and e.y 8, k is 0.2: a stop 100 to the right of the centre ends 20 to the right of endPos.
engine::Vector3 RushHourCompetitorsLayout::PassPos(std::size_t index) const {
    const engine::Vector3 e = endPos ? endPos->localPosition() : engine::Vector3::zero;
    const engine::Vector3 c = centerStopPos ? centerStopPos->localPosition() : engine::Vector3::zero;
    const engine::Vector3 top = topPos ? topPos->localPosition() : engine::Vector3::zero;
    const float denominator = top.y - c.y;
    // A topPos level with the centre would divide by zero; k = 1 then keeps the offset at full
    // size.
    const float k = denominator == 0 ? 1.0f : (top.y - e.y) / denominator;
    return e + (StopPos(index) - c) * k;
}

void RushHourCompetitorsLayout::PlaceAtStops(float scale) {
    EnsureItems();
    for (std::size_t i = 0; i < competitorItems.size(); ++i) {
        RushHourCompetitorItem* item = competitorItems[i].Get();
        if (!item) continue;
        item->ResetItem(competitorScale * scale);
        // Only the player is refreshed, which picks up a changed avatar; doing the same for the
        // others would draw new random faces at each placement.
        if (item->isMainPlayer) item->SetAvatar(true);
        item->transform()->SetLocalPosition(StopPos(i));
    }
}

// ---------------------------------------------------------------- traffic lights

void RushHourTrafficLightsLayout::ResetLights() {
    if (mainTrafficLight && mainTrafficLightPos) {
        mainTrafficLight->SetLocalPosition(mainTrafficLightPos->localPosition());
        mainTrafficLight->SetLocalScale(engine::Vector3::one);
    }
    if (subTrafficLight && subTrafficLightPos) {
        subTrafficLight->SetLocalPosition(subTrafficLightPos->localPosition());
        // The second light waits at half size and, further down, fully transparent; DoScrollBack
        // grows it and fades it in from there.
        subTrafficLight->SetLocalScale(engine::Vector3::one * 0.5f);
    }
    if (mainLightCanvasGroup) mainLightCanvasGroup->SetAlpha(1);
    if (subLightCanvasGroup) subLightCanvasGroup->SetAlpha(0);
    SetLight(true);
}

void RushHourTrafficLightsLayout::SetLight(bool red) {
    isRedLight = red;
    if (imgTrafficLightRed) imgTrafficLightRed->gameObject()->SetActive(red);
    if (imgTrafficLightGreen) imgTrafficLightGreen->gameObject()->SetActive(!red);
}

engine::Sequence RushHourTrafficLightsLayout::DoScrollBack(float duration) {
    engine::Sequence sequence = engine::DOTween::Sequence();
    // The reset runs when the sequence plays, not when it is built. The targets below are taken at
    // build time from the placeholders, so it does not matter where the lights stand at that
    // moment.
    sequence.AppendCallback([this] { ResetLights(); });
    if (mainTrafficLight && mainTrafficLightPos && subTrafficLightPos) {
        // Both lights travel by this same step, so their spacing holds. With the main place at y
        // 100 and the second at 160, step is -60: the main light goes from 100 to 40 and the
        // second from 160 to 100.
        const engine::Vector3 step =
            mainTrafficLightPos->localPosition() - subTrafficLightPos->localPosition();
        sequence.Append(engine::DOLocalMove(mainTrafficLight.Get(),
                                            mainTrafficLightPos->localPosition() + step, duration));
        if (mainLightCanvasGroup) sequence.Join(engine::DOFade(mainLightCanvasGroup.Get(), 0.0f, duration));
        if (subTrafficLight) {
            sequence.Join(
                engine::DOLocalMove(subTrafficLight.Get(), mainTrafficLightPos->localPosition(), duration));
            sequence.Join(engine::DOScale(subTrafficLight.Get(), 1.0f, duration));
        }
        if (subLightCanvasGroup) sequence.Join(engine::DOFade(subLightCanvasGroup.Get(), 1.0f, duration));
    }
    return sequence;
}

engine::Sequence RushHourTrafficLightsLayout::DoFadeMain(float duration) {
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.AppendCallback([this] { ResetLights(); });
    if (mainLightCanvasGroup) sequence.Append(engine::DOFade(mainLightCanvasGroup.Get(), 0.0f, duration));
    return sequence;
}

// ---------------------------------------------------------------- matching

int RushHourMatchingLayout::Total() {
    EventRushHourHandler* handler = EventRushHourHandler::Instance();
    auto configs = handler ? handler->Configs() : nullptr;
    // Never below 1, since SetCount divides by the total and DoCount starts counting at 1.
    return configs && configs->totalCompetitors > 0 ? configs->totalCompetitors : 1;
}

void RushHourMatchingLayout::SetCount(int value, int total) {
    // Casting before the division keeps the fraction: 3 of 4 fills 0.75, where integer division
    // would give 0.
    if (matchingProgress)
        matchingProgress->SetFillAmount(static_cast<float>(value) / static_cast<float>(total));
    // The text always shows 100 as the field, whatever the configured total.
    if (txtCompetitors)
        txtCompetitors->SetText(LanguageManager::GetString("RUSHHOUR_FINDING", LanguageCategory::Feature) +
                                "\n" + std::to_string(value) + "/100");
}

engine::Tween RushHourMatchingLayout::DoCount(float duration) {
    const int total = Total();
    engine::Ref<RushHourMatchingLayout> self(this);
    return engine::DOVirtual::Int(1, total, duration,
                                  [self, total](int value) {
                                      // The tween may outlast the layout, so the reference is
                                      // tested at each step.
                                      if (self) self->SetCount(value, total);
                                  })
        .SetEase(engine::Ease::InOutQuart);
}

// ---------------------------------------------------------------- ongoing

void RushHourOngoingLayout::ParseWins() {
    const EventRushHourAction* rush = RushAction();
    if (txtLvWinStreak)
        txtLvWinStreak->SetText(
            Ratio(rush ? rush->LevelWinStreak() : 0, rush ? rush->RequiredWinStreak() : 0));
}

// Changes the text alone. ParseDataStraightUp is what stores lastLvCompetitors, so a caller
// stepping the number can still read the earlier value.
void RushHourOngoingLayout::SetRemainText(int remain) {
    const EventRushHourAction* rush = RushAction();
    if (txtRemainCompetitors)
        txtRemainCompetitors->SetText(Ratio(remain, rush ? rush->TotalCompetitors() : 0));
}

void RushHourOngoingLayout::ParseDataStraightUp() {
    const EventRushHourAction* rush = RushAction();
    ParseWins();
    const int remain = rush ? rush->RemainCompetitors() : 0;
    SetRemainText(remain);
    lastLvCompetitors = remain;
    if (txtEventDescription)
        txtEventDescription->SetText(LanguageManager::GetStringFormat(
            "RUSHHOUR_GOING_DES", LanguageCategory::Feature, rush ? rush->RequiredWinStreak() : 0));
}

// ---------------------------------------------------------------- rewards

void RushHourRewardsLayout::ParseData(const RewardList& rewards) {
    if (rewardLayout) rewardLayout->ParseData(rewards, false);
    if (avatarSlot) avatarSlot->SetSprite(PlayerAvatar());
    const EventRushHourAction* rush = RushAction();
    if (txtNotifier)
        txtNotifier->SetText(LanguageManager::GetStringFormat("RUSHHOUR_REWARDS", LanguageCategory::Feature,
                                                              rush ? rush->RemainCompetitors() : 0));
}

engine::Sequence RushHourRewardsLayout::DoShowRewardsAnim() {
    engine::Sequence sequence = engine::DOTween::Sequence();
    // This state is set when the sequence starts, not when it is built. Rotation is not part of
    // it: the turn below starts from whatever angle the layout has, and a layout already at zero
    // shows no turn.
    sequence.AppendCallback([this] {
        transform()->SetLocalPosition(layoutInitPos);
        gameObject()->SetActive(true);
        if (notifierLayout) {
            notifierLayout->SetLocalPosition(notifierInitPos);
            notifierLayout->gameObject()->SetActive(true);
        }
    });
    sequence.Append(engine::DOLocalRotate(transform(), engine::Vector3::zero, rotateDuration));
    sequence.AppendInterval(0.25f);
    if (notifierLayout) sequence.Join(engine::DOLocalMove(notifierLayout.Get(), notifierEndPos, 0.5f));
    return sequence;
}
