#include "play/match/MatchDetector.h"

#include "board/grid/CellChanges.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "debug/DebugMgr.h"
#include "elements/ElementSprite.h"
#include "elements/main/FlexSprite.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace vr {

namespace {

// A run never grows past this many pieces after its first; the board is far smaller.
constexpr int kMaxRunSteps = 100;
// Only plain jewel colours make a one-tile scan's match.
constexpr int kMaxScanFlexType = 5;

struct ScanState {
    PoolMatch matchPool{100};
    PoolMatchLine matchLinePool{200};
    std::vector<MatchLinePtr> hMatchLineList;
    std::vector<MatchLinePtr> vMatchLineList;
    std::vector<MatchInfoPtr> mMatchInfoList;
    // Square candidates of the one-tile scan.
    std::vector<ElementSprite*> elementSpriteList;

    ScanState() {
        hMatchLineList.reserve(100);
        vMatchLineList.reserve(100);
        mMatchInfoList.reserve(100);
        elementSpriteList.reserve(10);
    }
};

ScanState& State() {
    static ScanState state;
    return state;
}

// The piece of a 2-piece line that is not this one.
ElementSprite* OtherOf(const MatchLine& line, const ElementSprite* piece) {
    for (const auto& ref : line.elementList)
        if (ref.Get() != piece) return ref.Get();
    return nullptr;
}

// A tile that can carry a run: it exists, is not a hole and its piece can match with the given colour.
bool CanJoin(const Tile* tile, int matchType) {
    return !TileEx::IsNullOrBare(tile) && tile->IsCanMatch_Status(matchType);
}

// What the full scan asks of each cell, found once a scan rather than once for each run that looks at it: the piece
// that may start or join a run there (a piece that can match now: no sky, no lock, not swapping, hit points left),
// its colour, and whether the run through it goes on to the cell on its right and to the cell below. By the compact
// index, in which those two cells are the next of its row and of its column (TileMgr links every cell to them).
class ScanCells {
public:
    // Which runs the scan makes: all of them, or only those of a board that may match.
    enum class Runs { All, OnlyWhereAMatchMayBe };

    // The same walk lets go of each piece's runs of the last scan.
    ScanCells(const std::vector<Tile*>& cells, Runs runs) : count_(std::min(cells.size(), kCells)) {
        for (size_t at = 0; at < count_; ++at) {
            const Tile* tile = cells[at];
            if (TileEx::IsNullOrBare(tile)) continue;
            ElementSprite* element = tile->elementSprite.Get();
            if (!element) continue;
            element->hMatchLine.reset();
            element->vMatchLine.reset();
            elements_[at] = element;
            colour_[at] = element->Excel_MatchType();
        }
        // Most scans follow a landing that made nothing, on a board whose colours alone make no line of three and
        // no square, whichever pieces can match now: none is asked.
        if (runs == Runs::OnlyWhereAMatchMayBe && !LineOrSquare([this](size_t at) { return SameColourRight(at); },
                                                                [this](size_t at) { return SameColourDown(at); }))
            return;
        // A piece with no piece of its colour beside it is in no run, whether it can match or not: only the others
        // are asked.
        for (size_t at = 0; at < count_; ++at)
            if (elements_[at] && HasSameColourBeside(at) && cells[at]->IsCanMatch_Status(colour_[at]))
                pieces_[at] = elements_[at];
        for (size_t at = 0; at < count_; ++at) {
            if (!pieces_[at]) continue;
            goesRight_[at] = at % kCols + 1 < kCols && Joins(at, at + 1);
            goesDown_[at] = at + kCols < count_ && Joins(at, at + kCols);
        }
    }

    // Whether the runs can make a match: a match holds a run of three or more, or squares two pairs across two pairs
    // (MatchLine::GetTianHMatch), and a board with neither gives a scan that finds nothing.
    bool MayMatch() const {
        return LineOrSquare([this](size_t at) { return goesRight_[at]; }, [this](size_t at) { return goesDown_[at]; });
    }

