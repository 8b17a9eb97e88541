// A click on an editor cell: the dispatch by tool family, the refusals, the end step, and the tools of the board's
// structures (tiles, magic boxes, walls, portals, conveyors and the screens of a big board).
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/terrain/MagicBox.h"
#include "board/terrain/ObstructConfig.h"
#include "board/terrain/PortalConfig.h"
#include "core/AssetQueue.h"
#include "editor/EditorBigChessBoardU.h"
#include "editor/EditorClipU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/LargeElementU.h"
#include "editor/authoring/TargetAreaU.h"
#include "editor/authoring/TerrainU.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "ui/widgets/TipU.h"

namespace vr {
namespace {

constexpr float kTipSeconds = 2.0f;
constexpr std::string_view kMagicBoxTemplate = "Prefabs/Element/Terrain/MagicBox/MagicBox";

void Tip(const std::string& text) { TipU::ShowTip(text, kTipSeconds); }

void SetShown(const Ref<Node>& node, bool shown) {
    if (Node* n = node.Get()) n->SetActive(shown);
}

// The cell holds something a new entrance keeps instead of a random jewel.
bool HoldsContent(const ElementConfig& cell) {
    return cell.appendType != AppendType::None || cell.barrierType != BarrierElementType::None ||
           (cell.flexType != FlexElementType::None && cell.flexType != FlexElementType::Jewel_Random) ||
           cell.specialType != SpecialElementType::None || cell.largeType != LargeElementType::None ||
           cell.dyeBottleType != FlexElementType::None;
}

// The families a click on a cell without tile refuses.
bool RefusesBareTile(const LEMgr& editor) {
    switch (editor.editFirstType) {
        case EditFirstType::Terrain:
            return editor.editSecondType_terrain == EditSecondTerrainType::Direction;
        case EditFirstType::Conveyor:
        case EditFirstType::Element:
        case EditFirstType::Barrier:
        case EditFirstType::Ground:
        case EditFirstType::Surround:
        case EditFirstType::Cover:
        case EditFirstType::Sky:
        case EditFirstType::Append:
            return true;
        default:
            return false;
    }
}

}  // namespace

void LEGridItem::OnClick() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    auto tile = Tile();
    if ((!tile || tile->IsBareTile()) && RefusesBareTile(*editor)) return;
    bool ended = false;
    switch (editor->editFirstType) {
        case EditFirstType::Terrain:
            ended = ClickTerrain();
            break;
        case EditFirstType::Obstruct:
            ended = ClickObstruct();
            break;
        case EditFirstType::Portal:
            ended = ClickPortal();
            break;
        case EditFirstType::Conveyor:
            ended = ClickConveyor();
            break;
        case EditFirstType::BigChessboard:
            ended = ClickBigChessboard();
            break;
        case EditFirstType::Element:
            ended = ClickElement();
            break;
        case EditFirstType::Barrier:
            ended = ClickBarrier();
            break;
        case EditFirstType::Large:
            ended = ClickLarge();
            break;
        case EditFirstType::Ground:
        case EditFirstType::Surround:
        case EditFirstType::Cover:
        case EditFirstType::Sky:
        case EditFirstType::Append:
        case EditFirstType::Delete:
            ended = ClickLayer();
            break;
        default:
            return;
    }
    // Any other tool abandons a puzzle map left unfinished.
    const bool drawingPuzzle =
        editor->editFirstType == EditFirstType::Sky && editor->editSecondType_sky == EditSecondSkyType::PuzzleMap;
    if (!ended && !drawingPuzzle) clearPuzzleTempIndexListAndResetRandom();
}

bool LEGridItem::ClickTerrain() {
    LEMgr* editor = LEMgr::Instance();
    auto tile = Tile();
    switch (editor->editSecondType_terrain) {
        case EditSecondTerrainType::None:
            RemoveHat();
            SetGridNone();
            ClearTargetAreaWhenDeletTile(tileIndex);
            return false;
        case EditSecondTerrainType::Entrance: {
            if (editor->editThirdType_entrance != EditThirdEntranceType::AddEntrance) return false;
            RemoveHat();
            SetEnterType();
            SetShown(gridBg, true);
            SetShown(text_Random, true);
            auto record = Record();
            if (record && HoldsContent(*record))
                SetShown(text_Random, false);
            else
                SetElementType_Random(false);
            return false;
        }
        case EditSecondTerrainType::MagicBox:
            if (editor->editThirdType_magicBox == EditThirdMagicBoxType::Delete) {
                RemoveHat();
                return false;
            }
            return PlaceMagicBox(static_cast<int>(editor->editThirdType_magicBox));
        case EditSecondTerrainType::Normal: {
            RemoveHat();
            SetShown(gridBg, true);
            SetShown(exit, false);
            SetShown(entrance, false);
            const bool wasEmpty = tile && tile->tileType == TileType::Empty;
            editor->RemoveEntance(tileIndex);
            editor->RemoveMagicBox(tileIndex);
            editor->RemoveExit(tileIndex);
            if (wasEmpty) {
                SetShown(text_Random, true);
                SetElementType_Random(false);
            }
            if (tile) tile->tileType = TileType::Normal;
            return false;
        }
        case EditSecondTerrainType::Exit:
            RemoveHat();
            SetExitType();
            SetShown(gridBg, true);
            return false;
        case EditSecondTerrainType::Direction:
        case EditSecondTerrainType::ConfigEntrance:
        case EditSecondTerrainType::ConfigPreset:
        case EditSecondTerrainType::DeleteGroup:
        case EditSecondTerrainType::AddGroup:
            Unbuilt();  // gravity paths, entrance spawn weights, scripted drops and entrance groups
            return true;
    }
    return false;
}

