/*
 * Builds the main dialog's road animations as tween sequences. Code outside the callbacks runs
 * when a sequence is built and fixes its branches and lengths; code inside them runs when playback
 * reaches it. Many callbacks start tweens of their own that the sequence does not contain, so a
 * matching interval has to hold the sequence until they are done. An ongoing session with a
 * completed level hands over to the level sequence, which lifts the input block at its own end.
 */
#include "events/rushhour/RushHourDemoHandler.h"

#include "events/rushhour/EventRushHourHandler.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/DOVirtual.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/BlockerEveryThing.h"
#include "widgets/Shown.h"

namespace {
using widgets::Show;

// A quarter turn about x puts a flat panel edge-on; the end panels wait like this until they are
// turned to face the player.
const engine::Vector3 kTurned(90, 0, 0);

EventRushHourHandler* Handler() {
    return EventRushHourHandler::Instance();
}

// One fixed time step, used as a short gap so that a setup callback is over before the next step
// starts.
float Step() {
    return static_cast<float>(engine::Time::fixedDeltaTime());
}

// Lasts 0.75 seconds, a figure that the closing interval of AppendRace counts on.
engine::Tween Shake(engine::Transform* target) {
    return engine::DOShakePosition(target, 0.75f, 20.0f, 50, 90.0f, false, true);
}

}  // namespace

// Undoes what DoCompleteLevelAnim leaves behind: the ongoing panel turned away and hidden, and an
// end panel in view. It runs both when the dialog opens and at the start of that sequence.
void RushHourDemoHandler::ResetEndLayouts() {
    if (ongoingLayout) {
        Show(ongoingLayout.Get(), true);
        ongoingLayout->transform()->SetLocalEulerAngles(engine::Vector3::zero);
    }
    for (engine::Behaviour* part : {static_cast<engine::Behaviour*>(rewardsLayout.Get()),
                                    static_cast<engine::Behaviour*>(failedLayout.Get())}) {
        if (!part) continue;
        Show(part, false);
        part->transform()->SetLocalEulerAngles(kTurned);
    }
}

void RushHourDemoHandler::ParseData() {
    if (trafficLightsLayout) trafficLightsLayout->ResetLights();
    ResetEndLayouts();
    if (competitorsLayout) competitorsLayout->EnsureItems();
}

engine::Sequence RushHourDemoHandler::DoBeginSessionAnim(std::function<void()> onComplete) {
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.AppendCallback([this] {
        BlockerEveryThing::Block(true);
        if (ongoingLayout) ongoingLayout->ParseDataStraightUp();
        Show(infoLayout.Get(), false);
        Show(matchingLayout.Get(), true);
        if (matchingLayout) matchingLayout->transform()->SetLocalScale(engine::Vector3::one);
    });
    sequence.AppendInterval(Step());
    // The walkers and the counter are both inserted at this moment, so they start together instead
    // of one after the other.
    const float at = sequence.Duration();
    if (competitorsLayout) {
        competitorsLayout->EnsureItems();
        sequence.InsertCallback(at, [this] {
            RushHourCompetitorsLayout* row = competitorsLayout.Get();
            const float y = row->initPos ? row->initPos->localPosition().y : 0;
            for (std::size_t i = 0; i < row->competitorItems.size(); ++i) {
                RushHourCompetitorItem* item = row->competitorItems[i].Get();
                if (!item) continue;
                item->ResetItem(engine::Vector3::one * 0.8f);
                item->SetAvatar(item->isMainPlayer);
                // Takes x and z from the item's own stop and only y from the shared start, so each
                // competitor walks straight along y.
                engine::Vector3 start = row->StopPos(i);
                start.y = y;
                item->transform()->SetLocalPosition(start);
                // Each walk is a sequence of its own, started from the callback: a random wait of
                // up to 1.25 seconds, 1 second of movement, then the shake. None of this counts
                // towards the returned sequence's duration.
                engine::Sequence walk = engine::DOTween::Sequence();
                walk.AppendInterval(engine::Random::Range(0.0f, 1.25f));
                walk.Append(engine::DOLocalMove(item->transform(), row->StopPos(i), 1.0f));
                walk.Append(Shake(item->transform()));
            }
        });
    }
    if (matchingLayout) sequence.Insert(at, matchingLayout->DoCount(1.25f));
    // The matching panel shrinks away fully before the info panel grows, half a second each.
    if (matchingLayout) {
        sequence.Append(engine::DOScale(matchingLayout->transform(), 0.0f, 0.5f));
        sequence.AppendCallback([this] { Show(matchingLayout.Get(), false); });
    }
    if (infoLayout) {
        sequence.AppendCallback([this] {
            Show(infoLayout.Get(), true);
            // Zeroed just before the scale tween, so that the panel grows from nothing.
            infoLayout->transform()->SetLocalScale(engine::Vector3::zero);
        });
        sequence.Append(engine::DOScale(infoLayout->transform(), 1.0f, 0.5f));
    }
    sequence.AppendCallback([onComplete = std::move(onComplete)] {
        // The block is lifted before onComplete runs, so whatever it shows can take input at once.
        BlockerEveryThing::Block(false);
        if (onComplete) onComplete();
    });
    return sequence;
}

