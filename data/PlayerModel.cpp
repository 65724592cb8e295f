/*
 * Fills in a participant's details on first request and remembers them. The local player's values
 * come from the player's records, while other models draw ids from the avatar and frame
 * catalogues. Chosen ids are written back into the model, so later calls and the generated records
 * agree with what was shown first. InfoData and the id getters can call each other, and their
 * isPlayer branches keep that from looping.
 */
#include "data/PlayerModel.h"

#include <charconv>

#include "data/ProfileConfigs.h"
#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "platform/core/Random.h"

namespace {
std::shared_ptr<AvatarFrameConfigs> Catalogue(AvatarConfigType type) {
    return AvatarFrameConfigs::GetInstance(type);
}
// Read while the catalogue is held: without a running loader nothing else keeps it.
std::optional<int32_t> RandomId(AvatarConfigType type) {
    auto catalogue = Catalogue(type);
    const AvatarFrameConfig* entry = catalogue ? catalogue->GetRandomConfig() : nullptr;
    if (!entry) return std::nullopt;
    return entry->Id;
}
std::optional<int32_t> ParseId(const std::string& text) {
    int32_t id = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number that fits int32_t: "12" gives 12, while "12a" and
    // "99999999999" give none.
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size())
        return std::nullopt;
    return id;
}
}  // namespace

// Defined here because destroying the unique_ptr members needs the complete record types, which
// the header only declares.
PlayerModel::~PlayerModel() = default;

std::unique_ptr<PlayerModel> PlayerModel::CreateRandomBotData() {
    auto bot = std::make_unique<PlayerModel>();
    bot->nickname = "Tarvek_" + std::to_string(engine::Random::Range(100, 1000));
    const std::optional<int32_t> avatar = RandomId(AvatarConfigType::AVATARCONFIG);
    // An empty text counts as not chosen, so AvatarUrl draws again when asked.
    bot->avatarUrl = avatar ? std::to_string(*avatar) : std::string();
    bot->avatarFrameId = RandomId(AvatarConfigType::FRAMECONFIG).value_or(0);
    return bot;
}

int32_t PlayerModel::AvatarFrameId() {
    // A fallback of 0 stays below this limit, so the next call tries again.
    if (avatarFrameId >= AvatarFrameConfigs::DEFAULT_FRAME_ID) return avatarFrameId;
    if (isPlayer) {
        avatarFrameId = InfoData() ? InfoData()->avatarFrame : 0;
    } else {
        avatarFrameId = RandomId(AvatarConfigType::FRAMECONFIG).value_or(0);
    }
    return avatarFrameId;
}

std::string PlayerModel::AvatarUrl() {
    if (!avatarUrl || avatarUrl->empty()) {
        if (isPlayer) {
            avatarUrl = InfoData() ? InfoData()->avatarUrl.value_or(std::string()) : std::string();
        } else {
            const std::optional<int32_t> avatar = RandomId(AvatarConfigType::AVATARCONFIG);
            avatarUrl = avatar ? std::to_string(*avatar) : std::string();
        }
    }
    return *avatarUrl;
}

const ::AvatarFrameConfig* PlayerModel::AvatarConfig() {
    if (avatarCf) return avatarCf;
    const std::optional<int32_t> id = ParseId(AvatarUrl());
    if (!id) return avatarCf;
    // Stored in the member before the entry is looked up, because avatarCf points into this
    // catalogue.
    avatarCatalogue = Catalogue(AvatarConfigType::AVATARCONFIG);
    if (!avatarCatalogue) return nullptr;
    if (!avatarCatalogue->TryGetAvatarFrameConfig(*id, avatarCf)) {
        avatarCf = avatarCatalogue->GetRandomConfig();
        // The replacement's id is written back so that AvatarUrl names the avatar actually shown.
        if (avatarCf) avatarUrl = std::to_string(avatarCf->Id);
    }
    return avatarCf;
}

const ::AvatarFrameConfig* PlayerModel::AvatarFrameConfig() {
    if (frameCf) return frameCf;
    frameCatalogue = Catalogue(AvatarConfigType::FRAMECONFIG);
    if (!frameCatalogue) return nullptr;
    if (frameCatalogue->TryGetAvatarFrameConfig(AvatarFrameId(), frameCf)) return frameCf;
    frameCf = frameCatalogue->GetRandomConfig();
    // Keeps AvatarFrameId in step with the substituted frame.
    if (frameCf) avatarFrameId = frameCf->Id;
    return frameCf;
}

std::shared_ptr<engine::Sprite> PlayerModel::AvatarSpr() {
    const ::AvatarFrameConfig* entry = AvatarConfig();
    return entry ? entry->Spr() : nullptr;
}

std::shared_ptr<engine::Sprite> PlayerModel::AvatarFrameSpr() {
    const ::AvatarFrameConfig* entry = AvatarFrameConfig();
    return entry ? entry->Spr() : nullptr;
}

::UserInfoDatas* PlayerModel::InfoData() {
    if (infoData) return infoData;
    // A player returns before the calls to AvatarFrameId and AvatarUrl below, which may themselves
    // ask InfoData for a player. A null Instance is not remembered, so the next call looks again.
    if (isPlayer) return infoData = ::UserInfoDatas::Instance();
    ownedInfo = ::UserInfoDatas::CreateRandomBotData();
    infoData = ownedInfo.get();
    // The generated record takes over the ids this model shows.
    infoData->avatarFrame = AvatarFrameId();
    infoData->avatarUrl = AvatarUrl();
    return infoData;
}

::UserProfileDatas* PlayerModel::ProfileData() {
    if (profileData) return profileData;
    if (isPlayer) return profileData = ::UserProfileDatas::Instance();
    ownedProfile = ::UserProfileDatas::CreateRandomBotData();
    profileData = ownedProfile.get();
    profileData->TryAddAvatar(AvatarUrl());
    profileData->TryAddFrame(AvatarFrameId());
    return profileData;
}

std::shared_ptr<PlayerJoinGameModel> PlayerJoinGameModel::CreateMainPlayer() {
    const ::UserInfoDatas* info = ::UserInfoDatas::Instance();
    if (!info) return nullptr;
    return std::shared_ptr<PlayerJoinGameModel>(info->CreateMainUser());
}

std::shared_ptr<PlayerJoinGameModel> PlayerJoinGameModel::CreateRandomOpponent() {
    auto opponent = std::make_shared<PlayerJoinGameModel>();
    // One draw serves both texts: 42 gives id "42" and nickname "user_42". isPlayer stays false,
    // so avatar and frame are drawn when first asked for.
    const int n = engine::Random::Range(0, 9999);
    opponent->userId = std::to_string(n);
    opponent->nickname = "user_" + std::to_string(n);
    return opponent;
}
