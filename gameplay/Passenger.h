#pragma once
// One passenger of the level as the vehicles know it: its colour, and the pooled figure it
// borrows while in view, which it gives back when the vehicle it sits in is put away. Plain
// object; the passenger manager owns the passengers of a level and shares them with the
// vehicles they board.
class Passenger {
public:
    virtual ~Passenger() = default;

    int ColorType = 0;

    // Gives the borrowed figure back to the passengers' pool (nothing when it holds none).
    virtual void ReleasePassengerAnim() {}
};
