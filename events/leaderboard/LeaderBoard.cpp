/*
 * Shows a ranking in a recycled scroll list that loads page by page, plus a separate pinned row
 * for the player. ParseKey registers the layout under a key and starts RequestRoutine, which calls
 * the installed data source; the answer comes in through ParseData, which raises isInitDone and
 * lets the routine finish. The last row's reload button goes through OnReloadInvoke to the key's
 * listeners, and so to LoadMoreData. While the player's own cell is bound, it reports its position
 * each frame and the pinned row follows it between two limits.
 */
#include <algorithm>

#include "data/GameAssetsConfigs.h"
#include "events/common/UiBind.h"
#include "events/leaderboard/LeaderBoardLayout.h"
#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "shell/SoundManager.h"
#include "widgets/UserProfileHandlerSeam.h"

// ---------------------------------------------------------------- row view

void LeaderBoardItemRecycLM::Awake() {
    eventsui::Bind(btnReload, this, &LeaderBoardItemRecycLM::ButtonClick);
    eventsui::Bind(btnInfo, this, &LeaderBoardItemRecycLM::Button_ShowInfos);
}

// A rankIndex of -1 means unranked: the icon, number, avatar and frame are hidden, while the score
// and name are still set. The number appears from index 3 on. An empty key, as the pinned row
// gets, leaves the reload button and details alone.
void LeaderBoardItemRecycLM::ConfigureCell(PlayerRankingModel* row, int index, int itemCount,
                                           const std::string& key) {
    data = row;
    itemIndex = index;
    if (!row) return;
    const bool ranked = row->rankIndex != -1;
    if (rankIcon) rankIcon->gameObject()->SetActive(row->rankIcon && ranked);
    if (tmpRanking) tmpRanking->gameObject()->SetActive(index > 2 && ranked);
    if (avatarIcon) avatarIcon->gameObject()->SetActive(ranked);
    if (frameIcon) frameIcon->gameObject()->SetActive(ranked);
    if (ranked) {
        if (!key.empty()) UpdateButton(itemCount);
        if (rankIcon && row->rankIcon) rankIcon->SetSprite(engine::SpriteRef(row->rankIcon));
        if (tmpRanking) tmpRanking->SetText(row->GetRank());
        keyData = key;
        if (avatarIcon) avatarIcon->SetSprite(engine::SpriteRef(row->AvatarSpr()));
        if (frameIcon) frameIcon->SetSprite(engine::SpriteRef(row->AvatarFrameSpr()));
    }
    if (tmpScore) tmpScore->SetText(row->GetScore());
    if (tmpName) tmpName->SetText(row->GetName());
}

// itemIndex is zero-based, so with 20 items the row at 19 offers the reload.
void LeaderBoardItemRecycLM::UpdateButton(int itemCount) {
    const bool last = itemCount == itemIndex + 1;
    if (buttonReloadTf) buttonReloadTf->SetActive(last);
    if (detailRect) detailRect->SetActive(!last);
}

void LeaderBoardItemRecycLM::ButtonClick() {
    if (buttonReloadTf) buttonReloadTf->SetActive(false);
    if (detailRect) detailRect->SetActive(true);
    // The list's data source is reached through the key's listeners.
    if (!keyData.empty()) LeaderBoardLayout::OnReloadInvoke(keyData);
}

void LeaderBoardItemRecycLM::Button_ShowInfos() {
    if (!data || data->IsSkipping()) return;
    // The profile handler plays the click itself.
    if (UserProfileHandlerSeam::Button_ShowOpponentDialog(data)) return;
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    engine::Log::Info("opponent profile: " + data->GetName());
}

void LeaderBoardItemRecycLM::AssignPositionChange(std::function<void(engine::Vector3)> listener) {
    onChangePosition = std::move(listener);
    isPosPlayer = static_cast<bool>(onChangePosition);
}

void LeaderBoardItemRecycLM::UnAssignPositionChange() {
    onChangePosition = nullptr;
    isPosPlayer = false;
}

void LeaderBoardItemRecycLM::Update() {
    if (isPosPlayer && onChangePosition) onChangePosition(transform()->position());
}

// ---------------------------------------------------------------- layout

namespace {

struct KeyListener {
    // Used as an identity to compare, never dereferenced.
    const void* owner;
    LeaderBoardLayout::Listener listener;
};

std::map<std::string, std::vector<KeyListener>>& dicLoadMoreCb() {
    static std::map<std::string, std::vector<KeyListener>> map;
    return map;
}

LeaderBoardLayout::DataSource& Source() {
    static engine::Fresh<LeaderBoardLayout::DataSource> source;
    return source;
}

}  // namespace

