// The per-move refresh: once for each move the player spends, when the board has come to rest, the elements that
// change with the moves take their step, in board order from the top left. Phones flip, clockwork boxes and lamps
// left alone close or go out, ghosts climb a row and gopher boxes regain a life.
#include "app/GameMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/QMC.h"
#include "elements/main/Bird.h"
#include "elements/main/Lamp.h"
#include "elements/main/PhoneCall.h"
#include "elements/main/SpecialBox.h"
#include "elements/obstacles/large/GopherBox.h"
#include "engine/scene/ComponentCast.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"

#include <algorithm>

namespace vr {
void LevelLogic::RoundRefreshLogic() {
    if (IsRepairingMap() || isExchangeElement || GameMgr::IsJustActiveSpecial()) return;
    if (lastProcRoundRefreshLogicUsedStepCount >= LevelSceneMgr::usedStep()) return;
    lastProcRoundRefreshLogicUsedStepCount = LevelSceneMgr::usedStep();
    settledSinceRoundRefresh = false;
    const bool lastMove = LevelSceneMgr::getRemainStep_IncludeExtra() == 1;

    std::vector<const GopherBox*> gopherBoxesDone;
    for (int slot = 0; slot < QMC::kTileCount; ++slot) {
        Tile* tile = TileMgr::GetTile(TileU::GetIndex(slot));
        ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
        if (!element) continue;
        // The element's own cell decides: a large element may be reached from a cell it does not stand on.
        if (TileMgr::IsSCS(element->tileIndex)) continue;
        if (auto* phone = As<PhoneCall>(element)) {
            phone->ChangeStatus(lastMove);
        } else if (auto* box = As<SpecialBox>(element)) {
            box->ChangeStatus_Clockwork();
        } else if (auto* lamp = As<Lamp>(element)) {
            lamp->ChangeStatus_Lamp();
        } else if (auto* ghost = As<Ghost>(element)) {
            ghost->CheckMovingUp();
        } else if (auto* gopher = As<GopherBox>(element)) {
            if (std::ranges::find(gopherBoxesDone, gopher) != gopherBoxesDone.end()) continue;
            gopherBoxesDone.push_back(gopher);
            gopher->ChangeStatus_GopherBox();
        }
    }
}

bool LevelLogic::IsMoveStepPending() const {
    return gameStatus() == LevelGameStatus::Start &&
           (lastProcRoundRefreshLogicUsedStepCount < LevelSceneMgr::usedStep() || !settledSinceRoundRefresh);
}

bool LevelLogic::IsHaveMoveGrid(int tileIndex) const {
    if (!levelConfig) return false;
    for (const auto& grid : levelConfig->moveGrids)
        if (grid && !grid->path.empty() && TileU::GetIndex(grid->path.front()) == tileIndex) return true;
    return false;
}

}  // namespace vr
