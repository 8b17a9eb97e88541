// The level editor's areas over several cells: the sky's blinds, picnic cloths, puzzle maps and clouds, and the
// ground's photos under glass and origami papers. Each kind adds its records with its checks, and draws one preview
// of its own element template per record, hung on the area's first cell.
#include "editor/authoring/AreaU.h"

#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/NamePrefab.h"
#include "core/QMC.h"
#include "editor/EditorClipU.h"
#include "editor/EditorOrderU.h"
#include "editor/EditorTypes.h"
#include "editor/EditorU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "elements/AreaConfigs.h"
#include "elements/layers/Blinds.h"
#include "elements/layers/GlassPaper.h"
#include "elements/layers/Origami.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/TableCloth.h"
#include "engine/scene/World.h"
#include "ui/widgets/TipU.h"

#include <algorithm>
#include <array>

namespace vr {
namespace {

constexpr float kTipSeconds = 2.0f;

// The editor's layers are one unit a cell, where the board lays its cells a tile apart: an area's preview is shrunk
// by a tile, so that its cells, laid out as the board lays them, fall on the grid's.
constexpr float kBoardToCell = 1.0f / QMC::kTileSizeX;
// An origami paper's picture is centred on its 4 x 4 square, a cell and a half from its top-left cell.
constexpr glm::vec3 kOrigamiCentre{1.5f, -1.5f, 0.0f};

// Each redraw starts a new generation of its kind's previews; a copy an older redraw asked for is destroyed when it
// arrives, so that an area never shows twice however often the level is drawn again.
enum class Drawn : uint8_t { Blinds, TableCloth, PuzzleMap, Photo, Origami, Count };

struct AreaPreviewState {
    std::array<uint32_t, static_cast<size_t>(Drawn::Count)> generation{};
};

uint32_t& Generation(Drawn kind) {
    return CoreState::Current().Store<AreaPreviewState>().generation[static_cast<size_t>(kind)];
}

void Tip(const std::string& text) { TipU::ShowTip(text, kTipSeconds); }

LEMgr* EditedLevel() {
    LEMgr* editor = LEMgr::Instance();
    return editor && editor->levelConfig ? editor : nullptr;
}

LEGridItem* GridCell(LEMgr& editor, int tile) {
    Ref<LEGridItem>* item = editor.mapGridItemDic.Find(tile);
    return item ? item->Get() : nullptr;
}

Node* CommonLayer(LEMgr& editor, int tile) {
    LEGridItem* cell = GridCell(editor, tile);
    return cell ? cell->commonTrans.Get() : nullptr;
}

void DestroyAll(std::vector<Ref<Node>>& previews) {
    for (Ref<Node>& preview : previews)
        if (Node* node = preview.Get()) node->GetWorld().Destroy(*node);
    previews.clear();
}

bool Arrived(Node* copy, Drawn kind, uint32_t generation) {
    if (!copy) return false;
    if (LEMgr::Instance() && generation == Generation(kind)) return true;
    copy->GetWorld().Destroy(*copy);
    return false;
}

// Asks for a copy of the template under the parent; the set-up runs when it arrives, unless a newer redraw of the
// kind came first.
template <typename SetUp>
void Request(Drawn kind, uint32_t generation, const std::string& address, Node& parent, const SetUp& setUp) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || address.empty()) return;
    AssetUEx::Instantiate(*editor, address, &parent,
                          InstanceCallback([kind, generation, setUp](const std::string&, Node* copy) {
                              if (!Arrived(copy, kind, generation)) return;
                              EditorClipU::SetClip(*copy);
                              EditorClipU::ScaleWorldLabels(*copy);
                              setUp(*copy, *LEMgr::Instance());
                          }));
}

