#pragma once
// Script commands for the daily missions and the home tutorial, driving them through their own
// operations as the screens' buttons do:
//   expect-mission KIND PROGRESS [claimed|open]   the first daily mission of that MissionType
//                                                 member has that progress (and claim state)
//   tutorial-highlight PATH STEP                  marks the widget at PATH as the highlight of STEP
//   tutorial-begin STEP                           begins the home tutorial at STEP
//   expect-tutorial STEP|none                     the step in progress, or no sequence running
void RegisterMissionCommands();
