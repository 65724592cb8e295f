/*
 * Checks puzzle levels in a headless run of the real game and rates how forgiving they are. Run
 * gathers the levels from files, folders or a catalogue and passes each to one LevelChecker, whose
 * World keeps a single engine instance alive for all of them. Check goes in stages, and a failed
 * stage ends it: the text is validated, the game lays the level out, the solver searches a
 * snapshot of that board through BoardGeometry, and Replay taps the winning order in the game. The
 * stages share the engine's scene, so BoardGeometry must be gone before the replay starts.
 */
#include "tools/LevelCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "gameplay/BoardStill.h"
#include "gameplay/BoundObject.h"
#include "gameplay/BusGarage.h"
#include "gameplay/BusManager.h"
#include "gameplay/BusObject.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/D_R_LimitColorRemap.h"
#include "gameplay/GameplayLevelConfigs.h"
#include "gameplay/GameplayStartup.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerManager.h"
#include "gameplay/PassengerSlot.h"
#include "gameplay/VehConfigs.h"
#include "gameplay/WorldLoader.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/storage/DataFolder.h"
#include "tools/LevelSolver.h"

namespace levelcheck {

namespace {

constexpr float kLookAhead = 100.0f;  // the vehicles' own look-ahead length
// The most frames Start steps while waiting for the game to announce that the level has begun.
constexpr int kStartFrames = 300;
// Counted on the engine's clock, anew for each tap and once more for the end of the level.
constexpr double kSettleLimitSeconds = 30.0;

// The seats count only while problem is empty; a type with a problem keeps 0 seats.
struct VehicleKind {
    int seats = 0;
    std::string problem;
};

// What a vehicle type's template says about its seats; a problem when it cannot be played.
VehicleKind KindOf(int type) {
    VehicleKind kind;
    const auto catalogue = VehConfigs::Instance();
    const VehConfig* entry = catalogue ? catalogue->GetVehById(type) : nullptr;
    // The garage id is refused even if the catalogue has an entry for it, so it can stand neither
    // as a vehicle on the board nor in a garage's queue.
    if (!entry || type == GameplayLevelConfigs::ID_VEH_GARAGE) {
        kind.problem = "vehicle type " + std::to_string(type) + " is not in the vehicle catalogue";
        return kind;
    }
    auto prototype = engine::Assets::Get<engine::Template>(entry->Template);
    const BusObject* bus = prototype ? prototype->GetComponent<BusObject>() : nullptr;
    if (!bus) {
        kind.problem =
            "vehicle type " + std::to_string(type) + " has no vehicle template (" + entry->Template + ")";
        return kind;
    }
    // Each seat needs an anchor: a template with Slot 6 and 4 entries in SeatConfigs is reported
    // as "6 seats but 4 seat anchors".
    if (static_cast<int>(bus->SeatConfigs.size()) != bus->Slot) {
        kind.problem = "vehicle type " + std::to_string(type) + " has " + std::to_string(bus->Slot) +
                       " seats but " + std::to_string(bus->SeatConfigs.size()) + " seat anchors";
        return kind;
    }
    kind.seats = bus->Slot;
    return kind;
}

bool IsColour(int c) {
    return c >= 1 && c <= 10;
}

// Parses the text and checks its records against the catalogue and the passengers.
void Validate(const std::string& text, LevelType type, LevelReport& report) {
    // Only an empty or unparsable text ends the check early. Past that, problems pile up so that
    // one run shows as many as it can, and Check takes an empty list as a pass.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        report.problems.push_back("the level text is empty");
        return;
    }
    auto model = GameplayLevelConfigs::FromText(text);
    if (!model) {
        report.problems.push_back("does not parse: " + model.error());
        return;
    }
    // Parallel lists: seatsOf[i] belongs to vehicleColours[i], and garageSeats[g][k] to
    // garageColours[g][k]. Colours are kept apart from seats because the remap further down
    // rewrites colours alone; both lists must grow together.
    std::vector<int> vehicleColours, seatsOf;
    std::vector<std::vector<int>> garageColours, garageSeats;
    for (std::size_t i = 0; i < model->ParkingConfigs.size(); ++i) {
        const auto& record = model->ParkingConfigs[i];
        const std::string where = "VD[" + std::to_string(i) + "]: ";
        if (!record.G) {
            const VehicleKind kind = KindOf(record.VehType);
            if (!kind.problem.empty()) report.problems.push_back(where + kind.problem);
            if (!IsColour(record.ColorType))
                report.problems.push_back(where + "colour " + std::to_string(record.ColorType) +
                                          " is not 1 to 10");
            vehicleColours.push_back(record.ColorType);
            seatsOf.push_back(kind.seats);
            continue;
        }
        // Types and colours pair up by index and the shorter list decides: 3 types with 2 colours
        // make 2 vehicles. World::Board counts a queue the same way, so this check and the search
        // see the same vehicles.
        const std::size_t queued = std::min(record.ListVehType.size(), record.ListColorType.size());
        if (queued == 0) report.problems.push_back(where + "the garage holds no vehicle");
        garageColours.emplace_back();
        garageSeats.emplace_back();
        for (std::size_t k = 0; k < queued; ++k) {
            const VehicleKind kind = KindOf(record.ListVehType[k]);
            if (!kind.problem.empty()) report.problems.push_back(where + kind.problem);
            if (!IsColour(record.ListColorType[k]))
                report.problems.push_back(where + "colour " + std::to_string(record.ListColorType[k]) +
                                          " is not 1 to 10");
            garageColours.back().push_back(record.ListColorType[k]);
            garageSeats.back().push_back(kind.seats);
        }
    }
    // The seat count further down reads this list after the remap, so it holds the colours the
    // board will play with, not those in the text.
    std::vector<int> passengers = model->PassengerTypes;
    if (passengers.empty()) report.problems.push_back("no passengers");
    for (int c : passengers)
        if (!IsColour(c)) {
            // One bad colour is enough; a long queue would otherwise repeat the message for each
            // passenger.
            report.problems.push_back("passenger colour " + std::to_string(c) + " is not 1 to 10");
            break;
        }

