#pragma once
// A dialog holding one leaderboard list ("Dialogs/LeaderBoardDialog"), bound to its key.
#include <string>

#include "events/leaderboard/LeaderBoardLayout.h"
#include "shell/BaseDialog.h"

class LeaderBoardDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/LeaderBoardDialog";

    engine::Ref<LeaderBoardLayout> leaderBoardLayout;
    std::string leaderBoardKey = "LEADERBOARD";

    FIELDS(LeaderBoardDialog, BaseDialog, leaderBoardLayout, leaderBoardKey)

    void ParseData();
    void LoadMoreData() { LeaderBoardLayout::OnReloadInvoke(leaderBoardKey); }
};

// The game's own leaderboard rows: everything runs on the device, so every key is answered with
// generated opponents (drawn from the engine's generator, once per key and run) ranked by score,
// with the player placed by the bound score, in pages of the list's page length.
class LocalLeaderBoardSource {
public:
    static constexpr int kRows = 50;
    static void Install();
    static void Answer(LeaderBoardLayout& layout, bool firstTime);
    static void Forget();  // drops the generated boards (tests)
};
