#include "PlayBot.h"

#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/QMC.h"
#include "elements/ElementSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/main/FiveColorSprite.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/specials/SpecialColor.h"

#include <algorithm>
#include <array>

namespace vr {
namespace {

// What a piece in a line is worth to the bot, and what an open goal next to or under it adds.
constexpr int kPerPiece = 3;
constexpr int kPerGoal = 10;
// A special is worth firing: with another special most, with a neighbour next, by a tap least.
constexpr int kSpecialPair = 60;
constexpr int kSpecialSwap = 30;
constexpr int kSpecialTap = 20;

// The colour the cell's piece lines up with where it stands, 0 when it lines up with none. A piece held in its cell by
// ice or a fence still matches; one under a sky does not.
int MatchColour(int index, const ElementSprite* piece) {
    if (!piece || !piece->Excel_IsMatchable() || TileMgr::GetSky(index)) return 0;
    return piece->Excel_MatchType();
}

// The cell's piece when it may be swapped: in a cell that holds it free, not moving, locked or spent.
ElementSprite* MovablePiece(int index, ElementSprite* piece) {
    if (!piece || !piece->IsStatus_CanExchange() || !piece->Excel_IsExchangeable()) return nullptr;
    if (!TileEx::IsStatus_CanExch(TileMgr::GetTile(index))) return nullptr;
    return piece;
}

ElementSprite* MovablePiece(int row, int col) {
    const int index = TileU::GetIndex(row, col);
    return MovablePiece(index, TileMgr::GetElementSprite(index));
}

bool IsSpecial(const ElementSprite* piece) { return piece && piece->IsCanClickToActive(); }

// A special swapped with a piece that is not a special fires only with the pieces it works on: a colour ball with a
// coloured piece, the others with any plain piece that falls. With anything else it is an ordinary swap.
bool FiresWith(const ElementSprite& special, const ElementSprite& piece) {
    if (special.Kind().IsA(SpecialColor::StaticKind())) return piece.Kind().IsA(FiveColorSprite::StaticKind());
    return piece.Kind().IsA(FlexSprite::StaticKind());
}

bool WantedByGoal(const ElementSprite* element) {
    return element && element->collectType != LevelCollectType::None &&
           LevelTargetMgr::IsNeedCollect(element->collectType, false);
}

// What the bot sees of the board: each cell's match colour and whether its piece may be swapped. Trial swaps change
// only this picture.
class Colours {
public:
    explicit Colours(const LevelConfig& level) : rows_(level.mapRow), cols_(level.mapCol) {
        cells_.resize(static_cast<size_t>((rows_ + 2) * (cols_ + 2)));
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c) {
                const int index = TileU::GetIndex(r, c);
                ElementSprite* piece = TileMgr::GetElementSprite(index);
                const ElementSprite* movable = MovablePiece(index, piece);
                cells_[Slot(r, c)] = {MatchColour(index, piece), movable && !IsSpecial(movable)};
            }
    }
    bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }
    int At(int r, int c) const { return Inside(r, c) ? cells_[Slot(r, c)].colour : -1; }
    // At for a cell on the board or beside it, read without a test: the border's colour is -1.
    int Near(int r, int c) const { return cells_[Slot(r, c)].colour; }
    bool Swappable(int r, int c) const { return Inside(r, c) && cells_[Slot(r, c)].swappable; }
    void Swap(int r, int c, int r2, int c2) { std::swap(cells_[Slot(r, c)], cells_[Slot(r2, c2)]); }

    // Adds the cells of the lines of three or more, and of the squares of four, through (row, col); none when there
    // is none. The bot asks this of both cells of every swap it weighs, into one list that keeps its room.
    void AddLineAt(int row, int col, std::vector<std::pair<int, int>>& cells) const {
        const auto first = static_cast<std::ptrdiff_t>(cells.size());
        const int colour = At(row, col);
        if (colour <= 0) return;
        // The cells either side of (row, col) on one axis, at most the board's longest side each way: held on the
        // stack and left unset until written, as the bot asks this of both cells of every swap it weighs.
        struct Place {
            int r;
            int c;
        };
        std::array<Place, static_cast<size_t>(2 * (QMC::kRowMax + QMC::kColMax))> run;
        for (auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
            size_t length = 0;
            for (int r = row - dr, c = col - dc; length < run.size() && Near(r, c) == colour; r -= dr, c -= dc)
                run[length++] = {r, c};
            for (int r = row + dr, c = col + dc; length < run.size() && Near(r, c) == colour; r += dr, c += dc)
                run[length++] = {r, c};
            if (length < 2) continue;
            for (size_t at = 0; at < length; ++at) cells.emplace_back(run[at].r, run[at].c);
        }
        for (auto [dr, dc] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{-1, -1}}) {
            const std::pair<int, int> square[] = {{row + dr, col}, {row, col + dc}, {row + dr, col + dc}};
            if (!std::ranges::all_of(square, [&](auto cell) { return Near(cell.first, cell.second) == colour; }))
                continue;
            for (auto cell : square)
                if (std::find(cells.begin() + first, cells.end(), cell) == cells.end()) cells.push_back(cell);
        }
        if (std::ssize(cells) > first) cells.emplace_back(row, col);
    }