    if (type != LevelType::NORMAL) {
        // The board plays with four colours: every passenger colour needs a vehicle to fold onto.
        std::vector<int> carried = vehicleColours;
        // Vehicles still queued in garages count as carriers too, so a colour found only in a
        // garage passes.
        for (const auto& g : garageColours) carried.insert(carried.end(), g.begin(), g.end());
        for (int c : passengers)
            if (std::find(carried.begin(), carried.end(), c) == carried.end()) {
                report.problems.push_back("passenger colour " + std::to_string(c) + " is on no vehicle");
                break;
            }
        // BusRemap goes first because it fills the map that the garages and the passengers are
        // then recoloured through. The count below must come after all three: if colours 3 and 7
        // both end up as 3, with 4 and 6 seats, the level needs 10 passengers of colour 3.
        D_R_LimitColorRemap remap;
        remap.BusRemap(vehicleColours);
        // Pointers to the rows of garageColours, so the recolouring lands in the lists that are
        // counted below.
        std::vector<std::vector<int>*> queues;
        for (auto& g : garageColours) queues.push_back(&g);
        D_R_LimitColorRemap::RemapGarageColors(remap.GetMap(), queues);
        D_R_LimitColorRemap::RemapPassengerColors(remap.GetMap(), passengers);
    }

    // Seats and passengers must match exactly for each colour; spare seats are as much a problem
    // as missing ones.
    std::map<int, int> seats, riders;
    for (std::size_t i = 0; i < vehicleColours.size(); ++i) seats[vehicleColours[i]] += seatsOf[i];
    for (std::size_t g = 0; g < garageColours.size(); ++g)
        for (std::size_t k = 0; k < garageColours[g].size(); ++k)
            seats[garageColours[g][k]] += garageSeats[g][k];
    for (int c : passengers) riders[c] += 1;
    std::map<int, int> colours = seats;
    // Only the keys matter here: insert adds the colours that passengers have and vehicles lack.
    // The lookups below then create the missing side as 0, so 6 passengers of colour 4 without a
    // vehicle read "colour 4 has 0 seats and 6 passengers".
    colours.insert(riders.begin(), riders.end());
    for (const auto& entry : colours) {
        const int c = entry.first;
        if (seats[c] == riders[c]) continue;
        report.problems.push_back("colour " + std::to_string(c) + " has " + std::to_string(seats[c]) +
                                  " seats and " + std::to_string(riders[c]) + " passengers");
    }
}

// The board's own colliders answer the model's questions: vehicles still standing on the board
// switched on, all others off, and each garage's queued vehicles stood in its exit as it pushes
// them (switched on only while the model has one standing there).
class BoardGeometry : public SolverGeometry {
public:
    BoardGeometry(BusManager& buses, const SolverBoard& board) : buses_(buses) {
        for (const auto& bus : buses.BusObjects) pieces_.emplace_back(bus.Get());
        board_ = buses.BusObjects.size();
        for (std::size_t g = 0; g < buses.Garages.size(); ++g) {
            BusGarage* garage = buses.Garages[g].Get();
            for (std::size_t k = 0; k < board.garages[g].size(); ++k)
                pieces_.emplace_back(StandIn(*garage, garage->VehType[k]));
        }
        // Sized once and never again, since SweepOf and ExitOf hand out references to the
        // elements.
        sweeps_.resize(pieces_.size());
        exits_.resize(buses.Garages.size());
    }
    ~BoardGeometry() override {
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            BusObject* bus = pieces_[i].Get();
            if (!bus) continue;
            if (i < board_) {
                if (bus->boxCollider) bus->boxCollider->SetEnabled(true);
            } else {
                engine::DestroyImmediate(bus->gameObject());
            }
        }
    }

    // A cast's nearest hit among colliders that are switched on is the nearest of their own hits,
    // so each vehicle's sweep is cast once with everything standing, peeling off the vehicle hit
    // each time: the list of vehicles in its way, nearest first, and what lies past them. A
    // board's answer is then the first of them still standing. Exits are overlap tests, answered
    // the same way from the vehicles that overlap them. The search asks thousands of boards; the
    // engine is asked once per vehicle.
    Ahead LookAhead(int piece, const Presence& present) override {
        // With blockers 4 and 2 and the edge beyond, a board where 4 has left but 2 still stands
        // answers Vehicle; once both are gone the answer is Edge.
        const Sweep& sweep = SweepOf(piece);
        for (int blocker : sweep.blockers)
            if (present[static_cast<std::size_t>(blocker)]) return Ahead::Vehicle;
        return sweep.beyond;
    }

    bool ExitClear(std::size_t garage, const Presence& present) override {
        // A walled exit stays shut on every board; otherwise a single standing blocker is enough
        // to close it.
        const Exit& exit = ExitOf(garage);
        if (exit.walled) return false;
        for (int blocker : exit.blockers)
            if (present[static_cast<std::size_t>(blocker)]) return false;
        return true;
    }

private:
    // What one vehicle meets straight ahead, nearest first. The value of beyond counts only when
    // none of the blockers stands any more.
    struct Sweep {
        bool known = false;
        std::vector<int> blockers;
        Ahead beyond = Ahead::Nothing;
    };
    struct Exit {
        bool known = false;
        bool walled = false;  // something that never leaves stands in it, or it has no exit box
        std::vector<int> blockers;
    };

