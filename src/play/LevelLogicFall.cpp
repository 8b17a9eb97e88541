// The refill pass and the fall model: which cell an element goes to next and when. Straight steps (a portal first,
// then the cell downstream) always come before diagonal ones, and a diagonal step never takes a cell that a straight
// or side feeder will fill. A cell hands on or takes a resting piece at most once per drop interval, so a resting
// column falls as a stream of pieces, and a falling piece never closes up on a slower one ahead of it.
#include "board/grid/CellChanges.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/terrain/ObstructConfig.h"
#include "core/CoreState.h"
#include "core/MotionTuning.h"
#include "core/QMC.h"
#include "debug/DebugMgr.h"
#include "elements/ElementSprite.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/main/FlexSprite.h"
#include "elements/main/JewelSprite.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/BirthU.h"
#include "play/FallPlan.h"
#include "play/flow/LevelLogic.h"
#include "play/specials/SpecialSprite.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace vr {
namespace {

using D = DirectionType;

// A falling element does not close up behind a resident moving slower than this share of the second birth speed.
constexpr float kQueueSpeedShare = 0.85f;
// Column walks give up after this many cells.
constexpr int kColumnWalkMax = 100;

bool Wall(const Tile* a, const Tile* b) {
    return a && b && WoodObstructU::CheckObstructBetweenTwoIndex(a->tileIndex, b->tileIndex);
}

float QueueSpeed() { return kQueueSpeedShare * BirthU::GetBirthSpeed(1); }

// The cell's compact index, for the supply walks' visited sets.
size_t Compact(const Tile* tile) {
    return static_cast<size_t>(tile->row) * QMC::kColMax + static_cast<size_t>(tile->col);
}

using Visited = std::bitset<QMC::kTileCount>;

bool IsActiveGuest(const Ref<ElementSprite>& ref) {
    const ElementSprite* element = ref.Get();
    return element && element->IsGuest() && element->GetNode().ActiveInHierarchy();
}

// A piece that belongs to no cell is still on its way through this empty one.
bool HasActiveGuest(const Tile& tile) {
    return IsActiveGuest(tile.fillingElement) || IsActiveGuest(tile.passingElement) ||
           IsActiveGuest(tile.AimingByElement);
}

// Two generators that will draw the same numbers from here on.
bool SameDraws(Random a, Random b) {
    constexpr int kCompared = 4;
    for (int draw = 0; draw < kCompared; ++draw)
        if (a.Next() != b.Next()) return false;
    return true;
}

// The first test of TileMgr::IsCanBeFill, which answers no for most cells of a settled board: no cell, a hole, or a
// resident that is not falling through. Nothing fills such a cell, straight or diagonally, whatever else holds.
// The pass asks it four times of each resting piece: always inline.
[[gnu::always_inline]] inline bool PlainlyTaken(const Tile* tile) {
    if (!tile || tile->isTileBare) return true;
    if (!tile->elementSprite.IsSet()) return false;
    const ElementSprite* resident = tile->elementSprite.Get();
    return !resident || !resident->isDropMoving;
}

// A cell that takes no piece from `from` now, straight or diagonally: plainly taken, or one that TileMgr::IsCanBeFill
// turns down for what names the cell when it changes: a piece on its way into the cell or aiming at it, a piece
// passing through it from elsewhere, a lock or a layer that keeps pieces out.
[[gnu::always_inline]] inline bool ClosedTo(const Tile& from, const Tile* tile) {
    if (PlainlyTaken(tile)) return true;
    if (tile->fillingElement.IsAlive() || tile->AimingByElement.IsAlive()) return true;
    if (const ElementSprite* passing = tile->passingElement.Get(); passing && passing->tileIndex != from.tileIndex)
        return true;
    return !TileEx::IsStatus_CanDrop(tile);
}

// The cells a piece falls to from this one, straight and diagonal, without portals. Most cells fall down, and theirs
// are their own links: the pass asks this of every resting piece each time it walks the board.
struct CellsBelow {
    Tile* straight;
    Tile* left;
    Tile* right;
};

CellsBelow Below(const Tile& tile) {
    if (tile.moveDirection2 == D::Down) return {tile.downTile, tile.leftDownTile, tile.rightDownTile};
    return {TileMgr::GetTile_ByRelativeDirection_WithoutPortal(&tile, D::Down),
            TileMgr::GetTile_ByRelativeDirection_WithoutPortal(&tile, D::LeftDown),
            TileMgr::GetTile_ByRelativeDirection_WithoutPortal(&tile, D::RightDown)};
}

// A resting piece that may fall but whose cells below, straight and diagonal, are all closed to it: the usual piece
// of a settled board, and a piece beside a column that is falling. LevelLogic::CheckMove would find no straight
// target, and its diagonal try would draw a side and stop at its first test of each cell, so the pass only makes
// that draw (see DrawDiagonalSide) and leaves the piece as it is.
bool Boxed(const Tile& tile, ElementSprite& element) {
    if (!element.IsStatus_CanDrop() || !TileEx::IsStatus_CanDrop(&tile)) return false;
    const CellsBelow below = Below(tile);
    if (!ClosedTo(tile, tile.portalExitTile) || !ClosedTo(tile, below.straight) || !ClosedTo(tile, below.left) ||
        !ClosedTo(tile, below.right))
        return false;
    element.IsReparing = false;
    return true;
}

// The draw of LevelLogic::ObliqueFill's side, made for a boxed piece, which goes neither way: the generator moves on
// as that draw's Unit() moves it.
void DrawDiagonalSide(Random& random, FallPlan& plan) {
    random.Next();
    plan.CountDraw();
}

// The draws of boxed pieces met one after another, made together.
void DrawDiagonalSides(Random& random, FallPlan& plan, int draws) {
    if (draws == 0) return;
    FallPlan::SkipDraws(random, draws);
    plan.CountDraws(draws);
}

// The cells a boxed finding reads: the piece's cell, its portal's exit and the cells it would fall to.
FallPlan::BoxedReads ReadsOf(const Tile& tile) {
    const auto cell = static_cast<uint8_t>(CellChanges::Compact(tile));
    const auto of = [cell](const Tile* read) {
        return read ? static_cast<uint8_t>(CellChanges::Compact(*read)) : cell;
    };
    const CellsBelow below = Below(tile);
    return {cell, of(tile.portalExitTile), of(below.straight), of(below.left), of(below.right)};
}

// One cell of the refill pass: an entrance spawns, a resting piece that can fall is set off, and the board is busy
// while the cell is locked, spawning, or holds a piece that is moving or has just landed. True when the cell's piece
// is boxed in, which only makes its draw, on a cell that is no entrance or an entrance that neither spawns nor waits.
//
// Such an entrance answers so again, unasked, while its cell is not named changed: it spawns only once its piece has
// gone or falls, its clocks, which it has waited out, are set again only by a birth or its piece leaving, which name
// the cell, and no piece aims at it while its piece rests there, as none falls into a taken cell and no diagonal fall
// ends on an entrance.
bool WalkCell(LevelLogic& logic, FallPlan& plan, Tile& tile, float dropInterval, Random& random, bool& busy,
              bool& guests) {
    if (tile.IsStatus_Locked()) {
        busy = true;
        if (tile.isTileEnter) TileMgr::EndBirthRun(tile);
        return false;
    }
    // Only an entrance spawns; the test is made here so that the other cells cost no call.
    bool spawning = false;
    if (tile.isTileEnter && logic.CheckEntanceGen(&tile)) busy = spawning = true;
    ElementSprite* element = tile.elementSprite.Get();
    if (!element) {
        plan.AddGuestCell(&tile);
        if (HasActiveGuest(tile)) guests = true;
        return false;
    }
    if (tile.isTileEnter && !element->isDropMoving) TileMgr::EndBirthRun(tile);
    if (!element->IsStatus_Idle()) {
        busy = true;
        return false;
    }
    // A piece that has just landed or been released rests a moment before it may fall on.
    const float restsUntil = tile.recordDropTime + dropInterval;
    if (logic.passTime < restsUntil) {
        plan.ChangesAt(restsUntil);
        busy = true;
        return false;
    }
    if (element->isDropMoving) {
        plan.Spoil();
    } else if (Boxed(tile, *element)) {
        DrawDiagonalSide(random, plan);
        return !spawning;
    } else {
        logic.CheckMove(&tile);
    }
    if (element->IsReparing) busy = true;
    return false;
}

// The refill pass over the whole board, in drop order, recorded in the plan. A piece that earlier walks found boxed
// in, where no cell that finding read has been named changed since (its cell's locks, layers, drop time or piece, and
// the cells it would fall to), makes its draw untested. Its cell's clock test passed when it was found and passes
// still, as the clock has not gone back since (FallPlan::Begin).
bool WalkGenAndMove(LevelLogic& logic, FallPlan& plan) {
    // The tuning panels change it between frames, never during a pass.
    const float dropInterval = MotionTuning::Live().kDropIntervalDuration;
    plan.Begin(logic.passTime, dropInterval);
    const CellChanges& changes = CellChanges::Current();
    plan.ForgetChanged(changes);
    Random& random = CoreState::Current().SharedRandom();
    bool busy = false;
    bool guests = false;
    int boxedInARow = 0;
    for (const auto [tile, cell] : plan.CellsToWalk(changes)) {
        const bool stillBoxed = plan.FoundBoxed(cell);
        if constexpr (!DebugMgr::IsDevMode()) {
            if (stillBoxed) {
                ++boxedInARow;
                continue;
            }
            DrawDiagonalSides(random, plan, std::exchange(boxedInARow, 0));
        }
        // Developer builds test every cell all the same, and check what they kept against the test.
        const bool boxed = WalkCell(logic, plan, *tile, dropInterval, random, busy, guests);
        // A piece set off or born here changes what the findings of cells later in the walk read.
        plan.ForgetChanged(changes);
        if (!boxed)
            plan.ForgetBoxed(cell);
        else if (!stillBoxed)
            plan.KeepBoxed(cell, TileMgr::Revision(), ReadsOf(*tile));
        if constexpr (DebugMgr::IsDevMode()) {
            if (stillBoxed && !boxed)
                Log::Error(
                    "LevelLogic: the refill took the piece of cell {} for boxed in, but it is not: a change there or "
                    "below was made without naming the cell (NoteCellChange, NoteElementChange or TileMgr::NoteChange)",
                    tile->tileIndex);
        }
    }
    DrawDiagonalSides(random, plan, boxedInARow);
    plan.End(busy);
    return busy || guests;
}

// LevelLogic::CanObliqueFill into a diagonal cell already found, as ObliqueFill finds both before it tries either.
bool CanObliqueFillTo(LevelLogic& logic, Tile* grid, Tile* t, Tile*& aimGrid);

// LevelLogic::ObliqueFill for a piece already found free to drop, as LevelLogic::CheckMove finds it.
bool DiagonalFill(LevelLogic& logic, ElementSprite& element, Tile& tile);

// The list is walked for every piece set off: a live element is listed when a reference's id is its own, which the
// walk compares without looking each reference up.
void AddUnlisted(std::vector<Ref<ElementSprite>>& list, ElementSprite* element) {
    const ObjectId id = element->Id();
    if (std::ranges::none_of(list, [id](const Ref<ElementSprite>& e) { return e.Id() == id; }))
        list.emplace_back(element);
}

// The diagonal upstream neighbour a side feed comes from, by the cell's entering direction.
D SideFeeder(bool left, D direct) {
    switch (direct) {
        case D::Up:
            return left ? D::RightDown : D::LeftDown;
        case D::Right:
            return left ? D::LeftDown : D::LeftUp;
        case D::Down:
            return left ? D::LeftUp : D::RightUp;
        default:
            return left ? D::RightUp : D::RightDown;
    }
}

// The supply predicates recurse along fall paths, through portals as well; a path that comes back to a cell it
// has already asked about gives no new source, so a revisit answers false and a loop of empty cells ends.
struct Supply {
    const LevelLogic& logic;
    Visited visited;

