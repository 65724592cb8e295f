/*
 * Turns a participant into a leaderboard row and formats its rank, name and score as the texts a
 * row view can show.
 */
#include "events/leaderboard/PlayerRankingModel.h"

#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "platform/core/TextFormat.h"

PlayerRankingModel::PlayerRankingModel(PlayerModel& model) {
    userId = model.userId;
    nickname = model.nickname;
    avatarUrl = model.AvatarUrl();
    avatarFrameId = model.AvatarFrameId();
    level = model.level;
    isPlayer = model.isPlayer;
}

std::unique_ptr<PlayerRankingModel> PlayerRankingModel::CreateRandomBotData() {
    // The qualified call reaches the base class's generator; unqualified, this function would call
    // itself without end.
    std::unique_ptr<PlayerModel> bot = PlayerModel::CreateRandomBotData();
    return std::make_unique<PlayerRankingModel>(*bot);
}

std::string PlayerRankingModel::GetRank() const {
    // Ranks are stored from 0: index 0 gives "#1", 999 gives "#1000", and 1000 is the first to
    // give ">1000".
    if (rankIndex >= 1000) return ">1000";
    return "#" + std::to_string(rankIndex + 1);
}

std::string PlayerRankingModel::GetName() {
    if (rankIndex < 0) return "...";
    // The player's own name for the player's row; a generated record, made once, for the others.
    ::UserInfoDatas* info = InfoData();
    if (info) nickname = info->GetUserName();
    return nickname.value_or(std::string());
}

std::string PlayerRankingModel::GetScore() const {
    if (rankIndex < 0) return "...";
    return engine::PlainNumber(scoreRanking);
}
