/*
 * Takes a level from stored text to a finished board, and from play to its announced end. SetLevel
 * and NextLevel only put the level on the level loader; InitGame starts the routine that has
 * LoadGame read it back, check it and lay it out, and a second routine starts play. A snapshot
 * goes through the same layout check and the same LoadLevel, but without the init and start
 * events. The ended_ flag ties the paths together: InitGame, LoadSnapshot and OnRevive clear it,
 * and OnEndGameAction sets it.
 */
#include "gameplay/CoreGameManager.h"

#include "gameplay/JoinGameManager.h"

#include <exception>
#include <set>

#include "gameplay/BusManager.h"
#include "gameplay/ColorGenerator.h"
#include "gameplay/LevelLoader.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerManager.h"
#include "gameplay/VehConfigs.h"
#include "gameplay/WorldLoader.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "shell/BlockerEveryThing.h"
#include "shell/LoadingManager.h"

engine::Event<> CoreGameManager::onBeforeInitGameCallback;
engine::Event<> CoreGameManager::OnLoadLevel;
engine::Event<> CoreGameManager::onInitGameCallback;
engine::Event<> CoreGameManager::OnStartGame;
engine::Event<const std::string&> CoreGameManager::OnCaptureGameSnapshot;
engine::Event<> CoreGameManager::OnInitLoseGame;
engine::Event<EndGameStatus> CoreGameManager::OnEndGame;
engine::Event<int, LevelType, const std::string&, int, const std::string&, const std::string&>
    CoreGameManager::OnBoostingUsed;

::LevelLoader* CoreGameManager::Loader() const {
    // The injected reference wins and the singleton is the fallback. Both can be absent, so
    // callers test the result before using it.
    if (LevelLoader) return LevelLoader.Get();
    return ::LevelLoader::Instance();
}

void CoreGameManager::Inject(const engine::Resolver& resolver) {
    // The leading :: is needed because inside this class the bare name means the member, not the
    // type.
    ParkingLotManager = resolver.Resolve<::ParkingLotManager>();
    PassengerManager = resolver.Resolve<::PassengerManager>();
    BusManager = resolver.Resolve<::BusManager>();
    LevelLoader = resolver.Resolve<::LevelLoader>();
    GameSnapshot = resolver.Resolve<::GameSnapshot>();
    WorldLoaderScope = resolver.Resolve<WorldLoader>();
}

// Only stores the level on the loader; the board keeps its current content until InitGame runs.
void CoreGameManager::SetLevel(int levelID, const std::string& jsonLevel, LevelType type,
                               LevelType trueLevelType) {
    ::LevelLoader* loader = Loader();
    if (!loader) return;
    loader->LevelID = levelID;
    loader->JsonLevel = jsonLevel;
    loader->LevelType = type;
    loader->TrueLevelType = trueLevelType;
}

void CoreGameManager::InitGame() {
    // Cleared here rather than in the routine, so IsEnded is already false when InitGame returns.
    ended_ = false;
    StartCoroutine(InitGameRoutine());
}

void CoreGameManager::NextLevel(int levelID, const std::string& jsonNextLevel) {
    // An empty text leaves the current level in place and restarts nothing.
    if (jsonNextLevel.empty()) return;
    ::LevelLoader* loader = Loader();
    if (!loader) return;
    // Both types are carried over from the loader, so the next level stays in the mode being
    // played.
    SetLevel(levelID, jsonNextLevel, loader->LevelType, loader->TrueLevelType);
    // Reading the text here lets CurrentLevelConfig describe the new level before the first init
    // callback. LoadGame reads it again a frame later, and that second read is the one that
    // reports a bad text, which is why InitGame runs even when this one fails.
    auto model = loader->LoadLevel();
    if (model)
        CurrentLevelConfig = std::move(model).value();
    else
        CurrentLevelConfig.reset();
    InitGame();
}

void CoreGameManager::ReplayGame() {
    if (JoinGameManager* launcher = JoinGameManager::Instance()) launcher->ReplayGame();
    InitGame();
}

