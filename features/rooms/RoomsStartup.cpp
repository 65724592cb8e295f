/*
 * Connects the rooms feature to the engine and to the game launcher. Install is the full start-up
 * path, while RegisterComponents can be called alone when only the component types are needed.
 */
#include "features/rooms/RoomsStartup.h"

#include "features/rooms/FindingDialogs.h"
#include "features/rooms/RoomResult.h"
#include "features/rooms/RoomScreens.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/ComponentRegistry.h"

// A new component type used by a room template needs its own line here.
void RoomsStartup::RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FindingStatsUI>();
    ComponentRegistry::Register<FindingPlayerItem>();
    ComponentRegistry::Register<FindingDialogs>();
    ComponentRegistry::Register<RoomRequireUI>();
    ComponentRegistry::Register<RoomItem>();
    ComponentRegistry::Register<RoomLayout>();
    ComponentRegistry::Register<RoomRuleDialogs>();
    ComponentRegistry::Register<RoomDialogs>();
    ComponentRegistry::Register<WinLosePlayerItem>();
    ComponentRegistry::Register<WinLoseDialogs>();
    ComponentRegistry::Register<BagClaimNowDialogs>();
    ComponentRegistry::Register<UpLuckyBagDialog>();
}

void RoomsStartup::Install() {
    RegisterComponents();
    // The launcher gets a plain function pointer, so no room object has to exist when a game ends.
    JoinGameManager::SetRoomEndHandler(&RoomGameEnd::EndGameNormal);
}
