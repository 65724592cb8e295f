/*
 * Keeps the adjustable settings in one function-local static, created on first use, and defines
 * the mission text table. The getters return references into that static, so a reference held by a
 * caller sees later changes.
 */
#include "shell/GameDefine.h"

namespace {

struct DefineSettings {
    std::string packageId = "com.kelvora.game";
    std::string discord = "https://discord.gg/kelvora";
    std::string rateUrl;
};

DefineSettings& Settings() {
    static DefineSettings s;
    return s;
}

}  // namespace

void GameDefine::SetPackageIdentifier(std::string id) {
    Settings().packageId = std::move(id);
    // Drops the cached link, since rateUrl rebuilds it only when empty; otherwise it would keep
    // naming the previous package.
    Settings().rateUrl.clear();
}
const std::string& GameDefine::PackageIdentifier() { return Settings().packageId; }
void GameDefine::SetDiscordLink(std::string link) { Settings().discord = std::move(link); }
const std::string& GameDefine::DISCORD_LINK() { return Settings().discord; }

const std::string& GameDefine::rateUrl() {
    auto& s = Settings();
    if (s.rateUrl.empty()) s.rateUrl = "market://details?id=" + s.packageId;
    return s.rateUrl;
}

// Position is meaning: index 6 is "Reach Level {0}", so inserting a line shifts every later text.
// The size is fixed at 28, and entries left out at the end would be null pointers.
const std::array<const char*, 28> GameDefine::missionDescribe = {
    "None id 0",
    "Login {0} time(s)",
    "Open {0} bag(s)",
    "Play {0} game(s)",
    "Watch {0} video(s)",
    "Win {0} game(s)",
    "Reach Level {0}",
    "Use {0} Gems",
    "Use {0} Coins",
    "Complete {0} missions",
    "Purchase {0} item(s)",
    "Play event {0} time(s)",
    "Spin Wheel {0} time(s)",
    "Reach {0} winning streaks",
    "Reach {0} points in Star Event",
    "Reach {0} points in Bracket Event",
    "Reach {0} points in Win Streak Event",
    "Earn a total of {0} coins",
    "Collect {0} avatars",
    "Collect {0} frames",
    "Collect {0} items",
    "Collect {0} characters",
    "Item Reach Level {0}",
    "Upgrade Item {0} times",
    "Unlock {0} Room(s)",
    "Collect {0} Gem(s)",
    "Out of Index",
    "Out of Index",
};
