/*
 * Picks the environment entry for the player's level from the list that fits the board rules, then
 * makes its object the only active one. The manager switches off the object it showed before,
 * reuses or builds the new one, and copies the template root's placement onto it. Built objects
 * stay in a cache keyed by the entry's address, so the loaded configuration must stay in place
 * while the manager lives.
 */
#include "gameplay/EnviromentManager.h"

#include "data/UserLevelDatas.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace {

// The list need not be sorted. With entries starting at 1, 10 and 20 and level 15, the entry for
// 10 replaces the one for 1, and the one for 20 is skipped.
const EnviromentConfig* Latest(const std::vector<EnviromentConfig>& configs, int level) {
    const EnviromentConfig* best = nullptr;
    for (const EnviromentConfig& config : configs) {
        if (config.LevelAppear > level) continue;
        if (!best || config.LevelAppear > best->LevelAppear) best = &config;
    }
    return best;
}

}  // namespace

const EnviromentConfig* EnviromentConfigs::GetConfigNormalLevel(int level) const {
    return Latest(NormalConfigs, level);
}

const EnviromentConfig* EnviromentConfigs::GetConfigDailyLevel(int level) const {
    return Latest(DailyConfigs, level);
}

void EnviromentManager::OnLoadLevel(LevelType type) {
    if (!configs_) configs_ = Configs.Get();
    if (!configs_) return;
    const int level = UserLevelDatas::ShownLevel();
    const EnviromentConfig* config = nullptr;
    if (type == LevelType::NORMAL) {
        config = configs_->GetConfigNormalLevel(level);
    } else if (type == LevelType::RANKING || type == LevelType::DAILY) {
        config = configs_->GetConfigDailyLevel(level);
    } else {
        engine::Log::Error("Enviroment is null");
        return;
    }
    if (!config) return;
    if (CurrentEnv) CurrentEnv->SetActive(false);
    auto cached = CachedEnviroment.find(config);
    // A cached reference that has become empty counts as a miss; the object is built again and the
    // entry overwritten below.
    if (cached != CachedEnviroment.end() && cached->second) {
        CurrentEnv = cached->second;
        CurrentEnv->SetActive(true);
    } else {
        auto prototype = config->EnvObj.Get();
        CurrentEnv = prototype ? prototype->Instantiate(gameObject()) : nullptr;
        if (!CurrentEnv) {
            engine::Log::Error("The environment template " + config->EnvObj.path() + " cannot be read.");
            return;
        }
        CachedEnviroment[config] = CurrentEnv;
    }
    // This runs for a reused object too, so any movement since its last showing is undone.
    if (auto prototype = config->EnvObj.Get(); prototype && prototype->root()) {
        const engine::Transform* source = prototype->root()->transform();
        CurrentEnv->transform()->SetPositionAndRotation(source->localPosition(), source->localRotation());
    }
}