    // The run of more than one piece that starts on the cell at and goes along its row, or none.
    MatchLinePtr RowRun(size_t at) const { return Run(at, 1, goesRight_, &ElementSprite::hMatchLine); }
    MatchLinePtr ColumnRun(size_t at) const { return Run(at, kCols, goesDown_, &ElementSprite::vMatchLine); }

private:
    static constexpr size_t kCols = QMC::kColMax;
    static constexpr size_t kCells = QMC::kTileCount;
    // A flag a cell, in bytes rather than bits: the scan sets and reads each of them once a cell.
    using Cells = std::array<bool, QMC::kTileCount>;

    bool Joins(size_t at, size_t next) const { return pieces_[next] && colour_[next] == colour_[at]; }

    // The piece near holds the colour of the piece at, whether either can match now or not.
    bool SameColour(size_t at, size_t near) const { return elements_[near] && colour_[near] == colour_[at]; }
    bool SameColourRight(size_t at) const { return elements_[at] && at % kCols + 1 < kCols && SameColour(at, at + 1); }
    bool SameColourDown(size_t at) const { return elements_[at] && at + kCols < count_ && SameColour(at, at + kCols); }
    bool HasSameColourBeside(size_t at) const {
        const size_t col = at % kCols;
        return (col > 0 && SameColour(at, at - 1)) || (col + 1 < kCols && SameColour(at, at + 1)) ||
               (at >= kCols && SameColour(at, at - kCols)) || (at + kCols < count_ && SameColour(at, at + kCols));
    }

    // Whether cells that join the next on their right and below make a line of three or a square of four.
    template <typename Right, typename Down>
    bool LineOrSquare(Right right, Down down) const {
        for (size_t at = 0; at < count_; ++at) {
            if (right(at) && (right(at + 1) || (down(at) && down(at + 1)))) return true;
            if (down(at) && down(at + kCols)) return true;
        }
        return false;
    }

    // The run from the cell at, a stride apart while the cells go on, pointing each piece's link at it. A run of one
    // matches nothing and crosses nothing that the passes look at (they ask for pairs and longer), so it is not made
    // and its piece keeps no link.
    MatchLinePtr Run(size_t at, size_t stride, const Cells& goesOn, MatchLinePtr ElementSprite::*link) const {
        if (!goesOn[at]) return nullptr;
        MatchLinePtr line = MatchDetector::matchLinePool().Get();
        for (bool more = true; more; at += stride) {
            ElementSprite* piece = pieces_[at];
            line->elementList.emplace_back(piece);
            piece->*link = line;
            more = goesOn[at];
        }
        return line;
    }

