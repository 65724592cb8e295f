/*
 * Searches for a winning tap order and measures how forgiving a board is, both built on one rule
 * step that turns a state and a piece into the next settled state. The search, the random samples
 * and the winnability check start from the initial state and advance through Tap, which asks the
 * geometry about look-aheads and garage exits. A piece's phase only moves forward, so every walk
 * ends and no state recurs on its own path. State keys let boards reached by different tap orders
 * be explored once.
 */
#include "tools/LevelSolver.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace levelcheck {

std::size_t SolverBoard::PieceCount() const {
    std::size_t count = vehicles.size();
    for (const auto& garage : garages) count += garage.size();
    return count;
}

// Piece() undoes this numbering. With 3 board vehicles and garages of 2 and 4, garage 1 index 1 is
// 3 + 2 + 1 = 6. The index is not checked, so callers keep it within the garage.
int SolverBoard::GaragePiece(std::size_t garage, std::size_t index) const {
    std::size_t piece = vehicles.size();
    for (std::size_t g = 0; g < garage; ++g) piece += garages[g].size();
    return static_cast<int>(piece + index);
}

// Takes off the board vehicles, then garage after garage: with 3 on the board and garages of 2 and
// 4, piece 6 becomes 3, then 1, the second garage's index 1. An index past the end throws.
const SolverVehicle& SolverBoard::Piece(int piece) const {
    std::size_t p = static_cast<std::size_t>(piece);
    if (p < vehicles.size()) return vehicles[p];
    p -= vehicles.size();
    for (const auto& garage : garages) {
        if (p < garage.size()) return garage[p];
        p -= garage.size();
    }
    throw std::out_of_range("no such piece");
}

// With 3 vehicles on the board they get BusIDs 0 to 2, and the first one a garage pushes gets 3.
SolverState SolverState::Initial(const SolverBoard& board) {
    SolverState s;
    const std::size_t n = board.PieceCount();
    s.phase.assign(n, InGarage);
    s.reserved.assign(n, 0);
    s.busId.assign(n, -1);
    for (std::size_t i = 0; i < board.vehicles.size(); ++i) {
        s.phase[i] = OnBoard;
        s.busId[i] = s.nextBusId++;
    }
    s.garageNext.assign(board.garages.size(), 0);
    s.queueTaken.assign(board.queues.size(), 0);
    return s;
}

Presence SolverState::Present() const {
    Presence present(phase.size());
    for (std::size_t i = 0; i < phase.size(); ++i) present[i] = phase[i] == OnBoard;
    return present;
}

// Holds what decides the rest of play, so equal keys mean equal futures. garageNext is left out
// because the phases imply it, and the BusIDs because no outcome depends on them. The order of
// parked stays in, since it decides who boards first.
std::string SolverState::Key() const {
    std::string key;
    key.reserve(phase.size() * 2 + parked.size() + 16);
    for (std::size_t i = 0; i < phase.size(); ++i) {
        key.push_back(static_cast<char>(phase[i]));
        key.push_back(static_cast<char>(reserved[i]));
    }
    key.push_back('|');
    // Two bytes per piece, low seven bits first: piece 200 is stored as 72, then 1.
    for (int p : parked) key.push_back(static_cast<char>(p & 0x7f)), key.push_back(static_cast<char>(p >> 7));
    key.push_back('|');
    for (int q : queueTaken) key.append(std::to_string(q)).push_back(',');
    return key;
}

