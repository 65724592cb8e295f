#pragma once
// One leaderboard row: a participant with a rank, its medal and its score. Rank -1 is a gap row
// standing for skipped ranks.
#include <memory>
#include <string>

#include "data/PlayerModel.h"
#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "platform/ui/Sprite.h"

class PlayerRankingModel : public PlayerModel {
public:
    std::shared_ptr<engine::Sprite> rankIcon;
    int rankIndex = 0;
    double scoreRanking = 0;

    PlayerRankingModel() = default;
    // Copies the participant's identity and chosen avatar and frame.
    explicit PlayerRankingModel(PlayerModel& model);

    static std::unique_ptr<PlayerRankingModel> CreateRandomBotData();

    std::string GetRank() const;
    std::string GetName();
    std::string GetScore() const;
    bool IsSkipping() const { return rankIndex == -1; }
    double ScoreRanking() const { return scoreRanking; }
    void ScoreRanking(double value) { scoreRanking = value; }
};
