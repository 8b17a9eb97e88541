// Finds the groups of same-coloured pieces on the settled part of the board and sorts them by shape: a row, a
// column, a square (2 x 2, possibly grown to 2 x 3 or by one piece) or two crossing lines. The shape decides which
// special the clearing makes. Detection changes nothing on the board but the pieces' two match-line links, which only
// a full scan reads and sets again. A scan that follows one which found no line or square looks only near the cells
// named changed since (CellChanges).
//
// Runs and results are pooled and every list is reused, so a scan allocates nothing once the pools are warm. The
// full scan's result list is shared and the scan is not reentrant: its caller returns every info with Clear before
// the next full scan.
#pragma once
#include "core/ElementTypes.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vr {

class ElementSprite;

enum class MatchType : int32_t { H = 0, V = 1, Tian = 2, Corss = 3 };

// One maximal run of matching pieces in a row (left to right) or a column (top to bottom).
struct MatchLine : std::enable_shared_from_this<MatchLine> {
    // In the pool; guards against a double return.
    bool release = false;
    // Taken into a match's piece list; lines no match took go back to the pool at the end of a scan.
    bool used = false;
    std::vector<Ref<ElementSprite>> elementList;

    MatchLine() { elementList.reserve(10); }
    int Count() const { return static_cast<int>(elementList.size()); }

    // Clears the line and returns it to the pool.
    void Release();
    // No column run (row run) through one of this row run's (column run's) pieces is longer.
    bool IsBestMatchH() const;
    bool IsBestMatchV() const;
    // Of the runs crossing this one, the longest of at least 3 pieces, the first met among equals; none if none.
    std::shared_ptr<MatchLine> GetMaxMatchV() const;
    std::shared_ptr<MatchLine> GetMaxMatchH() const;
    // The parallel line that closes a square on this line of 2 (partner of 2 or 3) or of 3 (partner of exactly 3).
    std::shared_ptr<MatchLine> GetTianHMatch() const;
    std::shared_ptr<MatchLine> GetTianHMatch3() const;
    std::shared_ptr<MatchLine> GetTianVMatch() const;
    std::shared_ptr<MatchLine> GetTianVMatch3() const;
    // The square test on two neighbouring pieces of this line: each crosses a run of exactly 2 whose other pieces
    // share one parallel run, of exactly 3 pieces when otherlen is 3, of fewer than 4 when it is 2.
    static std::shared_ptr<MatchLine> GetTianHMatch(ElementSprite* es1, ElementSprite* es2, int otherlen);
    static std::shared_ptr<MatchLine> GetTianVMatch(ElementSprite* es1, ElementSprite* es2, int otherlen);
};

using MatchLinePtr = std::shared_ptr<MatchLine>;

// One detected match: its lines, its shape and its distinct pieces.
struct MatchInfo : std::enable_shared_from_this<MatchInfo> {
    bool release = false;
    MatchLinePtr hMatch;
    MatchLinePtr vMatch;
    // The second, parallel line of a square.
    MatchLinePtr tianHMatch;
    MatchLinePtr tianVMatch;
    MatchType matchType = MatchType::H;
    // The kind of the match's first flex piece; None until UpdateTiles.
    FlexElementType flexType = FlexElementType::None;
    // The cell and piece a one-tile scan examined; -1 and none otherwise.
    int moveX = -1;
    int moveY = -1;
    Ref<ElementSprite> moveTile;
    std::vector<Ref<ElementSprite>> elementSpriteList;

    MatchInfo() { elementSpriteList.reserve(20); }

    // Rebuilds the piece list and flexType from the lines (row line first, each piece once) and marks them used.
    void UpdateTiles();
    // Releases the lines, forgets the examined piece, empties the list and returns the info to the pool.
    void Clear();
};

using MatchInfoPtr = std::shared_ptr<MatchInfo>;

// Free lines and infos, made up front to the pool's capacity. Get makes a new one only when none is free; Release
// ignores an object already returned.
template <typename T>
class MatchPool {
public:
    explicit MatchPool(size_t capacity);
    std::shared_ptr<T> Get();
    // False when the object was already in the pool.
    bool Release(const std::shared_ptr<T>& item);
    size_t FreeCount() const { return free_.size(); }

private:
    std::vector<std::shared_ptr<T>> free_;
};

using PoolMatch = MatchPool<MatchInfo>;
using PoolMatchLine = MatchPool<MatchLine>;

struct MatchDetector {
    static PoolMatch& matchPool();
    static PoolMatchLine& matchLinePool();

    // The full-board scan. Every info holds its pieces; the list is shared and valid until the next full scan.
    static std::vector<MatchInfoPtr>& DetectAllMatches();
    // Builds the row and column runs of the full scan and points each piece at its two runs.
    static void CreateHVMatchLineList();
    // The scan around one cell of a board where a swap was just made in the model: appends at most one info.
    static void DetectMatch(int tileIndex, std::vector<MatchInfoPtr>& matches);
};

}  // namespace vr
