#include "tests/app/KelvoraRun.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/GameStartup.h"
#include "data/GameStartup.h"
#include "data/LevelConfigs.h"
#include "data/MessagePackStartup.h"
#include "data/SaveManager.h"
#include "data/UniversalFileIO.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserIdleIncomeDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserStoreDatas.h"
#include "data/UserWheelDatas.h"
#include "gameplay/CoreGameManager.h"
#include "home/TutorialManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "shell/GameDefine.h"
#include "tests/support/HeadlessApp.h"

namespace apptest {

namespace {

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Script(const std::string& name) {
    return (std::filesystem::path(KELVORA_SCRIPTS) / name).string();
}

std::string ResourcesVariable() {
    return "KELVORA_RESOURCES=" + Quoted((std::filesystem::path(KELVORA_SOURCE_DIR) / "resources").string());
}

std::string KelvoraRun::Command() const {
    std::string command;
    if (!in.empty()) command += "cd " + Quoted(in.string()) + " && ";
    if (!environment.empty()) command += environment + " ";
    command += Quoted(KELVORA_EXE);
    if (headless) command += " --headless";
    if (!options.empty()) command += " " + options;
    if (!dataDir.empty()) command += " --data-dir " + Quoted(dataDir);
    if (!log.empty()) command += " --log " + Quoted(log);
    if (!script.empty()) command += " --script " + Quoted(script);
    return command + " 2>" + Quoted(errors);
}

int KelvoraRun::Run() const {
    if (!in.empty()) std::filesystem::create_directories(in);
    return Shell(Command());
}

nlohmann::json DumpSave(const std::filesystem::path& dataDir) {
    const std::filesystem::path out = dataDir / "save-dump.json";
    if (Shell(Quoted(KELVORA_SAVE_TOOL) + " dump " + Quoted((dataDir / "save/player.dat").string()) + " > " +
              Quoted(out.string())) != 0)
        return {};
    std::ifstream in(out);
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
}

double Wallet(const nlohmann::json& save, const std::string& kind) {
    if (!save.is_object()) return -1;
    for (const auto& entry : save["userBooster"]["boosters"])
        if (entry["type"]["name"] == kind) return entry["value"].get<double>();
    return -1;
}

bool ColourNear(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift : {16, 8, 0}) {
        const int c = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        d += c * c;
    }
    return d < 900;
}

Screenshot::Screenshot(const std::filesystem::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
}

Screenshot::~Screenshot() {
    SDL_FreeSurface(surface_);
}

int Screenshot::width() const {
    return surface_ ? surface_->w : 0;
}

int Screenshot::height() const {
    return surface_ ? surface_->h : 0;
}

std::uint32_t Screenshot::At(int x, int y) const {
    if (!surface_) return 0xFFFFFFFFu;
    return static_cast<const std::uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x] & 0xFFFFFFu;
}

int Screenshot::CountNear(std::uint32_t rgb, int x0, int y0, int x1, int y1) const {
    if (!surface_) return -1;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += ColourNear(At(x, y), rgb) ? 1 : 0;
    return n;
}

VirtualDisplay::VirtualDisplay(int from, int spread, const std::string& screenSize)
    : number_(from + static_cast<int>(getpid() % spread)) {
    if (!available()) return;
    const std::string screen = screenSize + "x24";
    pid_ = fork();
    if (pid_ == 0) {
        const std::string name = ":" + std::to_string(number_);
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               (char*)nullptr);
        _exit(127);
    }
    // The server is ready once its socket is there; it takes a moment to start.
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number_);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) usleep(50000);
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

bool VirtualDisplay::available() {
    return Shell("command -v Xvfb >/dev/null 2>&1") == 0;
}

std::string VirtualDisplay::environment() const {
    // LeakSanitizer reports X and GL libraries' own allocations in windowed runs; they are not ours.
    return "DISPLAY=:" + std::to_string(number_) + " ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy";
}

