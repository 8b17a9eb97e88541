#include "board/grid/MapU.h"

#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/BoardFit.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "debug/DebugMgr.h"
#include "debug/VideoMakeData.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"

#include <cmath>

namespace vr {
namespace {

struct MapState {
    float recordOffY = 0;
};

// The running level's rectangle; nothing without a running level.
glm::ivec2 MapSize() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig) return {0, 0};
    return {logic->levelConfig->mapRow, logic->levelConfig->mapCol};
}

// Board lengths that decide the play are kept to this grain, far finer than a frame of any motion and far coarser
// than the rounding of world positions.
constexpr float kBoardGrain = 1000.0f;

float KeptToGrain(float v) { return std::round(v * kBoardGrain) / kBoardGrain; }

// Inline in both forms of the local position: a falling piece asks for its next cell's twice a frame.
inline glm::vec3 CellCentre(int row, int col, glm::ivec2 size) {
    const float x = QMC::kTileSizeX * static_cast<float>(col) +
                    (QMC::kTileSizeX / 2 - QMC::kTileSizeX * static_cast<float>(size.y) / 2);
    const float y = -QMC::kTileSizeY * static_cast<float>(row) +
                    (QMC::kTileSizeY * static_cast<float>(size.x) / 2 - QMC::kTileSizeY / 2);
    return {x, y, 0.0f};
}

bool UsesBoardScale() {
    if (ScreenU::IsPadDevice() || BoardFit::Share() < 1) return true;
    return DebugMgr::IsDevMode() && VideoMakeData::Instance().chessBoardScale != 100;
}

}  // namespace

float& MapU::recordOffY() { return CoreState::Current().Store<MapState>().recordOffY; }

glm::vec3 MapU::GetTilePosition_Local(int row, int col) { return CellCentre(row, col, MapSize()); }

glm::vec3 MapU::GetTilePosition_Local(int tileIndex) {
    return CellCentre(TileU::GetRow(tileIndex), TileU::GetCol(tileIndex), MapSize());
}

glm::vec3 MapU::FixTilePosition_LocalToWorld(glm::vec3 localPos) { return LocalToWorldNow()(localPos); }

MapU::LocalToWorld MapU::LocalToWorldNow() {
    LocalToWorld toWorld{
        .scale = BoardScale(), .offsetY = GetLevelMapBeautifulOffsetY(), .shifted = false, .shift = {}};
    // The shift that centres the cells in use, once the board is ready.
    if (LevelLogic* logic = LevelLogic::Instance(); logic && logic->isMapReady) {
        toWorld.shifted = true;
        toWorld.shift = LevelSceneMgr::emptyRowOrColOffset() * ScreenU::GetPadMapScale();
    }
    return toWorld;
}

float MapU::BoardScale() { return UsesBoardScale() ? ScreenU::GetPadMapScale() : 1.0f; }

glm::vec3 MapU::ToBoardUnits(glm::vec3 worldOffset) { return worldOffset / BoardScale(); }

glm::vec3 MapU::ToWorldUnits(glm::vec3 boardOffset) { return boardOffset * BoardScale(); }

glm::vec3 MapU::BoardOffset(glm::vec3 worldFrom, glm::vec3 worldTo) {
    const glm::vec3 d = ToBoardUnits(worldTo - worldFrom);
    return {KeptToGrain(d.x), KeptToGrain(d.y), KeptToGrain(d.z)};
}

float MapU::BoardDistance(glm::vec3 worldFrom, glm::vec3 worldTo) {
    const glm::vec3 d = BoardOffset(worldFrom, worldTo);
    return KeptToGrain(std::sqrt(d.x * d.x + d.y * d.y));
}

glm::vec3 MapU::GetTilePosition(int tileIndex) {
    return FixTilePosition_LocalToWorld(GetTilePosition_Local(tileIndex));
}

glm::vec3 MapU::GetTilePosition(int row, int col) {
    return FixTilePosition_LocalToWorld(GetTilePosition_Local(row, col));
}

float MapU::GetLevelMapBeautifulOffsetY() {
    LevelSceneUI* ui = LevelSceneUI::Instance();
    if (!ui) return recordOffY();
    // A screen-shape margin: none on the shortest screens, more on ordinary ones, less on the tallest.
    float margin = ScreenU::GetFloatByDSHeight(0, 3, -15);
    recordOffY() = ui->GetMapCenterPoint().y + ui->ConvertScreenToWorld(margin);
    return recordOffY();
}

}  // namespace vr