    int PieceOf(const engine::GameObject* object) const {
        // The collider hit may sit on a child object, so the search climbs to the vehicle that
        // owns it. The result is -1 for no object, for an object that is not part of a vehicle,
        // and for a vehicle that is not in pieces_.
        const BusObject* bus = object ? object->GetComponentInParent<BusObject>() : nullptr;
        for (std::size_t i = 0; i < pieces_.size() && bus; ++i)
            if (pieces_[i].Get() == bus) return static_cast<int>(i);
        return -1;
    }

    const Sweep& SweepOf(int piece) {
        Sweep& sweep = sweeps_[static_cast<std::size_t>(piece)];
        if (sweep.known) return sweep;
        // Set before the work, so that each early return below is remembered as well. A piece
        // without a vehicle or collider keeps an empty list and Nothing.
        sweep.known = true;
        // Starts from everything standing, whatever board is being asked about, because the
        // finished list has to serve all boards.
        Presence standing(pieces_.size(), true);
        // Each pass takes one vehicle away, and a last pass sees what lies behind them. With 3
        // pieces at most 2 others can be hit, so the third pass finds the end; the bound only
        // makes sure that the loop stops.
        for (std::size_t guard = 0; guard <= pieces_.size(); ++guard) {
            // Must run again before each cast, since this is what switches off the collider of the
            // vehicle struck in the pass before.
            Apply(standing);
            BusObject* bus = pieces_[static_cast<std::size_t>(piece)].Get();
            if (!bus || !bus->boxCollider) return sweep;
            const engine::OrientedBox box = bus->boxCollider->worldBox();
            // The cast wants half extents in world units: a collider of 2 by 1 by 4 at scale 0.5
            // gives 0.5, 0.25 and 1.
            const engine::Vector3 half =
                engine::Vector3::Scale(bus->boxCollider->size(), bus->transform()->lossyScale()) * 0.5f;
            engine::RaycastHit hit;
            if (!engine::Physics::BoxCast(box.center, half, bus->transform()->forward(), hit,
                                          bus->transform()->rotation(), kLookAhead,
                                          engine::LayerMask::Everything()))
                return sweep;  // Nothing
            engine::GameObject* object = hit.gameObject();
            // Asked before the vehicle and wall tests, because reaching the board's edge is an
            // answer of its own and must not be read as a wall.
            if (object && object->GetComponentInParent<BoundObject>()) {
                sweep.beyond = Ahead::Edge;
                return sweep;
            }
            if (!object || !object->GetComponentInParent<BusObject>()) return sweep;  // a wall: Nothing
            const int blocker = PieceOf(object);
            // Such a hit cannot be peeled off, and casting again would only find it again. Ending
            // with Vehicle beyond makes LookAhead answer Vehicle on every board, whichever
            // blockers have left.
            if (blocker < 0 || blocker == piece || !standing[static_cast<std::size_t>(blocker)]) {
                sweep.beyond = Ahead::Vehicle;  // a vehicle that is no piece of the level
                return sweep;
            }
            sweep.blockers.push_back(blocker);
            standing[static_cast<std::size_t>(blocker)] = false;
        }
        return sweep;
    }

    const Exit& ExitOf(std::size_t garage) {
        Exit& exit = exits_[garage];
        if (exit.known) return exit;
        exit.known = true;
        BusGarage* g = buses_.Garages[garage].Get();
        // Without an exit box there is nothing to test, so the garage counts as shut for good.
        if (!g || !g->PlacementHitBox) {
            exit.walled = true;
            return exit;
        }
        Apply(Presence(pieces_.size(), true));
        const engine::OrientedBox box = g->PlacementHitBox->worldBox();
        // The mask limits the test to the vehicles' layer, so scenery on other layers does not
        // close an exit.
        for (const auto& collider : engine::Physics::OverlapBox(box.center, box.halfExtents, box.rotation,
                                                                engine::LayerMask::GetMask({"BusObject"}))) {
            // A collider that leads to no known piece can never be cleared by the search, so it
            // walls the exit.
            const int blocker = collider ? PieceOf(collider->gameObject()) : -1;
            if (blocker < 0)
                exit.walled = true;
            else
                exit.blockers.push_back(blocker);
        }
        return exit;
    }

private:
    BusObject* StandIn(BusGarage& garage, int type) {
        // Returns null when the catalogue, the type or its template is missing; the callers skip
        // null pieces.
        const auto catalogue = VehConfigs::Instance();
        const VehConfig* entry = catalogue ? catalogue->GetVehById(type) : nullptr;
        auto prototype = entry ? engine::Assets::Get<engine::Template>(entry->Template) : nullptr;
        BusObject* bus = prototype ? prototype->Instantiate<BusObject>(buses_.gameObject()) : nullptr;
        if (!bus) return nullptr;
        // Stood at the middle of the exit box where there is one, else at the garage itself, and
        // turned the garage's way, so that a later cast along its forward direction starts where
        // the queued vehicle would.
        const engine::Vector3 exit = garage.PlacementHitBox ? garage.PlacementHitBox->transform()->position()
                                                            : garage.transform()->position();
        bus->transform()->SetPositionAndRotation(exit, garage.transform()->rotation());
        // Kept out of the scene until Apply switches it on for a board that has it standing.
        bus->gameObject()->SetActive(false);
        return bus;
    }

    void Apply(const Presence& present) {
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            BusObject* bus = pieces_[i].Get();
            if (!bus) continue;
            if (i < board_) {
                if (bus->boxCollider) bus->boxCollider->SetEnabled(present[i]);
            } else if (bus->gameObject()->activeSelf() != present[i]) {
                bus->gameObject()->SetActive(present[i]);
            }
        }
    }

    BusManager& buses_;
    std::vector<engine::Ref<BusObject>> pieces_;
    std::size_t board_ = 0;
    std::vector<Sweep> sweeps_;
    std::vector<Exit> exits_;
};

