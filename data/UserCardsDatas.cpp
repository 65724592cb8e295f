/*
 * Keeps the owned cards in a saved list and finds them through an unsaved index of pointers into
 * that list. OpenGame builds the index, and lookups, grants and spendings depend on it, so it must
 * run before they are used. AddCard goes through UnlockCard and AddNewCardData for a card not yet
 * owned, and Use takes copies away. A card spent down to 0 stays in the list and still counts as
 * unlocked.
 */
#include "data/UserCardsDatas.h"

#include <string>

#include "data/EconomyNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"

engine::Event<UserCardData> UserCardsDatas::callbackCardChanges;

// ---------------------------------------------------------------- card

UserCardData UserCardData::CreateCardData(int32_t id, int32_t startOwn) {
    UserCardData card;
    card._cardID = id;
    card._amountOwned = startOwn;
    return card;
}

void UserCardData::Add(int32_t amount) {
    _amountOwned = economy::SaturatingAdd(_amountOwned, amount);
}

bool UserCardData::Use(int32_t amount) {
    // The amount must be zero or more: a negative one would pass this test and raise the count.
    // UserCardsDatas::Use checks that before calling.
    if (_amountOwned < amount) return false;
    _amountOwned = economy::SaturatingAdd(_amountOwned, -amount);
    return true;
}

// ---------------------------------------------------------------- cards

void UserCardsDatas::Init() {
    _cards.emplace();
    // The index points into the list just replaced, so it is emptied with it and lookups stay off
    // until OpenGame.
    _dict.clear();
    _indexed = false;
    engine::Log::Info("Add default item");
}

void UserCardsDatas::OpenGame() {
    if (!_cards) _cards.emplace();
    // Rebuilt from scratch, so opening again leaves no pointers to records of an earlier list. The
    // pointers survive later growth because each card is allocated separately.
    _dict.clear();
    for (const auto& card : *_cards)
        if (card) _dict.try_emplace(card->_cardID, card.get());
    _indexed = true;
}

void UserCardsDatas::Save() {
    BaseUserData::Save();
}

bool UserCardsDatas::TryGetCard(int32_t cardId, UserCardData*& card) const {
    card = nullptr;
    if (!_indexed) return false;
    auto it = _dict.find(cardId);
    if (it == _dict.end()) return false;
    card = it->second;
    return true;
}

bool UserCardsDatas::IsUnlocked(int32_t cardId) const {
    UserCardData* card = nullptr;
    return TryGetCard(cardId, card);
}

UserCardData* UserCardsDatas::AddNewCardData(int32_t cardId, int32_t startAmount) {
    // Neither saves nor raises an event; UnlockCard adds the save and AddCard the event.
    if (IsUnlocked(cardId)) return nullptr;
    if (!_cards) _cards.emplace();
    _cards->push_back(std::make_unique<UserCardData>(UserCardData::CreateCardData(cardId, startAmount)));
    UserCardData* card = _cards->back().get();
    // A card added before the data was opened still has to be found afterwards: the index is
    // built over the whole list when it opens.
    if (_indexed) _dict.try_emplace(cardId, card);
    return card;
}

UserCardData* UserCardsDatas::UnlockCard(int32_t cardId, int32_t startAmount,
                                         const std::function<void(int32_t)>& onSuccess) {
    if (IsUnlocked(cardId)) {
        engine::Log::Error(engine::FormatText("Card {0} already unlocked", {cardId}));
        return nullptr;
    }
    UserCardData* card = AddNewCardData(cardId, startAmount);
    if (onSuccess) onSuccess(cardId);
    Save();
    return card;
}

bool UserCardsDatas::AddCard(int32_t cardId, int32_t amount, bool isSafeAdd,
                             const std::function<void(int32_t)>& onSuccess) {
    // Checked before the lookup, so a negative grant changes nothing whether or not the card is
    // owned.
    if (amount < 0) {
        engine::Log::Error(
            engine::FormatText("Card {0}: a negative amount {1} cannot be granted", {cardId, amount}));
        return false;
    }
    UserCardData* card = nullptr;
    if (TryGetCard(cardId, card)) {
        // More copies of an owned card are saved quietly: neither onSuccess nor
        // callbackCardChanges is called.
        card->Add(amount);
        Save();
        return true;
    }
    if (!isSafeAdd) return false;
    // The granted amount becomes the starting count, so granting 3 of a new card leaves 3 owned.
    // onSuccess runs inside this call, before callbackCardChanges.
    card = UnlockCard(cardId, amount, onSuccess);
    if (card) callbackCardChanges.Invoke(*card);
    Save();
    return true;
}

bool UserCardsDatas::IsCanUse(int32_t cardId, int32_t amount) const {
    UserCardData* card = nullptr;
    if (!TryGetCard(cardId, card)) {
        // Asking about a card that is not owned logs an error; IsUnlocked gives the answer without
        // one.
        engine::Log::Error(engine::FormatText("Card {0} not unlock", {cardId}));
        return false;
    }
    return card->IsCanUse(amount);
}

bool UserCardsDatas::Use(int32_t cardId, int32_t amount,
                         const std::function<void(int32_t, int32_t)>& onSuccess) {
    UserCardData* card = nullptr;
    if (!TryGetCard(cardId, card)) {
        engine::Log::Error(engine::FormatText("Card {0} not unlock", {cardId}));
        return false;
    }
    if (amount < 0) {
        engine::Log::Error(
            engine::FormatText("Card {0}: a negative amount {1} cannot be spent", {cardId, amount}));
        return false;
    }
    // Too few copies is an ordinary refusal with no log line, unlike the two cases above.
    if (!card->Use(amount)) return false;
    // With 5 owned and 3 spent, onSuccess hears the id and 2. It runs first, then the event, then
    // the save.
    if (onSuccess) onSuccess(cardId, card->CurrentOwned());
    callbackCardChanges.Invoke(*card);
    Save();
    return true;
}
