#pragma once
// Script commands that drive the progression parts through their own operations, as the feature
// screens' buttons do:
//   feature-unlock                 the player at UI level 12 with the wheel, battle pass and idle
//                                  income switched on, as the level track's unlocks do
//   ads-bonus-claim STEP           claims a step of the ads-bonus ladder; fails when refused
//   daily-reward-claim             claims the login calendar's current day and grants it
//   daily-bonus-claim              claims the battle pass's daily bonus
//   bag-claim BAG_ID               puts a bag into the first free slot
//   bag-unlock SLOT                starts the bag's unlock timer
//   piggy-add GEMS                 banks gems in the piggy bank
//   idle-claim                     collects idle income and grants it
//   expect-idle SECONDS            the idle seconds counted now (to the second)
void RegisterProgressionCommands();
