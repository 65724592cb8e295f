// The game server's message reader on arbitrary payloads, for every event of the catalogue: the
// first byte picks the event, the rest is the payload's JSON array. It must never crash, and
// whatever it reads must write back to JSON that reads into the same message again. The whole
// input is also read the way a datagram of the UDP side channel is ("event:json").
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "online/server/GameMessages.h"
#include "online/server/UDPNetworkManager.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const auto& events = FClientManager::instance().Events();
    const std::string& event = events[data[0] % events.size()];
    const std::string_view payload(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto args = nlohmann::json::parse(payload, nullptr, false);
    if (!args.is_discarded()) {
        if (auto message = FClientManager::ReadEvent(event, args)) {
            const nlohmann::json written = message->ToJson();
            auto again = FClientManager::ReadEvent(event, nlohmann::json::array({written}));
            if (!again || again->ToJson() != written) std::abort();
            if (std::string_view(again->GetEvent()) != event) std::abort();
        }
    }
    (void)UDPNetworkManager::ReadDatagram(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