// Listeners of the first callback run while the previous board still stands; those of
// onInitGameCallback run one frame after the new one is laid out.
engine::Routine CoreGameManager::InitGameRoutine() {
    onBeforeInitGameCallback.Invoke();
    co_await engine::WaitForEndOfFrame();
    if (!LoadGame()) {
        // The launcher refuses such texts before the switch; one that still reaches the board
        // (the next level on the same screen, a developer's level) must not leave it empty.
        if (auto* launcher = engine::SceneManager::FindFirstObjectOfType<JoinGameManager>())
            launcher->LeaveUnplayableLevel(Loader() ? Loader()->LevelID : 0);
        // Leaving here means neither onInitGameCallback nor OnStartGame fires for a level that did
        // not load.
        co_return;
    }
    co_await engine::WaitForEndOfFrame();
    onInitGameCallback.Invoke();
    StartCoroutine(StartGameRoutine());
}

engine::Routine CoreGameManager::StartGameRoutine() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(kStartDelaySeconds);
    OnStartGame.Invoke();
}

bool CoreGameManager::LoadGame() {
    // Clearing comes before the text is read, so a failed load leaves an empty board rather than
    // the previous level.
    if (PassengerManager) PassengerManager->Clear();
    if (ParkingLotManager) ParkingLotManager->Clear();
    if (BusManager) BusManager->Clear();
    ColorGenerator::GenerateRandomColors(ColorGenerator::COUNT_MAX_COLOR_DEFAULT);
    ::LevelLoader* loader = Loader();
    if (!loader) return false;
    auto model = loader->LoadLevel();
    if (!model) {
        engine::Log::Error("Level " + std::to_string(loader->LevelID) +
                           " cannot be played: " + model.error());
        CurrentLevelConfig.reset();
        return false;
    }
    // CanLayOut logs its own reason, so this branch adds no message.
    if (!CanLayOut(*model)) {
        CurrentLevelConfig.reset();
        return false;
    }
    // The model moves into the member before the layout because LoadLevel passes its address to
    // the parking lot manager; the address of a local would die with this call.
    CurrentLevelConfig = std::move(model).value();
    LoadLevel(loader->LevelType, *CurrentLevelConfig, false);
    return true;
}

// Returns the first problem found. It belongs after CanLayOut, which fills the colour table read
// here, and before the board is cleared, since the slot count comes from the board as it stands.
std::string CoreGameManager::SnapshotProblem(const GameSnapshot::StateSnapShot& state) const {
    const auto catalogue = VehConfigs::Instance();
    const auto& colours = ColorGenerator::ColorConfigs;
    const std::size_t slotCount = ParkingLotManager ? ParkingLotManager->ParkingLots.size() : 0;
    std::set<int> held;
    for (const auto& bus : state.BusParkedDatas) {
        const std::string which = "the vehicle parked in slot " + std::to_string(bus.SlotID);
        // The cast turns a negative id into a huge number, so one comparison refuses both ends:
        // with 7 slots, 0 to 6 pass while -1 and 7 fail. Without a parking lot manager the count
        // is 0 and no parked vehicle passes.
        if (static_cast<std::size_t>(bus.SlotID) >= slotCount) return which + ": the board has no such slot";
        if (!held.insert(bus.SlotID).second) return which + ": the slot holds two vehicles";
        // A garage has a type id too but cannot stand in a slot, so it is refused before the
        // catalogue is asked.
        if (bus.VehID == GameplayLevelConfigs::ID_VEH_GARAGE || !catalogue || !catalogue->GetVehById(bus.VehID))
            return which + ": the vehicle catalogue has no type " + std::to_string(bus.VehID);
        // This null test also covers the passenger loop below, which uses the table without
        // testing it again.
        if (!colours || !colours->count(bus.ColorType)) return which + ": no colour " + std::to_string(bus.ColorType);
        // Vehicle types are named by their seat count.
        if (bus.passengerInBus.size() > static_cast<std::size_t>(bus.VehID)) return which + ": more passengers than seats";
        for (int colour : bus.passengerInBus)
            if (!colours->count(colour)) return which + ": a passenger of no colour " + std::to_string(colour);
    }
    for (int id : state.ParkingSlotOpened)
        if (static_cast<std::size_t>(id) >= slotCount) return "the board has no slot " + std::to_string(id) + " to open";
    return {};
}