namespace {

// Boards at most one passenger, into the first parked vehicle in list order that has the head's
// colour and a free seat. False leaves the state unchanged.
bool HeadBoards(const SolverBoard& board, SolverState& s, std::size_t queue) {
    const auto& colors = board.queues[queue];
    const std::size_t taken = static_cast<std::size_t>(s.queueTaken[queue]);
    if (taken >= colors.size()) return false;
    for (int piece : s.parked) {
        const SolverVehicle& v = board.Piece(piece);
        // Full vehicles stay listed until the tap ends, so the seat test lets a second vehicle of
        // the same colour take over.
        if (v.color != colors[taken] || s.reserved[piece] >= v.seats) continue;
        ++s.reserved[piece];
        ++s.queueTaken[queue];
        return true;
    }
    return false;
}

void Board(const SolverBoard& board, SolverState& s) {
    if (board.queues.size() == 1) {
        // Each success advances the queue, so this ends. Colours 1, 1, 2 facing one parked vehicle
        // of colour 1 with 2 seats board twice, then the 2 blocks.
        while (HeadBoards(board, s, 0)) {
        }
        return;
    }
    // Passes of one boarding per queue until a pass boards nobody.
    for (bool boarded = true; boarded;) {
        boarded = false;
        // The call stands left of the || so that it runs for every queue; swapped, one boarding
        // would skip the remaining queues of the pass.
        for (std::size_t q = 0; q < board.queues.size(); ++q) boarded = HeadBoards(board, s, q) || boarded;
    }
}

bool AllBoarded(const SolverBoard& board, const SolverState& s) {
    for (std::size_t q = 0; q < board.queues.size(); ++q) {
        if (static_cast<std::size_t>(s.queueTaken[q]) < board.queues[q].size()) return false;
    }
    return true;
}

// A single pass, so a garage releases at most one vehicle per tap.
void PushGarages(const SolverBoard& board, SolverGeometry& geometry, SolverState& s) {
    if (board.garages.empty()) return;
    Presence present = s.Present();
    for (std::size_t g = 0; g < board.garages.size(); ++g) {
        if (static_cast<std::size_t>(s.garageNext[g]) >= board.garages[g].size()) continue;
        if (!geometry.ExitClear(g, present)) continue;
        const int piece = board.GaragePiece(g, static_cast<std::size_t>(s.garageNext[g]++));
        s.phase[piece] = SolverState::OnBoard;
        s.busId[piece] = s.nextBusId++;
        // Garages later in this pass must see the new vehicle, which may stand in their exit too.
        present[static_cast<std::size_t>(piece)] = true;
    }
}

}  // namespace

// All refusals come before the first change, so Ignored leaves the state as it was. The piece
// index itself is not checked.
TapOutcome Tap(const SolverBoard& board, SolverGeometry& geometry, SolverState& s, int piece) {
    if (s.phase[piece] != SolverState::OnBoard) return TapOutcome::Ignored;
    if (geometry.LookAhead(piece, s.Present()) != Ahead::Edge) return TapOutcome::Ignored;
    if (static_cast<int>(s.parked.size()) >= board.openSlots) return TapOutcome::Ignored;

    // It joins the parked list as it starts its drive, ordered by reserved seats (most first;
    // a stable insertion, the list holds a few vehicles).
    s.phase[piece] = SolverState::Parked;
    s.parked.push_back(piece);
    // The strict comparison keeps equals in arrival order: behind vehicles with 3 and 0 reserved
    // seats, a newcomer with 0 stays last.
    for (std::size_t i = s.parked.size() - 1; i > 0 && s.reserved[s.parked[i - 1]] < s.reserved[s.parked[i]];
         --i)
        std::swap(s.parked[i - 1], s.parked[i]);

    // Arrival: the boarding step, then the garages look at their exits.
    Board(board, s);
    // The tapped vehicle is already Parked here, so exits are judged with its old place free.
    PushGarages(board, geometry, s);

    TapOutcome outcome = TapOutcome::Playing;
    // Tested before the full lot, so a tap that boards the last passenger is never reported as
    // FullParkingLot.
    if (AllBoarded(board, s)) {
        outcome = TapOutcome::Win;
        for (int p : s.parked) {
            if (s.reserved[p] < board.Piece(p).seats) outcome = TapOutcome::Stuck;  // a seat nobody fills
        }
    } else {
        int open = 0;
        // Full vehicles are about to leave and do not count: of 4 slots, 3 unfilled and 1 full
        // play on, 4 unfilled lose.
        for (int p : s.parked) open += s.reserved[p] < board.Piece(p).seats ? 1 : 0;
        if (open == board.openSlots) outcome = TapOutcome::FullParkingLot;
    }

    // Full vehicles leave their slots.
    std::erase_if(s.parked, [&](int p) {
        // Only vehicles with a free seat stay listed, so the next tap's slot check counts slots
        // really taken.
        if (s.reserved[p] < board.Piece(p).seats) return false;
        s.phase[p] = SolverState::Gone;
        return true;
    });
    return outcome;
}