private:
    struct Cell {
        int colour = -1;
        bool swappable = false;
    };
    // The board with a border of one cell all round, so that the walks along a line stop at its edge unasked.
    size_t Slot(int r, int c) const { return static_cast<size_t>((r + 1) * (cols_ + 2) + (c + 1)); }
    int rows_, cols_;
    std::vector<Cell> cells_;
};

// How much the cells of a line do for the goals: the pieces themselves, the layers under them, the neighbours hit.
int Score(const Colours& colours, const std::vector<std::pair<int, int>>& line) {
    int score = 0;
    for (auto [r, c] : line) {
        const int index = TileU::GetIndex(r, c);
        score += kPerPiece;
        if (WantedByGoal(TileMgr::GetElementSprite(index))) score += kPerGoal;
        if (WantedByGoal(TileMgr::GetGround(index))) score += kPerGoal;
        if (WantedByGoal(TileMgr::GetSky(index))) score += kPerGoal;
        for (auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, -1}, std::pair{-1, 0}}) {
            const int r2 = r + dr, c2 = c + dc;
            if (!colours.Inside(r2, c2) || colours.At(r2, c2) > 0) continue;
            if (WantedByGoal(TileMgr::GetElementSprite(r2, c2))) score += kPerGoal;
        }
    }
    return score;
}

}  // namespace

std::vector<BotSwap> LineSwaps(const LevelConfig& level) {
    Colours colours(level);
    std::vector<BotSwap> swaps;
    std::vector<std::pair<int, int>> line;
    for (int r = 0; r < level.mapRow; ++r)
        for (int c = 0; c < level.mapCol; ++c)
            for (auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                const int r2 = r + dr, c2 = c + dc;
                if (!colours.Swappable(r, c) || !colours.Swappable(r2, c2) || colours.At(r, c) == colours.At(r2, c2))
                    continue;
                colours.Swap(r, c, r2, c2);
                line.clear();
                colours.AddLineAt(r, c, line);
                colours.AddLineAt(r2, c2, line);
                if (!line.empty()) swaps.push_back({r, c, r2, c2, Score(colours, line)});
                colours.Swap(r, c, r2, c2);
            }
    return swaps;
}

std::vector<BotSwap> SpecialMoves(const LevelConfig& level) {
    std::vector<BotSwap> moves;
    for (int r = 0; r < level.mapRow; ++r)
        for (int c = 0; c < level.mapCol; ++c) {
            ElementSprite* piece = MovablePiece(r, c);
            if (!IsSpecial(piece)) continue;
            moves.push_back({r, c, r, c, kSpecialTap, true});
            for (auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, -1}, std::pair{-1, 0}}) {
                const int r2 = r + dr, c2 = c + dc;
                if (r2 < 0 || c2 < 0 || r2 >= level.mapRow || c2 >= level.mapCol) continue;
                ElementSprite* other = MovablePiece(r2, c2);
                if (!other || (!IsSpecial(other) && !FiresWith(*piece, *other))) continue;
                // A pair is one move whichever end is dragged: take it once, from its first cell.
                if (IsSpecial(other) && (r2 < r || (r2 == r && c2 < c))) continue;
                moves.push_back({r, c, r2, c2, IsSpecial(other) ? kSpecialPair : kSpecialSwap, false});
            }
        }
    return moves;
}

bool GuidedMove(BotSwap& out) {
    if (!GuideMgr::IsInGuide()) return false;
    const std::vector<int32_t>& tiles = GuideMgr::guideTiles();
    if (tiles.size() == 1) {
        out = {TileU::GetRow(tiles[0]), TileU::GetCol(tiles[0]), 0, 0, 0, true};
        return true;
    }
    if (tiles.size() != 2) return false;
    out = {
        TileU::GetRow(tiles[0]), TileU::GetCol(tiles[0]), TileU::GetRow(tiles[1]), TileU::GetCol(tiles[1]), 0, false};
    return true;
}

bool GuideStepPending() { return GuideMgr::IsInGuide() && GuideMgr::guideTiles().empty(); }

bool ChooseSwap(const LevelConfig& level, std::mt19937& random, BotSwap& out) {
    std::vector<BotSwap> swaps = LineSwaps(level);
    const std::vector<BotSwap> specials = SpecialMoves(level);
    swaps.insert(swaps.end(), specials.begin(), specials.end());
    if (swaps.empty()) return false;
    const int best =
        std::max_element(swaps.begin(), swaps.end(), [](auto& a, auto& b) { return a.score < b.score; })->score;
    std::vector<const BotSwap*> top;
    for (const BotSwap& swap : swaps)
        if (swap.score == best) top.push_back(&swap);
    out = *top[std::uniform_int_distribution<size_t>(0, top.size() - 1)(random)];
    return true;
}

}  // namespace vr
