/*
 * Runs boarding for the level's passengers, keeps their pooled figures, and ends the level as won
 * or lost. Loading turns a colour list into passengers for MoveHandler's queues; a vehicle's
 * arrival then starts a coroutine that boards heads at once, starts the walks and waits before it
 * tests for the end. Vehicle fill and re-colouring work on the same places and waiting lists, and
 * re-colouring finishes by starting another boarding step. Since a step outlives the call that
 * began it, levelGeneration_ changes at each load and clear, and a resumed step compares it. Init
 * must come before a load, because the colour materials copy its base material.
 */
#include "gameplay/PassengerManager.h"

#include <algorithm>

#include "gameplay/BusManager.h"
#include "gameplay/BusObject.h"
#include "gameplay/ColorGenerator.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/D_R_LimitColorRemap.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerSlot.h"
#include "gameplay/T_Ultis.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

PassengerManager::~PassengerManager() = default;

// Sets up the base material and the figure pool. CreatePassengerAnim also calls it when there is
// no pool yet, so an existing PassengerMaterial is kept.
void PassengerManager::Init() {
    if (!PassengerMaterial)
        PassengerMaterial = std::make_shared<engine::Material>(engine::Color::white, "Passenger");
    // ReleaseVisual is static and finds the pool through this reference, so it has to be set
    // wherever the pool is built.
    poolOwner_ = this;
    VisualPool::Hooks hooks;
    // The pool holds weak references, and a figure can be destroyed while it is lent out or
    // stored. That is why the other three hooks test theirs before using it.
    hooks.create = [this] { return engine::Ref<::PassengerAnim>(CreateVisual()); };
    hooks.onGet = [](engine::Ref<::PassengerAnim>& visual) {
        if (!visual) return;
        // A figure that sat in a vehicle kept the vehicle's seat scale, whichever way it came
        // back to the pool; taken again it stands in the queue at the template's own size.
        visual->transform()->SetLocalScale(engine::Vector3::one);
        visual->gameObject()->SetActive(true);
        visual->Stand();
    };
    // Taking the figure back under this manager detaches it from whatever it was parented to, such
    // as a vehicle, so that it does not disappear together with that parent.
    hooks.onRelease = [this](engine::Ref<::PassengerAnim>& visual) {
        if (!visual) return;
        visual->transform()->SetParent(transform(), false);
        visual->gameObject()->SetActive(false);
    };
    hooks.onDestroy = [](engine::Ref<::PassengerAnim>& visual) {
        if (visual) engine::Destroy(visual->gameObject());
    };
    PassengerVisualPool = std::make_unique<VisualPool>(std::move(hooks), POOL_INITIAL, POOL_MAX);
}

::PassengerAnim* PassengerManager::CreateVisual() {
    engine::GameObject* copy = nullptr;
    if (auto prototype = PassengerAnim.Get()) copy = prototype->Instantiate(gameObject());
    if (!copy) {
        engine::Log::Error("No passenger template at \"" + PassengerAnim.path() + "\"");
        copy = engine::GameObject::Create("Passenger", gameObject());
    }
    // A template without the component gets one here, so the caller receives a figure even from
    // the bare fallback object. It stays inactive until onGet switches it on.
    auto* visual = copy->GetComponent<::PassengerAnim>();
    if (!visual) visual = copy->AddComponent<::PassengerAnim>();
    copy->SetActive(false);
    return visual;
}

// The subscription is keyed by `this`, the same key OnDisable removes. The callback captures the
// raw pointer, so the two calls must stay paired.
void PassengerManager::OnEnable() {
    BusManager::OnBusCome.Add(this, [this](const BusList& busObjects) { OnBusCome(busObjects); });
}

void PassengerManager::OnDisable() {
    BusManager::OnBusCome.Remove(this);
}

