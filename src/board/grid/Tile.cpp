/*
 * Answers what may happen in a cell, from the layers lying on it, the state of its main element
 * and its lock flags. The status tests are plain reads that combine a few basic ones, so a change
 * to IsSCS or IsStatus_Locked reaches exchanging, attacking and matching alike. LockTile and
 * UnlockTile find their flag through LockFlag and note a cell change when the flag really flips.
 * In developer builds they also keep the time and place of locking, which UpdateDebug reads to
 * report a cell that stays locked.
 */
#include "board/grid/Tile.h"

#include "board/grid/CellChanges.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "elements/layers/Cloud.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/IceCube.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/TableCloth.h"
#include "elements/main/JewelSprite.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"

#include <fmt/format.h>

namespace vr {
namespace {

// A lock held this long is reported in developer builds.
constexpr float kLockReportSeconds = 10.0f;

// The cast holds only for references that name components, as the layers do. A reference with no
// object behind it is of no kind.
template <typename T>
bool IsKind(const RefBase& layer) {
    const Object* object = layer.GetObject();
    return object && static_cast<const Component*>(object)->Kind().IsA(T::StaticKind());
}

}  // namespace

Tile::Tile(int row, int col, int tileIndex, std::shared_ptr<TileConfig> tileConfig)
    : tileIndex(tileIndex), row(row), col(col), tileConfig(std::move(tileConfig)) {
    // Read through the member: the parameter of the same name has been moved from and is null by
    // now. The record itself must not be null.
    isTileBare = this->tileConfig->IsBareTile();
    isTileEnter = this->tileConfig->tileType == TileType::Enter || this->tileConfig->tileType == TileType::MagicBox;
    isTileExit = this->tileConfig->tileType == TileType::Exit;
    moveDirection1 = this->tileConfig->moveFromDirection;
    moveDirection2 = this->tileConfig->moveToDirection;
}

bool Tile::IsSCS() const { return skySprite.IsSet() || coverSprite.IsSet() || surroundSprite.IsSet(); }

bool Tile::IsInDroping() const {
    return fillingElement.IsAlive() || passingElement.IsAlive() || AimingByElement.IsAlive();
}

bool Tile::IsInvincible() const {
    return skySprite.IsSet() && (IsKind<TableCloth>(skySprite) || IsKind<PuzzleMap>(skySprite));
}

bool Tile::IsStatus_Locked_Or_Skyed() const { return IsStatus_Locked() || IsSkyed(); }

// A cloud over an ice cube passes all three tests, while a cover stops the piece even under a
// cloud.
bool Tile::LayersLetDrop() const {
    if (skySprite.IsSet() && !IsKind<Cloud>(skySprite)) return false;
    if (coverSprite.IsSet()) return false;
    return !surroundSprite.IsSet() || IsKind<IceCube>(surroundSprite);
}

bool Tile::IsLayerEffect_CanExch() const { return !IsSCS(); }

bool Tile::IsStatus_CanBeAttack() const {
    if (IsStatus_Locked()) return false;
    const ElementSprite* element = elementSprite.Get();
    // An unlocked cell without a main element can still be hit.
    if (!element) return true;
    return !element->IsMoving() && !element->isExchanging && element->Hp() != 0 && !element->IsSpawnFinish;
}

bool Tile::IsStatus_CanBeAttack_NoSky() const { return IsStatus_CanBeAttack() && !IsSkyed(); }

bool Tile::isStatus_CanBeTargetForSpawn() const {
    // The kind is asked first because IsStatus_CanBeAttack also accepts a cell with no element,
    // which is no target here.
    return IsKind<JewelSprite>(elementSprite) && IsStatus_CanBeAttack() && !IsSCS();
}

bool Tile::IsCanMatch_Status(int matchType) const {
    const ElementSprite* element = elementSprite.Get();
    if (!element || element->isExchanging) return false;
    if (!element->Excel_IsMatchable() || element->Excel_MatchType() != matchType) return false;
    // The element carries a lock count of its own, apart from the cell's flags; either one keeps
    // it out of a match. A cover or surround is not looked at here.
    if (element->LockCount() != 0 || element->Hp() < 1) return false;
    return !IsStatus_Locked() && !IsSkyed();
}

TileLockType Tile::GetTileLockType() const {
    if (lockedByElementAttack) return TileLockType::ElementAttack;
    if (lockedByElementGen) return TileLockType::CreatElement;
    if (lockedByElementCollect) return TileLockType::ElementCollect;
    if (lockedByElementClear) return TileLockType::ClearElement;
    if (lockedByOther) return TileLockType::Other;
    return TileLockType::None;
}

// Null for None and for a value outside the list, so callers have to test the result before using
// it.
bool* Tile::LockFlag(TileLockType lockType) {
    switch (lockType) {
        case TileLockType::CreatElement:
            return &lockedByElementGen;
        case TileLockType::ElementAttack:
            return &lockedByElementAttack;
        case TileLockType::ElementCollect:
            return &lockedByElementCollect;
        case TileLockType::ClearElement:
            return &lockedByElementClear;
        case TileLockType::Other:
            return &lockedByOther;
        default:
            return nullptr;
    }
}

void Tile::LockTile(TileLockType lockType, std::source_location where) {
    bool* flag = LockFlag(lockType);
    if (!flag) return;
    // A lock is a flag and not a count: two calls with the same type are undone by one UnlockTile.
    // The repeated call leaves the first one's time and trace in place.
    bool wasSet = *flag;
    *flag = true;
    if (wasSet) return;
    NoteCellChange(*this);
    if (!DebugMgr::IsDevMode()) return;
    // One time serves all lock types and starts again with each newly set one: an attack lock set
    // at 5 s and another type at 12 s are reported only once the clock passes 22 s.
    debug_locktime = TimeU::GameSeconds();
    lockTraceDict.Set(std::string(EnumName(lockType)),
                      fmt::format("{}:{} {}", where.file_name(), where.line(), where.function_name()));
}

void Tile::UnlockTile(TileLockType lockType) {
    bool* flag = LockFlag(lockType);
    bool wasSet = flag && *flag;
    if (flag) *flag = false;
    if (wasSet) NoteCellChange(*this);
    if (DebugMgr::IsDevMode() && wasSet) {
        // Asked after the flag is cleared, so the timing stops only when no other lock remains.
        if (!IsStatus_Locked()) debug_locktime = 0;
        lockTraceDict.Remove(std::string(EnumName(lockType)));
    }
    LevelLogic::SetMapChanged();
}

void Tile::UpdateDebug() {
    if (!DebugMgr::IsDevMode()) return;
    if (debug_locktime <= 0 || TimeU::GameSeconds() - debug_locktime <= kLockReportSeconds) return;
    Log::Error("检测到有Tile 锁定超过10s仍然未解锁！tileIndex:{0} 堆栈如下：\n", tileIndex);
    // Zero keeps the report from repeating every frame; the next newly set lock starts the timing
    // again.
    debug_locktime = 0;
    for (const auto& [name, trace] : lockTraceDict)
        Log::Error("tileIndex：{0} Set LockType={1}:{2}", tileIndex, name, trace);
}

bool TileEx::IsInMap911(const Tile* tile) { return tile && TileU::IsInMap911(tile->tileIndex); }

bool TileEx::IsStatus_CanExch(const Tile* tile) {
    return tile && !tile->isTileBare && !tile->IsStatus_Locked() && tile->IsLayerEffect_CanExch();
}

}  // namespace vr