// Works in two stages: everything is read and checked into model first, and the board is touched
// only once model is set.
void CoreGameManager::LoadSnapshot(const std::string& snapshotData) {
    auto parsed = GameSnapshot::StateSnapShot::FromJson(snapshotData);
    std::optional<GameplayLevelConfigs> model;
    std::string problem = parsed ? std::string() : parsed.error();
    if (parsed) {
        ColorGenerator::GenerateRandomColors(ColorGenerator::COUNT_MAX_COLOR_DEFAULT);
        auto built = GameplayLevelConfigs::FromRaw(parsed.value().RawConfig);
        // The checks build on each other, so their order matters. The last one assigns problem and
        // tests it in the same condition; model is filled only when that text comes back empty.
        if (!built)
            problem = built.error();
        else if (!CanLayOut(built.value()))
            problem = "the level root names what the catalogues lack";
        else if (problem = SnapshotProblem(parsed.value()); problem.empty())
            model = std::move(built).value();
    }
    if (!model) {
        engine::Log::Error("String is not correct format: " + problem);
        // The board goes back to the level's own start rather than a half-rebuilt one.
        if (Loader() && !Loader()->JsonLevel.empty()) InitGame();
        return;
    }
    const GameSnapshot::StateSnapShot& state = parsed.value();
    if (PassengerManager) PassengerManager->Clear();
    if (ParkingLotManager) ParkingLotManager->Clear();
    if (BusManager) BusManager->Clear();
    // No InitGame runs on this path, so the flag is cleared here; otherwise a board restored after
    // an end could not end again.
    ended_ = false;
    CurrentLevelConfig = std::move(model);
    LoadLevel(state.LevelType, *CurrentLevelConfig, true);
    // Comes after LoadLevel because the parked vehicles need the slots that it lays out.
    if (ParkingLotManager) ParkingLotManager->LoadSnapshot(state);
}

void CoreGameManager::TestSnapShot() {
    engine::Log::Info(GetSnapshoot());
    LoadSnapshot(GetSnapshoot());
}

bool CoreGameManager::CanLayOut(const GameplayLevelConfigs& model) const {
    const std::string problem = LayoutProblem(model);
    if (problem.empty()) return true;
    engine::Log::Error("Level " + std::to_string(Loader() ? Loader()->LevelID : 0) +
                       " cannot be played: " + problem + ".");
    return false;
}

// Colours are checked record by record, while vehicle types are gathered in a set and checked at
// the end, so each type and its template is looked up once however many records use it.
std::string CoreGameManager::LayoutProblem(const GameplayLevelConfigs& model) {
    // Fills the table that is dereferenced below; the launcher can ask before a board has been
    // loaded.
    ColorGenerator::GenerateRandomColors(ColorGenerator::COUNT_MAX_COLOR_DEFAULT);
    const auto catalogue = VehConfigs::Instance();
    if (!catalogue) return "the vehicle catalogue " + std::string(VehConfigs::PATH) + " cannot be read";
    const auto& colours = *ColorGenerator::ColorConfigs;
    std::set<int> types;
    auto badColour = [&](int colour, const std::string& where) -> std::string {
        if (colours.count(colour)) return {};
        return where + " names the colour " + std::to_string(colour) +
               ", which the colour table lacks (colours are 1 to 10)";
    };
    for (std::size_t i = 0; i < model.ParkingConfigs.size(); ++i) {
        const auto& record = model.ParkingConfigs[i];
        const std::string where = "VD[" + std::to_string(i) + "]";
        // For a garage only the garage type and its queue are checked; the record's own vehicle
        // type and colour are not read.
        if (record.G) {
            types.insert(GameplayLevelConfigs::ID_VEH_GARAGE);
            // Types and colours pair up by index, so the shorter list sets the length: 5 types
            // with 3 colours give 3 queued vehicles to check.
            const std::size_t queued = std::min(record.ListVehType.size(), record.ListColorType.size());
            for (std::size_t k = 0; k < queued; ++k) {
                types.insert(record.ListVehType[k]);
                if (auto bad = badColour(record.ListColorType[k], where); !bad.empty()) return bad;
            }
        } else {
            types.insert(record.VehType);
            if (auto bad = badColour(record.ColorType, where); !bad.empty()) return bad;
        }
    }
    for (int colour : model.PassengerTypes)
        if (auto bad = badColour(colour, "the passenger queue"); !bad.empty()) return bad;
    for (int type : types) {
        const VehConfig* entry = catalogue->GetVehById(type);
        if (!entry)
            return "it names the vehicle type " + std::to_string(type) +
                   ", which the vehicle catalogue lacks";
        // Reading the template now turns a missing one into a refusal before anything is placed,
        // instead of a failure halfway through the layout.
        if (!engine::Assets::Get<engine::Template>(entry->Template))
            return "the template " + entry->Template + " of vehicle type " + std::to_string(type) +
                   " cannot be read";
    }
    return {};
}