// The pending re-deal is cancelled first because its coroutine uses `this` after the wait.
// poolOwner_ is cleared only if it still names this manager, so a newer manager that has
// registered its own pool keeps it.
void PassengerManager::OnDestroy() {
    if (_ctsSort) _ctsSort->Cancel();
    if (poolOwner_.Get() == this) poolOwner_ = nullptr;
    PassengerVisualPool.reset();
    MonoSingleton<PassengerManager>::OnDestroy();
}

// Rebuilds the colour table from nothing, so no material of the previous level's colours remains
// in it. Each entry is its own copy of PassengerMaterial; setting the colour on the shared base
// would tint every passenger alike. PassengerMaterial must not be null here.
void PassengerManager::SetupMaterial() {
    CachedMaterial.clear();
    ColorGenerator::GenerateRandomColors(ColorGenerator::COUNT_MAX_COLOR_DEFAULT);
    for (const auto& [id, color] : *ColorGenerator::ColorConfigsPassenger) {
        auto material = std::make_shared<engine::Material>(*PassengerMaterial);
        material->SetColor("_BaseColor", color);
        CachedMaterial[id] = std::move(material);
    }
}

std::shared_ptr<engine::Material> PassengerManager::MaterialFor(int colorType) const {
    const auto it = CachedMaterial.find(colorType);
    return it == CachedMaterial.end() ? nullptr : it->second;
}

// Replaces the passenger list and deals it to the queues. The colours are copied first because the
// remapping edits them in place and the config is const.
void PassengerManager::OnLoadLevel(const GameplayLevelConfigs& levelConfig, ::LevelType type,
                                   bool isSnapshot) {
    SetupMaterial();
    isSorting = false;
    ++levelGeneration_;
    std::vector<int> colors = levelConfig.PassengerTypes;
    // The limited-colour remapping applies only to a fresh load of a level that is not NORMAL.
    // Colours from a snapshot are used exactly as they come.
    if (type != ::LevelType::NORMAL && !isSnapshot) {
        BusManager* buses = BusManager::Instance();
        if (buses && buses->BusRemapper)
            D_R_LimitColorRemap::RemapPassengerColors(buses->BusRemapper->GetMap(), colors);
    }
    CreatePassengers(colors);
    if (MoveHandler) MoveHandler->InitStategys(type, PassengersOrigin);
}

// The passenger at index i has the colour at index i. GetAvailablePassengerVisualIndices reports
// these positions, so the order must not change during the level.
void PassengerManager::CreatePassengers(const std::vector<int>& colors) {
    PassengersOrigin.clear();
    PassengersOrigin.reserve(colors.size());
    for (int color : colors) PassengersOrigin.push_back(Passenger::Create(color));
}

// Ends the level's running work before its objects are released. The counter moves first, so a
// boarding step still waiting finds a different number and stops: one begun at 1 sees 2 after the
// clear and 3 after the next load.
void PassengerManager::Clear() {
    ++levelGeneration_;
    // A re-deal waiting for its flash belongs to the board being cleared.
    if (_ctsSort) _ctsSort->Cancel();
    // A cancelled re-deal never reaches its own StopSorting call. Without this one BusMoveable
    // would stay false into the next level, since OnLoadLevel resets only isSorting.
    if (isSorting) StopSorting();
    if (MoveHandler) MoveHandler->Clear();
    for (const auto& passenger : PassengersOrigin) passenger->Release();
    PassengersOrigin.clear();
    for (const auto& passenger : madePassengers_) passenger->Release();
    madePassengers_.clear();
}

// Lends the passenger a figure and places it. The figure is coloured from ColorType as it is now,
// so the colour must be set beforehand, and a later change needs another ChangeColor, as at the
// end of RedealColors.
void PassengerManager::CreatePassengerAnim(Passenger& passenger, const engine::Vector3& position,
                                           const engine::Quaternion& rotation) {
    if (!PassengerVisualPool) Init();
    engine::Ref<::PassengerAnim> visual;
    while (!visual) {
        visual = PassengerVisualPool->Get();  // visuals destroyed with a scene part are passed over
    }
    passenger.PassengerAnim = visual;
    visual->ChangeColor(passenger.ColorType);
    visual->transform()->SetPositionAndRotation(position, rotation);
}

