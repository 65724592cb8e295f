#pragma once
// A scrolling leaderboard bound to a key and the player's score, with the player's own row
// pinned over the list between two limits. A data source answers the key with pages of rows in
// rank order and the player's position (ParseData); until then the loading panel shows. The
// load-more button of the last row asks the key's data source for the next page.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/leaderboard/LeaderBoardItemRecycLM.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclableScrollRect.h"

class LeaderBoardLayout : public engine::Behaviour, public engine::IRecyclableScrollRectDataSource {
public:
    engine::Ref<engine::GameObject> panelLoading;
    // The recyclable list is made on the scroll view object when the layout wakes.
    engine::Ref<engine::GameObject> scrollView;
    engine::Ref<engine::RectTransform> scrollContent, scrollViewport;
    engine::Ref<engine::GameObject> prototypeCell;
    engine::Ref<engine::RecyclableScrollRect> recyclableScrollRect;
    float cellHeight = 0;
    float cellSpacing = 0;
    engine::Ref<LeaderBoardItemRecycLM> playerPositionRanking;
    engine::Ref<engine::Transform> topLimitPos, botLimitPos;
    engine::Ref<engine::GameObject> panelEmpty;  // shown for a board without rows

    int posPlayerRanking = 3;
    int skippingPosition = -1;
    int spacingPlayerPosition = 0;
    LeaderBoardItemRecycLM* currentPosItem = nullptr;
    int totalItems = 0;
    bool isLoadDone = false;
    bool isInitDone = false;
    std::vector<std::unique_ptr<PlayerRankingModel>> playerDatas;
    int dataLength = 20;
    std::string keyLeaderboard;
    int64_t playerScore = 0;

    FIELDS(LeaderBoardLayout, engine::Behaviour, panelLoading, scrollView, scrollContent, scrollViewport,
           prototypeCell, cellHeight, cellSpacing, playerPositionRanking, topLimitPos, botLimitPos,
           panelEmpty, dataLength)

    // The lists bound to each key, by their load-more listeners. A layout takes its listener out
    // when it goes, so the map never calls a destroyed list.
    using Listener = std::function<void()>;
    static void AssignReloadCallback(const std::string& key, const void* owner, Listener listener);
    static void UnAssignReloadCallback(const std::string& key, const void* owner);
    static void OnReloadInvoke(const std::string& key);

    // The data source of every key: asked for the first page when a list is bound and for the
    // next one on load-more. None installed: lists stay on their loading panel.
    using DataSource = std::function<void(LeaderBoardLayout& layout, bool firstTime)>;
    static void InstallDataSource(DataSource source);
    static bool IsDataSourceInstalled();

    LeaderBoardLayout* ParseKey(const std::string& key, int64_t score);
    void LoadMoreData();
    void ParseData(std::vector<std::unique_ptr<PlayerRankingModel>> rows, int playerPosition, bool firstTime);
    int GetItemCount() override { return static_cast<int>(playerDatas.size()); }
    void SetCell(engine::ICell* cell, int index) override;
    void OnPositionChange(engine::Vector3 position);
    bool IsInitDone() const { return isInitDone; }
    PlayerRankingModel* playerRankingData = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine RequestRoutine(bool firstTime);
    engine::Routine MovePinnedToBottom();
    void OnLoadMoreData(std::vector<std::unique_ptr<PlayerRankingModel>> rows);
    void SetMedal(PlayerRankingModel& row, int rank) const;
    std::unique_ptr<PlayerRankingModel> emptyPlayerRow;
};
