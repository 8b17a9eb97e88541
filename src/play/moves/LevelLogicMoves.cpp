// What the player can still do on the board: the swap of two elements in the model, the trial swap every move test
// is built on, the no-move test that decides a reshuffle, and the inventory of every swap that would make a match,
// which the hints choose from. Trial swaps change the model and put it back within the call, without marking the
// board changed, so a test never makes the board busy.
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/ObstructConfig.h"
#include "core/QMC.h"
#include "elements/main/FiveColorSprite.h"
#include "engine/base/Log.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/match/MatchDetector.h"
#include "play/match/MatchU.h"

#include <algorithm>
#include <cstdlib>

namespace vr {
namespace {

// A tile whose element may take part in a move: on the board, with no sky, cover or surround, and neither locked
// nor under a sky.
bool IsFreeForMove(const Tile* tile) {
    // The null test has to come first, as the two status calls read through the tile.
    return !TileEx::IsNullOrBare(tile) && !tile->IsSCS() && !tile->IsStatus_Locked_Or_Skyed();
}

bool IsWalled(int tileIndex1, int tileIndex2) {
    return WoodObstructU::CheckObstructBetweenTwoIndex(tileIndex1, tileIndex2);
}

// Without a level configuration the search covers the full grid size.
int Rows(const LevelConfig* level) { return level ? level->mapRow : QMC::kRowMax; }
int Cols(const LevelConfig* level) { return level ? level->mapCol : QMC::kColMax; }

// An element the inventory may use on its tile: exchangeable by its design row, on a tile that takes swaps.
bool IsInventoried(const Tile* tile) {
    // A null tile and an empty tile both end up as a null element here, so callers may dereference
    // the element once this returns true.
    const ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
    return element && element->Excel_IsExchangeable() && TileEx::IsStatus_CanExch(tile);
}

void LogMisplaced(const ElementSprite& element, int tileIndex) {
    Log::Error("存在元素格子属性与实际所在格不一致的情况 elementSprite:{0} tileIndex:{1} real tileIndex:{2}",
               element.GetNode().Name(), element.tileIndex, tileIndex);
}

}  // namespace

// Moves the elements between the tiles only; the callers here write each element's tileIndex
// beforehand. A null elementSprite2 leaves the first cell empty.
void LevelLogic::ExchangeElementSprite(int tileIndex1, ElementSprite* elementSprite1, int tileIndex2,
                                       ElementSprite* elementSprite2, bool testChange) {
    // Emptying the first cell before filling the second keeps elementSprite1 from standing on two
    // cells at once.
    SetElementSprite(tileIndex1, nullptr, testChange);
    SetElementSprite(tileIndex2, elementSprite1, testChange);
    SetElementSprite(tileIndex1, elementSprite2, testChange);
}

// Takes the same arguments as the forward swap and crosses the indices itself: after a swap of
// cells 5 and 6, it empties 6, puts elementSprite1 back on 5 and then elementSprite2 on 6.
void LevelLogic::ExchangeBackElementSprite(int tileIndex1, ElementSprite* elementSprite1, int tileIndex2,
                                           ElementSprite* elementSprite2, bool testChange) {
    ExchangeElementSprite(tileIndex2, elementSprite1, tileIndex1, elementSprite2, testChange);
}

// Returns whether the swap makes a match. The swap stays in the model only when it matched and
// realyExchange is set; in every other case it is undone. Adjacency and walls are not tested here,
// so the searches below check them before calling.
bool LevelLogic::TryExchangeAndFindMatch(ElementSprite* elementSprite, int targetTileIndex, bool realyExchange) {
    if (!elementSprite || !elementSprite->IsStatus_CanExchange()) return false;
    const int tileIndex1 = elementSprite->tileIndex;
    Tile* tile1 = TileMgr::GetTile(tileIndex1);
    Tile* tile2 = TileMgr::GetTile(targetTileIndex);
    if (TileEx::IsNullOrBare(tile1) || TileEx::IsNullOrBare(tile2) || !TileEx::IsStatus_CanExch(tile1) ||
        !TileEx::IsStatus_CanExch(tile2))
        return false;
    ElementSprite* other = tile2->elementSprite.Get();
    if (other && !other->IsStatus_CanExchange()) return false;
    // Only a real swap may move a piece into an empty cell; a move test never counts one.
    if (!other && !realyExchange) return false;

    // Has to be read before the swap, since it is the value a move test puts back at the end.
    const uint64_t revision = TileMgr::Revision();
    elementSprite->tileIndex = targetTileIndex;
    if (other) other->tileIndex = tileIndex1;
    ExchangeElementSprite(tileIndex1, elementSprite, targetTileIndex, other, !realyExchange);
    // Either end can complete the match, so both cells are tested. A cell left empty by a move
    // into a gap simply fails HasMatch.
    const bool matched = MatchU::HasMatch(tile1) || MatchU::HasMatch(tile2);
    if (matched && realyExchange) return true;

    // Both indices go back before the tiles do, mirroring the forward swap, so elements and cells
    // agree again on return.
    elementSprite->tileIndex = tileIndex1;
    if (other) other->tileIndex = targetTileIndex;
    ExchangeBackElementSprite(tileIndex1, elementSprite, targetTileIndex, other, true);
    // A move test leaves the board as it found it, so what the refill last found there still holds.
    if (!realyExchange) TileMgr::RestoreRevision(revision);
    return matched;
}

// Stops at the first swap that works, which makes it cheaper than building the inventory.
bool LevelLogic::IsHaveExchageToMatch() {
    const int rows = Rows(levelConfig.get()), cols = Cols(levelConfig.get());
    for (int slot = 0; slot < QMC::kTileCount; ++slot) {
        const int tileIndex = TileU::GetIndex(slot);
        Tile* tile = TileMgr::GetTile(tileIndex);
        ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
        if (!element || !element->Excel_IsExchangeable() || !IsFreeForMove(tile)) continue;
        const int row = tile->row, col = tile->col;
        // The neighbour's index is computed even at the board's edge; inBoard is tested first so
        // that such an index is never used. With 9 columns, column 8 fails col < 8 and its right
        // neighbour is skipped.
        const auto tryWith = [&](bool inBoard, int neighbour) {
            return inBoard && !IsWalled(tileIndex, neighbour) && TryExchangeAndFindMatch(element, neighbour, false);
        };
        if (tryWith(col < cols - 1, TileU::GetIndex(row, col + 1)) || tryWith(col > 0, TileU::GetIndex(row, col - 1)) ||
            tryWith(row < rows - 1, TileU::GetIndex(row + 1, col)) || tryWith(row >= 1, TileU::GetIndex(row - 1, col)))
            return true;
    }
    return false;
}

// Reports the first usable special in list order. The out pointer is optional and is reset at
// once, so it is null whenever the result is false.
bool LevelLogic::IsHaveSpecialElement_ToDoubleClick(ElementSprite** special) {
    if (special) *special = nullptr;
    if (specialElementSprites.empty() || LevelTargetMgr::IsAllLevelTargetFinish(false)) return false;
    for (const auto& ref : specialElementSprites) {
        ElementSprite* element = ref.Get();
        if (!element || !IsFreeForMove(TileMgr::GetTile(element->tileIndex))) continue;
        if (special) *special = element;
        return true;
    }
    return false;
}

// Besides answering, a hit hands the pair to the guide, so the call is not a pure query.
bool LevelLogic::IsHaveSpecialElement_ToCombine() {
    if (isHaveNewElement && !isCloseNewElementGuide) return false;
    if (specialElementSprites.empty() || LevelTargetMgr::IsAllLevelTargetFinish(false)) return false;
    const auto usable = [](const ElementSprite* element) {
        return element && element->Excel_IsExchangeable() && IsFreeForMove(TileMgr::GetTile(element->tileIndex));
    };
    // Starting b after a tests each unordered pair once.
    for (size_t a = 0; a < specialElementSprites.size(); ++a) {
        ElementSprite* first = specialElementSprites[a].Get();
        if (!usable(first)) continue;
        for (size_t b = a + 1; b < specialElementSprites.size(); ++b) {
            ElementSprite* second = specialElementSprites[b].Get();
            if (!usable(second)) continue;
            // Row and column distances add up to 1 only for direct neighbours: (2,3) and (2,4)
            // give 1, while the diagonal (2,3) and (3,4) gives 2 and is passed over.
            const int apart = std::abs(first->Row() - second->Row()) + std::abs(first->Col() - second->Col());
            if (apart != 1 || IsWalled(first->tileIndex, second->tileIndex)) continue;
            GuideMgr::CheckSpecialCombineGuide(first->tileIndex, second->tileIndex);
            return true;
        }
    }
    return false;
}

// Looks at the tile's cover state and the element's kind; locks and possible swap partners are not
// consulted.
bool LevelLogic::IsHasAnyCanMoveFiveColorElement() {
    for (int slot = 0; slot < QMC::kTileCount; ++slot) {
        const Tile* tile = TileMgr::GetTile(TileU::GetIndex(slot));
        if (TileEx::IsNullOrBare(tile) || tile->IsSCS()) continue;
        const ElementSprite* element = tile->elementSprite.Get();
        if (element && element->Kind().IsA(FiveColorSprite::StaticKind())) return true;
    }
    return false;
}

// Rebuilds canMatchExchangeList from nothing. The old infos go back to their pool first, so
// pointers kept from an earlier call no longer describe a match.
void LevelLogic::RefreshAllMatchInfo() {
    for (auto& info : canMatchExchangeList)
        if (info) info->Clear();
    canMatchExchangeList.clear();
    const int rows = Rows(levelConfig.get()), cols = Cols(levelConfig.get());
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            Tile* tile = TileMgr::GetTile(TileU::GetIndex(row, col));
            if (TileEx::IsNullOrBare(tile) || !IsInventoried(tile)) continue;
            ElementSprite* element = tile->elementSprite.Get();
            // GetMatchInfo finds the cells through the elements' own tileIndex, so an element that
            // disagrees with its tile would make it swap the wrong cells. Such a piece is logged
            // and left out.
            if (element->tileIndex != tile->tileIndex) {
                LogMisplaced(*element, tile->tileIndex);
                continue;
            }
            // Looking only right and down meets each neighbouring pair once: the pair (3,3) and
            // (3,4) is handled from (3,3), not again from (3,4).
            for (Tile* next : {tile->rightTile, tile->downTile}) {
                if (TileEx::IsNullOrBare(next) || IsWalled(tile->tileIndex, next->tileIndex) || !IsInventoried(next))
                    continue;
                ElementSprite* neighbour = next->elementSprite.Get();
                if (neighbour->tileIndex != next->tileIndex) {
                    LogMisplaced(*neighbour, next->tileIndex);
                    continue;
                }
                GetMatchInfo(element, neighbour, canMatchExchangeList);
            }
        }
    }
}

