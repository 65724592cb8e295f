/*
 * Makes the progression screens' component types known to the engine's registry and connects those
 * screens to the rest of the game. RegisterComponents only fills the registry, while Install hands
 * over a mission row builder, installs the daily reward hook and creates one lasting object for
 * two controllers. The row builder, FillMissionRow, does nothing at install time: it runs when a
 * mission list asks for a row, and looks for one under the parent before it builds from a
 * template.
 */
#include "features/progression/ProgressionStartup.h"

#include "features/progression/AchievementScreens.h"
#include "features/progression/BattlePassScreens.h"
#include "features/progression/BattlePassWidgets.h"
#include "features/progression/DailyRewardScreens.h"
#include "features/progression/HomeSeasonActions.h"
#include "features/progression/ProfileScreens.h"
#include "features/progression/SavingsScreens.h"
#include "home/MissionDialogs.h"
#include "platform/core/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

// Each concrete type has its own line, variants included: AdsBonusDialogV2 is registered beside
// the AdsBonusDialog it builds on. IdleIncomeHandler and UserProfileHandler are listed too,
// although Install adds those two from code.
void ProgressionStartup::RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BattlePassItemUI>();
    ComponentRegistry::Register<BattlePassItemUIV2>();
    ComponentRegistry::Register<BattlePassRewardItemUI>();
    ComponentRegistry::Register<BattlePassItem>();
    ComponentRegistry::Register<BattlePassTabReward>();
    ComponentRegistry::Register<BattlePassTabLeaderboard>();
    ComponentRegistry::Register<BattlePassLayout>();
    ComponentRegistry::Register<BattlePassDialog>();
    ComponentRegistry::Register<BattlePassPage>();
    ComponentRegistry::Register<BattlePassPurchaseDialog>();
    ComponentRegistry::Register<BattlePassNewSessionDialogs>();
    ComponentRegistry::Register<BattlePassButtonActivePro>();
    ComponentRegistry::Register<BattlePassExtraUI>();
    ComponentRegistry::Register<BattlePassDailyBonusUI>();
    ComponentRegistry::Register<BattlePassMissionGroup>();
    ComponentRegistry::Register<BattlePassTabMission>();
    ComponentRegistry::Register<BattlePassIcon>();
    ComponentRegistry::Register<BattlePassRewardStepIcon>();
    ComponentRegistry::Register<BattlePassMissionRewardIcon>();
    ComponentRegistry::Register<BattlePassUIX2Icon>();
    ComponentRegistry::Register<DailyRewardUI>();
    ComponentRegistry::Register<DailyRewardItem>();
    ComponentRegistry::Register<DailyRewardDialog>();
    ComponentRegistry::Register<DailyRewardIcon>();
    ComponentRegistry::Register<MilestoneBoosterItem>();
    ComponentRegistry::Register<PiggyBankDialog>();
    ComponentRegistry::Register<PiggyBankIcon>();
    ComponentRegistry::Register<IdleIncomeHandler>();
    ComponentRegistry::Register<IdleIncomeValueItem>();
    ComponentRegistry::Register<IdleIncomeDialog>();
    ComponentRegistry::Register<IdleIncomeIcon>();
    ComponentRegistry::Register<AdsBonusItem>();
    ComponentRegistry::Register<AdsBonusDialog>();
    ComponentRegistry::Register<AdsBonusDialogV2>();
    ComponentRegistry::Register<AdsBonusIcon>();
    ComponentRegistry::Register<UserProfileHandler>();
    ComponentRegistry::Register<AvatarSlot>();
    ComponentRegistry::Register<FrameSlot>();
    ComponentRegistry::Register<UserProfileTabAvatar>();
    ComponentRegistry::Register<UserProfileTabFrame>();
    ComponentRegistry::Register<StatsField>();
    ComponentRegistry::Register<StatsFrame>();
    ComponentRegistry::Register<UserProfileTabStats>();
    ComponentRegistry::Register<UserProfileDialog>();
    ComponentRegistry::Register<OpponentProfileDialog>();
    ComponentRegistry::Register<AvatarIcon>();
    ComponentRegistry::Register<OpponentIcon>();
    ComponentRegistry::Register<AvatarDialogUI>();
    ComponentRegistry::Register<FrameDialogUI>();
    ComponentRegistry::Register<TabAvatarNoti>();
    ComponentRegistry::Register<TabFrameNoti>();
    ComponentRegistry::Register<AchievementItem>();
    ComponentRegistry::Register<AchievementDialogs>();
    ComponentRegistry::Register<AchievementIcon>();
}

namespace {

// The pass's mission rows are the home screen's mission rows: row `index` of its kind under
// `parent`, built from the row template when missing.
void FillMissionRow(engine::GameObject* parent, int index, bool isPurchase, MissionData* mission,
                    MissionRowSeam::Callback onGo, MissionRowSeam::Callback onClaim) {
    // Counts only rows of the wanted kind, so plain and purchase rows can be mixed under one
    // parent and keep separate numbering.
    if (!parent) return;
    int seen = 0;
    MissionItem* row = nullptr;
    for (const auto& child : parent->children()) {
        MissionItem* candidate = child->GetComponent<MissionItem>();
        // A purchase row is also a MissionItem, so the cast is what tells the two kinds apart.
        // With children plain, purchase, plain, index 1 with isPurchase false picks the third
        // child.
        if (!candidate || (dynamic_cast<PurchaseMissionItem*>(candidate) != nullptr) != isPurchase) continue;
        // The count is compared before it goes up, which makes index zero-based within its kind.
        if (seen++ == index) {
            row = candidate;
            break;
        }
    }
    // One call builds at most one row, so indexes should be asked for in rising order from 0. If
    // one row exists and index 2 is asked for, the new row becomes the second, and a later call
    // for index 2 misses it and builds another.
    if (!row) {
        auto found = engine::Assets::Get<engine::Template>(isPurchase ? "Prefabs/Missions/PurchaseMissionItem"
                                                                      : "Prefabs/Missions/MissionItem");
        row = found ? found->Instantiate<MissionItem>(parent) : nullptr;
        if (!row) return;
    }
    // A reused row may have been switched off since it was last filled, so it is made active
    // whether it was found or built.
    row->gameObject()->SetActive(true);
    // Both callbacks are moved into the row, so they can't be used after this call.
    row->ParseData(mission, std::move(onGo), std::move(onClaim));
}

}  // namespace

// The hooks go in before the controllers exist, so whatever a controller triggers finds them in
// place.
void ProgressionStartup::Install() {
    MissionRowSeam::Install(&FillMissionRow);
    DailyRewardReadiness::Install();
    // The controllers listen for the data-loaded event from the first scene on.
    engine::GameObject* managers = engine::GameObject::Create("ProgressionManagers");
    // The handlers must outlive the scene they start in: IdleIncomeHandler drops its data-loaded
    // registration in OnDisable, so losing this object with a scene would end its listening.
    engine::DontDestroyOnLoad(managers);
    managers->AddComponent<IdleIncomeHandler>();
    managers->AddComponent<UserProfileHandler>();
    // A new season's two pop-ups are queued by the home screen's level unlocks, which build the
    // actions of this library by name.
}