// Null is ignored. OnDestroy clears poolOwner_ before it drops the pool, so a figure handed back
// after that point takes the destroy branch.
void PassengerManager::ReleaseVisual(::PassengerAnim* visual) {
    if (!visual) return;
    PassengerManager* owner = poolOwner_.Get();
    if (!owner || !owner->PassengerVisualPool) {
        engine::Destroy(visual->gameObject());
        return;
    }
    owner->PassengerVisualPool->Release(engine::Ref<::PassengerAnim>(visual));
}

// The pointers are borrowed from the queues, which own the places, so use the result at once and
// do not keep it across a level change.
std::vector<PassengerSlot*> PassengerManager::CombineLists() const {
    std::vector<std::vector<PassengerSlot*>> perQueue;
    if (MoveHandler) {
        for (const auto& strategy : MoveHandler->MoveStrategies()) {
            if (!strategy) continue;
            std::vector<PassengerSlot*> slots;
            for (const auto& slot : strategy->PassengerSlots) slots.push_back(slot.get());
            perQueue.push_back(std::move(slots));
        }
    }
    // Addresses are taken only once perQueue is complete: a later push_back could reallocate it
    // and leave the earlier pointers dangling.
    std::vector<const std::vector<PassengerSlot*>*> lists;
    for (const auto& slots : perQueue) lists.push_back(&slots);
    return PassengerMoveHandler::Interleave(lists);
}

// If PassengersOrigin is A, B, C, D and the places hold C, nobody, D, the result is 2, -1, 3. A
// passenger absent from PassengersOrigin would give -1 as well.
std::vector<int> PassengerManager::GetAvailablePassengerVisualIndices() const {
    std::vector<int> indices;
    for (PassengerSlot* slot : CombineLists()) {
        const auto it = slot->Passenger
                            ? std::find(PassengersOrigin.begin(), PassengersOrigin.end(), slot->Passenger)
                            : PassengersOrigin.end();
        indices.push_back(it == PassengersOrigin.end() ? -1
                                                       : static_cast<int>(it - PassengersOrigin.begin()));
    }
    return indices;
}

// Empty places are left out, so unlike the indices above the entries do not line up with places.
// RedealColors gathers its passengers in this same order.
std::vector<int> PassengerManager::GetAvaiblePassengerID() const {
    std::vector<int> colors;
    for (PassengerSlot* slot : CombineLists()) {
        if (slot->Passenger) colors.push_back(slot->Passenger->ColorType);
    }
    if (MoveHandler) {
        for (const auto& passenger : MoveHandler->GetRestPassenger()) colors.push_back(passenger->ColorType);
    }
    return colors;
}

// ---------------------------------------------------------------- boarding

void PassengerManager::OnBusCome(const BusList& busObjects) {
    PassengerMoveQueue(busObjects, 0).Forget();
}