engine::Sequence RushHourDemoHandler::DoOngoingSessionAnim(std::function<void()> onComplete) {
    EventRushHourHandler* handler = Handler();
    // Read while building, not in a callback: the handler clears its flags as soon as the dialog
    // has opened, and a later read would give false.
    const bool completedLevel = handler && handler->IsCompletedLevel();
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.AppendCallback([this, completedLevel] {
        BlockerEveryThing::Block(true);
        // After a completed level the panel is left as it was, because the race counts down from
        // its last number and ParseWins updates the wins later.
        if (!completedLevel && ongoingLayout) ongoingLayout->ParseDataStraightUp();
    });
    sequence.AppendInterval(Step());
    sequence.AppendCallback([this] {
        if (!competitorsLayout) return;
        competitorsLayout->PlaceAtStops(1.0f);
        for (const auto& item : competitorsLayout->competitorItems)
            if (item && item->canvasGroup) {
                item->canvasGroup->SetAlpha(0);
                engine::DOFade(item->canvasGroup.Get(), 1.0f, fadeInDuration).SetEase(engine::Ease::InQuart);
            }
    });
    // The fades run outside the sequence, so this wait of the same length keeps the next step from
    // starting on half-visible items.
    sequence.AppendInterval(fadeInDuration);
    if (completedLevel) {
        // The level sequence is built only when playback gets here, and onComplete moves on to it.
        // The returned sequence therefore ends while the animation goes on, with input still
        // blocked.
        sequence.AppendCallback([this, onComplete = std::move(onComplete)]() mutable {
            DoCompleteLevelAnim(std::move(onComplete), false);
        });
        return sequence;
    }
    sequence.AppendCallback([onComplete = std::move(onComplete)] {
        BlockerEveryThing::Block(false);
        if (onComplete) onComplete();
    });
    return sequence;
}

// Appends the race to a sequence under construction. Items marked isPassItem shake, wait and drive
// to their pass position, while the others stay at their stops.
void RushHourDemoHandler::AppendRace(engine::Sequence& sequence) {
    sequence.AppendInterval(Step());
    const float raceStart = sequence.Duration();
    sequence.InsertCallback(raceStart, [this] {
        RushHourCompetitorsLayout* row = competitorsLayout.Get();
        if (!row) return;
        row->PlaceAtStops(1.0f);
        EventRushHourHandler* handler = Handler();
        // Neither ongoing nor won means lost; the player's own item then stays behind even if it
        // is marked to pass.
        const bool failed = handler && !handler->IsSessionOngoing() && !handler->IsWinSession();
        for (std::size_t i = 0; i < row->competitorItems.size(); ++i) {
            RushHourCompetitorItem* item = row->competitorItems[i].Get();
            if (!item || !item->isPassItem || (item->isMainPlayer && failed)) continue;
            engine::Sequence run = engine::DOTween::Sequence();
            run.Append(Shake(item->transform()));
            // The wait is 0.25 to 1.5 seconds, so a runner needs at most 0.75 + 1.5 + 1.5 = 3.75
            // seconds. The interval at the end of this method must grow with these figures.
            run.AppendInterval(0.25f + engine::Random::Range(0.0f, 1.25f));
            run.Append(engine::DOLocalMove(item->transform(), row->PassPos(i), 1.5f));
            run.Join(engine::DOScale(item->transform(), row->competitorScale * 0.65f, 1.5f));
        }
        if (!ongoingLayout) return;
        const EventRushHourAction* rush = handler ? handler->Action() : nullptr;
        const int to = rush ? rush->RemainCompetitors() : 0;
        engine::Ref<RushHourOngoingLayout> ongoing(ongoingLayout.Get());
        // Counts from the number shown after the previous level to the present one. The Ref makes
        // the tween skip a panel that has gone.
        engine::DOVirtual::Int(ongoingLayout->lastLvCompetitors, to, 1.0f, [ongoing](int value) {
            if (ongoing) ongoing->SetRemainText(value);
        }).SetDelay(0.25f);
        // Stored after the tween has taken the old value as its start, and ready as the start of
        // the next race.
        ongoingLayout->lastLvCompetitors = to;
    });
    // The longest runner: shake, wait, the latest start and the run.
    sequence.AppendInterval(0.75f + 0.25f + 1.25f + 1.5f);
}