SolveResult Solve(const SolverBoard& board, SolverGeometry& geometry, std::size_t stateLimit) {
    SolveResult result;
    std::unordered_set<std::string> seen;
    std::vector<int> taps;
    std::vector<int> pieces;
    std::size_t deepest = 0;
    bool anyDrive = false;
    int losses = 0;

    // On true, taps and pieces hold the winning order; on false, they are back as they were on
    // entry. Recursion goes at most one level deeper per piece.
    const std::function<bool(const SolverState&)> walk = [&](const SolverState& s) -> bool {
        if (seen.size() >= stateLimit) {
            result.limitReached = true;
            return false;
        }
        // A state seen before was already searched without a win, because a win ends the whole
        // search at once.
        if (!seen.insert(s.Key()).second) return false;

        // Vehicles whose colour a queue head wants go first: that is where wins usually lie.
        std::vector<int> order;
        std::vector<int> rest;
        for (std::size_t p = 0; p < s.phase.size(); ++p) {
            if (s.phase[p] != SolverState::OnBoard) continue;
            bool wanted = false;
            for (std::size_t q = 0; q < board.queues.size(); ++q) {
                const std::size_t t = static_cast<std::size_t>(s.queueTaken[q]);
                wanted =
                    wanted || (t < board.queues[q].size() && board.queues[q][t] == board.Piece(int(p)).color);
            }
            (wanted ? order : rest).push_back(static_cast<int>(p));
        }
        // Both groups keep piece order, which makes the search repeatable. The ordering affects
        // speed and which win is found, not whether one exists.
        order.insert(order.end(), rest.begin(), rest.end());

        for (int piece : order) {
            SolverState next = s;
            // A garage vehicle's BusID depends on the order of pushes, so it is read from this
            // path's state.
            const int id = next.busId[piece];
            const TapOutcome outcome = Tap(board, geometry, next, piece);
            if (outcome == TapOutcome::Ignored) continue;
            anyDrive = true;
            taps.push_back(id);
            pieces.push_back(piece);
            deepest = std::max(deepest, taps.size());
            if (outcome == TapOutcome::Win) return true;
            if (outcome == TapOutcome::Playing && walk(next)) return true;
            // Counts full lots only, not Stuck taps or boards where nothing can move.
            if (outcome == TapOutcome::FullParkingLot) ++losses;
            taps.pop_back();
            pieces.pop_back();
            // Checked after the undo, so hitting the limit unwinds every level without trying more
            // taps.
            if (result.limitReached) return false;
        }
        return false;
    };

    const SolverState start = SolverState::Initial(board);
    result.won = walk(start);
    result.statesVisited = seen.size();
    if (result.won) {
        result.busIds = taps;
        result.pieces = pieces;
        return result;
    }
    const std::size_t total = board.PieceCount();
    // Comes first because a search cut short proves nothing about the remaining orders.
    if (result.limitReached) {
        result.reason = "search stopped after " + std::to_string(seen.size()) + " board states";
    } else if (!anyDrive) {
        result.reason = "no vehicle can drive out at the start";
    } else {
        result.reason = "every tap order ends in FULL_PARKINGLOT or a board where nothing can move (" +
                        std::to_string(seen.size()) + " board states, " + std::to_string(losses) +
                        " losing taps, at most " + std::to_string(deepest) + " of " + std::to_string(total) +
                        " vehicles out)";
    }
    return result;
}

namespace {

// splitmix64: a generator whose sequence is the same on every compiler and library, unlike the
// standard distributions.
struct SplitMix {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // n must be above 0; Rate leaves its loop on an empty list before drawing.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
};

// The vehicles a tap would make drive, in piece order.
void Drivable(const SolverBoard& board, SolverGeometry& geometry, const SolverState& s,
              std::vector<int>& pieces, Presence& present) {
    // Applies the same conditions as Tap, so a listed piece is one Tap will not ignore. A full lot
    // gives an empty list.
    pieces.clear();
    if (static_cast<int>(s.parked.size()) >= board.openSlots) return;
    present.resize(s.phase.size());
    for (std::size_t p = 0; p < s.phase.size(); ++p) present[p] = s.phase[p] == SolverState::OnBoard;
    for (std::size_t p = 0; p < s.phase.size(); ++p) {
        if (s.phase[p] != SolverState::OnBoard) continue;
        if (geometry.LookAhead(static_cast<int>(p), present) == Ahead::Edge)
            pieces.push_back(static_cast<int>(p));
    }
}

// Builds a fresh list per call, which CanWin needs: it loops over its list while deeper calls fill
// their own.
std::vector<int> Drivable(const SolverBoard& board, SolverGeometry& geometry, const SolverState& s) {
    std::vector<int> pieces;
    Presence present;
    Drivable(board, geometry, s, pieces, present);
    return pieces;
}

// Whether a board can still be won, every board asked about remembered.
class Winnability {
public:
    Winnability(const SolverBoard& board, SolverGeometry& geometry, std::size_t limit)
        : board_(board), geometry_(geometry), limit_(limit) {}

