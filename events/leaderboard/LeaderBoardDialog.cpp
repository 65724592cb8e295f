/*
 * Fills leaderboard lists with opponents generated on the device. Once Install has registered
 * Answer, a layout's request is served from a score table kept per key in one shared map, and the
 * page goes back through the layout's ParseData. A table is made at the first request for its key
 * and reused until Forget, so successive pages agree on the order.
 */
#include "events/leaderboard/LeaderBoardDialog.h"

#include <algorithm>
#include <map>

#include "platform/core/Random.h"

void LeaderBoardDialog::ParseData() {
    if (leaderBoardLayout) leaderBoardLayout->ParseKey(leaderBoardKey, 0);
}

namespace {

struct Board {
    std::vector<double> scores;  // the opponents', highest first
    std::vector<std::unique_ptr<PlayerRankingModel>> rows;
};

std::map<std::string, Board>& Boards() {
    static std::map<std::string, Board> boards;
    return boards;
}

Board& BoardOf(const std::string& key) {
    Board& board = Boards()[key];
    if (!board.scores.empty()) return board;
    double score = 5000 + engine::Random::Range(0, 1000);
    for (int i = 0; i < LocalLeaderBoardSource::kRows; ++i) {
        board.scores.push_back(score);
        // Clamped because 49 steps of up to about 160 can take off more than the 5000 the list
        // starts from; the tail then repeats 0, still highest first.
        score = std::max(0.0, score - engine::Random::Range(20, 160));
    }
    return board;
}

}  // namespace

void LocalLeaderBoardSource::Install() {
    LeaderBoardLayout::InstallDataSource(&LocalLeaderBoardSource::Answer);
}

void LocalLeaderBoardSource::Forget() {
    Boards().clear();
}

void LocalLeaderBoardSource::Answer(LeaderBoardLayout& layout, bool firstTime) {
    const Board& board = BoardOf(layout.keyLeaderboard);
    const auto score = static_cast<double>(layout.playerScore);
    // The player's place among the opponents; the player's row is one of the board's rows.
    const int position = static_cast<int>(std::count_if(board.scores.begin(), board.scores.end(),
                                                        [score](double other) { return other > score; }));
    const int total = kRows + 1;
    const int from = firstTime ? 0 : static_cast<int>(layout.playerDatas.size());
    // With a page length of 20 the pages cover ranks 0-19, 20-39 and 40-50, and after that the
    // range is empty. A length of 0 or less still yields one row.
    const int to = std::min(total, from + std::max(1, layout.dataLength));
    std::vector<std::unique_ptr<PlayerRankingModel>> page;
    for (int rank = from; rank < to; ++rank) {
        std::unique_ptr<PlayerRankingModel> row;
        if (rank == position) {
            PlayerModel player;
            player.isPlayer = true;
            row = std::make_unique<PlayerRankingModel>(player);
            row->scoreRanking = score;
        } else {
            row = PlayerRankingModel::CreateRandomBotData();
            // Below the player the score index lags by one: at position 3, ranks 0 to 2 take
            // scores 0 to 2 and rank 4 takes score 3.
            row->scoreRanking = board.scores[rank < position ? rank : rank - 1];
        }
        row->rankIndex = rank;
        page.push_back(std::move(row));
    }
    // A first request on a list that already has rows gets an empty page, so the top ranks are not
    // handed over twice.
    if (firstTime && !layout.playerDatas.empty()) page.clear();
    layout.ParseData(std::move(page), position, firstTime);
}