// Appends the matches one swap would make, at most one for each end, and leaves the model as it
// was.
void LevelLogic::GetMatchInfo(ElementSprite* elementSprite1, ElementSprite* elementSprite2,
                              std::vector<std::shared_ptr<MatchInfo>>& matchInfos) {
    if (!elementSprite1 || !elementSprite2) return;
    const int tileIndex1 = elementSprite1->tileIndex, tileIndex2 = elementSprite2->tileIndex;
    // The trial undoes its swap before returning, so a swap that matched is made again below and
    // held while the detector reads the board.
    if (!TryExchangeAndFindMatch(elementSprite1, tileIndex2, false)) return;
    elementSprite1->tileIndex = tileIndex2;
    elementSprite2->tileIndex = tileIndex1;
    ExchangeElementSprite(tileIndex1, elementSprite1, tileIndex2, elementSprite2, true);
    MatchDetector::DetectMatch(tileIndex1, matchInfos);
    MatchDetector::DetectMatch(tileIndex2, matchInfos);
    // The infos keep the pieces themselves, so once this is undone a piece's tileIndex names the
    // cell it stands on before the swap, not the one it would move to.
    elementSprite1->tileIndex = tileIndex1;
    elementSprite2->tileIndex = tileIndex2;
    ExchangeBackElementSprite(tileIndex1, elementSprite1, tileIndex2, elementSprite2, true);
}