// Natural order, so that "Level 2" comes before "Level 10".
bool NaturalLess(const std::string& a, const std::string& b) {
    // "Level 2" and "Level 10" agree up to the digits, then 2 is compared with 10 as a number.
    // Plain text order would compare '2' with '1' and put "Level 10" first.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            const long long na = std::stoll(a.substr(i, ei - i)), nb = std::stoll(b.substr(j, ej - j));
            if (na != nb) return na < nb;
            // Equal numbers can differ in length, as 7 and 07 do, so each side skips its own run
            // of digits and i and j may drift apart.
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    // Compares what is left, not the full lengths, because of that drift. "Level 1" comes before
    // "Level 1b", while "a7" and "a07" are equal: neither is less than the other.
    return a.size() - i < b.size() - j;
}

}  // namespace

// The engine with the gameplay scene loaded, plus what its listeners record. One World serves
// level after level, so Start resets what belongs to a single level.
struct LevelChecker::World {
    std::unique_ptr<engine::Application> application;
    // These four are found in the loaded scene and stay null if loading fails; Ready tests them,
    // and the other methods use them without asking again.
    CoreGameManager* core = nullptr;
    BusManager* buses = nullptr;
    ParkingLotManager* slots = nullptr;
    PassengerManager* passengers = nullptr;
    // Log texts of level Error or Exception. Check clears them before a start and adds them to the
    // report if the game fails to lay the level out.
    std::vector<std::string> errors;
    int sink = 0;
    // Runs on across levels and is never set back; Replay only compares it with its value just
    // before a tap.
    int arrivals = 0;
    std::vector<EndGameStatus> ends;
    bool started = false;

    std::filesystem::path dataDir;

