#pragma once
// Script commands of the live events:
//   join-level N                 starts normal level N through the launcher, as the home page's
//                                play button does (the world is loaded first when it is not)
//   rush-hour-dialog             the rush-hour home icon's press: the dialog the session calls for
//   expect-rush-hour STATE [R]   the session state (SESSION_NEW, SESSION_ONGOING, SESSION_END,
//                                UNDEFINED) and, when given, the remaining competitors
//   expect-rush-hour-reward      the last won session granted a prize
//   open-event-page              builds the events page on the screen canvas (as the home pager
//                                does for its page 4), refreshes its cards and focuses it
//   open-leaderboard KEY [SCORE] the leaderboard dialog bound to KEY with the player's score
//   open-daily-challenge         the home screen's daily-challenge button (the world is loaded
//                                first, for the level its play button starts)
//   open-country-ranking         the country ranking dialog, as the home page opens it
//   end-ranking-session          one end-of-period notice, as the home queue runs it
//   open-win-streak              the win-streak card's join: its dialog with the record
void RegisterEventCommands();