// The vehicle list is taken by value because the coroutine may still be suspended after the
// caller's list has changed or gone. Nothing suspends before the walks are started, so the
// boarding part runs in one go and only the waits for the end test can overlap with other steps.
engine::Task<> PassengerManager::PassengerMoveQueue(BusList busObjects, int slotIndex) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    PassengerMoveHandler* handler = MoveHandler.Get();
    if (!handler) co_return;
    // Read before the first wait, so that both waits can tell whether the level was cleared or
    // reloaded in the meantime.
    const uint64_t level = levelGeneration_;

    std::vector<std::shared_ptr<Passenger>> moving;
    const auto& strategies = handler->MoveStrategies();
    // With several queues each head gets one try per round, so the queues share the seats in turn.
    // With three red seats, A holding three reds and B two, round one boards A and B, round two
    // boards A and fills the vehicle, and round three boards nobody and ends the loop. A single
    // queue runs through in one call, from place 0.
    if (strategies.size() > 1) {
        for (bool boarded = true; boarded;) {
            boarded = false;
            for (const auto& strategy : strategies) {
                if (!strategy) continue;
                auto got = strategy->PassengerMoveQueue(busObjects, slotIndex, false);
                boarded = boarded || !got.empty();
                moving.insert(moving.end(), got.begin(), got.end());
            }
        }
    } else if (PassengerLevelMoveStrategy* only = handler->MoveStrategy()) {
        moving = only->PassengerMoveQueue(busObjects, 0, true);
    }
    // Seats and places are already settled here; these loops only set the figures walking, first
    // those who boarded and then those who moved up.
    for (const auto& passenger : moving) passenger->PassengerMoveToTargetBus(Passenger::PassengerSpeed);
    for (const auto& strategy : strategies) {
        if (strategy) strategy->PassengerMoveFW();
    }

    ParkingLotManager* slots = ParkingLotManager::Instance();
    if (!slots) co_return;
    engine::Ref<ParkingLotManager> slotsRef(slots);
    if (handler->FirstSlotIsEmpty()) {
        // The win waits until the parking lot is all free. The predicate holds a weak reference,
        // so a destroyed lot ends the wait too, and the test after it tells the two cases apart.
        co_await engine::WaitUntilAsync([slotsRef] { return !slotsRef || slotsRef->IsAllFree(); }, token);
        if (level != levelGeneration_ || !slotsRef) co_return;  // that level is gone: its win is void
        // Another step may have got there first: the level ends once.
        CoreGameManager* core = CoreGameManager::Instance();
        if (!core || core->IsEnded()) co_return;
        engine::Log::Info(std::string(engine::EnumName(EndGameStatus::WIN)));
        core->OnEndGameAction(EndGameStatus::WIN);
        co_return;
    }
    // While a slot is still open another vehicle can park, so there is no loss to test for.
    if (!slots->IsFull()) co_return;

    engine::Ref<PassengerManager> self(this);
    // Waits until everyone boarded by this step has stopped walking and no parked vehicle is
    // moving. The captured copy of `moving` keeps those passengers alive even if the level's lists
    // are cleared, and a missing manager ends the wait.
    co_await engine::WaitUntilAsync(
        [self, moving] {
            for (const auto& passenger : moving)
                if (passenger->IsMoving) return false;
            BusManager* buses = self ? BusManager::Instance() : nullptr;
            if (!buses) return true;
            for (const auto& bus : buses->BusParked())
                if (bus && bus->BusStates == BusObject::BusState::Moving) return false;
            return true;
        },
        token);
    if (level != levelGeneration_) co_return;
    // The player may have opened a slot or used a booster during the wait: only a board that is
    // still lost loses.
    if (!StillLost()) co_return;
    CoreGameManager* core = CoreGameManager::Instance();
    if (core && !core->IsEnded()) core->OnEndGameAction(EndGameStatus::FULL_PARKINGLOT);
}

