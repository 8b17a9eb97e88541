/*
 * Picks the cell a plane flies to by weighing the board's tiles and drawing among the heaviest.
 * GetTargetElement has GetMaxWeightList collect those tiles with one weight function per plane
 * type; the row, column and bomb weights sum the single-cell weight over an area. That weight adds
 * up the layers of a tile and what birds and ghosts above would gain, found by walking up the
 * fall. CheckLockGround and UsePlaneTarget write state, so they belong to a target that has been
 * chosen and not to the weighing.
 */
#include "play/specials/PlaneTargetU.h"

#include "board/grid/GroundU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelRecords.h"
#include "board/terrain/ObstructConfig.h"
#include "board/terrain/PortalConfig.h"
#include "core/DictionaryEx.h"
#include "core/QMC.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/Origami.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/main/Bird.h"
#include "elements/main/Biscuit.h"
#include "elements/main/FiveColorSprite.h"
#include "elements/obstacles/barriers/CandySpawn.h"
#include "elements/obstacles/barriers/PhotoSpawn.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "engine/scene/ComponentCast.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/specials/SpecialSprite.h"

#include <algorithm>
#include <climits>

namespace vr {

namespace {

// Most a walk goes up a fall before it is taken for a loop.
constexpr int kWalkSteps = 100;
// Carpet a plane would lay on a cell without it, and a bird one hit away from an exit.
constexpr int kCarpetWeight = 500;
// Three times the carpet's weight, so freeing a bird's way to an exit counts for more than laying
// one cell of carpet.
constexpr int kBirdToExitWeight = 1500;
// How far a rocket's line is weighed each way, and the half-width of a bomb's square.
constexpr int kLineReach = 10;
// Two cells each way plus the centre make a 5 x 5 square.
constexpr int kBombReach = 2;

bool BirdsOrGhostsWanted() {
    return LevelTargetMgr::IsNeedCollect(LevelCollectType::Bird, false) ||
           LevelTargetMgr::IsNeedCollect(LevelCollectType::Ghost, false);
}

bool IsDedup(const ElementSprite* element) { return element && element->Excel_IsAtkRemoveDuplicate(); }

// What the birds and ghosts above the cell would gain from a hit that lets them fall: each one's next-drop weight,
// and more for the first when the cell leads straight to an exit.
int UpwardWalk(int start, const ElementSprite* self) {
    // The walk goes through empty cells and droppable pieces, and past further cells of the piece
    // it started from. It ends at the map's edge, an obstruction, a piece that cannot drop, a
    // covered bird or ghost, or on return to the start.
    int weight = 0;
    int prev = start;
    for (int k = 0; k < kWalkSteps; ++k) {
        // Portals count, so a bird waiting at the entrance is found from a cell under the exit.
        const int next = PlaneTargetU::GetElementIndex_RelativeUp(prev, true);
        if (next == start || TileU::IsOutOfMap911(next) || WoodObstructU::CheckObstructBetweenTwoIndex(prev, next))
            break;
        ElementSprite* above = TileMgr::GetElementSprite(next);
        if (above && above != self && !above->Excel_IsDropable()) break;
        const bool bird = As<Bird>(above) != nullptr, ghost = As<Ghost>(above) != nullptr;
        if (bird || ghost) {
            // The cover holds this one in place, so neither it nor those above it gain from the
            // hit.
            if (TileMgr::IsCovered(next)) break;
            weight += bird ? As<Bird>(above)->GetPlaneTargetWeightForNextDown(next)
                           : As<Ghost>(above)->GetPlaneTargetWeightForNextDown(next);
            // The bonus is for a bird or ghost right above the start. IsDownAllEmptyAndToExit does
            // not test the start cell itself, hence the separate look at isTileExit.
            if (k == 0) {
                const Tile* tile = TileMgr::GetTile(start);
                if ((tile && tile->isTileExit) || PlaneTargetU::IsDownAllEmptyAndToExit(start))
                    weight += kBirdToExitWeight;
            }
        }
        prev = next;
    }
    return weight;
}

// Adds a tile's single weight to an area's sum, once per piece that takes one hit a blast.
void AddAreaTile(const Tile* tile, int planeTileIndex, bool spread, std::vector<ElementSprite*>& seen, int& weight) {
    ElementSprite* element = tile->elementSprite.Get();
    if (IsDedup(element)) {
        if (std::ranges::find(seen, element) != seen.end()) return;
        // Marked before the tile is tested, so the piece is judged by the first of its cells that
        // is met, even if that cell then adds nothing.
        seen.push_back(element);
    }
    if (PlaneTargetU::IsTileCanBeTarget_PlaneArea(tile))
        weight += PlaneTargetU::GetTargetWeight_Normal(tile, planeTileIndex, spread);
}

// The line of a rocket: the tile and up to ten either way, each half stopping at a hole, the board's side or a
// biscuit.
int LineWeight(const Tile* tile, int planeTileIndex, bool isSpreadCarpet, int dr, int dc) {
    // The carpet spreads if the plane's cell has it or if the tile aimed at does.
    const bool spread = isSpreadCarpet || GroundU::IsCarpet(tile->tileIndex);
    int weight = PlaneTargetU::GetTargetWeight_Normal(tile, planeTileIndex, spread);
    std::vector<ElementSprite*> seen;
    // The tile's own piece is already in the sum, so its further cells along the line must not be
    // added again.
    if (ElementSprite* own = tile->elementSprite.Get(); IsDedup(own)) seen.push_back(own);
    for (int sign : {-1, 1})
        for (int k = 1; k <= kLineReach; ++k) {
            // dr and dc pick the axis and sign the side: with dr 0 and dc 1, sign -1 and k 3 give
            // the cell three columns to the left.
            const Tile* t = TileMgr::GetTile(TileU::GetIndex(tile->row + sign * k * dr, tile->col + sign * k * dc));
            if (!t || !TileEx::IsInMap911(t)) break;
            ElementSprite* element = t->elementSprite.Get();
            if (IsDedup(element)) {
                // A repeated piece or a cell that cannot be a target adds nothing, but the line
                // goes on past it.
                if (std::ranges::find(seen, element) != seen.end()) continue;
                seen.push_back(element);
            }
            if (!PlaneTargetU::IsTileCanBeTarget_PlaneArea(t)) continue;
            weight += PlaneTargetU::GetTargetWeight_Normal(t, planeTileIndex, spread);
            // The test comes after the sum, so the biscuit that stops the line still counts.
            if (PlaneTargetU::SpreadBreaked(t)) break;
        }
    return weight;
}

}  // namespace

// --- The choice -----------------------------------------------------------------------------------------------------

int PlaneTargetU::GetTargetElement(int planeTileIndex, bool& lockGround, PlaneType planeType) {
    // With no candidate the answer is 0 and lockGround is false.
    std::vector<int> best;
    GetMaxWeightList(planeTileIndex, planeType, best);
    const int target = best.empty() ? 0 : DictionaryEx::RandomValue(best);
    // CheckLockGround changes the ground when it succeeds, so the cheaper tests stand before it
    // and it runs for the chosen cell alone. Moving it forward would lock ground for planes that
    // do not use it.
    lockGround = planeType == PlaneType::Normal && kIsPlaneCanAtkSameIce && !best.empty() && CheckLockGround(target);
    return target;
}

// Fills the list with the tiles of the highest weight, clearing what it held. A single-target
// plane gets the full tie; for the area planes a tie is cut down by the weight of each area's own
// centre.
void PlaneTargetU::GetMaxWeightList(int planeTileIndex, PlaneType planeType, std::vector<int>& maxWeightIndexList) {
    maxWeightIndexList.clear();
    const bool isSpreadCarpet = GroundU::IsCarpet(planeTileIndex);
    // Weights can be negative, as a bare cell's -1 shows, so the search must not start from 0.
    int best = INT_MIN;
    for (Tile* tile : TileMgr::TileList()) {
        if (TileEx::IsNullOrBare(tile) || tile->IsInvincible()) continue;
        ElementSprite* element = tile->elementSprite.Get();
        // Passes over a large piece that a sky locks elsewhere, unless this tile has a sky of its
        // own, which can then be the target.
        if (element && !tile->skySprite.IsSet())
            if (auto* large = As<LargeSprite>(element); large && large->isOtherAreaLockBySky(tile->tileIndex)) continue;
        int weight = 0;
        switch (planeType) {
            case PlaneType::Normal:
                // Single-target planes filter here. The area planes weigh the tile even if it
                // could not be aimed at alone, since its surroundings may be worth the flight.
                if (!IsTileCanBeTarget_PlaneNormal(tile)) continue;
                weight = GetTargetWeight_Normal(tile, planeTileIndex, isSpreadCarpet);
                break;
            case PlaneType::Row:
                weight = GetTargetWeight_Row(tile, planeTileIndex, isSpreadCarpet);
                break;
            case PlaneType::Col:
                weight = GetTargetWeight_Col(tile, planeTileIndex, isSpreadCarpet);
                break;
            case PlaneType::Bomb:
                weight = GetTargetWeight_Bomb(tile, planeTileIndex, isSpreadCarpet);
                break;
        }
        // A better weight empties the list, and the next test then adds the tile. Weights 3, 5, 5
        // leave the second and third tile.
        if (weight > best) {
            maxWeightIndexList.clear();
            best = weight;
        }
        if (weight == best) maxWeightIndexList.push_back(tile->tileIndex);
    }
    if (planeType == PlaneType::Normal || maxWeightIndexList.size() < 2) return;
    // Among equal areas, the one whose own cell weighs most.
    std::vector<int> single;
    // Two areas tied at 40 whose own cells weigh 2 and 7 leave the second; equal centres both stay
    // and the draw decides.
    int bestSingle = INT_MIN;
    for (int index : maxWeightIndexList) {
        const int weight = GetTargetWeight_Normal(TileMgr::GetTile(index), planeTileIndex, isSpreadCarpet);
        if (weight > bestSingle) {
            single.clear();
            bestSingle = weight;
        }
        if (weight == bestSingle) single.push_back(index);
    }
    maxWeightIndexList = std::move(single);
}

// Not a plain test: when it answers true it has booked a hit on the ground under the cell. It
// fails if a sky, a live cover or surround, or another kind of piece with hit points would be in
// the way.
bool PlaneTargetU::CheckLockGround(int tileIndex) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (!tile || tile->IsStatus_Locked() || tile->skySprite.IsSet()) return false;
    if (CoverSprite* cover = tile->coverSprite.Get(); cover && cover->Hp() > 0) return false;
    if (SurroundSprite* surround = tile->surroundSprite.Get(); surround && surround->Hp() > 0) return false;
    ElementSprite* element = tile->elementSprite.Get();
    if (element && !As<FiveColorSprite>(element) && !As<SpecialSprite>(element) && element->Hp() != 0) return false;
    GroundSprite* ground = tile->groundSprite.Get();
    if (!ground || ground->Hp() <= 0) return false;
    auto* origami = As<Origami>(ground);
    if (origami && !origami->GridCanlock(tileIndex)) return false;
    // Ordinary ground pays its hit point at once and is then locked. Origami is locked without
    // paying and works out its hit points afterwards, so that refresh has to follow the new lock
    // count.
    if (!origami) ground->SubHp();
    ground->LockCount(ground->LockCount() + 1);
    ground->isPlaneLock = true;
    // The paper's hit points count the lock just taken, so that the next plane aims only where this hit leaves it.
    if (origami) origami->RefreshHp();
    return true;
}