    bool CanBeFill(const Tile* c) {
        if (!TileEx::IsStatus_CanDrop(c)) return false;
        if (visited.test(Compact(c))) return false;
        visited.set(Compact(c));
        if (const ElementSprite* element = c->elementSprite.Get())
            return element->Excel_IsDropable() && !c->isPortalEnter;
        if (logic.IsEntrance(c)) return true;
        if (c->isPortalExit) {
            if (CanBeFill(c->portalEnterTile)) return true;
        } else if (const Tile* u = TileMgr::GetTile_ByRelativeDirection_WithPortal(c, D::Up); u && !u->isTileBare) {
            if (u->isPortalEnter || Wall(u, c)) return false;
            if (u->moveDirection2 == c->moveDirection1 && CanBeFill(u)) return true;
        }
        return CanBeFillSide(c, true, c->moveDirection1) || CanBeFillSide(c, false, c->moveDirection1);
    }

    bool CanBeFillSide(const Tile* grid, bool left, D direct) {
        const Tile* feeder = TileMgr::GetTile_ByDirection(grid, SideFeeder(left, direct));
        if (TileEx::IsNullOrBare(feeder) || feeder->moveDirection1 != direct) return false;
        if (const ElementSprite* element = feeder->elementSprite.Get())
            if (!element->Kind().IsA(JewelSprite::StaticKind()) && !element->Kind().IsA(SpecialSprite::StaticKind()))
                return false;
        return CanBeFill(feeder);
    }

