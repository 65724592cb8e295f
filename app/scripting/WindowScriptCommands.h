#pragma once
// Script commands that play through the window as a player's mouse does: each click is a press
// and a release at a window pixel, handed to the window system's event queue and read back by the
// display, so the way from a window pixel to the game's pixel is the one a real click takes.
// They need a window (a run without --headless):
//   window-tap X Y            at window pixel (X, Y), origin top-left
//   window-click PATH         at the middle of a UI object, where the window shows it
//   window-press TEXT         at the middle of the button reading TEXT, once it can be reached
//   window-tap-vehicle ID     at the roof of a vehicle on the board
//   window-tap-vehicles ID... each vehicle in turn, once the board is still after the last tap
//   window-tutorial STEP      at the hole of the home tutorial's step STEP, which must be shown
//                             with a hole around an active control
//   window-close-dialogs [S]  closes (or answers) the pop-ups as they open: X, Close, Join ...
//                             until none has opened for a second
//   expect-window W H         the window is W x H pixels
//   expect-pointer X Y        the last click landed at game pixel (X, Y), origin top-left, within
//                             two pixels
void RegisterWindowScriptCommands();