// Counts the photo or jar in advance, so it should be called once for each flight and after the
// target is final. Other targets change nothing.
void PlaneTargetU::UsePlaneTarget(int targetIndex) {
    ElementSprite* element = TileMgr::GetElementSprite(targetIndex);
    if (As<PhotoSpawn>(element))
        LevelTargetMgr::AddWillCollectCount(LevelCollectType::Photo);
    else if (As<CandySpawn>(element))
        LevelTargetMgr::AddWillCollectCount(LevelCollectType::CandyJar);
}

// --- Which cells may be aimed at ------------------------------------------------------------------------------------

bool PlaneTargetU::IsTileCanBeTarget_PlaneNormal(const Tile* tile) {
    if (!tile || tile->IsStatus_Locked() || tile->IsInvincible()) return false;
    // A locked sky already has a hit on its way.
    if (SkySprite* sky = tile->skySprite.Get(); sky && sky->LockCount() > 0) return false;
    ElementSprite* element = tile->elementSprite.Get();
    // A cell without a piece may be aimed at; its weight decides whether it is worth it.
    if (!element) return true;
    if (As<LargeSprite>(element) && !LargeSpriteU::IsLargeElementCanAttacked(tile->tileIndex)) return false;
    if (element->IsMoving() || element->isExchanging || element->IsSpawnFinish) return false;
    if (As<PhotoSpawn>(element) && !LevelTargetMgr::IsNeedCollect(LevelCollectType::Photo, true)) return false;
    if (As<CandySpawn>(element) && !LevelTargetMgr::IsNeedCollect(LevelCollectType::CandyJar, true)) return false;
    if (element->Hp() != 0) return true;
    // Every hit of the piece is spoken for: only the ground under it is left to hit.
    if (!kIsPlaneCanAtkSameIce) return false;
    const bool pieceOrSpecial = As<FiveColorSprite>(element) || As<SpecialSprite>(element);
    // Colour pieces and specials let the plane reach the ground. Of the other spent pieces, those
    // that cannot be destroyed and the large ones rule the cell out.
    if (!pieceOrSpecial && (!element->Excel_IsCanDestroy() || As<LargeSprite>(element))) return false;
    GroundSprite* ground = tile->groundSprite.Get();
    // The ground needs a hit point left, and a piece held by a colour ball rules the cell out.
    if (!ground || ground->Hp() < 1 || element->LockedByColorBall()) return false;
    if (auto* origami = As<Origami>(ground); origami && !origami->GridCanlock(tile->tileIndex)) return false;
    return true;
}