    bool LinePre(const Tile* t) {
        const Tile* u = TileMgr::GetTile_ByRelativeDirection_WithPortal(t, D::Up);
        if (TileEx::IsNullOrBare(u)) return false;
        if (!t->isPortalExit && (u->moveDirection2 != t->moveDirection1 || Wall(u, t))) return false;
        return u->IsLayerEffect_CanDrop() && CanBeFill(u);
    }

    bool VerticalPre(const Tile* t) {
        // A side feeder leaves its cell across the fall of t, towards t.
        auto feeds = [&](const Tile* side, D leaving) {
            return !TileEx::IsNullOrBare(side) && side->moveDirection2 == leaving && !Wall(side, t);
        };
        if (t->moveDirection1 == D::Up || t->moveDirection1 == D::Down) {
            if (feeds(t->leftTile, D::Right)) return CanBeFill(t->leftTile);
            if (feeds(t->rightTile, D::Left)) return CanBeFill(t->rightTile);
            return false;
        }
        if (feeds(t->upTile, D::Down)) return CanBeFill(t->upTile);
        if (feeds(t->downTile, D::Up)) return CanBeFill(t->downTile);
        return false;
    }
};

}  // namespace

// Most frames find the board as the frame before left it: the same pieces resting where nothing can take them,
// the same cells locked. Such a frame repeats the last pass's findings, draws included, instead of walking the board.
bool LevelLogic::CheckGenAndMove() {
    FallPlan& plan = FallPlan::Current();
    if (!plan.Holds(passTime)) return WalkGenAndMove(*this, plan);
    if constexpr (!DebugMgr::IsDevMode()) return plan.Repeat(HasActiveGuest);

    // Developer builds walk the board all the same and check that the repeat would have done as the walk did.
    Random& random = CoreState::Current().SharedRandom();
    const Random before = random;
    const bool repeated = plan.Repeat(HasActiveGuest);
    const Random afterRepeat = random;
    random = before;
    const bool busy = WalkGenAndMove(*this, plan);
    if (busy != repeated || !SameDraws(random, afterRepeat) || !plan.Holds(passTime))
        Log::Error(
            "LevelLogic: the refill kept findings that no longer held (busy {}, repeated {}): a change to the board "
            "was made without TileMgr::NoteChange",
            busy, repeated);
    return busy;
}