    World() {
        // The game's save machinery wakes with the world: give it a folder of its own, not the
        // designer's working folder.
        dataDir = std::filesystem::temp_directory_path() /
                  ("kelvora-levelcheck-" + std::to_string(std::hash<const void*>()(this)));
        // Comes before the Application is built, so nothing it wakes can settle on another folder
        // first.
        engine::DataFolder::SetPath(dataDir);
        application = std::make_unique<engine::Application>();
        // Keeps engine messages out of the tool's own error stream; the sink below still catches
        // the serious ones.
        engine::Log::SetStderr(false);
        sink = engine::Log::AddSink([this](const engine::LogEntry& e) {
            if (e.level == engine::LogLevel::Error || e.level == engine::LogLevel::Exception)
                errors.push_back(e.text);
        });
        engine::Screen::SetResolution(engine::Screen::referenceWidth, engine::Screen::referenceHeight);
        engine::Input::Reset();
        engine::Assets::InstallSceneFileLoader();
        GameplayStartup::Register();
        // The file loader and the gameplay registrations have to be in place before the scene is
        // loaded. If loading fails, the constructor just returns and the null pointers tell Ready,
        // so Check and Play report it without an exception.
        if (!engine::SceneManager::LoadScene(GameplayStartup::kWorldScene, engine::LoadSceneMode::Additive))
            return;
        // The world takes some frames to set itself up, so the objects are looked up only after
        // the flag is raised or 30 frames have passed.
        for (int i = 0; i < 30 && !WorldLoader::IsInitialized; ++i) application->Step();
        core = engine::SceneManager::FindFirstObjectOfType<CoreGameManager>();
        buses = engine::SceneManager::FindFirstObjectOfType<BusManager>();
        slots = engine::SceneManager::FindFirstObjectOfType<ParkingLotManager>();
        passengers = engine::SceneManager::FindFirstObjectOfType<PassengerManager>();
        // The listeners capture this object, and the tag made from its address is the key the
        // destructor removes them by.
        CoreGameManager::OnStartGame.Add(engine::EventKey::Tag(this), [this] { started = true; });
        CoreGameManager::OnEndGame.Add(engine::EventKey::Tag(this),
                                       [this](EndGameStatus s) { ends.push_back(s); });
        BusManager::OnBusCome.Add(engine::EventKey::Tag(this),
                                  [this](const BusManager::BusList&) { ++arrivals; });
    }
    ~World() {
        // The order matters. The listeners go first, because they point into this object and the
        // shutdown may still raise events. The application goes before the folder is reset and
        // deleted. The log sink goes after the application, so messages from the shutdown still
        // have somewhere to land.
        CoreGameManager::OnStartGame.Remove(engine::EventKey::Tag(this));
        CoreGameManager::OnEndGame.Remove(engine::EventKey::Tag(this));
        BusManager::OnBusCome.Remove(engine::EventKey::Tag(this));
        engine::SceneManager::SetSceneFileLoader(nullptr);
        application.reset();  // whatever it saves on the way out goes to the run's own folder
        engine::Log::RemoveSink(sink);
        engine::Log::SetStderr(true);
        engine::DataFolder::Reset();
        // The error code form is used because a destructor must not throw; a folder that cannot be
        // deleted is left behind.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    bool Ready() const { return core && buses && slots && passengers; }

    bool Start(const std::string& text, LevelType type) {
        // Both records are reset before InitGame, since the game may raise its start event inside
        // that call, and an end left over from the last level would cut the next replay short.
        // Needs Ready to be true.
        started = false;
        ends.clear();
        // Every level is played as number 1, whatever its number in the catalogue; the text and
        // the type are what set it apart.
        core->SetLevel(1, text, type, type);
        core->InitGame();
        for (int i = 0; i < kStartFrames && !started; ++i) application->Step();
        // The start event alone is not enough: the game must also hold a parsed level.
        return started && core->CurrentLevelConfig.has_value();
    }

    BusObject* Bus(int id) const {
        // A vehicle that is no longer active is not found, so a tap on one that has left the board
        // is reported as missing rather than performed.
        for (const auto& bus : buses->BusObjects)
            if (bus && bus->BusID() == id && bus->gameObject()->activeInHierarchy()) return bus.Get();
        return nullptr;
    }

    // Nothing drives, walks, jumps or slides any more.
    bool Settled() const { return IsBoardStill(*buses, passengers); }

    SolverBoard Board() const {
        // A snapshot for the solver, taken after Start and before the first tap. Vehicles and
        // garages are listed in the order BoardGeometry numbers its pieces; changing one without
        // the other would make the search ask about the wrong vehicles.
        SolverBoard board;
        for (const auto& bus : buses->BusObjects) board.vehicles.push_back({bus->ColorType, bus->Slot});
        for (const auto& garage : buses->Garages) {
            board.garages.emplace_back();
            // Queued vehicles do not stand on the board yet, so their seats come from the template
            // through KindOf, not from a live object.
            const std::size_t queued = std::min(garage->VehType.size(), garage->ColorType.size());
            for (std::size_t k = 0; k < queued; ++k)
                board.garages.back().push_back({garage->ColorType[k], KindOf(garage->VehType[k]).seats});
        }
        // One queue for each move strategy, with those already in slots ahead of those waiting.
        // Slots holding colours 3, none and 5, with a 2 waiting, give the queue 3, 5, 2.
        for (const auto& strategy : passengers->MoveHandler->MoveStrategies()) {
            board.queues.emplace_back();
            for (const auto& slot : strategy->PassengerSlots)
                if (slot->Passenger) board.queues.back().push_back(slot->Passenger->ColorType);
            for (const auto& waiting : strategy->Passengers)
                board.queues.back().push_back(waiting->ColorType);
        }
        board.openSlots = slots->TotalParkinglotAvaible();
        return board;
    }

    // The taps once more in the real game, each after the board has settled.
    std::string Replay(const std::string& text, LevelType type, const std::vector<int>& taps,
                       double& seconds) {
        // Returns an empty text when the level is won, otherwise what went wrong. The level is
        // laid out afresh, because the search has only studied the first layout.
        if (!Start(text, type)) return "the level did not start again";
        // Taken after the layout, so the reported seconds cover play alone.
        const double begin = engine::Time::time();
        for (std::size_t i = 0; i < taps.size(); ++i) {
            BusObject* bus = Bus(taps[i]);
            if (!bus)
                return "tap " + std::to_string(i + 1) + ": no vehicle " + std::to_string(taps[i]) +
                       " on the board";
            // Read before the tap, so an arrival raised during the tap itself is counted.
            const int before = arrivals;
            bus->PerformBoxRaycast();
            // The raycast is what sends a vehicle off. One that is still Free afterwards was
            // refused by the game, so the search and the game disagree about this tap.
            if (bus->BusStates == BusObject::BusState::Free)
                return "tap " + std::to_string(i + 1) + ": vehicle " + std::to_string(taps[i]) +
                       " did not drive";
            // Waits for an arrival as well as for stillness, since the board may look still before
            // the tapped vehicle has got going. Running out of time is not a failure by itself:
            // the next tap or the final check decides.
            const double limit = engine::Time::time() + kSettleLimitSeconds;
            while (engine::Time::time() < limit && (arrivals == before || !Settled()) && ends.empty())
                application->Step();
            // An end after the last tap is what the order is meant to bring; an end before it
            // means that the game went another way than the search.
            if (!ends.empty() && i + 1 < taps.size()) return "the level ended early";
        }
        // The win may be announced some time after the last vehicle has settled.
        const double limit = engine::Time::time() + kSettleLimitSeconds;
        while (ends.empty() && engine::Time::time() < limit) application->Step();
        seconds = engine::Time::time() - begin;
        if (ends.empty()) return "the level did not end";
        // The first end raised is the one that counts.
        if (ends.front() != EndGameStatus::WIN)
            return "the level ended " + std::string(engine::EnumName(ends.front()));
        return {};
    }
};

LevelChecker::LevelChecker() : world_(std::make_unique<World>()) {}
LevelChecker::~LevelChecker() = default;

std::string LevelChecker::Play(const std::string& text, LevelType type, const std::vector<int>& taps,
                               double& seconds, long& frames) {
    // When the world is not ready, seconds and frames are left as the caller set them.
    if (!world_->Ready()) return "the gameplay world cannot be loaded";
    // The frame count includes laying the level out, while seconds starts after that.
    const int64_t first = engine::Time::frameCount();
    std::string outcome = world_->Replay(text, type, taps, seconds);
    frames = static_cast<long>(engine::Time::frameCount() - first);
    return outcome;
}

LevelDifficulty RatedDifficulty(double winShare) {
    // Each bound belongs to the easier mark. 137 wins in 1000 orders are a share of 0.137, under
    // 0.5 but over 0.1, so MEDIUM; 15 wins give 0.015, so VERY_HARD.
    if (winShare >= 0.5) return LevelDifficulty::EASY;
    if (winShare >= 0.1) return LevelDifficulty::MEDIUM;
    if (winShare >= 0.02) return LevelDifficulty::HARD;
    return LevelDifficulty::VERY_HARD;
}

LevelReport LevelChecker::Check(const std::string& name, const std::string& text, LevelType type,
                                const RatingOptions* rating) {
    LevelReport report;
    report.name = name;
    World& w = *world_;
    if (!w.Ready()) {
        report.problems.push_back("the gameplay world cannot be loaded");
        return report;
    }
    // The text is checked before the game sees it, so the messages name the record at fault. Any
    // problem ends the check with valid still false.
    Validate(text, type, report);
    if (!report.problems.empty()) return report;

    // Leaves only what this level's layout logs to be reported.
    w.errors.clear();
    if (!w.Start(text, type)) {
        report.problems.push_back("the game does not lay it out");
        for (const auto& e : w.errors) report.problems.push_back(e);
        return report;
    }
    // Valid means both that the text passed and that the game laid it out.
    report.valid = true;

    const SolverBoard board = w.Board();
    SolveResult result;
    {
        BoardGeometry geometry(*w.buses, board);
        result = Solve(board, geometry);
        if (result.won && rating) {
            report.rating = Rate(board, geometry, *rating);
            // A rating that stopped early keeps its figures for printing, but the level does not
            // count as rated.
            report.rated = report.rating.complete;
        }
    }
    report.statesVisited = result.statesVisited;
    if (!result.won) {
        report.reason = result.reason;
        return report;
    }
    report.winnable = true;
    report.taps = result.busIds;
    report.pieces = result.pieces;
    if (!play_) {
        report.verified = true;  // taken on trust: the caller asked for the search alone
        return report;
    }
    const std::string replay = w.Replay(text, type, result.busIds, report.playSeconds);
    report.verified = replay.empty();
    // A winning order that the game does not follow leaves the level winnable but unverified, and
    // Run does not count it as won.
    if (!report.verified) report.reason = "the game did not follow the winning order: " + replay;
    return report;
}

void LevelChecker::Print(const LevelReport& report, std::ostream& out) {
    out << report.name << ": ";
    if (!report.valid) {
        out << "INVALID";
        for (const auto& p : report.problems) out << "\n  " << p;
        out << "\n";
        return;
    }
    if (!report.winnable) {
        out << "valid; CANNOT BE WON without boosters: " << report.reason << "\n";
        return;
    }
    out << "valid; winnable in " << report.taps.size() << " taps:";
    for (int id : report.taps) out << " " << id;
    if (report.verified) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", report.playSeconds);
        out << " (played by the game: WIN after " << seconds << " s; " << report.statesVisited
            << " states searched)\n";
        // No samples means that no rating was asked for or made, so the line is left out.
        if (report.rating.samples > 0) {
            const Rating& r = report.rating;
            char share[32];
            std::snprintf(share, sizeof share, "%.1f", 100.0 * r.WinShare());
            out << "  rating: " << share << " % of " << r.samples << " random orders win; "
                << r.winningFirstTaps << " of " << r.firstTaps << " first taps can still win; ";
            // 0 stands for a level that no order can lose.
            if (r.repairableUntil > 0)
                out << "repairable until tap " << r.repairableUntil;
            else
                out << "every order wins";
            out << "; " << engine::EnumName(RatedDifficulty(r.WinShare()));
            if (!r.complete)
                out << " (INCOMPLETE: search stopped after " << r.statesVisited << " board states)";
            // Only a complete rating may contradict the catalogue's mark; the figures of a search
            // that stopped early prove nothing against it.
            if (report.mark != LevelDifficulty::NONE && report.rated &&
                report.mark != RatedDifficulty(r.WinShare()))
                out << "; BUT THE CATALOGUE MARKS IT " << engine::EnumName(report.mark);
            out << "\n";
        }
    } else {
        out << "\n  but " << report.reason << "\n";
    }
}

