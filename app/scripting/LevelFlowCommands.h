#pragma once
// The run's stand-in for the level launcher and the end-of-game handler, which are being built
// elsewhere: script commands that start levels, revive a lost board and give it up.
//   revive [KIND ID V]  pays the revive price (a CostConfig, 900 coins unless given), reports the
//                       booster as gameplay does ("Revive", its sink), keeps the level in play and
//                       opens the first closed parking slot
//   give-up             the player declines the revive: the launcher's end of game
//   expect-result WIN|FULL_PARKINGLOT [SECONDS]   the latest end of the level (a revive forgets
//                       the loss), waiting up to SECONDS (60)
// A won level reaches the launcher's end of game by itself, as the win dialog's handler does.
void RegisterLevelFlowCommands();