// A square or a crossing always counts; a straight line needs at least 4 pieces, so a plain three
// does not.
bool LevelLogic::IsSpecialMatch(const MatchInfo& info) {
    switch (info.matchType) {
        case MatchType::Tian:
        case MatchType::Corss:
            return true;
        case MatchType::H:
            return info.hMatch && info.hMatch->Count() > 3;
        default:
            return info.vMatch && info.vMatch->Count() > 3;
    }
}

// Gathers the pieces' present cells over all special matches, each cell once. When the level is
// over it returns before the refresh, leaving the inventory untouched.
std::vector<int> LevelLogic::GetSpecialMatchTiles() {
    std::vector<int> tiles;
    if (gameStatus() == LevelGameStatus::Over) return tiles;
    RefreshAllMatchInfo();
    // Walks backwards, so cells of the matches found last, towards the lower rows, come first in
    // the result.
    for (auto it = canMatchExchangeList.rbegin(); it != canMatchExchangeList.rend(); ++it) {
        if (!*it || !IsSpecialMatch(**it)) continue;
        for (const auto& piece : (*it)->elementSpriteList)
            if (piece && std::ranges::find(tiles, piece->tileIndex) == tiles.end()) tiles.push_back(piece->tileIndex);
    }
    return tiles;
}

// Hands out the member list itself, not a copy; the next refresh, including one through
// GetSpecialMatchTiles, clears and refills it under the caller.
std::vector<std::shared_ptr<MatchInfo>>& LevelLogic::GetAllExchangedMatchable() {
    RefreshAllMatchInfo();
    return canMatchExchangeList;
}

}  // namespace vr