namespace {

constexpr const char* kUsage =
    "usage: kelvora-levelcheck [--type NORMAL|RANKING|DAILY] [--json] [--curve] FILE|FOLDER...\n"
    "       kelvora-levelcheck [--type ...] [--json] [--curve] --catalogue Games/CATALOGUE.json\n"
    "\n"
    "Checks that each level is valid and can be won without boosters (searched on the game's\n"
    "rules and colliders, then played by the game), and rates it:\n"
    "  random orders won  share of 1000 random tap orders (fixed seed) that win; a random order\n"
    "                     taps, board after board, one of the vehicles that would drive, each\n"
    "                     equally likely, until the level is won or lost\n"
    "  first taps         how many distinct first taps still allow a win, of those that drive\n"
    "  repairable until   the length k of the shortest tap order that can no longer be won\n"
    "                     (every shorter one still can): the first k-1 taps forgive anything,\n"
    "                     the k-th can be a mistake that no later tap repairs; '-' when every\n"
    "                     order wins\n"
    "The share gives the mark: EASY from 50 %, MEDIUM from 10 %, HARD from 2 %, VERY_HARD below.\n"
    "With --catalogue the levels are those the catalogue lists (normal, ranking or daily-challenge\n"
    "format), and each must carry the mark its rating calls for. --curve also demands the curve\n"
    "of the normal levels: the first five won by every order, no two hard levels in a row, and a\n"
    "median share under 30 % for levels 50 to 100. --levels N-M keeps the catalogue's levels N to M;\n"
    "--no-play trusts the search and skips playing the winning order in the game.\n";

// A level to check. One named on the command line keeps level 0 and the mark NONE, so neither the
// curve's level ranges nor the mark check applies to it.
struct Entry {
    std::string name;
    std::filesystem::path file;
    int level = 0;
    LevelDifficulty mark = LevelDifficulty::NONE;
};

std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * share);
    return text;
}

