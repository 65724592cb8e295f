/*
 * Keeps the player's offer packages and timed ladders: builds them, drops those whose period is
 * over and records claimed or skipped steps. OpenGame sweeps out expired packages first, then lets
 * the remaining ones refresh their notification flags. A claim finds its package by id or type,
 * extends the step list, answers the caller's callback, raises the claim event and saves. Packages
 * save an id and a type and look the config up in the catalogue when needed. The pointers handed
 * out stay owned by the two lists and die with their entry.
 */
#include "data/UserPackageDatas.h"

#include <algorithm>
#include <utility>

#include "data/PackageConfigs.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

engine::Event<PackageType> UserPackageDatas::_onCreateNewOffer;
engine::Event<int32_t, int32_t> UserPackageDatas::onPackageItemClaimed;
engine::Event<int32_t> UserPackageDatas::onInfiniteRotaryPackagePurchased;
engine::Event<> UserPackageDatas::_onCreateInfiniteOffer;

namespace {
// File times count ticks of 100 nanoseconds, so a difference of 36,000,000,000 ticks is 3600
// seconds.
constexpr double kTicksPerSecond = 1e7;

// Periods begin at midnight, not at the moment of creation: a package made at 18:00 with a reset
// time of 86400 seconds has about six hours left.
int64_t MidnightOf(const engine::DateTime& date) {
    return engine::Clock::LocalMidnight(date).ToFileTime();
}
}  // namespace

// ---------------------------------------------------------------- one package

UserPackageData::UserPackageData(const PackageConfig& from, const engine::DateTime& dateStart)
    : packageId(from.id),
      claimedSteps(std::in_place),
      timeCreate(MidnightOf(dateStart)),
      canShowNoti(true),
      packageType(from.type) {}

// A start time ahead of the clock gives a negative result, which makes the remaining time longer
// than the full period.
double UserPackageData::SecondsSince(int64_t fileTime) {
    return static_cast<double>(engine::Clock::UtcNowFileTime() - fileTime) / kTicksPerSecond;
}

// A failed lookup is tried again on the next call, while a found config is kept. The cached shared
// pointer keeps the returned raw pointer valid, and later changes to the id or type do not refresh
// it.
const PackageConfig* UserPackageData::Config() const {
    if (!configLooked || !config) {
        config = PackageConfigs::FindShared(packageType, packageId);
        configLooked = true;
    }
    return config.get();
}

// The flag is worked out again from the steps and the config, so a value set through
// SetCanShowNoti does not outlast the next opening.
void UserPackageData::OpenGame() {
    CheckNotiCanClaim();
}

engine::DateTime UserPackageData::DateStarted() const {
    return engine::DateTime::FromFileTime(timeCreate);
}

std::vector<int32_t> UserPackageData::ClaimedSteps() const {
    return claimedSteps ? *claimedSteps : std::vector<int32_t>{};
}

int32_t UserPackageData::TotalStepsClaimed() const {
    return claimedSteps ? static_cast<int32_t>(claimedSteps->size()) : 0;
}

bool UserPackageData::IsNotClaimAny() const {
    return !claimedSteps || claimedSteps->empty();
}

// The -1 for an untouched package lets CheckNotiCanClaim add 1 and arrive at step 0.
int32_t UserPackageData::LastClaimedStep() const {
    return IsNotClaimAny() ? -1 : claimedSteps->back();
}

bool UserPackageData::IsStepClaimed(int32_t step) const {
    return claimedSteps && std::find(claimedSteps->begin(), claimedSteps->end(), step) != claimedSteps->end();
}

// Without a config the step count is 0, so the package counts as fully claimed.
bool UserPackageData::IsClaimedAll() const {
    const PackageConfig* cfg = Config();
    const std::size_t steps = cfg ? cfg->PackageItems().size() : 0;
    return static_cast<std::size_t>(TotalStepsClaimed()) >= steps;
}

// With a reset time of 86400 seconds and a start 30000 seconds ago, 56400 remain. The -1 also
// reads as outdated in IsOutdate, so the expiry sweep tests for a missing config and for Offer
// before it trusts the time.
double UserPackageData::GetTimeRemain() const {
    const PackageConfig* cfg = Config();
    if (!cfg || cfg->type == PackageType::Offer) return -1;
    return cfg->resetTimeBySec - SecondsSince(timeCreate);
}

// A repeated step changes nothing and saves nothing. A new one goes to the end of the list, which
// LastClaimedStep relies on, and the flag check that follows also saves.
bool UserPackageData::ClaimStep(int32_t step) {
    if (IsStepClaimed(step)) return false;
    if (!claimedSteps) claimedSteps.emplace();
    claimedSteps->push_back(step);
    CheckNotiCanClaim();
    return true;
}

