#pragma once
// Script commands for the platform stand-ins that prices pay through (registered for every
// script run):
//   ad-answer complete|fail|close|never|not-ready [FRAMES]   how the scripted rewarded ad answers
//   store-answer buy|fail|cancel|pending|never|down [FRAMES]  how the scripted store answers
//                                                              (pending: deferred, then bought)
//   store-answer sheet                                         the desktop purchase sheet answers
//   expect-ads-shown N                                         rewarded ads shown so far
//   expect-ad-requests none|some                               whether any ad was started or
//                                                              loaded (mediation or app-open)
//   restore-purchases                                          the player's "restore purchases"
//   expect-store-unfinished N                                  transactions the store still holds
//                                                              unfinished
//   say TEXT                                                   a line on standard error
//   kill-at POINT                                              the process dies at that point of a
//                                                              purchase (purchase-asked,
//                                                              purchase-pending, purchase-answered,
//                                                              purchase-granted, purchase-saved,
//                                                              restore-asked); tests only
//   show-ad PLACEMENT | show-purchase STORE_KEY                open the desktop ad panel or
//                                                              purchase sheet (for screenshots)
void RegisterEconomyScriptCommands();

// The stand-ins a run starts with: the desktop panel and sheet in a window, scripted services
// (no ad ready, purchases never answered) headless.
void InstallPlatformServices(bool headless);