std::filesystem::path TextAsset(const std::filesystem::path& root, const std::string& path) {
    // Catalogue paths usually carry no extension, so these are tried in order, and the empty one
    // last takes the path as written. If no file fits, the .json name is returned; opening it
    // later yields no text, and the level is reported as empty.
    for (const char* ext : {".json", ".txt", ".bytes", ""}) {
        std::filesystem::path file = root / (path + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return root / (path + ".json");
}

// The levels of a catalogue; a problem when it cannot be read.
std::string ReadCatalogue(const std::filesystem::path& file, std::vector<Entry>& entries) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read " + file.string();
    // With exceptions off, a parse error gives a discarded value, caught by the next test.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return file.string() + " is not a JSON object";
    // Level paths start one folder above the catalogue's own: for Games/CATALOGUE.json that is the
    // folder that holds Games.
    const std::filesystem::path root = file.parent_path().parent_path();
    // A missing field falls back to a default instead of failing the whole catalogue; an entry
    // without a path shows up later as an empty level.
    auto add = [&](const nlohmann::json& level, const std::string& name) {
        Entry e;
        e.name = name;
        e.level = level.value("level", 0);
        e.mark = static_cast<LevelDifficulty>(level.value("difficulty", 0));
        e.file = TextAsset(root, level.value("lvJson", std::string()));
        entries.push_back(std::move(e));
    };
    // The key tells the two formats apart: days that each hold stages, or one flat list of levels.
    if (json.contains("dailyChallengeLevels")) {
        for (const auto& day : json["dailyChallengeLevels"]) {
            const int number = day.value("level", 0);
            // Stages are numbered by their place in the day, from 1, giving names like "Day 3
            // stage 2".
            int stage = 0;
            for (const auto& level : day.value("levels", nlohmann::json::array()))
                add(level, "Day " + std::to_string(number) + " stage " + std::to_string(++stage));
        }
    } else {
        for (const auto& level : json.value("levels", nlohmann::json::array()))
            add(level, "Level " + std::to_string(level.value("level", 0)));
    }
    if (entries.empty()) return file.string() + " lists no level";
    return {};
}

bool Hard(LevelDifficulty d) {
    return d == LevelDifficulty::HARD || d == LevelDifficulty::VERY_HARD;
}

// What breaks the curve of the normal levels; empty when it holds.
std::vector<std::string> CurveProblems(const std::vector<LevelReport>& reports) {
    std::vector<std::string> problems;
    std::vector<double> late;
    const LevelReport* previous = nullptr;
    for (const auto& r : reports) {
        // A level without a complete rating is passed over, and its neighbours then count as
        // adjacent: if 7 and 9 are hard and 8 is unrated, 9 is reported as following 7.
        if (!r.rated) continue;
        const double share = r.rating.WinShare();
        const int level = r.catalogueLevel;
        // Compares counts, not the rounded share: 999 wins out of 1000 still break the rule.
        if (level >= 1 && level <= 5 && r.rating.randomWins != r.rating.samples)
            problems.push_back(r.name + " teaches, yet not every order wins (" + Percent(share) + ")");
        if (previous && Hard(RatedDifficulty(share)) && Hard(RatedDifficulty(previous->rating.WinShare())))
            problems.push_back(r.name + " is the second hard level in a row, after " + previous->name);
        if (level >= 50 && level <= 100) late.push_back(share);
        // Points into the caller's list, which does not change during the loop.
        previous = &r;
    }
    if (!late.empty()) {
        // The median needs sorted shares. An even count takes the mean of the middle two: 0.1,
        // 0.2, 0.3 and 0.6 give 0.25, which passes.
        std::sort(late.begin(), late.end());
        const double median =
            late.size() % 2 ? late[late.size() / 2] : (late[late.size() / 2 - 1] + late[late.size() / 2]) / 2;
        if (median >= 0.3)
            problems.push_back("levels 50 to 100: median share " + Percent(median) + ", not under 30 %");
    }
    return problems;
}

nlohmann::json ToJson(const LevelReport& r) {
    nlohmann::json j = {{"name", r.name},         {"valid", r.valid},   {"winnable", r.winnable},
                        {"verified", r.verified}, {"taps", r.taps},     {"pieces", r.pieces},
                        {"problems", r.problems}, {"reason", r.reason}, {"states", r.statesVisited}};
    // The keys level, mark and rating appear only when there is something to say, so a reader must
    // not count on them.
    if (r.catalogueLevel) j["level"] = r.catalogueLevel;
    if (r.mark != LevelDifficulty::NONE) j["mark"] = engine::EnumName(r.mark);
    if (r.rating.samples > 0) {
        const Rating& g = r.rating;
        j["rating"] = {{"samples", g.samples},
                       {"randomWins", g.randomWins},
                       {"winShare", g.WinShare()},
                       {"firstTaps", g.firstTaps},
                       {"winningFirstTaps", g.winningFirstTaps},
                       {"repairableUntil", g.repairableUntil},
                       {"complete", g.complete},
                       {"ratingStates", g.statesVisited},
                       {"difficulty", engine::EnumName(RatedDifficulty(g.WinShare()))}};
    }
    return j;
}

void PrintTable(const std::vector<LevelReport>& reports, std::ostream& out) {
    out << "\n| level | taps | random orders won | first taps that can win | repairable until | rated | mark "
           "|\n"
        << "|---|---:|---:|---:|---:|---|---|\n";
    for (const auto& r : reports) {
        out << "| " << r.name << " | ";
        if (!r.winnable || r.rating.samples == 0) {
            // The empty cells keep the row at the seven columns of the heading.
            out << (r.valid ? "cannot be won" : "invalid") << " | | | | | |\n";
            continue;
        }
        const Rating& g = r.rating;
        out << r.taps.size() << " | " << Percent(g.WinShare()) << " | " << g.winningFirstTaps << " of "
            << g.firstTaps << " | " << (g.repairableUntil > 0 ? std::to_string(g.repairableUntil) : "-")
            << " | " << engine::EnumName(RatedDifficulty(g.WinShare())) << " | "
            << (r.mark == LevelDifficulty::NONE ? "" : engine::EnumName(r.mark)) << " |\n";
    }
}

}  // namespace