void UserPackageData::CheckNotiCanClaim() {
    std::vector<const PackageItemConfig*> steps;
    if (const PackageConfig* cfg = Config()) steps = cfg->PackageItems();
    // The next step is used as an index below, so the items must be in step order, with numbers
    // running from 0 without gaps.
    std::stable_sort(steps.begin(), steps.end(), [](const PackageItemConfig* a, const PackageItemConfig* b) {
        return a->step < b->step;
    });
    const int32_t next = LastClaimedStep() + 1;
    // With no config or no items, next is 0 and the size is 0, so the flag goes off and the index
    // below is not evaluated.
    const bool allTaken = next >= static_cast<int32_t>(steps.size());
    // The flag is on only while the next step has a cost type other than IAP. With steps 0 to 2
    // and step 0 claimed last, the item at index 1 decides.
    canShowNoti = !allTaken && steps[static_cast<std::size_t>(next)]->cost.type != CostType::IAP;
    Save();
}

void UserPackageData::SetCanShowNoti(bool isOn) {
    canShowNoti = isOn;
    Save();
}

// Restarts the period at today's local midnight. It does not save, so that is left to the caller.
void UserPackageData::ClearData() {
    claimedSteps.emplace();
    canShowNoti = true;
    timeCreate = engine::Clock::LocalMidnightFileTime();
}

const PackageItemConfig* UserPackageData::GetPackageItemByStep(int32_t step) const {
    const PackageConfig* cfg = Config();
    return cfg ? cfg->GetPackageItemByStep(step) : nullptr;
}

// ---------------------------------------------------------------- one timed package

UserInfiniteRotaryPackageData::UserInfiniteRotaryPackageData(const InfiniteRotaryPackageConfig& from,
                                                             const engine::DateTime& dateStart)
    : UserPackageData(from, dateStart),
      timeStartLastStep(engine::Clock::UtcNowFileTime()),
      premiumStepsSkipped(std::in_place) {
    // The base constructor copied the config's own type; this overrides it, so a ladder carries
    // InfiniteRotary whatever its config says.
    packageType = PackageType::InfiniteRotary;
}

// This cache is separate from the base's private one, and the lookup goes by id alone through the
// ladder catalogue.
const InfiniteRotaryPackageConfig* UserInfiniteRotaryPackageData::PackageConfig() const {
    if (!iconfigLooked || !iconfig) {
        iconfig = PackageConfigs::FindSharedInfinite(packageId);
        iconfigLooked = true;
    }
    return iconfig.get();
}

// Base methods such as GetTimeRemain, IsClaimedAll and CheckNotiCanClaim call Config, so this
// override makes them work on the ladder's config.
const ::PackageConfig* UserInfiniteRotaryPackageData::Config() const {
    return PackageConfig();
}

const PackageItemConfig* UserInfiniteRotaryPackageData::GetPackageItemByStep(int32_t step) const {
    const InfiniteRotaryPackageConfig* cfg = PackageConfig();
    return cfg ? cfg->GetInfiniteItemByStep(step) : nullptr;
}

// After two claims the current step is number 2, which holds as long as steps are numbered from 0
// and taken in order. Past the last step there is none.
const InfiniteRotaryPackageItemConfig* UserInfiniteRotaryPackageData::GetCurrentStep() const {
    const InfiniteRotaryPackageConfig* cfg = PackageConfig();
    return cfg ? cfg->GetInfiniteItemByStep(TotalStepsClaimed()) : nullptr;
}

// With a wait of 600 seconds begun 200 seconds ago the result is 400; begun 700 seconds ago it is
// -100. Callers should therefore test for 0 or less, not for equality.
double UserInfiniteRotaryPackageData::TimeWaitRemainForClaimingReward() const {
    if (timeStartLastStep <= 0) return 0;
    const InfiniteRotaryPackageItemConfig* current = GetCurrentStep();
    if (!current) return 0;
    return static_cast<double>(current->_timeWaitToClaimable) - SecondsSince(timeStartLastStep);
}

bool UserInfiniteRotaryPackageData::ClaimStep(int32_t step) {
    if (!UserPackageData::ClaimStep(step)) return false;
    // The base claim has already moved GetCurrentStep on, so this stamp starts the wait of the
    // following step. The second save covers the new stamp.
    timeStartLastStep = engine::Clock::UtcNowFileTime();
    Save();
    return true;
}

