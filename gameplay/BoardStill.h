#pragma once
// Whether the board has settled since the last tap: no vehicle drives or is on its way out, every
// parked vehicle's reserved seats are taken and no passenger walks. A tap now meets the board a
// player who waits between taps meets; the level checker and the window scripts tap only then.
class BusManager;
class PassengerManager;

bool IsBoardStill(const BusManager& buses, const PassengerManager* passengers);