void LevelLogic::CheckMove(Tile* tile) {
    ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
    if (!element) return;
    element->IsReparing = false;
    if (!element->IsStatus_CanDrop() || !TileEx::IsStatus_CanDrop(tile)) return;

    // A falling element plans from the cell it is moving to.
    Tile* from = tile;
    if (element->isDropMoving) {
        element->IsReparing = true;
        if (element->CurrentMovePointIndex() >= 0) {
            if (element->NextMovePointIndex() >= 0) return;
            from = TileMgr::GetTile(element->CurrentMovePointIndex());
            if (!from) return;
        }
    }

    Tile* target = nullptr;
    // A cell plainly taken answers no to TileMgr::IsCanBeFill's first test, which is asked no further.
    for (Tile* straight : {from->portalExitTile, Below(*from).straight})
        if (!PlainlyTaken(straight) && TileMgr::IsCanBeFill(from, straight) && IsCanDropVertical(from, straight)) {
            target = straight;
            break;
        }
    if (!target) {
        if (DiagonalFill(*this, *element, *from)) AddUnlisted(dropElements, element);
        return;
    }

    element->IsReparing = true;
    if (element->isDropMoving) {
        const ElementSprite* passing = target->passingElement.Get();
        if (passing && passing->speed < element->speed) return;
        const ElementSprite* resident = target->elementSprite.Get();
        if (resident && resident->speed < QueueSpeed()) return;
    } else {
        const float targetRestsUntil = target->recordDropTime + MotionTuning::Live().kDropIntervalDuration;
        if (passTime < targetRestsUntil) {
            if (FallPlan& plan = FallPlan::Current(); plan.Recording()) plan.ChangesAt(targetRestsUntil);
            return;
        }
        from->recordDropTime = passTime;
        NoteCellChange(*from);
    }
    MoveElementToNextTile(element, tile, target, false);
    AddUnlisted(dropElements, element);
}