// Draws every area of one kind that the level holds again: the earlier copies go, and each record's copy is set up
// when it arrives and kept in the editor's list of that kind.
template <typename Records, typename SetUp>
void RedrawAreas(Drawn kind, SkyType sky, Records LevelConfig::*records, std::vector<Ref<Node>> LEMgr::*copies,
                 const SetUp& setUp) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    const uint32_t generation = ++Generation(kind);
    DestroyAll(editor->*copies);
    if (!editor->levelConfig) return;
    const std::string address = NamePrefab::GetPrefabFullPath(sky);
    for (const auto& [start, record] : editor->levelConfig.get()->*records) {
        Node* parent = record ? CommonLayer(*editor, record->StartElementIndex) : nullptr;
        if (!parent) continue;
        Request(kind, generation, address, *parent, [record, copies, setUp](Node& copy, LEMgr& live) {
            setUp(copy, record);
            (live.*copies).emplace_back(copy);
        });
    }
}

// The preview of a rectangle stands at the middle of its corner cells, shrunk to the grid.
void PlaceBetween(Node& copy, int startIndex, int endIndex) {
    const float rows = static_cast<float>(TileU::GetRow(endIndex) - TileU::GetRow(startIndex));
    const float cols = static_cast<float>(TileU::GetCol(endIndex) - TileU::GetCol(startIndex));
    copy.SetLocalPosition(glm::vec3(cols / 2.0f, -rows / 2.0f, 0.0f));
    copy.SetLocalScale(glm::vec3(kBoardToCell));
}

// The board lays an area's cell pieces where its own cells stand; in the editor they are laid again around the
// area's middle, a tile apart, in the order the area lists them.
void LayCellsAroundMiddle(Node* cells, const std::vector<int>& area, int startIndex, int endIndex) {
    if (!cells) return;
    const float midRow = static_cast<float>(TileU::GetRow(startIndex) + TileU::GetRow(endIndex)) / 2.0f;
    const float midCol = static_cast<float>(TileU::GetCol(startIndex) + TileU::GetCol(endIndex)) / 2.0f;
    size_t next = 0;
    for (const auto& child : cells->Children()) {
        if (next >= area.size()) break;
        const int tile = area[next++];
        const float x = (static_cast<float>(TileU::GetCol(tile)) - midCol) * QMC::kTileSizeX;
        const float y = (midRow - static_cast<float>(TileU::GetRow(tile))) * QMC::kTileSizeY;
        child->SetLocalPosition(glm::vec3(x, y, 0.0f));
    }
}

bool InOneLine(int startIndex, int endIndex) {
    return TileU::GetRow(startIndex) == TileU::GetRow(endIndex) || TileU::GetCol(startIndex) == TileU::GetCol(endIndex);
}

void SetCloudsBetween(int startIndex, int endIndex, SkyType sky) {
    std::vector<int> area;
    TileU::GetIndexList_Between(startIndex, endIndex, area);
    EditorU::SetSkyType(area, sky);
    CottonCandyU::UpdateSprite_Edit();
}

}  // namespace

// --- Blinds ---------------------------------------------------------------------------------------------------------

void BlindsU::Add_Edit(int startIndex, int endIndex) {
    LEMgr* editor = EditedLevel();
    if (!editor) return;
    if (!InOneLine(startIndex, endIndex)) {
        Tip("百叶窗只能放在一条直线上！");
        return;
    }
    auto& blinds = editor->levelConfig->blindsDic;
    if (blinds.Contains(startIndex)) {
        Tip("这个位置百叶窗已存在！");
        return;
    }
    blinds.Set(startIndex, std::make_shared<BlindsConfig>(startIndex, endIndex));
    UpdateSprite_Edit();
}

void BlindsU::UpdateSprite_Edit() {
    RedrawAreas(Drawn::Blinds, SkyType::Blinds, &LevelConfig::blindsDic, &LEMgr::blindsList,
                [](Node& copy, const auto& record) {
                    copy.SetLocalScale(glm::vec3(kBoardToCell));
                    if (auto* blind = copy.Get<Blinds>()) {
                        blind->Init(record);
                        blind->SetEditShow();
                    }
                });
}

// --- Picnic cloths --------------------------------------------------------------------------------------------------

void TableClothU::Add_Edit(int startIndex, int endIndex) {
    LEMgr* editor = EditedLevel();
    if (!editor) return;
    if (InOneLine(startIndex, endIndex)) {
        Tip("野餐布至少占4格！");
        return;
    }
    auto& cloths = editor->levelConfig->picnicClothDic;
    if (cloths.Contains(startIndex)) {
        Tip("这个位置野餐布已存在！");
        return;
    }
    auto cloth = std::make_shared<TableClothConfig>(startIndex, endIndex);
    cloth->collectPriority = 1;
    cloth->collectType = LevelCollectType::JewelRed;
    cloth->collectCount = TableClothConfig::kDefaultCollectCount;
    cloths.Set(startIndex, std::move(cloth));
    UpdateSprite_Edit();
}

