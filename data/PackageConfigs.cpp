/*
 * Looks up and draws packages from the loaded catalogue, and fills that catalogue from its JSON
 * form. Timed ladders sit in a list of their own while the other kinds are grouped by type;
 * PackagesOf hides that split, and the catalogue's draws by kind work on its flat pointer list.
 * Raw pointers returned here hold only while the asset lives and its vectors stay unchanged,
 * whereas FindShared and FindSharedInfinite return pointers that keep the asset alive. The readers
 * at the end nest: catalogue, groups, packages, steps.
 */
#include "data/PackageConfigs.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/RewardStepDatas.h"
#include "platform/core/Random.h"
#include "shell/LoaderUtility.h"

namespace {

using economy::EnumField;
using economy::ListField;

template <class T>
const T* PickRandom(const std::vector<const T*>& from) {
    if (from.empty()) return nullptr;
    // Range leaves out its upper bound, so three entries give index 0, 1 or 2. An empty list has
    // no valid index and must have returned before this.
    return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

// A key that is absent or null gives a default-built CostConfig, so an entry may leave out a
// price.
CostConfig CostField(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it == json.end() || it->is_null() ? CostConfig() : it->get<CostConfig>();
}

}  // namespace

// ---------------------------------------------------------------- packages

std::vector<const PackageItemConfig*> PackageConfig::PackageItems() const {
    // The pointers refer to this package's own vector; adding steps or destroying the package
    // leaves them dangling.
    std::vector<const PackageItemConfig*> out;
    for (const PackageItemConfig& item : packageItemSteps) out.push_back(&item);
    return out;
}

std::string PackageConfig::PackageName() const {
    return std::string(engine::EnumName(type));
}

const PackageItemConfig* PackageConfig::GetPackageItemByStep(int32_t step) const {
    // Goes through the virtual PackageItems, so a timed package searches its timed steps here. The
    // step number is compared, not the position in the list.
    for (const PackageItemConfig* item : PackageItems())
        if (item->step == step) return item;
    return nullptr;
}

// Builds a plain PackageConfig whatever the object's real class, so timerPackageItem and the pass
// price of a timed package are not in the copy. Steps are copied by value, and changing them
// leaves the source alone.
PackageConfig PackageConfig::Clone() const {
    PackageConfig copy;
    copy.id = id;
    copy.type = type;
    copy.resetTimeBySec = resetTimeBySec;
    copy.packageItemSteps = packageItemSteps;
    return copy;
}

std::vector<const PackageItemConfig*> InfiniteRotaryPackageConfig::PackageItems() const {
    // Timed steps are handed out as their base type; packageItemSteps is not consulted, even if
    // the file filled it.
    std::vector<const PackageItemConfig*> out;
    for (const InfiniteRotaryPackageItemConfig& item : timerPackageItem) out.push_back(&item);
    return out;
}

const InfiniteRotaryPackageItemConfig* InfiniteRotaryPackageConfig::GetInfiniteItemByStep(
    int32_t step) const {
    // Searches the timed list directly, which keeps the wait and the skip price reachable without
    // a cast.
    for (const InfiniteRotaryPackageItemConfig& item : timerPackageItem)
        if (item.step == step) return &item;
    return nullptr;
}

const PackageConfig* TypePackageConfig::GetRandomPackage() const {
    std::vector<const PackageConfig*> all;
    for (const PackageConfig& p : packageItems) all.push_back(&p);
    return PickRandom(all);
}

const PackageConfig* TypePackageConfig::GetPackageOfId(int32_t id) const {
    for (const PackageConfig& p : packageItems)
        if (p.id == id) return &p;
    return nullptr;
}

const PackageConfig* TypePackageConfig::GetNextPackageOfId(int32_t id) const {
    for (std::size_t i = 0; i < packageItems.size(); ++i)
        if (packageItems[i].id == id) return &packageItems[(i + 1) % packageItems.size()];
    // In an empty group this draw gives null too.
    return GetRandomPackage();
}

// ---------------------------------------------------------------- catalogue

std::shared_ptr<PackageConfigs> PackageConfigs::Instance() {
    return LoaderUtility::GetAsset<PackageConfigs>(PATH);
}

const TypePackageConfig* PackageConfigs::GetTypePackage(PackageType type) const {
    // The first group of a kind wins; a second group with the same type would not be reached.
    for (const TypePackageConfig& group : typePackages)
        if (group.type == type) return &group;
    return nullptr;
}

std::vector<const PackageConfig*> PackageConfigs::PackagesOf(PackageType type) const {
    std::vector<const PackageConfig*> out;
    // The timed kind is answered before typePackages is looked at, so a group of that type there
    // has no say. GetRandomInfinitePackage relies on this branch yielding nothing but
    // InfiniteRotaryPackageConfig objects.
    if (type == PackageType::InfiniteRotary) {
        for (const InfiniteRotaryPackageConfig& p : timerRotaryPackages) out.push_back(&p);
        return out;
    }
    if (const TypePackageConfig* group = GetTypePackage(type))
        for (const PackageConfig& p : group->packageItems) out.push_back(&p);
    return out;
}

const PackageConfig* PackageConfigs::GetRandomPackageOfType(PackageType type) const {
    return PickRandom(PackagesOf(type));
}

const PackageConfig* PackageConfigs::GetPackageByTypeAndID(PackageType type, int32_t id) const {
    for (const PackageConfig* p : PackagesOf(type))
        if (p->id == id) return p;
    return nullptr;
}

const InfiniteRotaryPackageConfig* PackageConfigs::GetInfinitePackageByID(int32_t id) const {
    for (const InfiniteRotaryPackageConfig& p : timerRotaryPackages)
        if (p.id == id) return &p;
    return nullptr;
}

const PackageConfig* PackageConfigs::GetRandomPackageByTypeAndEXCLUDEID(PackageType type,
                                                                        int32_t idExclude) const {
    // Filtering first makes a single draw enough: with ids 1, 2 and 3 and 2 excluded, it picks
    // between 1 and 3. An id that is not in the kind excludes nothing.
    std::vector<const PackageConfig*> others;
    for (const PackageConfig* p : PackagesOf(type))
        if (p->id != idExclude) others.push_back(p);
    return PickRandom(others);
}

const PackageConfig* PackageConfigs::GetContinuePackageByTypeAndEXCLUDEID(PackageType type,
                                                                          int32_t idExclude) const {
    const std::vector<const PackageConfig*> all = PackagesOf(type);
    if (all.empty()) return nullptr;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->id != idExclude) continue;
        // With ids 5, 6 and 7, 5 is followed by 6, 6 by 7, and 7 by 6 again.
        if (i + 1 < all.size()) return all[i + 1];
        // Wrapping skips the first package; a kind of one package has nothing to go on with.
        return all.size() > 1 ? all[1] : nullptr;
    }
    return all.front();
}