bool LevelLogic::IsCanDropVertical(const Tile* tile, const Tile* nextTile) const {
    if (tile->isPortalEnter) return true;
    if (nextTile->isPortalExit && nextTile->portalEnterTile != tile) return false;
    if (tile->moveDirection2 != nextTile->moveDirection1) return false;
    return !Wall(tile, nextTile);
}

bool LevelLogic::ObliqueFill(ElementSprite* elementSprite, Tile* tile) {
    if (!elementSprite || !tile || !elementSprite->IsStatus_CanDrop()) return false;
    return DiagonalFill(*this, *elementSprite, *tile);
}

bool LevelLogic::CanObliqueFill(Tile* grid, DirectionType checkDirection, Tile*& aimGrid) {
    return CanObliqueFillTo(*this, grid, TileMgr::GetTile_ByRelativeDirection_WithPortal(grid, checkDirection),
                            aimGrid);
}

namespace {

bool DiagonalFill(LevelLogic& logic, ElementSprite& element, Tile& tile) {
    FallPlan& plan = FallPlan::Current();
    // RandomU::RandomBool's draw, made here: every falling piece without a next cell makes one each frame.
    const bool leftFirst = CoreState::Current().SharedRandom().Unit() < 0.5;
    if (plan.Recording()) plan.CountDraw();
    // A portal leads only straight down, so the diagonal cells are the ones below without portals.
    const CellsBelow below = Below(tile);
    Tile* firstCell = leftFirst ? below.left : below.right;
    Tile* secondCell = leftFirst ? below.right : below.left;
    // A try at a cell closed to the piece would answer no at its first test, and is not made: a piece in a full
    // board, or beside a falling column, finds both diagonal cells so.
    const auto tryCell = [&](Tile* cell, Tile*& aim) {
        return !ClosedTo(tile, cell) && CanObliqueFillTo(logic, &tile, cell, aim);
    };
    Tile* aim = nullptr;
    if (!tryCell(firstCell, aim) && !tryCell(secondCell, aim)) return false;
    if (TileEx::IsNullOrBare(aim)) return false;

    element.IsReparing = true;
    if (element.isDropMoving) {
        const ElementSprite* filling = aim->fillingElement.Get();
        if (filling && filling->speed < element.speed) return false;
        const ElementSprite* resident = aim->elementSprite.Get();
        if (resident && resident->speed < QueueSpeed()) return false;
    } else {
        const float aimRestsUntil = aim->recordDropTime + MotionTuning::Live().kDropIntervalDuration;
        if (!(logic.passTime > aimRestsUntil)) {
            if (plan.Recording()) plan.ChangesAfter(aimRestsUntil);
            return false;
        }
        tile.recordDropTime = logic.passTime;
        NoteCellChange(tile);
    }
    logic.MoveElementToNextTile(&element, &tile, aim, true);
    return true;
}

bool CanObliqueFillTo(LevelLogic& logic, Tile* grid, Tile* t, Tile*& aimGrid) {
    aimGrid = nullptr;
    if (!t || !TileMgr::IsCanBeObliqueFill(grid, t)) return false;

    if (Tile* entrance = logic.GetEntrance_ByCol(t)) {
        if (t->isPortalEnter) {
            if (logic.IsCanDropBetweenTwoTile(t->tileIndex, entrance->tileIndex)) return false;
        } else if (Tile* exit = logic.GetColPortalConfig_ByOut(t); exit && exit->portalEnterTile) {
            Tile* p = exit->portalEnterTile;
            const ElementSprite* waiting = p->elementSprite.Get();
            if (!waiting) {
                // The portal above will feed t once its entry fills; until then t takes a diagonal piece only when
                // nothing at all can reach it.
                if (logic.IsCanBeFillBy_LinePre(t) || logic.IsCanBeFillBy_VerticalPre(t) || logic.CanBeFill(p))
                    return false;
                aimGrid = t;
                return true;
            }
            if (TileEx::IsStatus_CanDrop(p) && waiting->IsStatus_CanDrop()) {
                // The log line is the pass's own doing: a repeat would not write it.
                if (FallPlan& plan = FallPlan::Current(); plan.Recording()) plan.Spoil();
                Log::Info("这什么情况会进？？？");
                if (logic.IsCanDropBetweenTwoTile(t->tileIndex, exit->tileIndex)) return false;
            }
        }
    }

    if (DirectionU::IsXiangFan(grid->moveDirection2, t->moveDirection1)) return false;
    if (logic.IsCanBeFillBy_LinePre(t) || logic.IsCanBeFillBy_VerticalPre(t)) return false;
    const bool wallBelowGrid = Wall(grid, grid->downTile), wallAboveGrid = Wall(grid, grid->upTile);
    const bool wallAboveT = Wall(t, t->upTile), wallBelowT = Wall(t, t->downTile);
    if ((wallBelowGrid && wallAboveT) || (wallAboveGrid && wallBelowT) || (wallBelowGrid && wallAboveGrid))
        return false;
    aimGrid = t;
    return true;
}

}  // namespace