// Plays the race, then takes one of two endings: back to the stops for the next level, or on to
// the rewards or failed panel. isForceWinSessionAnim selects the rewards ending whatever the
// session state is.
engine::Sequence RushHourDemoHandler::DoCompleteLevelAnim(std::function<void()> onComplete,
                                                          bool isForceWinSessionAnim) {
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.AppendCallback([this] {
        BlockerEveryThing::Block(true);
        ResetEndLayouts();
        if (trafficLightsLayout) trafficLightsLayout->SetLight(false);
    });
    sequence.AppendInterval(0.5f);
    AppendRace(sequence);
    sequence.AppendCallback([this] {
        if (trafficLightsLayout) trafficLightsLayout->SetLight(true);
    });
    sequence.AppendInterval(1.0f);
    sequence.AppendCallback([this] {
        EventRushHourHandler* handler = Handler();
        // A lost session skips the wins update and its punch effect.
        if (!handler || !ongoingLayout || !(handler->IsSessionOngoing() || handler->IsWinSession())) return;
        ongoingLayout->ParseWins();
        if (ongoingLayout->txtLvWinStreak)
            engine::DOPunchScale(ongoingLayout->txtLvWinStreak->transform(), engine::Vector3(0.75f, 2, 1),
                                 0.5f, 0, 0.5f)
                .SetEase(engine::Ease::InOutQuart);
    });
    // Leaves room for the punch, which lasts 0.5 seconds outside the sequence.
    sequence.AppendInterval(0.75f);
    // Shared by both endings so that each lifts the block and reports completion as its last step.
    auto finish = [onComplete](engine::Sequence& seq) {
        seq.AppendCallback([onComplete] {
            BlockerEveryThing::Block(false);
            if (onComplete) onComplete();
        });
    };
    EventRushHourHandler* handler = Handler();
    const bool ongoing = handler && handler->IsSessionOngoing() && !isForceWinSessionAnim;
    if (ongoing) {
        sequence.AppendCallback([this] {
            if (trafficLightsLayout) trafficLightsLayout->DoScrollBack(1.5f);
            RushHourCompetitorsLayout* row = competitorsLayout.Get();
            if (!row) return;
            for (std::size_t i = 0; i < row->competitorItems.size(); ++i) {
                RushHourCompetitorItem* item = row->competitorItems[i].Get();
                if (!item) continue;
                const engine::Vector3 stop = row->StopPos(i);
                const engine::Vector3 pass = row->PassPos(i);
                // Items that did not pass are placed as far from the stop as the pass position, on
                // the opposite side. With a stop at y -100 and a pass at 500, the start is -100 +
                // (-100 - 500) = -700, and they drive in from there while the passers return from
                // 500.
                if (!item->isPassItem) item->transform()->SetLocalPosition(stop + (stop - pass));
                engine::DOLocalMove(item->transform(), stop, 2.0f);
                engine::DOScale(item->transform(), row->competitorScale, 2.0f);
            }
        });
        // Matches the 2 second moves above, so input returns once everyone is at a stop.
        sequence.AppendInterval(2.0f);
        finish(sequence);
        return sequence;
    }
    sequence.AppendCallback([this] {
        if (trafficLightsLayout) trafficLightsLayout->DoFadeMain(0.25f);
        if (!competitorsLayout) return;
        // Fades out the rivals left behind; the player's item stays visible even if it did not
        // pass.
        for (const auto& item : competitorsLayout->competitorItems)
            if (item && !item->isPassItem && !item->isMainPlayer && item->canvasGroup)
                engine::DOFade(item->canvasGroup.Get(), 0.0f, 0.25f);
    });
    sequence.AppendInterval(0.25f);
    if (ongoingLayout) {
        // FastBeyond360 turns the long way, from 0 up to 270, where the panel is edge-on and can
        // be hidden unnoticed. The default mode would take the short quarter turn back.
        sequence.Append(engine::DOLocalRotate(ongoingLayout->transform(), engine::Vector3(270, 0, 0),
                                              ongoingLayout->rotateDuration,
                                              engine::RotateMode::FastBeyond360));
        sequence.AppendCallback([this] { Show(ongoingLayout.Get(), false); });
    }
    const bool won = isForceWinSessionAnim || (handler && handler->IsWinSession());
    if (won && rewardsLayout) {
        sequence.AppendCallback([this] {
            EventRushHourHandler* h = Handler();
            // Shows the list that OnEndSession worked out, or an empty one without a handler.
            rewardsLayout->ParseData(h ? h->FinalRewards() : RewardList());
            rewardsLayout->DoShowRewardsAnim();
        });
        // The reveal runs outside the sequence; this keeps input blocked for its turn and half a
        // second more.
        sequence.AppendInterval(rewardsLayout->rotateDuration + 0.5f);
    } else if (failedLayout) {
        sequence.AppendCallback([this] {
            Show(failedLayout.Get(), true);
            // Turns from the quarter turn set by ResetEndLayouts to face the player.
            engine::DOLocalRotate(failedLayout->transform(), engine::Vector3::zero,
                                  failedLayout->rotateDuration);
        });
        sequence.AppendInterval(failedLayout->rotateDuration);
    }
    finish(sequence);
    return sequence;
}