bool UserInfiniteRotaryPackageData::SkipStep(int32_t step) {
    // The base version is named explicitly to bypass this class's ClaimStep. A skipped step lands
    // in both lists, so it counts as claimed for progress, and the next step's wait starts now.
    if (!UserPackageData::ClaimStep(step)) return false;
    if (!premiumStepsSkipped) premiumStepsSkipped.emplace();
    premiumStepsSkipped->push_back(step);
    timeStartLastStep = engine::Clock::UtcNowFileTime();
    Save();
    return true;
}

void UserInfiniteRotaryPackageData::ClearData() {
    // Zero means no wait, so the first step after a clear is open at once, whereas a newly built
    // ladder starts with its wait running.
    timeStartLastStep = 0;
    UserPackageData::ClearData();
}

// ---------------------------------------------------------------- the part

std::vector<std::unique_ptr<UserPackageData>>& UserPackageDatas::Packages() {
    // A list that is absent is created empty here, so the methods going through this accessor need
    // no test of their own.
    if (!packageDatas) packageDatas.emplace();
    return *packageDatas;
}

std::vector<std::unique_ptr<UserInfiniteRotaryPackageData>>& UserPackageDatas::Infinite() {
    if (!infinitePackageDatas) infinitePackageDatas.emplace();
    return *infinitePackageDatas;
}

void UserPackageDatas::Init() {
    BaseUserData::Init();
    LoadAllPackages();
}

void UserPackageDatas::LoadAllPackages() {
    Packages();
    Infinite();
    // Rotary is the only kind a fresh profile starts with.
    if (auto catalogue = PackageConfigs::Instance()) {
        if (const PackageConfig* rotary = catalogue->GetRandomPackageOfType(PackageType::Rotary)) {
            // The starter package is put in the list directly, so unlike AddPackageByConfig it
            // raises no new-offer event.
            auto fresh = std::make_unique<UserPackageData>(*rotary, engine::Clock::Now());
            fresh->Init();
            Packages().push_back(std::move(fresh));
        }
    }
    // Leaves the starter alone while it has time left and replaces it if its period is already
    // over.
    CheckAddNewNormalRotary();
    Infinite();
    Save();
}

void UserPackageDatas::OpenGame() {
    BaseUserData::OpenGame();
    // The sweep comes first so that replacements are in the list when the loops below refresh the
    // flags.
    CheckValidAndReloadOutDateOffer();
    for (auto& package : Packages())
        if (package) package->OpenGame();
    for (auto& package : Infinite())
        if (package) package->OpenGame();
}

