#pragma once
// The level checker's model of play: a board of vehicles (some queued in garages), the open
// parking slots and the passenger queues, played by tapping one vehicle and letting everything
// settle (it drives to a slot, the heads of the queues board, full vehicles leave, garages push)
// before the next tap. Those are the game's own rules taken one tap at a time, so an order that
// wins here wins in the game when the player waits between taps. What a vehicle's look-ahead
// hits and whether a garage's exit is clear are asked of a geometry the caller gives, so the
// checker can answer them with the game's own colliders and physics.
//
// Every winning order taps each vehicle exactly once (seats match passengers), so any winning
// order is a shortest one; the search is a depth-first walk over board states with every state
// visited once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace levelcheck {

enum class Ahead { Nothing, Edge, Vehicle };

struct SolverVehicle {
    int color = 0;
    int seats = 0;
};

struct SolverBoard {
    std::vector<SolverVehicle> vehicles;              // board records in order: BusID = index
    std::vector<std::vector<SolverVehicle>> garages;  // each garage's queue, front first
    std::vector<std::vector<int>> queues;             // passenger colours per queue, head first
    int openSlots = 4;

    // Pieces are the board vehicles, then every garage's queued vehicles, garage after garage.
    std::size_t PieceCount() const;
    int GaragePiece(std::size_t garage, std::size_t index) const;
    const SolverVehicle& Piece(int piece) const;
};

// Which pieces stand on the board now (tappable, colliders on).
using Presence = std::vector<bool>;

class SolverGeometry {
public:
    virtual ~SolverGeometry() = default;
    virtual Ahead LookAhead(int piece, const Presence& present) = 0;
    virtual bool ExitClear(std::size_t garage, const Presence& present) = 0;
};

enum class TapOutcome { Ignored, Playing, Win, FullParkingLot, Stuck };

struct SolverState {
    enum Phase : uint8_t { InGarage, OnBoard, Parked, Gone };
    std::vector<uint8_t> phase;     // per piece
    std::vector<uint8_t> reserved;  // per piece: seats reserved
    std::vector<int> parked;        // the parked list, in the game's order
    std::vector<int> garageNext;    // per garage: vehicles pushed so far
    std::vector<int> queueTaken;    // per queue: passengers boarded so far
    std::vector<int> busId;         // per piece: BusID, -1 until the vehicle exists
    int nextBusId = 0;

    static SolverState Initial(const SolverBoard& board);
    Presence Present() const;
    std::string Key() const;
};

// One tap on the piece and everything that follows until the board is still again.
TapOutcome Tap(const SolverBoard& board, SolverGeometry& geometry, SolverState& state, int piece);

struct SolveResult {
    bool won = false;
    std::vector<int> busIds;  // the winning taps, as the game numbers its vehicles
    std::vector<int> pieces;  // the same taps as pieces (board records, then garage queues)
    std::size_t statesVisited = 0;
    bool limitReached = false;
    std::string reason;  // why no order wins
};

SolveResult Solve(const SolverBoard& board, SolverGeometry& geometry, std::size_t stateLimit = 2000000);

// How hard a level plays, besides whether it can be won.
//
// A random tap order taps, board after board, one of the vehicles whose tap would make it drive
// (each such vehicle equally likely: taps the game ignores are not counted) until the level is
// won or lost. The share of such orders that win is taken over a fixed number of samples drawn
// from a fixed seed, so the same level always gets the same figure.
//
// Repairable-until is the length of the shortest tap order that can no longer be completed to a
// win (every shorter order still can): the first k-1 taps forgive anything, the k-th can be a
// mistake that no later tap repairs. A level that every order wins has none (0 here).
struct RatingOptions {
    int samples = 1000;
    uint64_t seed = 0x6b656c766f7261;  // fixed: ratings are the same from run to run
    std::size_t stateLimit = 2000000;
};

struct Rating {
    int samples = 0;
    int randomWins = 0;        // samples that won
    int firstTaps = 0;         // distinct first taps that make a vehicle drive
    int winningFirstTaps = 0;  // of those, the ones after which a win is still possible
    int repairableUntil = 0;   // see above; 0: every order wins
    bool complete = true;      // false when the state limit stopped the search
    std::size_t statesVisited = 0;

    double WinShare() const { return samples > 0 ? static_cast<double>(randomWins) / samples : 0.0; }
};

Rating Rate(const SolverBoard& board, SolverGeometry& geometry, const RatingOptions& options = {});

}  // namespace levelcheck