    size_t count_;
    std::array<ElementSprite*, QMC::kTileCount> elements_{};
    std::array<ElementSprite*, QMC::kTileCount> pieces_{};
    std::array<int, QMC::kTileCount> colour_{};
    Cells goesRight_{};
    Cells goesDown_{};
};

MatchInfoPtr NewInfo(MatchLinePtr h, MatchLinePtr v, MatchLinePtr tianH, MatchLinePtr tianV, MatchType type) {
    MatchInfoPtr info = MatchDetector::matchPool().Get();
    info->hMatch = std::move(h);
    info->vMatch = std::move(v);
    info->tianHMatch = std::move(tianH);
    info->tianVMatch = std::move(tianV);
    info->matchType = type;
    return info;
}

template <typename Pred>
MatchInfo* FindInfo(std::vector<MatchInfoPtr>& list, Pred pred) {
    for (auto& info : list)
        if (pred(*info)) return info.get();
    return nullptr;
}

// Whether the line is already in a match of the scan, other than the one given.
bool InMatch(const std::vector<MatchInfoPtr>& list, const MatchLinePtr& line, const MatchInfo* except = nullptr) {
    return std::ranges::any_of(list, [&](const MatchInfoPtr& i) {
        return i.get() != except &&
               (i->hMatch == line || i->vMatch == line || i->tianHMatch == line || i->tianVMatch == line);
    });
}

// A square of the other pass gives up its partner line to a crossing: its own line then matches alone when it holds
// three pieces or more, and a pair is left out of the scan.
void GiveUpPartner(std::vector<MatchInfoPtr>& list, MatchInfo& square, MatchLinePtr MatchInfo::*squareOwn,
                   MatchLinePtr MatchInfo::*squarePartner, MatchType squareLineType) {
    square.*squarePartner = nullptr;
    if ((square.*squareOwn)->Count() >= 3) {
        square.matchType = squareLineType;
        return;
    }
    // Its lines are the scan's, which returns those that no match took.
    square.*squareOwn = nullptr;
    auto at = std::ranges::find_if(list, [&](const MatchInfoPtr& i) { return i.get() == &square; });
    MatchDetector::matchPool().Release(*at);
    list.erase(at);
}

// One pass of the full scan over the runs of one direction. "Own" is the direction of the runs walked, "cross" the
// other; isColumnPass adds the one rule by which the passes differ.
struct PassMembers {
    MatchLinePtr MatchInfo::*own;
    MatchLinePtr MatchInfo::*cross;
    MatchLinePtr MatchInfo::*tian;
    // The partner of a square found by the other pass, which lies in this pass's cross direction.
    MatchLinePtr MatchInfo::*crossTian;
    bool (MatchLine::*isBest)() const;
    MatchLinePtr (MatchLine::*getTian2)() const;
    MatchLinePtr (MatchLine::*getTian3)() const;
    MatchLinePtr (MatchLine::*getMaxCross)() const;
    MatchType lineType;
    bool isColumnPass;
};

void RunPass(const std::vector<MatchLinePtr>& lines, std::vector<MatchInfoPtr>& result, const PassMembers& m) {
    auto make = [&](MatchLinePtr own, MatchLinePtr cross, MatchLinePtr tian, MatchType type) {
        MatchInfoPtr info = MatchDetector::matchPool().Get();
        (*info).*m.own = std::move(own);
        (*info).*m.cross = std::move(cross);
        (*info).*m.tian = std::move(tian);
        info->matchType = type;
        result.push_back(std::move(info));
    };
    for (const MatchLinePtr& line : lines) {
        const int count = line->Count();
        if (count < 2 || !((*line).*m.isBest)()) continue;
        if (count == 2) {
            MatchLinePtr partner = ((*line).*m.getTian2)();
            if (!partner) continue;
            MatchInfo* found = FindInfo(result, [&](const MatchInfo& i) { return i.*m.own == partner; });
            if (found) {
                if (found->*m.cross) continue;
                found->*m.tian = partner;
                found->*m.own = line;
                found->matchType = MatchType::Tian;
            } else if (!(m.isColumnPass && partner->Count() == 2) && !InMatch(result, partner)) {
                make(line, nullptr, partner, MatchType::Tian);
            }
            continue;
        }
        MatchLinePtr cross = ((*line).*m.getMaxCross)();
        if (cross) {
            if (MatchInfo* square = FindInfo(result, [&](const MatchInfo& i) { return i.*m.tian == line; })) {
                // A crossing line that another match holds leaves the square as it is.
                if (InMatch(result, cross, square)) continue;
                square->*m.own = line;
                square->*m.tian = nullptr;
                square->*m.cross = cross;
                square->matchType = MatchType::Corss;
                continue;
            }
            if (MatchInfo* square = FindInfo(result, [&](const MatchInfo& i) { return i.*m.crossTian == cross; });
                square && !InMatch(result, line))
                GiveUpPartner(result, *square, m.cross, m.crossTian,
                              m.lineType == MatchType::H ? MatchType::V : MatchType::H);
            if (!InMatch(result, cross) && !InMatch(result, line)) make(line, cross, nullptr, MatchType::Corss);
            continue;
        }
        if (count >= 4) {
            make(line, nullptr, nullptr, m.lineType);
            continue;
        }
        if (FindInfo(result, [&](const MatchInfo& i) { return i.*m.tian == line; })) continue;
        MatchLinePtr partner = ((*line).*m.getTian3)();
        if (partner && InMatch(result, partner)) partner = nullptr;
        MatchType type = partner ? MatchType::Tian : m.lineType;
        make(line, nullptr, std::move(partner), type);
    }
}

// The one-tile scan's line through a piece: the piece, then those one way, then those the other way.
MatchLinePtr ScanLine(Tile* tile, int colour, Tile* Tile::*back, Tile* Tile::*forward) {
    MatchLinePtr line = MatchDetector::matchLinePool().Get();
    line->elementList.emplace_back(tile->elementSprite.Get());
    for (Tile* Tile::*dir : {back, forward}) {
        Tile* t = tile->*dir;
        for (int steps = 0; steps < kMaxRunSteps && CanJoin(t, colour); ++steps, t = t->*dir)
            line->elementList.emplace_back(t->elementSprite.Get());
    }
    return line;
}

// A flex piece of the given match colour on that cell, or none.
ElementSprite* SameColourFlex(const Tile* tile, int colour) {
    if (!tile) return nullptr;
    ElementSprite* piece = tile->elementSprite.Get();
    if (!dynamic_cast<FlexSprite*>(piece) || piece->Excel_MatchType() != colour) return nullptr;
    return piece;
}

Tile* TileOf(const Ref<ElementSprite>& piece) { return TileMgr::GetTile(piece->tileIndex); }

// The piece that closes a square beside the one-tile scan's two lines; none if none.
ElementSprite* FindSquareCorner(const MatchLine& h, const MatchLine& v, const ElementSprite* examined, int colour) {
    auto& candidates = State().elementSpriteList;
    candidates.clear();
    for (const auto& ref : h.elementList) {
        if (ref.Get() == examined) continue;
        Tile* tile = TileOf(ref);
        if (!tile) continue;
        for (Tile* near : {tile->upTile, tile->downTile})
            if (ElementSprite* piece = SameColourFlex(near, colour)) candidates.push_back(piece);
    }
    for (const auto& ref : v.elementList) {
        if (ref.Get() == examined) continue;
        Tile* tile = TileOf(ref);
        if (!tile) continue;
        for (Tile* near : {tile->leftTile, tile->rightTile}) {
            ElementSprite* piece = SameColourFlex(near, colour);
            if (piece && std::ranges::find(candidates, piece) != candidates.end()) return piece;
        }
    }
    return nullptr;
}

}  // namespace

