#pragma once
// The two pages of the home pager with behaviour of their own. HomePage carries Play (the first
// step of the road of one level), the daily ranking entry, the room button and the bag slots;
// StorePage builds the store list the first time it comes into view and scrolls it to a section.
// Both are components on the home screen template; their routines stop with the page object.
#include "data/CostConfig.h"
#include "data/UserBoosters.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"

class HomePage : public engine::Behaviour {
public:
    static constexpr const char* kPlayPlacement = "Play_Game_Normal";
    static constexpr const char* kRankPlacement = "Play_Game_Rank";
    static constexpr const char* kRankingPopup = "Popup_RankingGame";
    static constexpr const char* kRegionRankingDialog = "Dialogs/RegionRankingDialog";

    // The room list and the bag slots are features of their own, reached through their seams.
    engine::Ref<engine::GameObject> roomLayout;
    engine::Ref<engine::GameObject> bagManager;
    // The controls bound to the handlers below (each optional).
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnDaily;
    engine::Ref<engine::Button> btnRoom;

    FIELDS(HomePage, engine::Behaviour, roomLayout, bagManager, btnPlay, btnDaily, btnRoom)

    void Button_PlayGame();
    void Button_ShowPlayGameDailyDialog();
    void Button_PlayGameDaily(engine::DateTime date);
    void ClickRoom();
    void MoveToUnlockRoom();
    bool DoHaveBag() const;
    int CurrrentLevel() const;  // the shown (1-based) level

protected:
    void Awake() override;

private:
    engine::Routine JoinNormal();
    engine::Routine JoinDaily(engine::DateTime date);
};

class StorePage : public engine::Behaviour {
public:
    bool rebuildFirstTime = false;

    FIELDS(StorePage, engine::Behaviour)

    void RebuildLayout();
    void MoveToShop(BoosterType type);
    void MoveToShop(const CostConfig& cost);
};