void TableClothU::UpdateSprite_Edit() {
    RedrawAreas(Drawn::TableCloth, SkyType::TableCloth, &LevelConfig::picnicClothDic, &LEMgr::picnicClothsList,
                [](Node& copy, const auto& record) {
                    PlaceBetween(copy, record->StartElementIndex, record->EndElementIndex);
                    if (auto* cloth = copy.Get<TableCloth>()) {
                        cloth->Init(record);
                        // The mask rolls the cloth up as it leaves, which a preview never does; the grid's mask
                        // clips it.
                        if (SpriteMask* mask = cloth->cellsMask.Get()) mask->SetEnabled(false);
                        LayCellsAroundMiddle(cloth->cellRootTrans.Get(), record->areaIndexList,
                                             record->StartElementIndex, record->EndElementIndex);
                    }
                });
}

// --- Puzzle maps ----------------------------------------------------------------------------------------------------

bool PuzzleMapU::isPuzzleMapOverlapping(int startIndex, int endIndex) {
    const LEMgr* editor = EditedLevel();
    if (!editor) return false;
    std::vector<int> area;
    TileU::GetIndexList_Between(startIndex, endIndex, area);
    for (int tile : area)
        for (const auto& [start, map] : editor->levelConfig->puzzleMapCfgDic)
            if (map && map->Contain(tile)) return true;
    return false;
}

void PuzzleMapU::Add_Edit(int startIndex, int endIndex) {
    LEMgr* editor = EditedLevel();
    if (!editor) return;
    if (startIndex == endIndex) {
        Tip("At least 2 puzzle elements are required");
        return;
    }
    if (isPuzzleMapOverlapping(startIndex, endIndex)) {
        Tip("puzzleMap Overlapping");
        return;
    }
    auto map = std::make_shared<PuzzleMapConfig>(startIndex, endIndex);
    map->collectPriority = 1;
    editor->levelConfig->puzzleMapCfgDic.Set(startIndex, std::move(map));
    UpdateSprite_Edit();
}

void PuzzleMapU::UpdateSprite_Edit() {
    RedrawAreas(Drawn::PuzzleMap, SkyType::PuzzleMap, &LevelConfig::puzzleMapCfgDic, &LEMgr::puzzleMapList,
                [](Node& copy, const auto& record) {
                    PlaceBetween(copy, record->StartElementIndex, record->EndElementIndex);
                    if (auto* map = copy.Get<PuzzleMap>()) {
                        map->Init(record);
                        LayCellsAroundMiddle(map->cellRootTrans.Get(), record->areaIndexList, record->StartElementIndex,
                                             record->EndElementIndex);
                        map->RefreshAllCell();
                    }
                });
}

// --- Cotton-candy clouds --------------------------------------------------------------------------------------------

void CottonCandyU::Add_Edit(int startIndex, int endIndex) { SetCloudsBetween(startIndex, endIndex, SkyType::Cloud); }

void CottonCandyU::Remove_Edit(int startIndex, int endIndex) { SetCloudsBetween(startIndex, endIndex, SkyType::None); }

void CottonCandyU::UpdateSprite_Edit() {
    LEMgr* editor = EditedLevel();
    if (!editor) return;
    for (int row = 0; row < editor->editMapRow; ++row)
        for (int col = 0; col < editor->editMapCol; ++col) {
            const int tile = TileU::GetIndex(row, col);
            if (!editor->levelConfig->GetElementConfig(tile)) continue;
            if (LEGridItem* cell = GridCell(*editor, tile)) cell->updateSkyLayer();
        }
}

// --- Photos under glass ---------------------------------------------------------------------------------------------

