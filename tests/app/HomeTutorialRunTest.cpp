// The home tutorial through the real executable: over a returning player's home screen, its
// overlay darkens everything except the highlighted control, and taps move it along; then the
// home page's missions button opens the missions dialog.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/GameStartup.h"
#include "data/MessagePackStartup.h"
#include "data/SaveManager.h"
#include "data/UserLevelDatas.h"
#include "platform/core/Clock.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "shell/GameDefine.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace {

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The screenshot's pixel at (x, y), top-left origin, as 0xRRGGBB.
uint32_t Pixel(const std::filesystem::path& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return 0xFFFFFFFF;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    const uint32_t c = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
    SDL_FreeSurface(s);
    return c;
}

int Brightness(uint32_t rgb) {
    return static_cast<int>(((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF));
}

// A player who has cleared eleven levels and answered the consent question: the start-up shows
// the home screen.
void WriteReturningPlayer(const testkit::TempDir& dir) {
    testkit::HeadlessApp writer;
    // Written at the run's own instant: its ranking periods are still running when it plays.
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Utc));
    engine::DataFolder::SetPath(writer.dataDir().Path());
    MessagePackStartup::Initialize();
    bool loaded = false;
    SaveManager::RegisterCallbackOnDataLoaded(engine::EventKey::Tag(&loaded), [&] { loaded = true; });
    GameStartup::CreateManagers();
    ASSERT_TRUE(writer.FramesUntil([&] { return loaded; }, 60));
    SaveManager::UnRegisterCallbackOnDataLoaded(engine::EventKey::Tag(&loaded));
    UserLevelDatas::Instance()->SetCurrentLevelUi(12);
    ASSERT_TRUE(SaveManager::Instance()->SaveDataInstantly());
    engine::Settings::Shared().SetInt(GameDefine::_KEY_ADS_CONSENT, 1);
    engine::Settings::Shared().Save();
    std::filesystem::create_directories(dir / "data");
    std::filesystem::copy(
        writer.dataDir().Path(), dir / "data",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    engine::DataFolder::Reset();
}

TEST(HomeTutorialRun, TheHomeTutorialDarkensTheHomeScreenExceptItsHighlight) {
    testkit::TempDir dir;
    ASSERT_NO_FATAL_FAILURE(WriteReturningPlayer(dir));
    ASSERT_EQ(Shell("cd '" + dir.Str() + "' && '" + KELVORA_EXE +
                    "' --headless --clock 2026-03-02T10:00:00Z --data-dir data --log log.txt --script '" +
                    KELVORA_SCRIPTS + "/home-tutorial.txt' 2>/dev/null"),
              0)
        << dir.ReadFile("log.txt");
    const std::filesystem::path shot = dir / "home-tutorial.png";
    // The bottom bar inside the hole around the shop tab keeps its colour; beside it, over the
    // rooms tab, it is darkened.
    const int inside = Brightness(Pixel(shot, 316, 1714));
    const int outside = Brightness(Pixel(shot, 132, 1714));
    EXPECT_GT(inside, outside + 60) << std::hex << Pixel(shot, 316, 1714) << " " << Pixel(shot, 132, 1714);
}

}  // namespace