// Any missing manager counts as not lost, so a scene being torn down cannot declare a loss. Only
// place 0 of each queue is tested, since ordinary boarding starts there: one head that
// ChooseVehicle can seat is enough to return false.
bool PassengerManager::StillLost() const {
    PassengerMoveHandler* handler = MoveHandler.Get();
    ParkingLotManager* slots = ParkingLotManager::Instance();
    BusManager* buses = BusManager::Instance();
    if (!handler || !slots || !buses || handler->FirstSlotIsEmpty() || !slots->IsFull()) return false;
    for (const auto& strategy : handler->MoveStrategies()) {
        PassengerSlot* head = strategy ? strategy->SlotAt(0) : nullptr;
        if (head && head->Passenger &&
            PassengerLevelMoveStrategy::ChooseVehicle(buses->BusParked(), *head->Passenger))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- vehicle fill

void PassengerManager::ReserveSeat(BusObject& vehicle, Passenger& passenger) {
    // Books a seat without starting the walk. Passenger::Seat is an index into vehicle.Seats,
    // found by comparing pointers, and stays -1 if the seat returned is not in that list.
    passenger.BusTarget = &vehicle;
    vehicle.IncreaseSeat();
    BusObject::BusSeat* seat = vehicle.GetEmptySeat();
    passenger.Seat = -1;
    for (std::size_t i = 0; i < vehicle.Seats.size(); ++i) {
        if (vehicle.Seats[i].get() == seat) passenger.Seat = static_cast<int>(i);
    }
}

// Boards matching passengers from any place, not just the heads. The list is matched afresh for
// each pass because boarding shifts the queue: with places R, B, R and a waiting R, boarding from
// place 0 gives B, R, R; place 2 then boards its new R, and the R now on place 1 is found by the
// next pass.
void PassengerManager::TakeFromSlots(BusObject& vehicle, std::vector<std::shared_ptr<Passenger>>& taken) {
    const BusList target = {engine::Ref<BusObject>(&vehicle)};
    auto matching = [this, &vehicle] {
        std::vector<PassengerSlot*> out;
        for (PassengerSlot* slot : CombineLists())
            if (slot->Passenger && slot->Passenger->ColorType == vehicle.ColorType) out.push_back(slot);
        return out;
    };
    for (auto slots = matching();
         !slots.empty() && static_cast<int>(taken.size()) < vehicle.Slot - vehicle.Seat; slots = matching()) {
        const std::size_t before = taken.size();
        for (PassengerSlot* slot : slots) {
            PassengerLevelMoveStrategy* owner = nullptr;
            int index = -1;
            // The interleaved list does not say which queue a place belongs to, so the owner is
            // looked up here.
            for (const auto& strategy : MoveHandler->MoveStrategies()) {
                if (strategy && (index = strategy->IndexOf(*slot)) >= 0) {
                    owner = strategy.Get();
                    break;
                }
            }
            if (!owner) continue;
            // The occupant may have changed since the match was made. The boarding primitive
            // checks colour and free seat again against this one vehicle, so a newcomer of another
            // colour stays where it is.
            auto got = owner->GetListPassengerHasBus(target, index, false);
            taken.insert(taken.end(), got.begin(), got.end());
        }
        // A vehicle still driving to its slot takes nobody: stop rather than ask again for ever.
        if (taken.size() == before) break;
    }
}

void PassengerManager::TakeFromWaiting(BusObject& vehicle, std::vector<std::shared_ptr<Passenger>>& taken) {
    const auto& strategies = MoveHandler->MoveStrategies();
    const int n = static_cast<int>(strategies.size());
    if (n == 0) return;
    // Counted once, before ReserveSeat starts taking seats, so that the loop covers the seats free
    // on entry.
    const int free = vehicle.Slot - vehicle.Seat;
    for (int i = 0; i < free; ++i) {
        auto findIn = [&strategies, &vehicle](int q) -> std::pair<PassengerLevelMoveStrategy*, int> {
            PassengerLevelMoveStrategy* queue = strategies[q].Get();
            if (!queue) return {nullptr, -1};
            for (std::size_t k = 0; k < queue->Passengers.size(); ++k)
                if (queue->Passengers[k]->ColorType == vehicle.ColorType) return {queue, static_cast<int>(k)};
            return {queue, -1};
        };
        // Seat i asks queue i % n first, which spreads the picks: with two queues, seats 0, 1, 2
        // ask queues 0, 1, 0. On a miss up to ten more probes run from queue 0. If none hits, the
        // queue probed last still supplies the starting position for a made passenger: with two
        // queues that is 9 % 2, queue 1.
        std::pair<PassengerLevelMoveStrategy*, int> hit = findIn(i % n);
        for (int j = 0; hit.second < 0 && j < 10; ++j) hit = findIn(j % n);
        PassengerLevelMoveStrategy* queue = hit.first;
        const int found = hit.second;
        if (!queue) continue;

        std::shared_ptr<Passenger> passenger;
        if (found >= 0) {
            // The shared pointer is copied before the erase. The match may sit in the middle of
            // the waiting list, and those left behind keep their order.
            passenger = queue->Passengers[found];
            queue->Passengers.erase(queue->Passengers.begin() + found);
            queue->PassengerMoved.push_back(passenger);
        } else {
            passenger = Passenger::Create(vehicle.ColorType);  // more seats than passengers: one is made
            madePassengers_.push_back(passenger);
        }
        ReserveSeat(vehicle, *passenger);
        engine::Vector3 position = queue->transform()->position();
        engine::Quaternion facing = engine::Quaternion::identity;
        if (!queue->PassengerSlots.empty()) {
            const PassengerSlot& last = *queue->PassengerSlots.back();
            // Figures line up behind the last place by seat number, so they do not start on top of
            // each other. With spacing 1 and a direction of length one, seat 0 starts on the last
            // place and seat 3 three units behind it.
            position = last.Position - last.DirectionLookAt * (static_cast<float>(i) * queue->spacing);
            // A zero direction gives no rotation to look along, so identity is kept.
            if (last.DirectionLookAt.sqrMagnitude() > 1e-10f)
                facing = engine::Quaternion::LookRotation(last.DirectionLookAt);
        }
        CreatePassengerAnim(*passenger, position, facing);
        passenger->moveStrategy = queue;
        taken.push_back(passenger);
    }
}

// Passengers on places go first and the waiting ones fill what is left. The MoveHandler test here
// also covers both helpers, which dereference it unchecked. Those who board walk at double speed,
// the queues close up at normal speed, and no win or loss is tested here.
void PassengerManager::PassengerMoveByVip(BusObject* busObject) {
    if (!busObject || !MoveHandler) return;
    std::vector<std::shared_ptr<Passenger>> taken;
    TakeFromSlots(*busObject, taken);
    TakeFromWaiting(*busObject, taken);
    for (const auto& passenger : taken) passenger->PassengerMoveToTargetBus(Passenger::PassengerSpeed * 2.0f);
    for (const auto& strategy : MoveHandler->MoveStrategies()) {
        if (!strategy) continue;
        for (const auto& slot : strategy->PassengerSlots) {
            slot->PassengerStackCount = 0;
            slot->UpdatePassengerPosition(Passenger::PassengerSpeed);
        }
    }
}

// ---------------------------------------------------------------- re-colouring booster

void PassengerManager::SortPassenger(float duration) {
    if (isSorting) return;
    isSorting = true;
    if (_ctsSort) _ctsSort->Cancel();
    // A cancelled source stays cancelled, so each run needs a new one.
    _ctsSort = std::make_unique<engine::CancellationTokenSource>();
    if (FX_Sort) FX_Sort->Play();
    if (BusManager* buses = BusManager::Instance()) buses->BusMoveable = false;
    for (PassengerSlot* slot : CombineLists()) slot->DoSortFx(duration);
    SortPassengerAfter(duration, _ctsSort->Token()).Forget();
}

// Undoes what SortPassenger switched on. Both the normal end and Clear come through here.
void PassengerManager::StopSorting() {
    if (BusManager* buses = BusManager::Instance()) buses->BusMoveable = true;
    isSorting = false;
    if (FX_Sort) FX_Sort->Stop();
}

engine::Task<> PassengerManager::SortPassengerAfter(float duration, engine::CancellationToken token) {
    // Cancelled when the board is cleared or this manager goes, so `this` is alive after the wait.
    co_await engine::Delay(static_cast<double>(duration) + 0.1, token);
    // The wait is 0.1 s longer than the flash, so a duration of 1 gives 1.1 s. Vehicles are
    // released first, then the colours change, and the boarding step comes last so that it sees
    // the new heads.
    StopSorting();
    RedealColors();
    if (BusManager* buses = BusManager::Instance()) OnBusCome(buses->BusParked());
}

// Re-deals colours, not passengers: everyone keeps their place and only ColorType changes.
// passengers[i] and colors[i] belong together throughout, with places first in interleaved order
// and the waiting ones after them.
void PassengerManager::RedealColors() {
    std::vector<std::shared_ptr<Passenger>> passengers;
    for (PassengerSlot* slot : CombineLists())
        if (slot->Passenger) passengers.push_back(slot->Passenger);
    if (MoveHandler)
        for (const auto& passenger : MoveHandler->GetRestPassenger()) passengers.push_back(passenger);
    std::vector<int> colors;
    colors.reserve(passengers.size());
    for (const auto& passenger : passengers) colors.push_back(passenger->ColorType);

    BusManager* buses = BusManager::Instance();
    T_Ultis::ColorNeed parkedNeed;
    if (buses)
        for (const auto& bus : buses->BusParked())
            if (bus) T_Ultis::AddNeed(parkedNeed, bus->ColorType, std::max(0, bus->Slot - bus->Seat));
    // The result must have as many entries as there are passengers, because the next loop reads
    // one for each. With no parked vehicle the colours stay as they are for now.
    if (!parkedNeed.empty()) colors = T_Ultis::SortPassengerWithBatch(colors, parkedNeed);
    for (std::size_t i = 0; i < passengers.size(); ++i) passengers[i]->ColorType = colors[i];

    // With few parked colours, vehicles still on the board are considered too. The limit of 2 also
    // keeps 3 minus the count at 1 or more, so the cast to an unsigned size below cannot wrap.
    if (parkedNeed.size() <= 2) {
        const BusManager::BusList free = buses ? buses->GetFreeBus() : BusManager::BusList{};
        if (free.empty()) {
            engine::Log::Error("Dont have any free bus");
        } else {
            std::vector<std::pair<float, BusObject*>> movable;
            for (const auto& bus : free)
                if (bus && bus->IsMoveable()) movable.emplace_back(engine::Random::Value(), bus.Get());
            // Sorting on a random key shuffles the vehicles. The comparison uses the key alone, so
            // pointer values do not affect the order.
            std::stable_sort(movable.begin(), movable.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            const std::size_t k =
                std::min(movable.size(), static_cast<std::size_t>(3 - static_cast<int>(parkedNeed.size())));
            // Takes vehicles in shuffled order, one per colour, up to k. With no parked colour k
            // is at most 3, with two it is at most 1; fewer are chosen when the movable vehicles
            // share colours.
            std::vector<BusObject*> chosen;
            for (const auto& entry : movable) {
                BusObject* bus = entry.second;
                if (chosen.size() >= k) break;
                const bool seen = std::any_of(chosen.begin(), chosen.end(), [bus](const BusObject* c) {
                    return c->ColorType == bus->ColorType;
                });
                if (!seen) chosen.push_back(bus);
            }
            T_Ultis::ColorNeed freeNeed;
            for (BusObject* bus : chosen)
                T_Ultis::AddNeed(freeNeed, bus->ColorType, std::max(0, bus->Slot - bus->Seat));
            // More parked seats than passengers cannot happen on a level whose seats match its
            // passengers; should it, nobody is left for the free vehicles.
            std::size_t skip = 0;
            for (const auto& [color, n] : parkedNeed) skip += static_cast<std::size_t>(n);
            skip = std::min(skip, passengers.size());
            // The front of the list was dealt for the parked vehicles and is left alone. Parked
            // needs of 4 red and 2 blue give a skip of 6, so regrouping starts at passenger 6;
            // with only 5 passengers skip is cut to 5 and `rest` is empty.
            const std::vector<int> rest(colors.begin() + static_cast<std::ptrdiff_t>(skip), colors.end());
            const std::vector<int> regrouped = T_Ultis::SortPassengerWithBatchV2(rest, freeNeed);
            for (std::size_t i = 0; i < regrouped.size(); ++i) passengers[skip + i]->ColorType = regrouped[i];
        }
    }

    // Figures already standing on places must be repainted. A waiting passenger who gets a figure
    // later through CreatePassengerAnim is painted in the new colour then.
    for (PassengerSlot* slot : CombineLists())
        if (slot->Passenger && slot->Passenger->PassengerAnim)
            slot->Passenger->PassengerAnim->ChangeColor(slot->Passenger->ColorType);
}