// Looser than the single-target test: it asks nothing about spawner goals, hit points left or
// invincible tiles, because the cell is one of many in a blast.
bool PlaneTargetU::IsTileCanBeTarget_PlaneArea(const Tile* tile) {
    if (TileEx::IsNullOrBare(tile)) return false;
    if (SkySprite* sky = tile->skySprite.Get(); sky && sky->LockCount() > 0) return false;
    ElementSprite* element = tile->elementSprite.Get();
    if (element && !element->IsStatus_CanMove()) return false;
    if (As<LargeSprite>(element) && !LargeSpriteU::IsLargeElementCanAttacked(tile->tileIndex)) return false;
    return true;
}

// A biscuit stops the line if it can move and no sky lies over it.
bool PlaneTargetU::SpreadBreaked(const Tile* tile) {
    if (!tile || tile->skySprite.IsSet()) return false;
    ElementSprite* element = tile->elementSprite.Get();
    return element && element->IsStatus_CanMove() && As<Biscuit>(element);
}

// --- Weights --------------------------------------------------------------------------------------------------------

int PlaneTargetU::GetTargetWeight_Normal(const Tile* tile, int planeTileIndex, bool isSpreadCarpet) {
    if (!tile) return 0;
    const int index = tile->tileIndex;
    // Under a sky the hit reaches nothing else, so the sky's weight stands for the whole tile.
    // Birds above add to it if the sky itself is worth something.
    if (SkySprite* sky = tile->skySprite.Get()) {
        int weight = sky->GetPlaneTargetSkyWeight(index);
        if (weight > 0 && BirdsOrGhostsWanted()) weight += UpwardWalk(index, nullptr);
        return weight;
    }
    ElementSprite* element = tile->elementSprite.Get();
    // The plane's own cell and an empty one start at -1, just below a piece worth 0. Other layers
    // can lift that: an empty cell that would gain carpet comes to -1 + 500 = 499.
    int weight = index == planeTileIndex || !element ? -1 : element->GetPlaneTargetWeight(index);
    // A piece may opt out of the extras for ground and carpet; surrounds and covers are added
    // regardless.
    if (!element || !element->IgnoreAddWidget()) {
        GroundSprite* ground = tile->groundSprite.Get();
        if (ground && ground->Hp() > 0) weight += ground->GetPlaneTargetWeight(index);
        if (isSpreadCarpet && !GroundU::IsCarpet(index)) weight += kCarpetWeight;
    }
    if (SurroundSprite* surround = tile->surroundSprite.Get()) weight += surround->GetPlaneTargetWeight(index);
    if (CoverSprite* cover = tile->coverSprite.Get()) weight += cover->GetPlaneTargetWeight(index);
    if (BirdsOrGhostsWanted()) {
        if (auto* bird = As<Bird>(element)) {
            // A bird gains from a hit on its own cell when a cover holds it. An uncovered one adds
            // nothing here, and the walk upward is not made from a bird's cell.
            if (tile->coverSprite.IsSet()) weight += bird->GetPlaneTargetWeightForNextDown(index);
        } else if (element && !element->IgnoreAddWidget()) {
            weight += UpwardWalk(index, element);
        }
    }
    return weight;
}