void UserPackageDatas::CheckValidAndReloadOutDateOffer() {
    auto& list = Packages();
    std::vector<std::pair<PackageType, int32_t>> expired;
    // Walking backwards means an erase shifts only entries already visited, so none is passed
    // over.
    for (std::size_t i = list.size(); i-- > 0;) {
        UserPackageData* package = list[i].get();
        if (!package) continue;
        const PackageConfig* cfg = package->Config();
        // Offer packages have no period, and one without a config cannot be judged, so both stay.
        if (!cfg || cfg->type == PackageType::Offer || package->GetTimeRemain() > 0) continue;
        // The type is copied out because the erase destroys the package. Replacements wait until
        // the walk is over, as adding them grows this same list.
        expired.emplace_back(package->packageType, package->packageId);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    auto catalogue = PackageConfigs::Instance();
    for (const auto& [type, id] : expired) {
        // Rotary is refilled by CheckAddNewNormalRotary below; drawing one here as well would
        // bypass its single-package check.
        if (type == PackageType::Rotary || !catalogue) continue;
        if (const PackageConfig* replacement = catalogue->GetRandomPackageOfType(type))
            AddPackageByConfig(*replacement);
    }
    CheckAddNewNormalRotary();
    CheckValidInfiniteOffer();
    Save();
}

void UserPackageDatas::CheckAddNewNormalRotary() {
    auto& list = Packages();
    auto it = std::find_if(list.begin(), list.end(),
                           [](const auto& p) { return p && p->packageType == PackageType::Rotary; });
    if (it != list.end()) {
        // A rotary whose config is gone reports -1 and is therefore replaced here, although the
        // sweep leaves it in place.
        if ((*it)->GetTimeRemain() > 0) return;
        list.erase(it);
    }
    auto catalogue = PackageConfigs::Instance();
    AddNewNormalRotary(catalogue ? catalogue->GetRandomPackageOfType(PackageType::Rotary) : nullptr);
}

// Only the front ladder is tested, and at most one is removed per call. A front ladder without a
// config reports -1 and goes too.
void UserPackageDatas::CheckValidInfiniteOffer() {
    auto& list = Infinite();
    if (list.empty() || !list.front()) return;
    if (list.front()->GetTimeRemain() > 0) return;
    list.erase(list.begin());
    Save();
}

bool UserPackageDatas::CanShowNoti() const {
    return AmountShowNoti() > 0;
}

// Ladders are not counted, only the normal packages. An absent list gives 0, since a const method
// cannot create it through Packages.
int32_t UserPackageDatas::AmountShowNoti() const {
    if (!packageDatas) return 0;
    return static_cast<int32_t>(std::count_if(packageDatas->begin(), packageDatas->end(),
                                              [](const auto& p) { return p && p->canShowNoti; }));
}

std::vector<UserPackageData*> UserPackageDatas::GetAllPackages() {
    std::vector<UserPackageData*> out;
    for (auto& p : Packages())
        if (p) out.push_back(p.get());
    for (auto& p : Infinite())
        if (p) out.push_back(p.get());
    return out;
}

// Normal packages are searched first, so one of them wins over a ladder with the same id.
UserPackageData* UserPackageDatas::GetPackageById(int32_t id) {
    for (auto& p : Packages())
        if (p && p->packageId == id) return p.get();
    return GetInfinitePackageById(id);
}

UserInfiniteRotaryPackageData* UserPackageDatas::GetInfinitePackageById(int32_t id) {
    for (auto& p : Infinite())
        if (p && p->packageId == id) return p.get();
    return nullptr;
}

bool UserPackageDatas::TryGetPackageById(int32_t id, UserPackageData*& package) {
    package = GetPackageById(id);
    return package != nullptr;
}

// Only the normal list is searched and its first match is returned; a ladder is not found by its
// type this way.
bool UserPackageDatas::TryGetPackageByType(PackageType type, UserPackageData*& package) {
    package = nullptr;
    for (auto& p : Packages())
        if (p && p->packageType == type) {
            package = p.get();
            break;
        }
    return package != nullptr;
}

// Holding no package of the type also counts as nothing claimed.
bool UserPackageDatas::IsPackageNotClaimAny(PackageType type) {
    UserPackageData* package = nullptr;
    return !TryGetPackageByType(type, package) || package->IsNotClaimAny();
}

// The out pointer is set even when the result is false because steps were already claimed; it is
// null only when no package of the type is held.
bool UserPackageDatas::IsHasNewOffer(PackageType type, UserPackageData*& package) {
    if (!TryGetPackageByType(type, package)) return false;
    return package->IsNotClaimAny();
}

// An expired front ladder gives false but is still handed out, so the result must be tested and
// not just the pointer.
bool UserPackageDatas::IsHasInfiniteOffer(UserInfiniteRotaryPackageData*& package) {
    auto& list = Infinite();
    package = list.empty() ? nullptr : list.front().get();
    return package && package->GetTimeRemain() > 0;
}

void UserPackageDatas::AssignPackageItemClaimedCallback(const engine::EventKey& key,
                                                        std::function<void(int32_t, int32_t)> cb) {
    // Removing first means that assigning twice under one key leaves one subscription, the newer
    // callback.
    onPackageItemClaimed.Remove(key);
    onPackageItemClaimed.Add(key, std::move(cb));
}

void UserPackageDatas::UnAssignPackageItemClaimedCallback(const engine::EventKey& key) {
    onPackageItemClaimed.Remove(key);
}

UserPackageData* UserPackageDatas::Claim(UserPackageData* package, int32_t step,
                                         const PackageCallback& callback) {
    if (!package || !package->ClaimStep(step)) {
        if (callback) callback(nullptr);
        return nullptr;
    }
    // The caller's callback runs before the event, so rewards it grants are in place when
    // listeners hear of the claim. It must not remove the package, whose id is read right after
    // it.
    if (callback) callback(package);
    onPackageItemClaimed.Invoke(package->packageId, step);
    Save();
    return package;
}

void UserPackageDatas::ClaimPackageStep(PackageType type, int32_t step, const PackageCallback& callback) {
    UserPackageData* package = nullptr;
    // A miss leaves the pointer null, which Claim turns into a callback with null.
    TryGetPackageByType(type, package);
    Claim(package, step, callback);
}

void UserPackageDatas::ClaimPackageStep(int32_t id, int32_t step, const PackageCallback& callback) {
    Claim(GetPackageById(id), step, callback);
}

// Works on ladders only. Unlike a claim, a skip does not raise onPackageItemClaimed.
void UserPackageDatas::SkipPackageStep(int32_t id, int32_t step, const PackageCallback& callback) {
    UserInfiniteRotaryPackageData* package = GetInfinitePackageById(id);
    if (!package || !package->SkipStep(step)) {
        if (callback) callback(nullptr);
        return;
    }
    if (callback) callback(package);
    Save();
}

// The step argument is ignored: the wait of whichever step is current is dropped, and nothing is
// claimed.
void UserPackageDatas::SkipWaitingPackageStep(int32_t id, int32_t, const PackageCallback& callback) {
    UserInfiniteRotaryPackageData* package = GetInfinitePackageById(id);
    if (!package) {
        if (callback) callback(nullptr);
        return;
    }
    package->SkipWaitingStep();
    if (callback) callback(package);
    Save();
}

bool UserPackageDatas::PurchaseInfiniteRotaryPackageData(int32_t packageID) {
    UserInfiniteRotaryPackageData* package = GetInfinitePackageById(packageID);
    if (!package) {
        engine::Log::Error("NOT FOUND PACKAGE " + std::to_string(packageID));
        return false;
    }
    package->_isPurchased = true;
    // Raised after the flag is set, so a listener that asks IsPurchased gets true.
    onInfiniteRotaryPackagePurchased.Invoke(packageID);
    Save();
    return true;
}

// Touches the normal list only and does not save. Pointers to the removed package are dead
// afterwards.
void UserPackageDatas::RemovePackageId(int32_t id) {
    auto& list = Packages();
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& p) { return p && p->packageId == id; });
    if (it != list.end()) list.erase(it);
}