ZhaoPianType GlassPaperU::GetPhotoType_Edit(EditZhaoPianType choice) {
    switch (choice) {
        case EditZhaoPianType::ZhaoPian3:
            return ZhaoPianType::ZhaoPian3;
        case EditZhaoPianType::ZhaoPian2:
            return ZhaoPianType::ZhaoPian2;
        default:
            return ZhaoPianType::ZhaoPian1;
    }
}

DirectionType GlassPaperU::GetDirectionType_Edit(EditPhotoDirectionType choice) {
    return choice == EditPhotoDirectionType::Vertical ? DirectionType::Vertical : DirectionType::Horizontal;
}

int GlassPaperU::getPhotoIndexByTileIndex_Editor(int tileIndex) {
    const LEMgr* editor = EditedLevel();
    if (!editor) return -1;
    for (const auto& [leftUp, photo] : editor->levelConfig->glassPaperConfigDic) {
        if (!photo) continue;
        const std::vector<int> area = GetPhotoAreaIndex(*photo, leftUp);
        if (std::find(area.begin(), area.end(), tileIndex) != area.end()) return leftUp;
    }
    return -1;
}

bool GlassPaperU::CheckHasPhotoInArea_Editor(const std::vector<int>& tiles) {
    return std::any_of(tiles.begin(), tiles.end(),
                       [](int tile) { return getPhotoIndexByTileIndex_Editor(tile) != -1; });
}

void GlassPaperU::UpdateSprite_Edit() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    const uint32_t generation = ++Generation(Drawn::Photo);
    for (const auto& [leftUp, preview] : editor->photoObjDic)
        if (Node* node = preview.Get()) node->GetWorld().Destroy(*node);
    editor->photoObjDic.Clear();
    if (!editor->levelConfig) return;
    const std::string address = NamePrefab::GetPrefabFullPath(GroundType::ZhaoPian);
    for (const auto& [leftUp, record] : editor->levelConfig->glassPaperConfigDic) {
        LEGridItem* cell = record ? GridCell(*editor, leftUp) : nullptr;
        Node* layer = cell ? cell->groundTrans.Get() : nullptr;
        if (!layer) continue;
        const int corner = leftUp;
        // Beside the cell's own ground, one unit a cell as it is: the ground's redraw takes only its own preview.
        Node* parent = layer->Parent();
        if (!parent) continue;
        const glm::vec3 cellScale = layer->LocalScale();
        Request(Drawn::Photo, generation, address, *parent, [record, corner, cellScale](Node& copy, LEMgr& live) {
            copy.SetLocalScale(cellScale);
            EditorOrderU::SetOrder(copy, OrderInLayer::Photo);
            if (auto* photo = copy.Get<GlassPaper>()) {
                // The photo stands off its top-left cell by the board's offset of its shape, here in cells.
                const glm::vec3 cellWorld = copy.Parent()->WorldPosition();
                photo->Init(record, cellWorld);
                const glm::vec3 offset = copy.WorldPosition() - cellWorld;
                copy.SetLocalPosition(offset * cellScale.x);
            }
            live.photoObjDic.Set(corner, Ref<Node>(copy));
        });
    }
}

// --- Origami --------------------------------------------------------------------------------------------------------

void OrigamiU::UpdateSprite_Edit() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    const uint32_t generation = ++Generation(Drawn::Origami);
    DestroyAll(editor->origamiList);
    if (!editor->levelConfig) return;
    const std::string address = NamePrefab::GetPrefabFullPath(GroundType::Paper);
    for (const auto& [leftUp, record] : editor->levelConfig->origamiDic) {
        Node* parent = record ? CommonLayer(*editor, record->leftUpIndex) : nullptr;
        if (!parent) continue;
        Request(Drawn::Origami, generation, address, *parent, [record](Node& copy, LEMgr& live) {
            copy.SetLocalPosition(kOrigamiCentre);
            // The paper is drawn for sixteen of the board's cells, a tile apart.
            copy.SetLocalScale(glm::vec3(kBoardToCell));
            // The board draws it far below its pieces, which on the grid is under the cells' backgrounds.
            EditorOrderU::SetOrder(copy, OrderInLayer::Ground);
            if (auto* paper = copy.Get<Origami>()) paper->Init_Edit(*record);
            live.origamiList.emplace_back(copy);
        });
    }
}

}  // namespace vr