bool LEGridItem::PlaceMagicBox(int option) {
    LEMgr* editor = LEMgr::Instance();
    if (editor->magicBoxObjDic.Find(tileIndex)) return false;
    auto level = LevelConfigU::GetCurrentLevelConfig();
    auto tile = level ? level->GetTileConfig(tileIndex) : nullptr;
    if (!tile || tile->IsBareTile()) return false;
    const int behind = TileU::GetIndex_ByDirection(tileIndex, DirectionU::getReverseDirection(tile->moveToDirection));
    const int row = TileU::GetRow(behind), col = TileU::GetCol(behind);
    if (row < 0 || row >= QMC::kRowMax || col < 0 || col >= QMC::kColMax) {
        Tip("魔法盒不能配置在首行！");
        return true;
    }
    if (editor->IsMagicBox(behind)) {
        Tip("上方已有魔法盒！");
        return true;
    }
    const auto choice = static_cast<MagicBoxU::EditThirdMagicBoxType>(option);
    const DirectionType direction = MagicBoxU::getDirectionType_Editor(choice);
    if (!MagicBoxU::setGridNone_Editor(tileIndex, direction)) {
        Tip("魔法盒掉落的反方向无格子！");
        return true;
    }
    editor->levelConfig->magicBoxConfigDic.Set(tileIndex, direction);
    editor->AddMagicBox(tileIndex);
    Node* holder = magicBoxTrans.Get();
    if (!holder) return false;
    const int cell = tileIndex;
    AssetUEx::Instantiate(*editor, kMagicBoxTemplate, holder,
                          InstanceCallback([cell, direction](const std::string&, Node* box) {
                              LEMgr* live = LEMgr::Instance();
                              if (!box) return;
                              if (!live) {
                                  box->GetWorld().Destroy(*box);
                                  return;
                              }
                              MagicBoxU::setMagicBoxTrans_Editor(*box, direction);
                              EditorClipU::SetClip(*box);
                              live->magicBoxObjDic.Set(cell, Ref<Node>(*box));
                          }));
    return false;
}

void LEGridItem::ClearTargetAreaWhenDeletTile(int tile) {
    LEMgr* editor = LEMgr::Instance();
    LevelConfig& level = *editor->levelConfig;
    if (level.bedsideTableTargetAreaDic.Remove(tile)) BedTableU::UpdateTargetArea_Edit();
    if (level.pizzaSpawnTargetAreaDic.Remove(tile)) PizzaSpawnU::UpdateTargetArea_Edit();
    if (level.topHatTargetAreaDic.Remove(tile)) TopHatU::UpdateTargetArea_Edit();
    if (level.bubbleMachineTargetAreaDic.Remove(tile)) BubbleMachineU::UpdateTargetArea_Edit();
    BigCandyU::Remove(tile);
    BigCandyU::UpdateTargetArea_Edit();
    IncubatorU::Remove(tile);
    IncubatorU::UpdateTargetArea_Edit();
}

bool LEGridItem::ClickObstruct() {
    using Side = WoodObstructU::EditSecondObstructType;
    const Side side = LEMgr::Instance()->editSecondType_obstruct;
    if (side == Side::None) {
        WoodObstructU::RemoveObstruct_Edit(tileIndex);
    } else if (side == Side::All) {
        for (Side each : {Side::Up, Side::Down, Side::Left, Side::Right})
            WoodObstructU::AddObstruct_Edit(tileIndex, each, ObstructType::WoodObstruct);
    } else {
        WoodObstructU::AddObstruct_Edit(tileIndex, side, ObstructType::WoodObstruct);
    }
    WoodObstructU::UpdateSprite_Edit();
    return false;
}

bool LEGridItem::ClickPortal() {
    LEMgr* editor = LEMgr::Instance();
    if (editor->editSecondType_portal != EditSecondPortalType::Delete) return false;
    for (const auto& portal : editor->levelConfig->portalConfigList)
        if (portal && (portal->enterElementIndex == tileIndex || portal->exitElementIndex == tileIndex)) {
            PortalU::RemovePortal_Edit(portal);
            return true;
        }
    return false;
}

bool LEGridItem::ClickConveyor() {
    Unbuilt();  // drawing, configuring and removing conveyors
    return true;
}

bool LEGridItem::ClickBigChessboard() {
    LEMgr* editor = LEMgr::Instance();
    auto& screens = editor->levelConfig->mapScreenElementIndexList;
    const auto found = std::find(screens.begin(), screens.end(), tileIndex);
    switch (editor->editSecondType_bigChessboard) {
        case EditSecondBigChessboardType::Add: {
            const int row = TileU::GetRow(tileIndex), col = TileU::GetCol(tileIndex);
            if (editor->editMapRow < row + QMC::kRowMax || editor->editMapCol < col + QMC::kColMax) {
                Tip("棋屏超出棋盘边缘！");
                return true;
            }
            if (found != screens.end()) return true;
            screens.push_back(tileIndex);
            EditorBigChessBoardU::UpdateChessScreenNumber();
            return false;
        }
        case EditSecondBigChessboardType::Delete:
            if (found != screens.end()) {
                screens.erase(found);
                EditorBigChessBoardU::UpdateChessScreenNumber();
            }
            return false;
        default:
            return false;
    }
}

}  // namespace vr
