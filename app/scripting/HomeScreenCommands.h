#pragma once
// Script commands for the home screen:
//   expect-map-centre LEVEL [SECONDS]   once the level map's opening animation is done, the row
//                                       nearest the middle of the map's view shows LEVEL
//   expect-player-level N [SECONDS]     the shown (1-based) player level is N
//   expect-home-page N [SECONDS]        the home pager shows page N (1 store, 2 home, 3 pass, 4 events)
//   home-page N                         moves the home pager to page N, as a bottom-bar tab does
//   show-home                           shows the home screen again, as the way back from a level
//                                       does (its init event, the level track's unlocks, pop-ups)
// The expectations wait up to SECONDS of game time (5 unless given).
void RegisterHomeScreenCommands();
