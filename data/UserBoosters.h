#pragma once
// The wallet: one entry per countable kind the player owns (coins, gems, in-game boosters and
// tickets). Owned by GameDatas (key 0); every grant and every wallet price goes through it.
// Changes of the coin amount ask for no write of their own: they reach the file with the next
// write of the whole data. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class BoosterConfig;

// Member names double as sprite names (in lower case) and analytics ids.
enum class BoosterType : int32_t {
    NONE = -1,
    Coin = 0,
    Gem = 1,
    SortCar = 2,
    SortPassenger = 3,
    Helicopter = 4,
    WheelTicket = 20,
    STAR_TICKET = 30,
    SkipadsTicket = 50,
    IAP = 99,
};
ENUM_NAMES(BoosterType, NONE, Coin, Gem, SortCar, SortPassenger, Helicopter, WheelTicket, STAR_TICKET,
           SkipadsTicket, IAP)

// One wallet entry; prices and rewards also use it as a plain kind-and-amount value. Its own
// operations change only the entry: no event, no save (the wallet's operations do both).
class BoosterCommodity {
public:
    BoosterType type = BoosterType::Coin;
    double value = 0;
    SAVE_KEYS(BoosterCommodity, CTOR_KEY(0, type), CTOR_KEY(1, value))

    BoosterCommodity() = default;
    BoosterCommodity(BoosterType type, double value) : type(type), value(value) {}

    double Value() const { return value; }
    // Truncated toward zero; clamped to the 64-bit range (not a number gives 0).
    int64_t GetValue() const;
    void Set(double amount) { value = amount; }
    // Never leaves the amount below 0.
    void Add(double amount);
    bool CanUse(double amount) const { return amount <= value; }
    // False, and nothing changes, when the amount held is short.
    bool Use(double amount);

    // The kind's display record from the game asset catalogue, looked up once; none without one.
    const BoosterConfig* Config() const;
    std::string GetBoosterName() const;
    // "<sprite name=coin>": the rich-text tag of the kind.
    std::string GetSpriteIcon() const { return GetSpriteBoosterIcon(type); }
    static std::string GetSpriteBoosterIcon(BoosterType kind);
    // "<size={scale}><sprite name={kind}></size>".
    std::string GetScaleSpriteIcon(float scale) const;
    std::string ToString() const;

private:
    // Keeps the catalogue alive while the entry points into it.
    mutable std::shared_ptr<const BoosterConfig> _config;
    mutable bool _configLooked = false;
};

class UserBoosters : public BaseUserData {
public:
    // The running game's part (made fresh when missing); none before the root exists.
    static UserBoosters* Instance();
    // A new wallet with an empty entry list.
    static std::unique_ptr<UserBoosters> Create();

    engine::save::List<BoosterCommodity> boosters{std::in_place};  // in creation order, one per kind
    SAVE_KEYS(UserBoosters, KEY(0, boosters))

    // Raised after every change of an entry, with the changed entry.
    static engine::Event<BoosterCommodity> callbackBoosters;

    // Fresh profile: 1000 coins, 10 gems, 1 wheel ticket (the entries start in that order).
    void Init() override;

    // The first entry of that kind; creates nothing.
    bool TryGetBoosterCommodityByType(BoosterType kind, BoosterCommodity*& entry) const;
    // The entry of that kind, created with 0 (event, and a save unless coins) when missing.
    BoosterCommodity& GetBoosterCommodity(BoosterType kind);
    // Adds (or, negative, takes) an amount, never going below 0. Counts no mission.
    BoosterCommodity& AddValueBooster(BoosterType kind, int64_t amount);
    // The reward path: adds the amount truncated to a whole number and counts the coins earned
    // or gems collected. A negative or non-finite amount is refused with an error.
    BoosterCommodity& AddValueBooster(const BoosterCommodity& added);
    // Sets the amount as given (the server sync's path); a non-finite amount is refused.
    BoosterCommodity& SetValueBooster(BoosterType kind, double amount);
    // The entry of that kind; an existing amount is never changed and `amount` is not applied.
    BoosterCommodity& AddBooster(BoosterType kind, int64_t amount);
    // Every wallet price: false, and nothing changes, when the amount held is short. A negative
    // or non-finite amount is refused with an error (it would otherwise pay the player).
    bool UseBooster(BoosterType kind, double amount);
    bool UseBooster(const BoosterCommodity& price);
    // Whether the entry of that kind (created when missing) holds at least the amount.
    bool IsHasBooster(BoosterType kind, int64_t amount);
    bool IsHasBoosterValue(const BoosterCommodity& amount);
    // Asks for a save unless the kind is Coin.
    void Save(BoosterType kind);
    using BaseUserData::Save;
    std::string ToString() const;

    // Developer-panel hooks; they do nothing.
    void EditorAddAllBoosterInGame() {}
    void EditorResetAllBoosterInGame() {}
};
