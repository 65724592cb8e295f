#pragma once
// The collectible cards the player owns and how many copies of each. Owned by GameDatas (key 21).
// The index by card id exists only once the data is opened; before that every lookup answers that
// the card is not owned. Main thread only.
#include <cstdint>
#include <functional>
#include <map>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class CardConfig;

class UserCardData {
public:
    int32_t _cardID = 0;
    int32_t _amountOwned = 0;
    SAVE_KEYS(UserCardData, KEY(0, _cardID), KEY(1, _amountOwned))

    UserCardData() = default;
    UserCardData(const UserCardData&) = default;
    UserCardData& operator=(const UserCardData&) = default;

    static UserCardData CreateCardData(int32_t id, int32_t startOwn);
    int32_t CurrentOwned() const { return _amountOwned; }
    // A card's display record lives in the card catalogue, not here: always none.
    const CardConfig* Config() const { return nullptr; }
    // Adds without a clamp (saturating at the 32-bit range).
    void Add(int32_t amount);
    // False, and nothing changes, when fewer are owned.
    bool Use(int32_t amount);
    bool IsCanUse(int32_t amount) const { return _amountOwned >= amount; }
};

class UserCardsDatas : public BaseUserData {
public:
    // The running game's part (made fresh when missing); none before the root exists.
    static UserCardsDatas* Instance();

    engine::save::List<UserCardData> _cards;  // in unlock order; made by the fresh profile
    SAVE_KEYS(UserCardsDatas, KEY(0, _cards))

    // Raised when a card is unlocked through AddCard or copies of it are spent.
    static engine::Event<UserCardData> callbackCardChanges;

    void Init() override;
    // Builds the index; with two records of one id the first wins (both stay in the list).
    void OpenGame() override;
    void Save() override;

    bool TryGetCard(int32_t cardId, UserCardData*& card) const;
    bool IsUnlocked(int32_t cardId) const;
    // None when the id is owned.
    UserCardData* AddNewCardData(int32_t cardId, int32_t startAmount);
    // None, with an error logged, when the card is owned already.
    UserCardData* UnlockCard(int32_t cardId, int32_t startAmount,
                             const std::function<void(int32_t)>& onSuccess);
    // Adds copies of an owned card; an unowned one is unlocked only with `isSafeAdd`.
    bool AddCard(int32_t cardId, int32_t amount, bool isSafeAdd,
                 const std::function<void(int32_t)>& onSuccess);
    bool IsCanUse(int32_t cardId, int32_t amount) const;
    // Spends copies; `onSuccess` hears the id and what is left.
    bool Use(int32_t cardId, int32_t amount, const std::function<void(int32_t, int32_t)>& onSuccess);

private:
    std::map<int32_t, UserCardData*> _dict;
    bool _indexed = false;
};
