/*
 * Grants an amount of one booster kind to the player's wallet and supplies the texts and icon that
 * show it. The record's id is cast to the kind, which drives both the wallet entry and the lookup
 * in the booster catalogue. A claim needs only the record and the wallet, so it works without a
 * catalogue; the icon and the detail pop-up do need one.
 */
#include "data/RewardBooster.h"

#include <algorithm>
#include <cctype>

#include "data/EconomyNumbers.h"
#include "data/FeatureSeams.h"
#include "data/GameAssetsConfigs.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

namespace {
// A kind without a name falls back to its number, so logs, reports and text keys still identify
// it: an unnamed 999 gives "999" and the key BOOSTER_999_NAME.
std::string KindName(BoosterType kind) {
    const std::string_view name = engine::EnumName(kind);
    return name.empty() ? std::to_string(static_cast<int32_t>(kind)) : std::string(name);
}
}  // namespace

BoosterType RewardBooster::GetBoosterType() const {
    return config ? static_cast<BoosterType>(config->id) : BoosterType::NONE;
}

// The pointer outlives the local shared_ptr, so it is good only while something else keeps the
// catalogue loaded.
const BoosterConfig* RewardBooster::Config() const {
    auto catalogue = BoosterConfigs::Instance();
    return catalogue ? catalogue->GetBooster(GetBoosterType()) : nullptr;
}

BoosterCommodity RewardBooster::booster() const {
    if (!config) return BoosterCommodity(BoosterType::NONE, 0);
    return BoosterCommodity(GetBoosterType(), static_cast<double>(config->value));
}

std::optional<RewardList> RewardBooster::OnClaim(const std::string& where) {
    if (!config) return std::nullopt;
    UserBoosters* wallet = UserBoosters::Instance();
    if (!wallet) {
        engine::Log::Error("Booster reward at " + where + ": no wallet to grant into");
        return std::nullopt;
    }
    // Checked before the wallet is touched, so a refused claim changes nothing and raises no
    // report. Zero passes and is granted as an entry of 0.
    if (config->value < 0) {
        engine::Log::Error("Booster reward at " + where + " refused: negative amount " +
                           std::to_string(config->value) + " of " + KindName(GetBoosterType()));
        return std::nullopt;
    }
    wallet->AddValueBooster(booster());
    CompleteReward();
    ReportIncome(where, "Booster", KindName(GetBoosterType()), static_cast<double>(config->value));
    return std::nullopt;
}

std::string RewardBooster::GetRewardRichText() {
    return BoosterCommodity::GetSpriteBoosterIcon(GetBoosterType());
}

std::string RewardBooster::GetRewardName() {
    if (!config) return {};
    return LanguageManager::GetString(engine::FormatText("BOOSTER_{0}_NAME", {KindName(GetBoosterType())}),
                                      LanguageCategory::Common);
}

std::string RewardBooster::GetRewardName_NoLanguage() {
    if (!config) return {};
    return KindName(GetBoosterType());
}

std::string RewardBooster::GetRewardValue() {
    if (!config) return {};
    return "x" + GameUtils::ToIddleUnitString(config->value);
}

std::shared_ptr<engine::Sprite> RewardBooster::GetRewardIcon() {
    const BoosterConfig* kind = Config();
    return kind ? kind->spr.Get() : nullptr;
}

void RewardBooster::ShowDetail() {
    const BoosterConfig* kind = Config();
    if (!kind) return;
    RewardDisplay::ShowRewardDetail(kind->GetName(), kind->spr.Get(), kind->GetDescription());
}
