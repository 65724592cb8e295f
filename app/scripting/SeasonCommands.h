#pragma once
// Script commands that open the progression screens and check their state.
void RegisterSeasonCommands();