// --- Pools ------------------------------------------------------------------------------------------------------

// The pool is filled to its capacity at once, so that a scan takes its lines and infos without allocating unless it
// needs more than a board can hold at a time.
template <typename T>
MatchPool<T>::MatchPool(size_t capacity) {
    free_.reserve(capacity);
    for (size_t i = 0; i < capacity; ++i) {
        free_.push_back(std::make_shared<T>());
        free_.back()->release = true;
    }
}

template <typename T>
std::shared_ptr<T> MatchPool<T>::Get() {
    std::shared_ptr<T> item;
    if (free_.empty()) {
        item = std::make_shared<T>();
    } else {
        item = std::move(free_.back());
        free_.pop_back();
    }
    item->release = false;
    return item;
}

template <typename T>
bool MatchPool<T>::Release(const std::shared_ptr<T>& item) {
    if (!item || item->release) return false;
    item->release = true;
    free_.push_back(item);
    return true;
}

template class MatchPool<MatchInfo>;
template class MatchPool<MatchLine>;

// --- MatchLine --------------------------------------------------------------------------------------------------

void MatchLine::Release() {
    if (release) {
        Log::Error("检测，匹配数据有重复回收的情况！不影响功能");
        return;
    }
    used = false;
    elementList.clear();
    MatchDetector::matchLinePool().Release(shared_from_this());
}

bool MatchLine::IsBestMatchH() const {
    return std::ranges::all_of(elementList, [&](const auto& ref) {
        ElementSprite* piece = ref.Get();
        return !piece || !piece->vMatchLine || piece->vMatchLine->Count() <= Count();
    });
}

