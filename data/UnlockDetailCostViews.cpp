/*
 * Describes unlock conditions as if they were prices: owning a room, or buying an offer package.
 * The enum table ties each UnlockType to its view class, and Init then connects a view to its
 * StoreCostUnlock. The room or package id is read from that owner on each call, so a view that has
 * not been initialised works with id 0.
 */
#include "data/UnlockDetailCostViews.h"

#include "data/CostActions.h"
#include "data/RoomConfigs.h"
#include "data/StoreConfigs.h"
#include "data/UserRoomDatas.h"
#include "platform/core/TextFormat.h"

DEFINE_ENUM_TYPES(UnlockType, UnlockDetailCostView,
                  ENUM_TYPE(UnlockType, UnlockDetailCostView, ROOM, UnlockDetailCostUnlockRoom),
                  ENUM_TYPE(UnlockType, UnlockDetailCostView, OFFERS_PACKAGE,
                            UnlockDetailCostPurchaseOfferPackage))

void UnlockDetailCostView::Init(StoreCostUnlock& owner, const CostConfig& cost) {
    // Only addresses are kept, so the owner and the cost must outlive this view.
    master = &owner;
    costConfig = &cost;
}

// ---- rooms

int32_t UnlockDetailCostUnlockRoom::RoomID() const {
    return master ? master->GetSecondaryId() : 0;
}

bool UnlockDetailCostUnlockRoom::IsCanUse() {
    UserRoomDatas* rooms = UserRoomDatas::Instance();
    return rooms && rooms->IsRoomUnlocked(RoomID());
}

// Takes no payment. While the room is locked the callback is not called at all, not even with
// false, so callers must not wait for an answer.
void UnlockDetailCostUnlockRoom::Use(const std::string&, std::function<void(bool)> callback) {
    if (IsCanUse() && callback) callback(true);
}

// Null when the room catalogue is missing or does not hold this room.
SpritePtr UnlockDetailCostUnlockRoom::GetSpriteIcon() {
    auto catalogue = RoomConfigs::Instance();
    const RoomConfig* room = catalogue ? catalogue->GetRoomById(RoomID()) : nullptr;
    return room ? room->sprIcon.Get() : nullptr;
}

std::string UnlockDetailCostUnlockRoom::GetCost() {
    return engine::FormatText("Unlock at Room {0}", {RoomID()});
}
std::string UnlockDetailCostUnlockRoom::GetCostName() {
    return GetCost();
}

// ---- offer packages

int32_t UnlockDetailCostPurchaseOfferPackage::PackageID() const {
    return master ? master->GetSecondaryId() : 0;
}

void UnlockDetailCostPurchaseOfferPackage::Use(const std::string&, std::function<void(bool)> callback) {
    if (callback) callback(true);
}

std::string UnlockDetailCostPurchaseOfferPackage::GetCost() {
    auto catalogue = StoreConfigs::Instance();
    // Only indexed store entries can be found here. An unknown id leaves the name blank, and the
    // text is then just the "Purchase offer: " prefix.
    const StoreConfig* item = catalogue ? catalogue->TryGetStoreConfig(PackageID()) : nullptr;
    return "Purchase offer: " + (item ? item->StoreName() : std::string());
}

std::string UnlockDetailCostPurchaseOfferPackage::GetCostName() {
    return GetCost();
}
