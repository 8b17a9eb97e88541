// A conveyor belt over a run of cells, open or closed (ending where it began), with its step count. Belts are
// scenery: the ring of points is kept as data that no rule of play reads.
#pragma once
#include <memory>
#include <vector>

namespace vr {

// One cell of a belt's ring. The points belong to their belt; the links only point at them, so the ring's cycle
// owns nothing.
struct ConveyorPoint {
    int tileIndex = 0;
    ConveyorPoint* FrontPoint = nullptr;
    ConveyorPoint* NextPoint = nullptr;
};

struct ConveyorConfig {
    static constexpr int kDefaultStep = 1;

    // The cells in travel order.
    std::vector<int> editPointIndexList;
    std::vector<std::unique_ptr<ConveyorPoint>> linkedPointIndexList;
    // The first and the last cell are the same tile.
    bool IsFirstEqualLast = false;
    // Cells moved per turn.
    int Step = kDefaultStep;

    ConveyorConfig() = default;
    ConveyorConfig(const ConveyorConfig&) = delete;
    ConveyorConfig& operator=(const ConveyorConfig&) = delete;

    // Takes the cells and builds the ring: one point per cell, the repeated last cell of a closed belt left out, and
    // the last point linked back to the first, on open belts too.
    void Init(std::vector<int> cells);
    // 0 for a belt without cells.
    int GetFirstEditTilePoint() const;
    int GetLastEditTilePoint() const;
    void AddTileEditPoint(int tileIndex);
    // Empties the cells and opens the belt; the ring is left as it is.
    void Reset();
};

}  // namespace vr