bool MatchLine::IsBestMatchV() const {
    return std::ranges::all_of(elementList, [&](const auto& ref) {
        ElementSprite* piece = ref.Get();
        return !piece || !piece->hMatchLine || piece->hMatchLine->Count() <= Count();
    });
}

namespace {

MatchLinePtr LongestCrossing(const MatchLine& line, MatchLinePtr ElementSprite::*link) {
    MatchLinePtr best;
    for (const auto& ref : line.elementList) {
        ElementSprite* piece = ref.Get();
        if (!piece) continue;
        const MatchLinePtr& cross = piece->*link;
        if (cross && cross->Count() >= 3 && (!best || cross->Count() > best->Count())) best = cross;
    }
    return best;
}

MatchLinePtr TianPair(ElementSprite* es1, ElementSprite* es2, int otherlen, MatchLinePtr ElementSprite::*cross,
                      MatchLinePtr ElementSprite::*own) {
    if (!es1 || !es2) return nullptr;
    const MatchLinePtr& c1 = es1->*cross;
    const MatchLinePtr& c2 = es2->*cross;
    if (!c1 || !c2 || c1->Count() != 2 || c2->Count() != 2) return nullptr;
    ElementSprite* o1 = OtherOf(*c1, es1);
    ElementSprite* o2 = OtherOf(*c2, es2);
    if (!o1 || !o2) return nullptr;
    const MatchLinePtr& s = o1->*own;
    if (!s || s != o2->*own) return nullptr;
    if (otherlen == 3) return s->Count() == 3 ? s : nullptr;
    if (otherlen == 2) return s->Count() < 4 ? s : nullptr;
    return nullptr;
}

ElementSprite* PieceAt(const MatchLine& line, size_t i) {
    return i < line.elementList.size() ? line.elementList[i].Get() : nullptr;
}

}  // namespace

MatchLinePtr MatchLine::GetMaxMatchV() const { return LongestCrossing(*this, &ElementSprite::vMatchLine); }
MatchLinePtr MatchLine::GetMaxMatchH() const { return LongestCrossing(*this, &ElementSprite::hMatchLine); }

MatchLinePtr MatchLine::GetTianHMatch(ElementSprite* es1, ElementSprite* es2, int otherlen) {
    return TianPair(es1, es2, otherlen, &ElementSprite::vMatchLine, &ElementSprite::hMatchLine);
}

MatchLinePtr MatchLine::GetTianVMatch(ElementSprite* es1, ElementSprite* es2, int otherlen) {
    return TianPair(es1, es2, otherlen, &ElementSprite::hMatchLine, &ElementSprite::vMatchLine);
}

MatchLinePtr MatchLine::GetTianHMatch() const {
    if (Count() != 2) Log::Error("GetTianHMatch Error: elementSpriteList.Count:{} != 2", Count());
    return GetTianHMatch(PieceAt(*this, 0), PieceAt(*this, 1), 2);
}

MatchLinePtr MatchLine::GetTianHMatch3() const {
    if (Count() != 3) Log::Error("GetTianHMatch3 Error: elementSpriteList.Count:{} != 3", Count());
    if (auto s = GetTianHMatch(PieceAt(*this, 0), PieceAt(*this, 1), 3)) return s;
    return GetTianHMatch(PieceAt(*this, 1), PieceAt(*this, 2), 3);
}

MatchLinePtr MatchLine::GetTianVMatch() const { return GetTianVMatch(PieceAt(*this, 0), PieceAt(*this, 1), 2); }

MatchLinePtr MatchLine::GetTianVMatch3() const {
    if (auto s = GetTianVMatch(PieceAt(*this, 0), PieceAt(*this, 1), 3)) return s;
    return GetTianVMatch(PieceAt(*this, 1), PieceAt(*this, 2), 3);
}

// --- MatchInfo --------------------------------------------------------------------------------------------------

