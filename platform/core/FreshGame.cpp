#include "platform/core/FreshGame.h"

#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Events are filed from any thread (a worker's objects own events too); the resets run on the
// main thread alone.
struct Registry {
    std::mutex mutex;
    uint64_t next = 0;
    std::map<uint64_t, std::pair<const void*, std::function<void()>>> inOrder;
    std::unordered_map<const void*, uint64_t> byOwner;
};

// Never destroyed: statics of other files file and unfile themselves until the process ends.
Registry& R() {
    static auto* registry = new Registry;
    return *registry;
}

}  // namespace

void FreshGame::Add(const void* owner, std::function<void()> reset) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    if (auto found = r.byOwner.find(owner); found != r.byOwner.end()) {
        r.inOrder[found->second].second = std::move(reset);
        return;
    }
    const uint64_t at = r.next++;
    r.inOrder.emplace(at, std::make_pair(owner, std::move(reset)));
    r.byOwner.emplace(owner, at);
}

void FreshGame::Remove(const void* owner) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto found = r.byOwner.find(owner);
    if (found == r.byOwner.end()) return;
    r.inOrder.erase(found->second);
    r.byOwner.erase(found);
}

void FreshGame::Reset() {
    auto& r = R();
    std::vector<uint64_t> order;
    {
        std::lock_guard lock(r.mutex);
        order.reserve(r.inOrder.size());
        for (const auto& [at, entry] : r.inOrder) order.push_back(at);
    }
    // A reset may end or make other filed state (a cache holding events): each is looked up again,
    // and what is filed during the pass is already fresh.
    for (uint64_t at : order) {
        std::function<void()> reset;
        {
            std::lock_guard lock(r.mutex);
            auto found = r.inOrder.find(at);
            if (found == r.inOrder.end()) continue;
            reset = found->second.second;
        }
        try {
            if (reset) reset();
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
    }
}

}  // namespace engine