    // True is proven by a found order. False is proven only while Complete() holds.
    bool CanWin(const SolverState& s) {
        std::string key = s.Key();
        if (auto found = known_.find(key); found != known_.end()) return found->second;
        if (known_.size() >= limit_) {
            // This answer is not stored, but callers up the stack store the false they derive from
            // it, so the flag stays down for good.
            complete_ = false;
            return false;
        }
        bool win = false;
        for (int piece : Drivable(board_, geometry_, s)) {
            SolverState next = s;
            const TapOutcome outcome = Tap(board_, geometry_, next, piece);
            if (outcome == TapOutcome::Win || (outcome == TapOutcome::Playing && CanWin(next))) {
                win = true;
                break;
            }
        }
        // Stored once its taps are tried, so calls still open when the limit is reached can push
        // the size slightly past it.
        known_.emplace(std::move(key), win);
        return win;
    }
    bool Complete() const { return complete_; }
    std::size_t Size() const { return known_.size(); }

private:
    const SolverBoard& board_;
    SolverGeometry& geometry_;
    std::size_t limit_;
    std::unordered_map<std::string, bool> known_;
    bool complete_ = true;
};

}  // namespace

Rating Rate(const SolverBoard& board, SolverGeometry& geometry, const RatingOptions& options) {
    Rating rating;
    const SolverState start = SolverState::Initial(board);

    // One generator runs through all samples; reseeding inside the loop would repeat the same
    // order.
    SplitMix random{options.seed};
    rating.samples = std::max(0, options.samples);
    SolverState s;
    std::vector<int> drivable;
    Presence present;
    for (int sample = 0; sample < rating.samples; ++sample) {
        s = start;
        for (;;) {
            Drivable(board, geometry, s, drivable, present);
            // Nothing can drive though passengers still wait, so the sample counts as not won.
            if (drivable.empty()) break;
            const TapOutcome outcome = Tap(board, geometry, s, drivable[random.Below(drivable.size())]);
            if (outcome == TapOutcome::Win) ++rating.randomWins;
            if (outcome != TapOutcome::Playing) break;
        }
    }

    // The first taps and the breadth-first walk share this memory, and with it one state limit.
    Winnability winnable(board, geometry, options.stateLimit);
    for (int piece : Drivable(board, geometry, start)) {
        ++rating.firstTaps;
        SolverState next = start;
        const TapOutcome outcome = Tap(board, geometry, next, piece);
        if (outcome == TapOutcome::Win || (outcome == TapOutcome::Playing && winnable.CanWin(next)))
            ++rating.winningFirstTaps;
    }

    // Breadth first over boards that can still be won: the first depth at which one tap leads to
    // a board that cannot is the shortest order that no longer wins.
    if (!winnable.CanWin(start)) {
        // Zero also covers this case, so it means that every order wins only for a winnable level.
        rating.repairableUntil = 0;
    } else {
        // Keyed by state, so orders that meet in the same board are followed once.
        std::unordered_map<std::string, SolverState> frontier{{start.Key(), start}};
        // At depth 3 the frontier holds boards after 2 taps; a losing third tap sets 3. Taps that
        // win are not extended, so if none loses the frontier empties and 0 remains.
        for (int depth = 1; !frontier.empty() && rating.repairableUntil == 0; ++depth) {
            std::unordered_map<std::string, SolverState> next;
            for (const auto& entry : frontier) {
                for (int piece : Drivable(board, geometry, entry.second)) {
                    SolverState after = entry.second;
                    const TapOutcome outcome = Tap(board, geometry, after, piece);
                    if (outcome == TapOutcome::Win) continue;
                    // The map's iteration order does not matter, as every board of the frontier
                    // lies at the same depth.
                    if (outcome != TapOutcome::Playing || !winnable.CanWin(after)) {
                        rating.repairableUntil = depth;
                        break;
                    }
                    next.emplace(after.Key(), std::move(after));
                }
                if (rating.repairableUntil != 0) break;
            }
            frontier = std::move(next);
        }
    }
    // When false, winningFirstTaps may be too low and repairableUntil unreliable; randomWins does
    // not use this search.
    rating.complete = winnable.Complete();
    rating.statesVisited = winnable.Size();
    return rating;
}

}  // namespace levelcheck