// Steps along the columns, so the row stays fixed. A null tile weighs 0.
int PlaneTargetU::GetTargetWeight_Row(const Tile* tile, int planeTileIndex, bool isSpreadCarpet) {
    return tile ? LineWeight(tile, planeTileIndex, isSpreadCarpet, 0, 1) : 0;
}

// Steps along the rows with the column fixed.
int PlaneTargetU::GetTargetWeight_Col(const Tile* tile, int planeTileIndex, bool isSpreadCarpet) {
    return tile ? LineWeight(tile, planeTileIndex, isSpreadCarpet, 1, 0) : 0;
}

// Sums the square around the tile. Cells off the largest board are left out, so a centre at row 0,
// column 0 sums at most 9 cells instead of 25.
int PlaneTargetU::GetTargetWeight_Bomb(const Tile* tile, int planeTileIndex, bool isSpreadCarpet) {
    if (!tile) return 0;
    const bool spread = isSpreadCarpet || GroundU::IsCarpet(tile->tileIndex);
    int weight = 0;
    // Shared by the whole square, so a single-hit piece over several cells is weighed once.
    std::vector<ElementSprite*> seen;
    for (int dc = -kBombReach; dc <= kBombReach; ++dc)
        for (int dr = -kBombReach; dr <= kBombReach; ++dr) {
            const int r = tile->row + dr, c = tile->col + dc;
            if (r < 0 || c < 0 || r >= QMC::kRowMax || c >= QMC::kColMax) continue;
            if (const Tile* t = TileMgr::GetTile(TileU::GetIndex(r, c)))
                AddAreaTile(t, planeTileIndex, spread, seen, weight);
        }
    return weight;
}