// An owner has at most one listener per key: its earlier entry is erased first, so repeating
// ParseKey with the same key does not make one reload press load twice.
void LeaderBoardLayout::AssignReloadCallback(const std::string& key, const void* owner, Listener listener) {
    auto& listeners = dicLoadMoreCb()[key];
    std::erase_if(listeners, [owner](const KeyListener& entry) { return entry.owner == owner; });
    listeners.push_back({owner, std::move(listener)});
}

void LeaderBoardLayout::UnAssignReloadCallback(const std::string& key, const void* owner) {
    auto found = dicLoadMoreCb().find(key);
    if (found == dicLoadMoreCb().end()) return;
    std::erase_if(found->second, [owner](const KeyListener& entry) { return entry.owner == owner; });
}

void LeaderBoardLayout::OnReloadInvoke(const std::string& key) {
    auto found = dicLoadMoreCb().find(key);
    if (found == dicLoadMoreCb().end()) return;
    const std::vector<KeyListener> listeners = found->second;  // a listener may unbind itself
    for (const KeyListener& entry : listeners)
        if (entry.listener) entry.listener();
}

void LeaderBoardLayout::InstallDataSource(DataSource source) {
    Source() = std::move(source);
}

bool LeaderBoardLayout::IsDataSourceInstalled() {
    return static_cast<bool>(Source());
}

void LeaderBoardLayout::Awake() {
    // The list is built here only when none was set beforehand. The prototype serves as the
    // template for the cells and is itself hidden below.
    if (!recyclableScrollRect && scrollView) {
        auto* list = scrollView->AddComponent<engine::RecyclableScrollRect>();
        list->SetContent(scrollContent.Get());
        list->SetViewport(scrollViewport.Get());
        list->horizontal = false;
        list->vertical = true;
        list->SetPrototypeCell(prototypeCell.Get());
        list->SetCellFactory([](engine::GameObject* prototype, engine::GameObject* parent) {
            return engine::Instantiate(prototype, parent);
        });
        list->cellHeight = cellHeight;
        list->spacing = cellSpacing;
        recyclableScrollRect = list;
    }
    if (prototypeCell) prototypeCell->SetActive(false);
    if (panelEmpty) panelEmpty->SetActive(false);
}

void LeaderBoardLayout::OnDestroy() {
    // The map is static and outlives the layout, so the entry has to be taken out here.
    if (!keyLeaderboard.empty()) UnAssignReloadCallback(keyLeaderboard, this);
}

LeaderBoardLayout* LeaderBoardLayout::ParseKey(const std::string& key, int64_t score) {
    if (key.empty()) {
        engine::Log::Error("Key null or Empty");
        return this;
    }
    // On a change of key the old registration goes, or a reload under the old key would still
    // reach this layout.
    if (!keyLeaderboard.empty() && keyLeaderboard != key) UnAssignReloadCallback(keyLeaderboard, this);
    keyLeaderboard = key;
    playerScore = score;
    engine::Ref<LeaderBoardLayout> self(this);
    AssignReloadCallback(key, this, [self] {
        if (self) self->LoadMoreData();
    });
    StartCoroutine(RequestRoutine(true));
    return this;
}

void LeaderBoardLayout::LoadMoreData() {
    StartCoroutine(RequestRoutine(false));
}

engine::Routine LeaderBoardLayout::RequestRoutine(bool firstTime) {
    if (panelLoading) panelLoading->SetActive(true);
    // Cleared before the source is called, because it may answer at once through ParseData;
    // clearing afterwards would wipe that answer and the wait below would not end.
    isLoadDone = false;
    isInitDone = false;
    if (const DataSource& source = Source()) source(*this, firstTime);
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitUntil([this] { return isInitDone; });
    if (firstTime && recyclableScrollRect) recyclableScrollRect->ScrollToTop();
    if (panelLoading) panelLoading->SetActive(false);
}

// rank is zero-based, as OnLoadMoreData passes the row's index. A rank with no icon gets null,
// which hides the icon in ConfigureCell.
void LeaderBoardLayout::SetMedal(PlayerRankingModel& row, int rank) const {
    auto medals = RankSpriteConfigs::Instance();
    row.rankIcon = medals && medals->IsHaveRankIcon(rank) ? medals->GetRankIconByRankOrder(rank) : nullptr;
}

void LeaderBoardLayout::OnLoadMoreData(std::vector<std::unique_ptr<PlayerRankingModel>> rows) {
    for (auto& row : rows) playerDatas.push_back(std::move(row));
    totalItems = static_cast<int>(playerDatas.size());
    for (int i = 0; i < totalItems; ++i) SetMedal(*playerDatas[i], i);
    // The reload binds cells to rows anew, so the followed cell is released first and SetCell
    // picks it again.
    if (currentPosItem) currentPosItem->UnAssignPositionChange();
    currentPosItem = nullptr;
    if (recyclableScrollRect) recyclableScrollRect->ReloadData();
}

