#pragma once
// Script commands that drive the economy through its own operations, as the game's buttons do:
//   grant WHERE KIND:ID:VALUE...           claims a reward list (KIND a RewardType name)
//   pay KIND ID VALUE [WHERE]              pays a price (KIND a CostType name); fails at once
//                                          when the price cannot be paid
//   expect-paid true|false|none [SECONDS]  the last price's answer, waiting up to SECONDS (5)
//   buy ITEM_ID                            buys one unit of a shop item (its counter is made
//                                          first, as the shop rows do)
//   expect-bought true|false|none [SECONDS]  the last purchase's answer
//   expect-wallet KIND VALUE               a wallet amount (KIND a BoosterType name)
//   expect-lives N                         lives held
//   save                                   writes the save file now
//   away SECONDS                           focus loss and pause, the clock jumps, resume and focus
// "none" means no answer came (an unpayable price, a payment that never answers). The ad and
// store answers are set with ad-answer and store-answer (EconomyScriptCommands.h).
void RegisterEconomyCommands();