void LevelLogic::MoveElementToNextTile(ElementSprite* elementSprite, Tile* tile, Tile* nextTile, bool isOblique) {
    if (!elementSprite || !nextTile) return;
    elementSprite->IsMoving(true);
    // Empty unless an ice cube falls with the piece, so the usual step allocates nothing.
    std::vector<Ref<ElementSprite>> carried;
    if (!elementSprite->isDropMoving && tile)
        if (SurroundSprite* surround = TileMgr::GetSurround(tile->tileIndex); surround && surround->Excel_IsDropable())
            carried.emplace_back(surround);
    elementSprite->AddTargetMovePoint(nextTile->tileIndex, isOblique, &carried);
}

bool LevelLogic::IsCanDropBetweenTwoTile(int tileIndex1, int tileIndex2) const {
    if (tileIndex1 == tileIndex2) return true;
    const Tile* a = TileMgr::GetTile(tileIndex1);
    const Tile* b = TileMgr::GetTile(tileIndex2);
    if (TileEx::IsNullOrBare(a) || TileEx::IsNullOrBare(b) || a->col != b->col) return false;
    const Tile* lower = a->row > b->row ? a : b;
    const Tile* upper = lower == a ? b : a;
    int row = lower->row;
    for (int step = 0; step < QMC::kColMax; ++step) {
        row = std::max(row - 1, upper->row);
        const Tile* cell = TileMgr::GetTile(TileU::GetIndex(row, lower->col));
        if (!TileEx::IsStatus_CanDrop(cell)) return false;
        if (const ElementSprite* element = cell->elementSprite.Get(); element && !element->IsStatus_CanDrop())
            return false;
    }
    return true;
}