void MatchInfo::UpdateTiles() {
    elementSpriteList.clear();
    flexType = FlexElementType::None;
    bool flexFound = false;
    for (MatchLine* line : {hMatch.get(), vMatch.get(), tianHMatch.get(), tianVMatch.get()}) {
        if (!line) continue;
        line->used = true;
        for (const auto& ref : line->elementList) {
            ElementSprite* piece = ref.Get();
            if (!piece || std::ranges::find(elementSpriteList, ref) != elementSpriteList.end()) continue;
            elementSpriteList.push_back(ref);
            if (auto* flex = dynamic_cast<FlexSprite*>(piece); flex && !flexFound) {
                flexType = flex->flexType;
                flexFound = true;
            }
        }
    }
}

void MatchInfo::Clear() {
    if (release) return;
    for (MatchLinePtr* line : {&hMatch, &vMatch, &tianHMatch, &tianVMatch}) {
        if (!*line) continue;
        (*line)->Release();
        line->reset();
    }
    moveTile = nullptr;
    moveX = moveY = -1;
    elementSpriteList.clear();
    MatchDetector::matchPool().Release(shared_from_this());
}

// --- MatchDetector ----------------------------------------------------------------------------------------------

PoolMatch& MatchDetector::matchPool() { return State().matchPool; }
PoolMatchLine& MatchDetector::matchLinePool() { return State().matchLinePool; }

namespace {

// Whether the last full scan found the board quiet, with no line of three and no square of pieces that can match
// together anywhere, and how far the board's changes had come when it, or a look near the cells named since, last
// found so. Such a board stays quiet until a change names a cell near which a line or square then stands, or names
// the whole board: every cell's piece, its colour and whether it can match now (Tile::IsCanMatch_Status) change only
// with a change that names the cell, and a piece's colour is its design row's.
struct QuietBoard {
    bool quiet = false;
    uint64_t namedSeen = 0;
    uint64_t boardSeen = 0;

    void Seen(const CellChanges& changes, bool isQuiet) {
        quiet = isQuiet;
        namedSeen = changes.namedCount;
        boardSeen = changes.boardCount;
    }
};

// The cells near named ones, each read at most once: a cell's piece colour (none without a piece), and whether that
// piece can match now, asked only where a line or square is of one colour.
class NearCells {
public:
    explicit NearCells(const std::vector<Tile*>& cells) : cells_(cells) {
        colour_.fill(kUnread);
        canMatch_.fill(kUnasked);
    }

    // All the cells, by row and column offsets from the first, hold pieces of one colour that can match now.
    template <size_t N>
    bool OneColour(int row, int col, const std::array<std::pair<int, int>, N>& offsets) {
        std::array<size_t, N> cells{};
        int colour = kNone;
        for (size_t k = 0; k < N; ++k) {
            const int r = row + offsets[k].first, c = col + offsets[k].second;
            if (r < 0 || r >= QMC::kRowMax || c < 0 || c >= QMC::kColMax) return false;
            cells[k] = static_cast<size_t>(r) * static_cast<size_t>(QMC::kColMax) + static_cast<size_t>(c);
            const int here = Colour(cells[k]);
            if (here == kNone || (k > 0 && here != colour)) return false;
            colour = here;
        }
        return std::ranges::all_of(cells, [&](size_t at) { return CanMatch(at); });
    }

private:
    static constexpr int kNone = std::numeric_limits<int>::min();
    static constexpr int kUnread = kNone + 1;
    static constexpr int8_t kUnasked = -1;

    const Tile* CellAt(size_t at) const {
        const Tile* tile = at < cells_.size() ? cells_[at] : nullptr;
        return TileEx::IsNullOrBare(tile) ? nullptr : tile;
    }
    int Colour(size_t at) {
        if (colour_[at] == kUnread) {
            const Tile* tile = CellAt(at);
            const ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
            colour_[at] = element ? element->Excel_MatchType() : kNone;
        }
        return colour_[at];
    }
    // Asked only of a cell whose colour was read and is not none.
    bool CanMatch(size_t at) {
        if (canMatch_[at] == kUnasked) canMatch_[at] = CellAt(at)->IsCanMatch_Status(colour_[at]) ? 1 : 0;
        return canMatch_[at] == 1;
    }

