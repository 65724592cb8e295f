/*
 * Keeps the list of registered classes sorted by rank and hands out the factories that make them.
 * Add and Unregister change it and FactoriesFor reads it, all under one mutex; each first calls
 * EnsureCore, so the core classes are filed before any other change or read. Rank comes from the
 * place in TypeTable, or from a running counter for names not in it.
 */
#include "online/sdk/FGenerics.h"

#include <algorithm>
#include <mutex>

#include "online/sdk/FThreadService.h"
#include "online/sdk/IFInit.h"
#include "online/sdk/OrvexAdvertisingId.h"
#include "online/sdk/OrvexSDKInit.h"
#include "platform/core/FreshGame.h"

namespace {

struct Registered {
    std::string name;
    std::size_t rank;
    std::vector<std::pair<std::type_index, std::function<std::shared_ptr<void>()>>> factories;
};

struct Registry {
    std::mutex mutex;
    std::vector<Registered> entries;  // kept in rank order
    std::size_t nextExtraRank = FGenerics::TypeTable.size();
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::size_t TableRank(std::string_view name) {
    auto it = std::find(FGenerics::TypeTable.begin(), FGenerics::TypeTable.end(), name);
    // A name not in the table gives the table's size, 7, which Insert takes as the sign for
    // "unknown".
    return static_cast<std::size_t>(it - FGenerics::TypeTable.begin());
}

// A fresh game knows the core types alone; each start-up registers the rest again.
const engine::FreshGame::Entry freshGame{[] {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.entries.clear();
    // Back to 7, so that names outside the table get the same ranks again when registered in the
    // same order.
    r.nextExtraRank = FGenerics::TypeTable.size();
}};
engine::FreshOnce coreRegistered;

}  // namespace

void FGenerics::EnsureCore() {
    coreRegistered([] {
        // Calls Insert, not Add: Add would enter EnsureCore again from inside its own one-time
        // step.
        Insert(MakeEntry<OrvexAdvertisingId, IFInit>({}, {}));
        Insert(MakeEntry<OrvexSDKInit, IFInit>({}, {}));
        Insert(MakeEntry<FThreadService, IPioneerService>({}, {}));
    });
}

void FGenerics::Add(Entry entry) {
    EnsureCore();
    Insert(std::move(entry));
}

void FGenerics::Insert(Entry entry) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto same = std::find_if(r.entries.begin(), r.entries.end(),
                             [&](const Registered& e) { return e.name == entry.name; });
    if (same != r.entries.end()) {
        // The entry keeps its rank and place. Its factories are replaced as a whole, so interfaces
        // missing from the new registration are dropped.
        same->factories = std::move(entry.factories);
        return;
    }
    std::size_t rank = TableRank(entry.name);
    // The first unknown name gets rank 7, the next 8, and so on, after the table's 0 to 6.
    if (rank == TypeTable.size()) rank = r.nextExtraRank++;
    // Inserting before the first higher rank keeps the list sorted: with ranks 0, 1 and 5 filed,
    // rank 3 goes in front of 5.
    auto at =
        std::find_if(r.entries.begin(), r.entries.end(), [&](const Registered& e) { return e.rank > rank; });
    r.entries.insert(at, Registered{std::move(entry.name), rank, std::move(entry.factories)});
}

void FGenerics::Unregister(std::string_view name) {
    // Files the core classes first, so that removing one of them lasts instead of being undone by
    // a later first use.
    EnsureCore();
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.entries, [&](const Registered& e) { return e.name == name; });
}

std::vector<FGenerics::Factory> FGenerics::FactoriesFor(std::type_index interface) {
    EnsureCore();
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Factories are copied out and run by the caller after the lock is released. The mutex is not
    // recursive, so a constructor that registers a class would otherwise deadlock.
    std::vector<Factory> factories;
    for (const auto& entry : r.entries)
        for (const auto& [type, factory] : entry.factories)
            if (type == interface) factories.push_back(factory);
    return factories;
}