// --- Walking the fall -----------------------------------------------------------------------------------------------

int PlaneTargetU::GetElementIndex_RelativeUp(int tileIndex, bool includePortal) {
    // A cell that is a portal's exit has the entrance as its upper neighbour, and this goes before
    // the tile's own direction. The answer is -1 where the tile is bare or has no configuration.
    LevelLogic* logic = LevelLogic::Instance();
    if (includePortal && logic)
        if (auto portal = logic->GetPortalConfig_ByOut(tileIndex)) return portal->enterElementIndex;
    const Tile* tile = TileMgr::GetTile(tileIndex);
    if (TileEx::IsNullOrBare(tile) || !tile->tileConfig) return -1;
    return tile->tileConfig->GetIndexByRelativeDirection(DirectionType::Up);
}

int PlaneTargetU::GetElementIndex_RelativeDown(int tileIndex, bool includePortal) {
    // The mirror of the step up: from a portal's entrance the fall goes on at its exit.
    LevelLogic* logic = LevelLogic::Instance();
    if (includePortal && logic)
        if (auto portal = logic->GetPortalConfig_ByIn(tileIndex)) return portal->exitElementIndex;
    const Tile* tile = TileMgr::GetTile(tileIndex);
    if (TileEx::IsNullOrBare(tile) || !tile->tileConfig) return -1;
    return tile->tileConfig->GetIndexByRelativeDirection(DirectionType::Down);
}

bool PlaneTargetU::IsDownAllEmptyAndToExit(int tileIndex) {
    // Follows the fall from the cell and answers true on reaching an exit with no piece on the
    // way. The exit cell must be empty as well, because the piece test comes first.
    int prev = tileIndex;
    for (int k = 0; k < kWalkSteps; ++k) {
        const int next = GetElementIndex_RelativeDown(prev, true);
        // Coming back to the start ends the walk at once; a loop that does not pass through the
        // start is ended by the step limit and counts as no exit.
        if (next == tileIndex || TileU::IsOutOfMap911(next) || WoodObstructU::CheckObstructBetweenTwoIndex(prev, next))
            return false;
        const Tile* tile = TileMgr::GetTile(next);
        if (!tile || tile->elementSprite.IsSet()) return false;
        if (tile->isTileExit) return true;
        prev = next;
    }
    return false;
}

}  // namespace vr