bool LevelLogic::IsCanBeFillBy_LinePre(const Tile* nextObliqueGrid) const {
    return nextObliqueGrid && Supply{*this, {}}.LinePre(nextObliqueGrid);
}

bool LevelLogic::IsCanBeFillBy_VerticalPre(const Tile* nextObliqueGrid) const {
    return nextObliqueGrid && Supply{*this, {}}.VerticalPre(nextObliqueGrid);
}

bool LevelLogic::CanBeFill(const Tile* tile) const { return Supply{*this, {}}.CanBeFill(tile); }

bool LevelLogic::CanBeFillSide(const Tile* grid, bool left, DirectionType direct) const {
    return grid && Supply{*this, {}}.CanBeFillSide(grid, left, direct);
}

bool LevelLogic::IsEntrance(const Tile* tile) const {
    if (!tile || !tile->isTileEnter) return false;
    const Tile* u = TileMgr::GetTile_ByRelativeDirection_WithoutPortal(tile, D::Up);
    if (u && !u->isTileBare) {
        // A plain piece resting above in the open will come down here first.
        const ElementSprite* above = u->elementSprite.Get();
        if (above && above->Kind().IsA(FlexSprite::StaticKind()) && !TileMgr::IsSkyed_CanNotDrop(u->tileIndex) &&
            !TileMgr::IsCovered(u->tileIndex))
            return false;
    }
    return IsCanUseCurrEntrance(u, tile);
}

bool LevelLogic::IsCanUseCurrEntrance(const Tile* curPreTile, const Tile* tile) const {
    for (int step = 0; step < QMC::kTileCount; ++step) {
        if (TileEx::IsNullOrBare(curPreTile) || tile->moveDirection1 != curPreTile->moveDirection2) return true;
        const int index = curPreTile->tileIndex;
        if (const ElementSprite* element = curPreTile->elementSprite.Get(); element && !element->Excel_IsDropable())
            return true;
        if (curPreTile->IsStatus_Locked_Or_Skyed() || Wall(curPreTile, tile)) return true;
        if (const CoverSprite* cover = TileMgr::GetCover(index); cover && !cover->Excel_IsDropable()) return true;
        if (const SurroundSprite* surround = TileMgr::GetSurround(index); surround && !surround->Excel_IsDropable())
            return true;
        // A higher entrance feeds this one over a free path, so this one is no source.
        if (curPreTile->isTileEnter) return false;
        tile = curPreTile;
        curPreTile = TileMgr::GetTile_ByRelativeDirection_WithoutPortal(tile, D::Up);
    }
    return true;
}

Tile* LevelLogic::GetEntrance_ByCol(Tile* grid) const {
    Tile* cell = grid;
    for (int step = 0; step < kColumnWalkMax && !TileEx::IsNullOrBare(cell); ++step, cell = cell->upTile)
        if (cell->isTileEnter) return cell;
    return nullptr;
}

Tile* LevelLogic::GetColPortalConfig_ByOut(Tile* tile) const {
    Tile* cell = tile;
    for (int step = 0; step < kColumnWalkMax && !TileEx::IsNullOrBare(cell); ++step, cell = cell->upTile)
        if (cell->isPortalExit) return cell;
    return nullptr;
}

}  // namespace vr
