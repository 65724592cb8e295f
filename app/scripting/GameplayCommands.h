#pragma once
// The puzzle's script commands: tap-vehicle ID taps the vehicle with that number at its place
// on the screen, through the input service as a mouse click (which the desktop also reports as
// a touch), so scripts drive the board the way a player does. (dump FILE, which writes the loaded
// scenes for whoever checks the run, is one of the user-interface commands.)
void RegisterGameplayCommands();