// Lays out the parts in a fixed order and fires OnLoadLevel last, so its listeners find the slots,
// vehicles and passengers in place. A standard exception is logged, ends the layout at that step
// and does not reach the caller.
void CoreGameManager::LoadLevel(LevelType levelType, const GameplayLevelConfigs& model, bool isSnapShot) {
    try {
        ::LevelLoader* loader = Loader();
        // The parking lot manager gets the loader's true type, while the bus and passenger
        // managers get the type passed in.
        if (ParkingLotManager)
            ParkingLotManager->OnLoadLevel(&model, loader ? loader->TrueLevelType : levelType);
        if (BusManager) BusManager->OnLoadLevel(model, levelType, isSnapShot);
        if (PassengerManager) PassengerManager->OnLoadLevel(model, levelType, isSnapShot);
        if (WorldLoaderScope) WorldLoaderScope->LoadEnviroment();
        if (LoadingManager* loading = LoadingManager::Instance()) loading->LoadScene(false);
        OnLoadLevel.Invoke();
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what());
    }
}

void CoreGameManager::OnEndGameAction(EndGameStatus status) {
    if (ended_) {
        engine::Log::Warning("The level has ended already; a second end (" +
                             std::string(engine::EnumName(status)) + ") is ignored.");
        return;
    }
    // Set before the events below, so a listener that asks for another end is turned away by the
    // test above.
    ended_ = true;
    // Captured before the end is announced, so the snapshot shows the board before end listeners
    // can change it.
    SaveGameSnapshot();
    if (status != EndGameStatus::FULL_PARKINGLOT) {
        OnEndGame.Invoke(status);
        return;
    }
    // Input stays blocked through the loss delay. LoseRoutine holds the matching release, so the
    // two must stay paired.
    BlockerEveryThing::Block(true);
    OnInitLoseGame.Invoke();
    StartCoroutine(LoseRoutine());
}

engine::Routine CoreGameManager::LoseRoutine() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(kLossDelaySeconds);
    // Released before the event, so whatever its listeners open can take input.
    BlockerEveryThing::Block(false);
    OnEndGame.Invoke(EndGameStatus::FULL_PARKINGLOT);
}

void CoreGameManager::OnRevive() {
    // Without this, OnEndGameAction would ignore the next win or loss as a second end.
    ended_ = false;
}

void CoreGameManager::InformUseBoosting(const std::string& boostingType, const std::string& reason,
                                        const std::string& sink) {
    ::LevelLoader* loader = Loader();
    std::vector<int> indices;
    if (PassengerManager) indices = PassengerManager->GetAvailablePassengerVisualIndices();
    // -1 tells listeners that no passenger was available, or that there is no passenger manager.
    const int passengerIndex = indices.empty() ? -1 : indices.front();
    OnBoostingUsed.Invoke(loader ? loader->LevelID : 0, loader ? loader->TrueLevelType : LevelType::NORMAL,
                          boostingType, passengerIndex, reason, sink);
}

std::string CoreGameManager::GetSnapshoot() const {
    ::GameSnapshot local;
    const ::GameSnapshot* snapshot = GameSnapshot;
    if (!snapshot) {
        // A stand-alone snapshot object needs only these two managers. It is declared outside the
        // branch because the pointer to it is used after the branch closes.
        local.BusManager = BusManager;
        local.PassengerManager = PassengerManager;
        snapshot = &local;
    }
    GameSnapshot::StateSnapShot state = snapshot->GetLevelRawConfig();
    if (const ::LevelLoader* loader = Loader()) state.LevelType = loader->TrueLevelType;
    return state.ToJson();
}

void CoreGameManager::SaveGameSnapshot() {
    OnCaptureGameSnapshot.Invoke(GetSnapshoot());
}
