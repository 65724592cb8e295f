#pragma once
// The script command that waits for the end of the level on the board and checks how it ended:
//   expect-end WIN|FULL_PARKINGLOT [SECONDS]
// It steps the game until the level ends (at most SECONDS of game time, 120 unless given) and
// fails when it ends otherwise or not at all. An end that came before the command counts, so a
// script can wait for it after its last tap. A new level start forgets the previous end.
void RegisterEndGameCommands();