// The old package goes before the new one is added, and its id is excluded from the draw so that
// the same offer does not come straight back. Null is returned when there is nothing to add.
UserPackageData* UserPackageDatas::RefreshNewRotaryPackage(int32_t currentID) {
    RemovePackageId(currentID);
    auto catalogue = PackageConfigs::Instance();
    return AddNewNormalRotary(
        catalogue ? catalogue->GetRandomPackageByTypeAndEXCLUDEID(PackageType::Rotary, currentID) : nullptr);
}

// Works like RefreshNewRotaryPackage except that the catalogue's continue lookup picks the
// successor instead of the random one.
UserPackageData* UserPackageDatas::RefreshNewRotaryPackage_Continue(int32_t currentID) {
    RemovePackageId(currentID);
    auto catalogue = PackageConfigs::Instance();
    return AddNewNormalRotary(
        catalogue ? catalogue->GetContinuePackageByTypeAndEXCLUDEID(PackageType::Rotary, currentID)
                  : nullptr);
}

// Built without a config: the period start stays 0, which does no harm because GetTimeRemain does
// not read it for an Offer config.
UserPackageData* UserPackageDatas::AddPackageById(int32_t packageId) {
    if (GetPackageById(packageId)) return nullptr;
    auto package = std::make_unique<UserPackageData>();
    package->packageId = packageId;
    package->packageType = PackageType::Offer;
    package->claimedSteps.emplace();
    // The address is taken before the move empties the unique pointer. The object itself does not
    // move, even when the list grows.
    UserPackageData* added = package.get();
    Packages().push_back(std::move(package));
    Save();
    _onCreateNewOffer.Invoke(added->packageType);
    return added;
}

UserPackageData* UserPackageDatas::AddPackageByConfig(const PackageConfig& config) {
    return AddPackageByConfig(config, engine::Clock::Now());
}

UserPackageData* UserPackageDatas::AddPackageByConfig(const PackageConfig& config,
                                                      const engine::DateTime& dateStart) {
    // A package made by AddPackageById for a kind carries the kind's number as its id.
    if (GetPackageById(static_cast<int32_t>(config.type))) return nullptr;
    auto package = std::make_unique<UserPackageData>(config, dateStart);
    package->Init();
    UserPackageData* added = package.get();
    Packages().push_back(std::move(package));
    Save();
    // The package is already in the list when the event fires, so listeners can look it up.
    _onCreateNewOffer.Invoke(added->packageType);
    return added;
}

// Accepts null so that callers can pass a catalogue result straight on.
UserPackageData* UserPackageDatas::AddNewNormalRotary(const PackageConfig* config) {
    return config ? AddPackageByConfig(*config, engine::Clock::Now()) : nullptr;
}

// Init puts back a starter rotary as for a fresh profile, and OpenGame then runs the expiry sweep
// and sets the notification flags. Every package pointer obtained earlier is invalid after this.
void UserPackageDatas::ClearData() {
    Packages().clear();
    Infinite().clear();
    Init();
    OpenGame();
}