    const std::vector<Tile*>& cells_;
    std::array<int, QMC::kTileCount> colour_;
    std::array<int8_t, QMC::kTileCount> canMatch_;
};

// Whether a line of three or a square that holds the cell is of one colour of pieces that can match now.
bool LineOrSquareThrough(NearCells& near, int row, int col) {
    constexpr std::array<std::pair<int, int>, 3> kRow{{{0, 0}, {0, 1}, {0, 2}}};
    constexpr std::array<std::pair<int, int>, 3> kColumn{{{0, 0}, {1, 0}, {2, 0}}};
    constexpr std::array<std::pair<int, int>, 4> kSquare{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
    for (int back = 0; back < 3; ++back)
        if (near.OneColour(row, col - back, kRow) || near.OneColour(row - back, col, kColumn)) return true;
    for (int up = 0; up < 2; ++up)
        for (int left = 0; left < 2; ++left)
            if (near.OneColour(row - up, col - left, kSquare)) return true;
    return false;
}

// A quiet board is still quiet when no line of three or square stands through a cell named since it was found so
// and nothing named the whole board: a scan would find no match on it. The cells named since are kept in the
// changes' ring; a board that fell further behind is looked at whole.
bool StillQuiet(const QuietBoard& board, const CellChanges& changes) {
    if (!board.quiet || changes.boardCount != board.boardSeen ||
        changes.namedCount - board.namedSeen > CellChanges::kNamedKept)
        return false;
    std::array<uint64_t, 2> named{};
    static_assert(QMC::kTileCount <= 128);
    for (uint64_t n = board.namedSeen; n != changes.namedCount; ++n) {
        const unsigned cell = changes.named[n % CellChanges::kNamedKept];
        named[cell / 64] |= uint64_t{1} << (cell % 64);
    }
    NearCells near(TileMgr::TileList());
    for (size_t word = 0; word < named.size(); ++word)
        for (uint64_t bits = named[word]; bits != 0; bits &= bits - 1) {
            const int cell = static_cast<int>(word * 64) + std::countr_zero(bits);
            if (LineOrSquareThrough(near, cell / QMC::kColMax, cell % QMC::kColMax)) return false;
        }
    return true;
}

// The row runs, top row first, and the column runs, left column first, of the level's rectangle.
void MakeRuns(const ScanCells& scan, ScanState& s) {
    constexpr size_t kCols = QMC::kColMax;
    for (size_t row = 0; row < QMC::kRowMax; ++row) {
        for (size_t col = 0; col < kCols;) {
            MatchLinePtr line = scan.RowRun(row * kCols + col);
            if (!line) {
                ++col;
                continue;
            }
            col += static_cast<size_t>(line->Count());
            s.hMatchLineList.push_back(std::move(line));
        }
    }
    auto level = TileMgr::levelConfig();
    const auto rows = static_cast<size_t>(std::clamp(level ? level->mapRow : QMC::kRowMax, 0, QMC::kRowMax));
    const auto cols = static_cast<size_t>(std::clamp(level ? level->mapCol : QMC::kColMax, 0, QMC::kColMax));
    for (size_t col = 0; col < cols; ++col) {
        for (size_t row = 0; row < rows;) {
            MatchLinePtr line = scan.ColumnRun(row * kCols + col);
            if (!line) {
                ++row;
                continue;
            }
            row += static_cast<size_t>(line->Count());
            s.vMatchLineList.push_back(std::move(line));
        }
    }
}

}  // namespace

void MatchDetector::CreateHVMatchLineList() { MakeRuns(ScanCells(TileMgr::TileList(), ScanCells::Runs::All), State()); }

std::vector<MatchInfoPtr>& MatchDetector::DetectAllMatches() {
    ScanState& s = State();
    s.mMatchInfoList.clear();
    // Most scans follow a landing that made nothing near a board that held no match: they look only near the cells
    // that changed.
    QuietBoard& board = CoreState::Current().Store<QuietBoard>();
    const CellChanges& changes = CellChanges::Current();
    const bool stillQuiet = StillQuiet(board, changes);
    if constexpr (!DebugMgr::IsDevMode()) {
        if (stillQuiet) {
            board.Seen(changes, true);
            return s.mMatchInfoList;
        }
    }
    // Developer builds scan all the same, and check what they took for quiet against the scan.
    const ScanCells scan(TileMgr::TileList(), ScanCells::Runs::OnlyWhereAMatchMayBe);
    board.Seen(changes, !scan.MayMatch());
    if (stillQuiet && scan.MayMatch())
        Log::Error(
            "MatchDetector: the scan took the board for quiet, but a line or square stands on it: a change to a "
            "piece or a cell was made without naming the cell (NoteCellChange, NoteElementChange or "
            "TileMgr::NoteChange)");
    if (!scan.MayMatch()) return s.mMatchInfoList;
    MakeRuns(scan, s);
    RunPass(s.hMatchLineList, s.mMatchInfoList,
            {&MatchInfo::hMatch, &MatchInfo::vMatch, &MatchInfo::tianHMatch, &MatchInfo::tianVMatch,
             &MatchLine::IsBestMatchH, &MatchLine::GetTianHMatch, &MatchLine::GetTianHMatch3, &MatchLine::GetMaxMatchV,
             MatchType::H, false});
    RunPass(s.vMatchLineList, s.mMatchInfoList,
            {&MatchInfo::vMatch, &MatchInfo::hMatch, &MatchInfo::tianVMatch, &MatchInfo::tianHMatch,
             &MatchLine::IsBestMatchV, &MatchLine::GetTianVMatch, &MatchLine::GetTianVMatch3, &MatchLine::GetMaxMatchH,
             MatchType::V, true});
    for (auto& info : s.mMatchInfoList) info->UpdateTiles();
    for (auto* list : {&s.hMatchLineList, &s.vMatchLineList}) {
        for (auto& line : *list)
            if (!line->used) line->Release();
        list->clear();
    }
    return s.mMatchInfoList;
}

void MatchDetector::DetectMatch(int tileIndex, std::vector<MatchInfoPtr>& matches) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (TileEx::IsNullOrBare(tile)) return;
    auto* flex = dynamic_cast<FlexSprite*>(tile->elementSprite.Get());
    if (!flex || static_cast<int>(flex->flexType) > kMaxScanFlexType) return;
    const int colour = flex->Excel_MatchType();
    if (!tile->IsCanMatch_Status(colour)) return;