void LeaderBoardLayout::ParseData(std::vector<std::unique_ptr<PlayerRankingModel>> rows, int playerPosition,
                                  bool firstTime) {
    const int heldBefore = static_cast<int>(playerDatas.size());
    if (playerPositionRanking) {
        // A player ranked among the rows already held lies above the new page, so the pinned row
        // starts at the top limit, otherwise at the bottom: with 20 rows held, position 12 gives
        // the top and 25 the bottom.
        engine::Transform* limit = playerPosition < heldBefore ? topLimitPos.Get() : botLimitPos.Get();
        if (limit) playerPositionRanking->transform()->SetPosition(limit->position());
    }
    if (firstTime) {
        // A first page reaching a list that already holds rows is not appended again.
        if (playerDatas.empty()) OnLoadMoreData(std::move(rows));
        posPlayerRanking = playerPosition;
        if (recyclableScrollRect) recyclableScrollRect->Initialize(this);
        StartCoroutine(MovePinnedToBottom());
    } else {
        OnLoadMoreData(std::move(rows));
        posPlayerRanking = playerPosition;
    }
    if (panelEmpty) panelEmpty->SetActive(playerDatas.empty());
    PlayerRankingModel* player = nullptr;
    if (playerPosition >= 0 && playerPosition < static_cast<int>(playerDatas.size())) {
        player = playerDatas[playerPosition].get();
    } else {
        // The player's position may lie outside the loaded rows, so a blank row stands in, owned
        // by emptyPlayerRow so that it outlives this call. At -1 it shows as unranked; at 57 with
        // 20 rows loaded it still counts as ranked.
        emptyPlayerRow = std::make_unique<PlayerRankingModel>();
        player = emptyPlayerRow.get();
    }
    player->isPlayer = true;
    // A score of 0 is not applied, and the row keeps its own.
    if (playerScore != 0) player->scoreRanking = static_cast<double>(playerScore);
    SetMedal(*player, playerPosition);
    player->rankIndex = playerPosition;
    playerRankingData = player;
    if (playerPositionRanking)
        playerPositionRanking->ConfigureCell(player, playerPosition, static_cast<int>(playerDatas.size()),
                                             "");
    // Raised last, so RequestRoutine goes on only after the list and the pinned row are filled.
    isInitDone = true;
}

// Runs after a first page and overrides the limit chosen in ParseData. If the player's cell is
// being followed, its next report moves the row again.
engine::Routine LeaderBoardLayout::MovePinnedToBottom() {
    co_await engine::WaitForSeconds(0.1f);
    if (playerPositionRanking && botLimitPos)
        playerPositionRanking->transform()->SetPosition(botLimitPos->position());
}

void LeaderBoardLayout::SetCell(engine::ICell* cell, int index) {
    auto* view = dynamic_cast<LeaderBoardItemRecycLM*>(cell);
    if (!view) return;
    const int count = static_cast<int>(playerDatas.size());
    // Cells are recycled, so one view serves different rows in turn: it is followed while it holds
    // the player's row and released when it is given another. The last row is not followed.
    if (index == posPlayerRanking && index != count - 1) {
        if (currentPosItem && currentPosItem != view) currentPosItem->UnAssignPositionChange();
        currentPosItem = view;
        engine::Ref<LeaderBoardLayout> self(this);
        view->AssignPositionChange([self](engine::Vector3 position) {
            if (self) self->OnPositionChange(position);
        });
    } else if (currentPosItem == view) {
        view->UnAssignPositionChange();
        currentPosItem = nullptr;
    }
    if (index >= 0 && index < count)
        view->ConfigureCell(playerDatas[index].get(), index, count, keyLeaderboard);
}

// Clamps the height and keeps x and z. With limits at 800 and 200, a cell at 500 puts the row at
// 500, one at 950 puts it at 800, and one at 50 puts it at 200.
void LeaderBoardLayout::OnPositionChange(engine::Vector3 position) {
    if (!playerPositionRanking || !topLimitPos || !botLimitPos) return;
    const float top = topLimitPos->position().y;
    const float bottom = botLimitPos->position().y;
    engine::Vector3 pinned = playerPositionRanking->transform()->position();
    if (position.y >= bottom && position.y <= top)
        pinned.y = position.y;
    else
        pinned.y = position.y > top ? top : bottom;
    playerPositionRanking->transform()->SetPosition(pinned);
}
