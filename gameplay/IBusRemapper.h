#pragma once
// How a board maps the colours its level records name onto the colours it is played with. The
// bus manager holds the remapper of the current level when the board rules limit the colours;
// vehicles, garage queues and passengers all go through the one map it fills.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// Record colour -> played colour, in the order the entries were added (the fold rules read
// entries by position). Entries are never removed or changed.
class OrderedColorMap {
public:
    std::optional<int> Find(int recordColor) const;
    bool Contains(int recordColor) const { return Find(recordColor).has_value(); }
    // A colour already in the map keeps its first entry.
    void Add(int recordColor, int playedColor);
    // The played colour of the entry at that position (0-based, order of addition).
    int PlayedAt(std::size_t position) const { return entries_.at(position).second; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    const std::vector<std::pair<int, int>>& entries() const { return entries_; }

private:
    std::vector<std::pair<int, int>> entries_;
};

class IBusRemapper {
public:
    virtual ~IBusRemapper() = default;
    // The vehicles' colours in creation order, changed in place and returned.
    virtual std::vector<int>& BusRemap(std::vector<int>& objects) = 0;
    virtual OrderedColorMap& GetMap() = 0;
};
