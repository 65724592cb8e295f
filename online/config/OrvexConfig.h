#pragma once
// Base of the typed A/B configuration records. A record's public fields are named like the
// configuration keys; Instance<T>() builds T once from the cached values (a field takes its key's
// value, unknown keys are ignored, missing keys keep T's defaults) and keeps it until the next
// successful download clears every record. A record that cannot be built logs an error and is
// the record of defaults. A record type declares its fields with ORVEX_CONFIG_FIELDS.
#include <any>
#include <atomic>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>

#include "online/config/FConfigRepo.h"
#include "online/sdk/ExecState.h"
#include "online/sdk/FConcurrentDict.h"
#include "online/sdk/FEvent.h"
#include "online/sdk/IFInit.h"
#include "platform/core/Log.h"

#define ORVEX_CONFIG_FIELDS(Type, ...) NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

class OrvexConfig {
public:
    static inline FConcurrentDict<std::type_index, std::shared_ptr<const void>> Cache;
    static inline std::recursive_mutex Locker;
    static inline std::atomic<ExecState> UpdateFromNet{ExecState::NotStarted};
    // Raised on the main thread after a download stored a new answer.
    static inline FEvent<> OnUpdateFromNet;

    template <class T>
    static T Instance() {
        auto held =
            Cache.Compute(std::type_index(typeid(T)), [](bool present, std::shared_ptr<const void> record) {
                if (present && record) return record;
                std::shared_ptr<const void> made;
                try {
                    made =
                        std::make_shared<const T>(nlohmann::json::parse(FConfigRepo::ConfigsText()).get<T>());
                } catch (const std::exception& e) {
                    engine::Log::Error(std::string("Cannot read the configuration record: ") + e.what());
                    made = std::make_shared<const T>();
                }
                return made;
            });
        return *std::static_pointer_cast<const T>(held);
    }

    static std::string RunningAbTesting() { return FConfigRepo::RunningAbTesting().value_or(""); }
    // "key:value_key:value" over the running test's values; empty with no test.
    static std::string AbTestingString();

    // Forgets every record and the test string (after a download; tests).
    static void ClearRecords();
    // Files the download module and the player facts' readers with the SDK. Once per process.
    static void Register();

    class FConfigInit;

private:
    static inline std::optional<std::string> _abTestString;
};

// The last SDK initialisation module: posts one A/B request per start on a pool thread and waits
// for it; a failed download leaves the cached answer and never fails the start.
class OrvexConfig::FConfigInit : public IFInit {
public:
    FEnumerator Init() override;
    static void UpdateFromWeb();
};