int LevelChecker::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Returns 0 when every level passes, 1 when a check fails and 2 for bad arguments or an
    // unreadable catalogue. No level is checked until all arguments are read, so --type holds for
    // all levels wherever it stands.
    LevelType type = LevelType::NORMAL;
    bool json = false, curve = false, play = true;
    // The widest range, which also means that no --levels was given; the filter below relies on
    // these exact values.
    int first = 1, last = 1 << 30;
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            out << kUsage;
            return 0;
        }
        if (args[i] == "--json") {
            json = true;
            continue;
        }
        if (args[i] == "--curve") {
            curve = true;
            continue;
        }
        if (args[i] == "--no-play") {
            play = false;
            continue;
        }
        // An option that lacks its value falls through to the path handling at the end and is
        // reported as no such file.
        if (args[i] == "--levels" && i + 1 < args.size()) {
            const std::string range = args[++i];
            const std::size_t dash = range.find('-');
            char* end = nullptr;
            // "5-12" reads 5, stops at the dash and reads 12 behind it; "7" stands for 7 to 7. The
            // end pointer must rest on the closing zero, so "5-12x" is refused, and "5-" reads 0
            // as its last level and is refused too.
            first = static_cast<int>(std::strtol(range.c_str(), &end, 10));
            last = dash == std::string::npos
                       ? first
                       : static_cast<int>(std::strtol(range.c_str() + dash + 1, &end, 10));
            if (first < 1 || last < first || *end != '\0') {
                err << "kelvora-levelcheck: --levels takes N or N-M, not '" << range << "'\n";
                return 2;
            }
            continue;
        }
        if (args[i] == "--type" && i + 1 < args.size()) {
            const std::string t = args[++i];
            if (t == "NORMAL")
                type = LevelType::NORMAL;
            else if (t == "RANKING")
                type = LevelType::RANKING;
            else if (t == "DAILY")
                type = LevelType::DAILY;
            else {
                err << "kelvora-levelcheck: --type takes NORMAL, RANKING or DAILY, not '" << t << "'\n";
                return 2;
            }
            continue;
        }
        if (args[i] == "--catalogue" && i + 1 < args.size()) {
            const std::string problem = ReadCatalogue(args[++i], entries);
            if (!problem.empty()) {
                err << "kelvora-levelcheck: " << problem << "\n";
                return 2;
            }
            continue;
        }
        const std::filesystem::path path(args[i]);
        std::error_code ec;
        std::vector<std::filesystem::path> found;
        if (std::filesystem::is_directory(path, ec)) {
            // Looks at the folder itself, not at folders inside it. The extension filter applies
            // only here; a file named directly is taken whatever it is called.
            for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
                const std::string ext = entry.path().extension().string();
                if (entry.is_regular_file() && (ext == ".json" || ext == ".txt"))
                    found.push_back(entry.path());
            }
            // Directory listings come in no set order, so they are sorted to keep the report the
            // same from run to run.
            std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
                return NaturalLess(a.filename().string(), b.filename().string());
            });
        } else if (std::filesystem::is_regular_file(path, ec)) {
            found.push_back(path);
        } else {
            err << "kelvora-levelcheck: no such file or folder: " << args[i] << "\n";
            return 2;
        }
        for (const auto& file : found)
            entries.push_back({file.filename().string(), file, 0, LevelDifficulty::NONE});
    }
    // Skipped without a range, because levels named as files have number 0 and would all be
    // dropped.
    if (first != 1 || last != (1 << 30)) {
        std::erase_if(entries, [&](const Entry& e) { return e.level < first || e.level > last; });
    }
    if (entries.empty()) {
        err << kUsage;
        return 2;
    }

    // Built once for all levels, and only after the arguments have passed, since loading the world
    // is the costly part.
    LevelChecker checker;
    checker.play_ = play;
    const RatingOptions options;
    std::vector<LevelReport> reports;
    int valid = 0, winnable = 0, rated = 0, marked = 0, misMarked = 0;
    for (const auto& entry : entries) {
        std::ifstream in(entry.file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        LevelReport report = checker.Check(entry.name, text.str(), type, &options);
        // Check knows nothing of the catalogue, so the number and the mark are added here, before
        // Print compares the mark with the rating.
        report.catalogueLevel = entry.level;
        report.mark = entry.mark;
        if (!json) Print(report, out);
        valid += report.valid ? 1 : 0;
        // Winnable in the search alone is not enough; the game must have followed the order too,
        // unless --no-play took it on trust.
        winnable += report.winnable && report.verified ? 1 : 0;
        rated += report.rated ? 1 : 0;
        if (report.mark != LevelDifficulty::NONE) {
            ++marked;
            // A marked level without a complete rating counts as mis-marked as well, since nothing
            // backs its mark.
            if (!report.rated || report.mark != RatedDifficulty(report.rating.WinShare())) ++misMarked;
        }
        reports.push_back(std::move(report));
    }
    // The curve compares levels with one another, so it waits until all reports are in.
    const std::vector<std::string> curveProblems =
        curve ? CurveProblems(reports) : std::vector<std::string>{};
    const int total = static_cast<int>(entries.size());
    // Every count has to reach the total: 10 levels with 9 of them rated make the run fail.
    const bool ok =
        valid == total && winnable == total && rated == total && misMarked == 0 && curveProblems.empty();
    if (json) {
        // Together with the silence of the loop above, this makes the output one JSON document
        // that a program can read whole.
        nlohmann::json all = nlohmann::json::array();
        for (const auto& r : reports) all.push_back(ToJson(r));
        out << nlohmann::json{{"levels", all}, {"curveProblems", curveProblems}, {"ok", ok}}.dump(1) << "\n";
        return ok ? 0 : 1;
    }
    PrintTable(reports, out);
    out << "\n"
        << total << " levels: " << valid << " valid, " << winnable << " can be won, " << rated << " rated";
    // With 12 marked levels of which 2 are mis-marked, this reads "10 of 12 marked as rated".
    if (marked > 0) out << ", " << (marked - misMarked) << " of " << marked << " marked as rated";
    out << "\n";
    for (const auto& p : curveProblems) out << "curve: " << p << "\n";
    return ok ? 0 : 1;
}

}  // namespace levelcheck
