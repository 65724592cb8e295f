#pragma once
// The home page's level map: a short window of the puzzle levels around the player's level,
// rebuilt at every home init (rows reused by position), shown by the open animation (the scroll
// centred on the current level, rows faded in, the car marker driving to its place) and laid
// out again, curved, as the player scrolls and when the banner ad comes or goes. One per home
// screen template; LevelMapLayout::Instance() reaches it.
#include <utility>
#include <vector>

#include "gameplay/GameLevelConfigs.h"
#include "home/LevelMapItem.h"
#include "home/LevelMapSnapItem.h"
#include "home/LevelProgressLayoutGroup.h"
#include "home/RewardStepLayout.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/ui/ScrollRect.h"
#include "shell/MonoSingleton.h"

class LevelMapLayout : public MonoSingleton<LevelMapLayout> {
public:
    static constexpr int kLevelsBelow = 3;

    int _amountLevelShow = 10;
    engine::Ref<ScrollMoveToTarget> _scrollRect;  // optional: centres a row; else the map centres it itself
    engine::Ref<LevelProgressLayoutGroup> levelProgressLayout;
    engine::Ref<engine::Transform> panelLevel;
    engine::Ref<LevelMapItem> itemTemplate;
    engine::Ref<LevelMapSnapItem> snapItemLayout;
    engine::Ref<engine::ScrollRect> levelScroll;
    engine::Ref<engine::Transform> imgCar;
    engine::Ref<engine::Transform> carInitPos;
    engine::Ref<engine::Transform> carDesPos;

    FIELDS(LevelMapLayout, MonoSingleton<LevelMapLayout>, _amountLevelShow, _scrollRect, levelProgressLayout,
           panelLevel, itemTemplate, snapItemLayout, levelScroll, imgCar, carInitPos, carDesPos)

    // Every row built so far under the level it was built for, in build order.
    std::vector<std::pair<int, engine::Ref<LevelMapItem>>> levels;
    bool isDoneLayout = false;
    bool isDoneOpenAnim = false;
    engine::Event<> onDoneOpenAnim;

    // The window of catalogue levels and the layout padding for a shown level.
    struct Window {
        int lower = 0;
        int upper = 0;
        int top = 0, left = 0, bottom = 0, right = 0;
        bool operator==(const Window&) const = default;
    };
    static Window ComputeWindow(int currentLevelUI, int amount, int maxLevel);

    void Load10CurrentLevels();
    void SetAmountLevelShow(int amount);
    void DoLevelProgressOpenAnim();
    bool IsDoneOpenAnim() const { return isDoneOpenAnim; }
    int CurrrentLevel() const;  // the shown (1-based) level
    LevelMapItem* GetCurrentLvMapItem() const;
    engine::Vector2 GetCarPosAtCurrentLevel() const;
    // The rows shown now, lowest level first.
    std::vector<LevelMapItem*> ShownRows() const;

    void OnLoadHomeScene() { Load10CurrentLevels(); }
    void OnPlayerScrollMap();
    void OnHiddenBannerStateChange(bool hidden);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine OpenAnim();
    engine::Routine Relayout();
    engine::Coroutine openAnim_;  // the opening under way, if any
    // Scrolls so that the row sits in the middle of the view.
    void MoveToCenter(LevelMapItem* item);
};