// Walks typePackages only, so the timed list takes no part. A group whose pick is null adds
// nothing, and the result can be shorter than the group list.
std::vector<const PackageConfig*> PackageConfigs::GetRandomOfAllPackages() const {
    std::vector<const PackageConfig*> out;
    for (const TypePackageConfig& group : typePackages) {
        const PackageConfig* pick =
            group.type == PackageType::Rotary ? group.GetPackageOfId(143) : group.GetRandomPackage();
        if (pick) out.push_back(pick);
    }
    return out;
}

const InfiniteRotaryPackageConfig* PackageConfigs::GetRandomInfinitePackage() const {
    // The downcast holds because PackagesOf fills this kind from timerRotaryPackages alone; a null
    // draw stays null.
    return static_cast<const InfiniteRotaryPackageConfig*>(
        GetRandomPackageOfType(PackageType::InfiniteRotary));
}

std::shared_ptr<const PackageConfig> PackageConfigs::FindShared(PackageType type, int32_t id) {
    std::shared_ptr<PackageConfigs> catalogue = Instance();
    const PackageConfig* entry = catalogue ? catalogue->GetPackageByTypeAndID(type, id) : nullptr;
    // This shared_ptr constructor points at the entry but shares ownership of the catalogue, so
    // holding one entry keeps the whole asset alive and the entry is never deleted on its own.
    return entry ? std::shared_ptr<const PackageConfig>(catalogue, entry) : nullptr;
}

std::shared_ptr<const InfiniteRotaryPackageConfig> PackageConfigs::FindSharedInfinite(int32_t id) {
    std::shared_ptr<PackageConfigs> catalogue = Instance();
    const InfiniteRotaryPackageConfig* entry = catalogue ? catalogue->GetInfinitePackageByID(id) : nullptr;
    return entry ? std::shared_ptr<const InfiniteRotaryPackageConfig>(catalogue, entry) : nullptr;
}

// ---------------------------------------------------------------- file form

void from_json(const nlohmann::json& json, PackageItemConfig& config) {
    config.step = economy::Int32Field(json, "step");
    config.name = json.value("name", std::string());
    config.type = EnumField(json, "type", PackageType::Offer);
    config.cost = CostField(json, "cost");
    auto bg = json.find("sprBG");
    // Without a sprite in the file, sprBG keeps the value it had.
    if (bg != json.end() && !bg->is_null()) config.sprBG = bg->get<SpriteRef>();
    config.rewards = ListField<RewardConfig>(json, "rewards");
}

void from_json(const nlohmann::json& json, InfiniteRotaryPackageItemConfig& config) {
    // The cast selects the base reader; without it the call would pick this same overload and
    // recurse without end.
    from_json(json, static_cast<PackageItemConfig&>(config));
    config._timeWaitToClaimable = economy::FloatField(json, "_timeWaitToClaimable");
    config._costToSkipTime = CostField(json, "_costToSkipTime");
}

void from_json(const nlohmann::json& json, PackageConfig& config) {
    config.id = economy::Int32Field(json, "id");
    config.type = EnumField(json, "type", PackageType::Offer);
    config.resetTimeBySec = json.value("resetTimeBySec", 0.0);
    config.packageItemSteps = ListField<PackageItemConfig>(json, "packageItemSteps");
}

void from_json(const nlohmann::json& json, InfiniteRotaryPackageConfig& config) {
    from_json(json, static_cast<PackageConfig&>(config));
    // Has to follow the base reader, which sets the type from the file or to Offer.
    config.type = PackageType::InfiniteRotary;
    config.timerPackageItem = ListField<InfiniteRotaryPackageItemConfig>(json, "timerPackageItem");
    config._costPurchaseAllPackage = CostField(json, "_costPurchaseAllPackage");
}

void from_json(const nlohmann::json& json, TypePackageConfig& config) {
    config.type = EnumField(json, "type", PackageType::Offer);
    config.packageItems = ListField<PackageConfig>(json, "packageItems");
}

void from_json(const nlohmann::json& json, PackageConfigs& configs) {
    // Both lists are replaced whole, so entry pointers taken earlier from the same object no
    // longer hold.
    configs.typePackages = ListField<TypePackageConfig>(json, "typePackages");
    configs.timerRotaryPackages = ListField<InfiniteRotaryPackageConfig>(json, "timerRotaryPackages");
}
