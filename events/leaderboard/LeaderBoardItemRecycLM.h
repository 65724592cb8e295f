#pragma once
// One row view of a leaderboard list, recycled as the list scrolls; the pinned player row is one
// too. It can report its position each frame to the layout that pins the player's row over it.
#include <functional>
#include <string>

#include "events/leaderboard/PlayerRankingModel.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclableScrollRect.h"
#include "platform/ui/Text.h"

class LeaderBoardItemRecycLM : public engine::Behaviour, public engine::ICell {
public:
    engine::Ref<engine::Text> tmpRanking, tmpName, tmpScore;
    engine::Ref<engine::Image> avatarIcon, frameIcon, frameBG, rankIcon;
    engine::Ref<engine::GameObject> buttonReloadTf;
    engine::Ref<engine::GameObject> detailRect;
    engine::Ref<engine::Button> btnReload, btnInfo;
    int itemIndex = 0;
    bool isPosPlayer = false;
    std::function<void(engine::Vector3)> onChangePosition;
    std::string keyData;
    PlayerRankingModel* data = nullptr;  // owned by the layout's rows

    FIELDS(LeaderBoardItemRecycLM, engine::Behaviour, tmpRanking, tmpName, tmpScore, avatarIcon, frameIcon,
           frameBG, rankIcon, buttonReloadTf, detailRect, btnReload, btnInfo)

    void ConfigureCell(PlayerRankingModel* row, int index, int itemCount, const std::string& key);
    void UpdateButton(int itemCount);
    void ButtonClick();
    void Button_ShowInfos();
    void AssignPositionChange(std::function<void(engine::Vector3)> listener);
    void UnAssignPositionChange();

protected:
    void Awake() override;
    void Update() override;
};