    MatchLinePtr p = ScanLine(tile, colour, &Tile::leftTile, &Tile::rightTile);
    MatchLinePtr q = ScanLine(tile, colour, &Tile::upTile, &Tile::downTile);
    auto drop = [](MatchLinePtr& line) {
        line->Release();
        line.reset();
    };
    MatchInfoPtr info;
    ElementSprite* corner = nullptr;
    if (p->Count() >= 3 && q->Count() >= 3) {
        info = NewInfo(p, q, nullptr, nullptr, MatchType::Corss);
    } else if (p->Count() >= 4) {
        info = NewInfo(p, nullptr, nullptr, nullptr, MatchType::H);
        drop(q);
    } else if (q->Count() >= 4) {
        info = NewInfo(nullptr, q, nullptr, nullptr, MatchType::V);
        drop(p);
    } else if (p->Count() + q->Count() < 4) {
        drop(p);
        drop(q);
        return;
    } else if ((corner = FindSquareCorner(*p, *q, flex, colour))) {
        info = NewInfo(p, q, nullptr, nullptr, MatchType::Tian);
    } else if (p->Count() == 3) {
        info = NewInfo(p, nullptr, nullptr, nullptr, MatchType::H);
        drop(q);
    } else if (q->Count() == 3) {
        info = NewInfo(nullptr, q, nullptr, nullptr, MatchType::V);
        drop(p);
    } else {
        drop(p);
        drop(q);
        return;
    }
    info->UpdateTiles();
    if (corner) info->elementSpriteList.emplace_back(corner);
    info->moveTile = flex;
    info->moveX = tile->col;
    info->moveY = tile->row;
    matches.push_back(std::move(info));
}

}  // namespace vr