namespace {

// What the home features' unlocks of every step up to `step` leave in a real player's save once
// their walk-throughs have run: the home page's and bottom bar's features switched on (the live
// events excepted, below), the shop tab's unlock effect and the pass's first-season pop-ups
// seen, and the last walk-through's tutorial step stored. A save
// holding only the level would show a player past a feature's level that feature locked, since
// the unlocks run only when a level-up reaches them.
void UnlockFeaturesUpTo(int step) {
    auto levels = LevelConfigs::Instance();
    ASSERT_TRUE(levels) << "no level configs to read the unlocks from";
    int tutorialStep = -1;
    for (int reached = 0; reached <= step; ++reached) {
        const LevelConfig* config = levels->GetLevelByStep(reached);
        if (!config) continue;
        for (const UnlockLevelConfig& unlock : config->featureUnlocks) {
            if (unlock.type != LevelUnlockType::FEATURE) continue;
            switch (static_cast<LevelUnlockFeature>(unlock.id)) {
                case LevelUnlockFeature::Shop:
                    UserStoreDatas::Instance()->UnlockStore(true);
                    UserStoreDatas::Instance()->ShowFxUnlockStore(true);
                    tutorialStep = 300;
                    break;
                case LevelUnlockFeature::Wheel:
                    UserWheelDatas::Instance()->Unlock(true);
                    tutorialStep = 400;
                    break;
                case LevelUnlockFeature::Event:
                    // Left locked: an unlocked events page brings the rush-hour race's pop-ups
                    // to every home visit and level start, which the runs do not expect yet.
                    break;
                case LevelUnlockFeature::BattlePass:
                    UserBattlePassDatas::Instance()->Unlock(true);
                    UserBattlePassDatas::Instance()->SetShowNewPassSession();
                    tutorialStep = 500;
                    break;
                case LevelUnlockFeature::IdleIncome:
                    UserIdleIncomeDatas::Instance()->Unlock(true);
                    tutorialStep = 700;
                    break;
                case LevelUnlockFeature::ItemStat:
                    break;
            }
        }
    }
    if (tutorialStep != -1) engine::Settings::Shared().SetInt(TutorialManager::TUTORIAL_KEY, tutorialStep);
}

}  // namespace

void WriteReturningPlayer(const std::filesystem::path& dataDir, int level, std::int64_t exp,
                          std::optional<engine::DateTime> writtenAt) {
    testkit::HeadlessApp writer;
    if (writtenAt) engine::Clock::SetFixed(*writtenAt);
    engine::DataFolder::SetPath(writer.dataDir().Path());
    // The save's file access keeps the data folder it first saw; each writer has its own folder,
    // and a second player written in the same process would otherwise go to the first one's.
    UniversalFileIO::isInitialized = false;
    MessagePackStartup::Initialize();
    bool loaded = false;
    SaveManager::RegisterCallbackOnDataLoaded(engine::EventKey::Tag(&loaded), [&] { loaded = true; });
    GameStartup::CreateManagers();
    ASSERT_TRUE(writer.FramesUntil([&] { return loaded; }, 60));
    SaveManager::UnRegisterCallbackOnDataLoaded(engine::EventKey::Tag(&loaded));
    UserLevelDatas::Instance()->SetCurrentLevelUi(level);
    if (exp >= 0) UserLevelDatas::Instance()->rewardDatas->currentValue = exp;
    ASSERT_NO_FATAL_FAILURE(UnlockFeaturesUpTo(UserLevelDatas::Instance()->CurrentLevel()));
    ASSERT_TRUE(SaveManager::Instance()->SaveDataInstantly());
    engine::Settings::Shared().SetInt(GameDefine::_KEY_ADS_CONSENT, 1);
    engine::Settings::Shared().Save();
    std::filesystem::create_directories(dataDir);
    std::filesystem::copy(
        writer.dataDir().Path(), dataDir,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    engine::DataFolder::Reset();
    UniversalFileIO::isInitialized = false;
}

bool StartLevelInProcess(testkit::HeadlessApp& kit, int level, int maxFrames) {
    RegisterGameStartupHooks();
    MessagePackStartup::Initialize();  // the save's encoding, as the before-first-scene phase sets it
    AppOptions options;
    options.headless = true;
    options.level = level;
    StartGame(options);
    bool started = false;
    CoreGameManager::OnStartGame.Add(engine::EventKey::Tag(&started), [&] { started = true; });
    const bool done = kit.FramesUntil([&] { return started; }, maxFrames);
    CoreGameManager::OnStartGame.Remove(engine::EventKey::Tag(&started));
    return done;
}

}  // namespace apptest
