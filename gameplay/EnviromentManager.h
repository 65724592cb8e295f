#pragma once
// The decor around the board: one environment object per band of player levels, for normal
// levels and for the daily modes, built from its template on first use and then switched on and
// off. A scene singleton of the environment scene; the designers' lists are a configuration
// asset.
#include <map>
#include <memory>
#include <vector>

#include "gameplay/LevelType.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "shell/MonoSingleton.h"

struct EnviromentConfig {
    int LevelAppear = 1;  // the first player level that shows it
    engine::AssetRef<engine::Template> EnvObj;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnviromentConfig, LevelAppear, EnvObj)

// {"NormalConfigs": [{"LevelAppear": 1, "EnvObj": "Prefabs/Environments/Meadow"}], "DailyConfigs": [...]}
struct EnviromentConfigs {
    std::vector<EnviromentConfig> NormalConfigs;
    std::vector<EnviromentConfig> DailyConfigs;

    // The entry with the highest LevelAppear not above the level (the first of equals); none
    // when every entry starts above it.
    const EnviromentConfig* GetConfigNormalLevel(int level) const;
    const EnviromentConfig* GetConfigDailyLevel(int level) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnviromentConfigs, NormalConfigs, DailyConfigs)

class EnviromentManager : public MonoSingleton<EnviromentManager> {
public:
    engine::AssetRef<EnviromentConfigs> Configs;
    engine::Ref<engine::GameObject> CurrentEnv;
    std::map<const EnviromentConfig*, engine::Ref<engine::GameObject>> CachedEnviroment;

    // Shows the environment of the player's level for these board rules.
    void OnLoadLevel(LevelType type);

    FIELDS(EnviromentManager, MonoSingleton<EnviromentManager>, Configs)

private:
    std::shared_ptr<EnviromentConfigs> configs_;  // keeps the cache's keys alive
};
