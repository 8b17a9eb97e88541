/*
 * Lays, draws and takes out the level editor's elements that cover several cells. A constant Look
 * describes each kind, and the shared templates do the work from it: Place stores what a click
 * puts down, Lay what a straight drag does, RemoveCovering deletes by any covered tile, and each
 * ends in Redraw. Redraw destroys the kind's previews and asks for new ones, which arrive later
 * through callbacks and are matched against a generation counter. The records in the edited level
 * are what counts; previews are rebuilt from them. Punch boxes and trains have drag rules of their
 * own but use the same Redraw.
 */
#include "editor/authoring/LargeElementU.h"

#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/NamePrefab.h"
#include "core/QMC.h"
#include "editor/EditorClipU.h"
#include "editor/EditorTargetAreaU.h"
#include "editor/EditorU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "elements/obstacles/large/MidCandy.h"
#include "elements/obstacles/large/NeonLight.h"
#include "elements/obstacles/large/ShootingTargetBox.h"
#include "elements/obstacles/large/StraightColumn.h"
#include "elements/obstacles/large/TapeMeasure2.h"
#include "elements/obstacles/large/Train.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "ui/widgets/TipU.h"

#include <algorithm>
#include <array>

namespace vr {
namespace {

constexpr float kTipSeconds = 2.0f;
// Folder of the templates whose records name them by file; the other kinds get their full path
// from NamePrefab.
constexpr std::string_view kLargePath = "Prefabs/Element/Large/";
// A square block's picture is centred on its four cells; the common layer is one tile unit a cell.
constexpr glm::vec3 kBlockCentre{0.5f, -0.5f, 0.0f};
// Midway between a cell and the one below it: rows grow downwards on the board, so a lower cell
// has a smaller y.
constexpr glm::vec3 kUprightPairCentre{0.0f, -0.5f, 0.0f};
constexpr glm::vec3 kLyingPairCentre{0.5f, 0.0f, 0.0f};
// A neon light's middle is a cell from its top-left one; the board's offset of it (QMC::offsetPos_3_3, scaled with
// the board) is a tile, which on the grid would stand it a sixth of a cell off its nine cells.
constexpr glm::vec3 kNineCellCentre{1.0f, -1.0f, 0.0f};
// Degrees that turn the upright candy's picture onto its side.
constexpr float kLyingTurn = 90.0f;

constexpr const char* kOffBoardTip = "超出棋盘边缘！";

// Each redraw starts a new generation of its kind's previews; a copy an older redraw asked for is destroyed when it
// arrives, so that a cell never shows one element twice however often the level is drawn again.
enum class Drawn : uint8_t {
    // Each value is an index into the generation counters, so Count must stay last: it sizes the
    // array.
    BottleBox,
    ExplodeUmbrella,
    Column,
    IceCrusher,
    BalloonBox,
    SafeBox,
    CatBox,
    CakeBomb,
    BigCandy,
    MidCandy,
    Incubator,
    NeonLight,
    StoneColumn,
    TapeMeasure2,
    GopherBox,
    Train,
    ShootingTargetBox,
    PunchBox,
    Count
};

// One redraw counter for each kind, all starting at zero. They live in the current CoreState,
// where both a redraw and the callbacks it leaves behind can reach them.
struct LargePreviewState {
    std::array<uint32_t, static_cast<size_t>(Drawn::Count)> generation{};
};

// Returns a reference, since Redraw raises the counter through it and the callbacks compare
// against it.
uint32_t& Generation(Drawn kind) {
    return CoreState::Current().Store<LargePreviewState>().generation[static_cast<size_t>(kind)];
}

void Tip(const std::string& text) { TipU::ShowTip(text, kTipSeconds); }

// The editor, but only while it holds a level; otherwise null. The functions that change records
// start here, so without a level they do nothing and show no tip.
LEMgr* EditedLevel() {
    LEMgr* editor = LEMgr::Instance();
    return editor && editor->levelConfig ? editor : nullptr;
}

// The node that previews of this tile hang on. Null when the grid has no such cell, when the cell
// is gone or when its layer is unset, and Redraw then passes the record over.
Node* CommonLayer(LEMgr& editor, int tile) {
    Ref<LEGridItem>* item = editor.mapGridItemDic.Find(tile);
    LEGridItem* cell = item ? item->Get() : nullptr;
    return cell ? cell->commonTrans.Get() : nullptr;
}

void DestroyAll(std::vector<Ref<Node>>& previews) {
    // A preview may already have gone by another way, for instance with its cell, so each
    // reference is tested before its node is destroyed. The list is emptied in either case.
    for (Ref<Node>& preview : previews)
        if (Node* node = preview.Get()) node->GetWorld().Destroy(*node);
    previews.clear();
}

// Rows and columns count from zero, so on a board of 9 rows row 8 is the last that passes and row
// 9 is refused. Negative values are refused too, as a neighbour's row or column may be -1.
bool OnBoard(const LEMgr& editor, int row, int col) {
    return row >= 0 && row < editor.editMapRow && col >= 0 && col < editor.editMapCol;
}

// One cell outside is enough to refuse the whole area. An empty area passes.
bool OnBoard(const LEMgr& editor, const std::vector<int>& area) {
    for (int tile : area)
        if (!OnBoard(editor, TileU::GetRow(tile), TileU::GetCol(tile))) return false;
    return true;
}

// How one kind's previews are drawn: which list holds them, which records they show, from which template, on which
// cell, and how a copy is placed and set up.
template <typename Config>
struct Look {
    // Selects the generation counter. Two kinds must not share a value, or redrawing one would
    // throw away the copies the other is still waiting for.
    Drawn drawn;
    // The list is named by a member pointer, not held by address, so a late callback can add its
    // copy to the editor that is live at that moment.
    std::vector<Ref<Node>> LEMgr::*previews;
    LevelConfig::Dic<Config> LevelConfig::*records;
    // An empty result means that there is nothing to show for this record; Redraw then skips it
    // and the record stays in the level.
    std::string (*address)(const Config&);
    // The cell whose layer carries the copy. It need not be the record's key: a wood column is
    // stored under its start cell but hangs on its end cell.
    int (*anchor)(const Config&);
    // Whether Redraw passes the copy to EditorClipU::SetClip before the set-up.
    bool clipped;
    // A plain function pointer, so the lambdas given here may capture nothing; what they need has
    // to come from the copy or the record.
    void (*setUp)(Node& copy, const std::shared_ptr<Config>& record);
};

// Rebuilds the previews of a whole kind, even when only one record changed. The copies come back
// through callbacks, so the list may still be short of some when this returns.
template <typename Config>
void Redraw(const Look<Config>& look) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // Raised before anything else, even before the test for a level: copies still on their way
    // from an earlier redraw are then out of date, also when the level has just been closed.
    const uint32_t generation = ++Generation(look.drawn);
    DestroyAll(editor->*look.previews);
    if (!editor->levelConfig) return;
    for (const auto& [key, record] : (*editor->levelConfig).*look.records) {
        if (!record) continue;
        Node* parent = CommonLayer(*editor, look.anchor(*record));
        const std::string address = look.address(*record);
        // Skips a record whose cell is not on the grid, or whose type is None and so has no
        // template.
        if (!parent || address.empty()) continue;
        // The callback shares ownership of the record. If the record is deleted from the level
        // before the copy arrives, the pointer it holds is still valid.
        std::shared_ptr<Config> shown = record;
        AssetUEx::Instantiate(*editor, address, parent,
                              InstanceCallback([look, generation, shown](const std::string&, Node* copy) {
                                  if (!copy) return;
                                  LEMgr* live = LEMgr::Instance();
                                  // Say redraw 4 asked for this copy and redraw 5 has started
                                  // since: the counter reads 5, the copy carries 4, and it is
                                  // destroyed instead of joining the new previews. The same
                                  // happens when the editor itself has gone.
                                  if (!live || generation != Generation(look.drawn)) {
                                      copy->GetWorld().Destroy(*copy);
                                      return;
                                  }
                                  if (look.clipped) EditorClipU::SetClip(*copy);
                                  look.setUp(*copy, shown);
                                  // Runs after the set-up, so labels are handled on a copy that
                                  // already has its final place and scale.
                                  EditorClipU::ScaleWorldLabels(*copy);
                                  (live->*look.previews).emplace_back(*copy);
                              }));
    }
}

// Takes out the first record of the kind that covers the tile, its cells given back as random jewels.
template <typename Config>
void RemoveCovering(const Look<Config>& look, int tile) {
    // The tile may be any cell of the element, not just the one it is stored under. When no record
    // covers it, nothing is changed or redrawn.
    LEMgr* editor = EditedLevel();
    if (!editor) return;
    auto& records = (*editor->levelConfig).*look.records;
    for (const auto& [key, record] : records) {
        if (!record || !record->Contain(tile)) continue;
        // The key and the cells are copied out first, because the loop's names refer into the
        // dictionary and no longer hold once the entry is removed.
        const int anchor = key;
        const std::vector<int> area = record->areaIndexList;
        EditorU::SetAreaRandomType(area);
        // Removed by its own key. A block stored under tile 20 goes from there even when the click
        // fell on another of its cells.
        records.Remove(anchor);
        Redraw(look);
        // Stops at once: the dictionary has changed under the loop, so stepping on would be
        // invalid. A second element of the kind over the same tile needs another call.
        return;
    }
}

// Stores a record placed by a click under its anchor and marks its cells. A second record on the same anchor is
// refused without a word; one whose cells reach off the board is refused with a tip, as repair could only log it.
template <typename Config>
void Place(const Look<Config>& look, int anchor, std::shared_ptr<Config> record, LargeElementType mark) {
    LEMgr* editor = EditedLevel();
    if (!editor) return;
    auto& records = (*editor->levelConfig).*look.records;
    // Compares only the anchor. An element of the same kind with a different anchor may share
    // cells with the new one; a kind that forbids this has to check before it calls Place, as neon
    // lights do.
    if (records.Contains(anchor)) return;
    if (!OnBoard(*editor, record->areaIndexList)) {
        Tip(kOffBoardTip);
        return;
    }
    // Copied before the record is moved into the dictionary, since the local pointer is empty
    // after the move and the cells are needed for the marking below.
    const std::vector<int> area = record->areaIndexList;
    records.Set(anchor, std::move(record));
    Redraw(look);
    EditorU::SetAreaLargeType(area, mark);
}

// The tips of a straight kind laid by a drag, and a further refusal of its start cell after the others.
struct LineTips {
    const char* notInLine;
    const char* taken;
    // Optional: left null, the start cell has no further refusal. When it is set, startRefusedTip
    // must be set with it, as that is the text shown.
    bool (*startRefused)(const LevelConfig& level, int start) = nullptr;
    const char* startRefusedTip = nullptr;
};

constexpr const char* kAtLeastTwoTip = "至少2格";

// Sharing a row or a column is enough, and a cell is in line with itself. Callers therefore have
// to test for a drag that never left its cell.
bool InLine(int start, int end) {
    return TileU::GetRow(start) == TileU::GetRow(end) || TileU::GetCol(start) == TileU::GetCol(end);
}

// Lays a straight kind from the drag's start to its end; the start is the record's key.
template <typename Config>
void Lay(const Look<Config>& look, int start, int end, LargeElementType mark, const LineTips& tips) {
    LEMgr* editor = EditedLevel();
    if (!editor) return;
    auto& records = (*editor->levelConfig).*look.records;
    // The checks run from the drag's shape to the level's contents, and the first that fails shows
    // its tip and ends the call, so that a refused drag shows one tip and stores nothing.
    if (!InLine(start, end)) {
        Tip(tips.notInLine);
        return;
    }
    // A drag within one cell passes the line test above, so it is caught here.
    if (start == end) {
        Tip(kAtLeastTwoTip);
        return;
    }
    if (records.Contains(start)) {
        Tip(tips.taken);
        return;
    }
    if (tips.startRefused && tips.startRefused(*editor->levelConfig, start)) {
        Tip(tips.startRefusedTip);
        return;
    }
    // The record works out its cells from the two ends. They are copied before the move, which
    // leaves the local pointer empty.
    auto record = std::make_shared<Config>(start, end);
    const std::vector<int> area = record->areaIndexList;
    records.Set(start, std::move(record));
    Redraw(look);
    EditorU::SetAreaLargeType(area, mark);
}

// --- How each kind is drawn ---------------------------------------------------------------------------------------

template <typename Config>
int BlockAnchor(const Config& config) {
    return config.tileIndex;
}
// Used by the wood column, the ice crusher and the stone column, whose previews hang on the last
// cell of the drag although their records are stored under the first.
template <typename Config>
int LineEnd(const Config& config) {
    return config.EndElementIndex;
}
// Used by the new tape measure and the punch box, which hang on the cell where the drag began.
template <typename Config>
int LineStart(const Config& config) {
    return config.StartElementIndex;
}

// For kinds with a single template: the type is fixed at compile time and the record is not looked
// at.
template <LargeElementType kType, typename Config>
std::string KindAddress(const Config&) {
    return NamePrefab::GetPrefabFullPath(kType);
}
// For kinds whose record says which variant it is. None gives an empty address, which makes Redraw
// leave the record out.
template <typename Config>
std::string RecordKindAddress(const Config& config) {
    return config.largeType == LargeElementType::None ? std::string() : NamePrefab::GetPrefabFullPath(config.largeType);
}
// Asks the config class, not the record, for the name, so every record of the kind gets the same
// template whichever way it was laid.
template <typename Config>
std::string LineAddress(const Config&) {
    return std::string(kLargePath) + Config::GetPrefabNameByDirType();
}

// For blocks that need no set-up from their record. The unused parameter is there to fit the setUp
// pointer in Look.
template <typename Config>
void AtBlockCentre(Node& copy, const std::shared_ptr<Config>&) {
    copy.SetLocalPosition(kBlockCentre);
}

// Set up from the record as play sets the element up, centred on its block.
template <typename Config>
void InitAtBlockCentre(Node& copy, const std::shared_ptr<Config>& record) {
    copy.SetLocalPosition(kBlockCentre);
    // Taken through the common base, so one function serves several kinds. A copy without the
    // component is still centred but shows its template as it is.
    if (auto* element = copy.Get<LargeSprite>()) element->Init(record);
}

// The straight kinds reach along their cells as the board lays them, a tile apart; their previews are shrunk by a
// tile, so that they reach as far as their cells on the grid's one unit a cell.
void ToGridCells(Node& copy) { copy.SetLocalScale(glm::vec3(1.0f / QMC::kTileSizeX)); }

// Shared by the three column kinds. The record is handed over before the view is built, and the
// scale is set whether or not the component is found.
template <typename Config>
void InitStraightColumn(Node& copy, const std::shared_ptr<Config>& record) {
    ToGridCells(copy);
    if (auto* column = copy.Get<StraightColumn>()) {
        column->InitData(*record);
        column->InitView();
    }
}

const Look<BottleBoxConfig> kBottleBox{Drawn::BottleBox,
                                       &LEMgr::milkBasketList,
                                       &LevelConfig::bottleBoxConfigDic,
                                       KindAddress<LargeElementType::BottleBox, BottleBoxConfig>,
                                       BlockAnchor<BottleBoxConfig>,
                                       true,
                                       AtBlockCentre<BottleBoxConfig>};

// The variant is kept in umbrellaType, not in largeType, so this kind needs an address function of
// its own; None again means no preview.
const Look<ExplodeUmbrellaConfig> kExplodeUmbrella{Drawn::ExplodeUmbrella,
                                                   &LEMgr::explodeUmbrellaList,
                                                   &LevelConfig::explodeUmbrellaConfigDic,
                                                   [](const ExplodeUmbrellaConfig& config) {
                                                       return config.umbrellaType == LargeElementType::None
                                                                  ? std::string()
                                                                  : NamePrefab::GetPrefabFullPath(config.umbrellaType);
                                                   },
                                                   BlockAnchor<ExplodeUmbrellaConfig>,
                                                   true,
                                                   AtBlockCentre<ExplodeUmbrellaConfig>};

// Its copies are kept in tapeMeasureList; the tape measures of TapeMeasure2Config have a separate
// list, tapeMeasure2List.
const Look<ColumnConfig> kColumn{Drawn::Column,
                                 &LEMgr::tapeMeasureList,
                                 &LevelConfig::columnDic,
                                 LineAddress<ColumnConfig>,
                                 LineEnd<ColumnConfig>,
                                 false,
                                 InitStraightColumn<ColumnConfig>};

const Look<IceCrusherConfig> kIceCrusher{Drawn::IceCrusher,
                                         &LEMgr::iceCrusherList,
                                         &LevelConfig::iceCrusherDic,
                                         LineAddress<IceCrusherConfig>,
                                         LineEnd<IceCrusherConfig>,
                                         false,
                                         InitStraightColumn<IceCrusherConfig>};

const Look<StoneColumnConfig> kStoneColumn{Drawn::StoneColumn,
                                           &LEMgr::stoneColumnList,
                                           &LevelConfig::stoneColumnDic,
                                           LineAddress<StoneColumnConfig>,
                                           LineEnd<StoneColumnConfig>,
                                           false,
                                           InitStraightColumn<StoneColumnConfig>};

// Unlike the columns, it takes its template name from the record, and it hangs on the start cell.
// An empty name is passed on without the folder, because the folder alone would look like a valid
// address to Redraw.
const Look<TapeMeasure2Config> kTapeMeasure2{Drawn::TapeMeasure2,
                                             &LEMgr::tapeMeasure2List,
                                             &LevelConfig::tapeMeasure2Dic,
                                             [](const TapeMeasure2Config& config) {
                                                 const std::string name = config.GetPrefabNameByDirType();
                                                 return name.empty() ? name : std::string(kLargePath) + name;
                                             },
                                             LineStart<TapeMeasure2Config>,
                                             true,
                                             [](Node& copy, const std::shared_ptr<TapeMeasure2Config>& record) {
                                                 ToGridCells(copy);
                                                 if (auto* tape = copy.Get<TapeMeasure2>()) {
                                                     tape->Init(record);
                                                     // Comes after Init, which gives the tape the record.
                                                     tape->SetMainBodyScaleY_Edit();
                                                 }
                                             }};

// One element under two names: the editor's list says balloon box, while the level's records and
// the element type say OilBox.
const Look<OilBoxConfig> kBalloonBox{Drawn::BalloonBox,
                                     &LEMgr::balloonBoxList,
                                     &LevelConfig::oilBoxConfigDic,
                                     KindAddress<LargeElementType::OilBox, OilBoxConfig>,
                                     BlockAnchor<OilBoxConfig>,
                                     true,
                                     InitAtBlockCentre<OilBoxConfig>};

const Look<SafeBoxConfig> kSafeBox{Drawn::SafeBox,
                                   &LEMgr::safeBoxList,
                                   &LevelConfig::safeBoxConfigDic,
                                   RecordKindAddress<SafeBoxConfig>,
                                   BlockAnchor<SafeBoxConfig>,
                                   true,
                                   InitAtBlockCentre<SafeBoxConfig>};

// Its copies are kept in the editor's snowmanList.
const Look<CatBoxConfig> kCatBox{Drawn::CatBox,
                                 &LEMgr::snowmanList,
                                 &LevelConfig::catBoxConfigDic,
                                 RecordKindAddress<CatBoxConfig>,
                                 BlockAnchor<CatBoxConfig>,
                                 true,
                                 InitAtBlockCentre<CatBoxConfig>};

// Its copies are kept in the editor's TntList.
const Look<CakeBombConfig> kCakeBomb{Drawn::CakeBomb,
                                     &LEMgr::TntList,
                                     &LevelConfig::cakeBombConfigDic,
                                     KindAddress<LargeElementType::CakeBomb, CakeBombConfig>,
                                     BlockAnchor<CakeBombConfig>,
                                     true,
                                     AtBlockCentre<CakeBombConfig>};

const Look<BigCandyConfig> kBigCandy{Drawn::BigCandy,
                                     &LEMgr::bigGummyList,
                                     &LevelConfig::bigCandyConfigDic,
                                     RecordKindAddress<BigCandyConfig>,
                                     BlockAnchor<BigCandyConfig>,
                                     true,
                                     InitAtBlockCentre<BigCandyConfig>};

const Look<MidCandyConfig> kMidCandy{
    Drawn::MidCandy,
    &LEMgr::middleCandyList,
    &LevelConfig::midCandyConfigDic,
    RecordKindAddress<MidCandyConfig>,
    BlockAnchor<MidCandyConfig>,
    true,
    [](Node& copy, const std::shared_ptr<MidCandyConfig>& record) {
        // The upright picture serves both directions. Lying, it is centred between the cell and
        // its right neighbour and turned; upright, between the cell and the one below, with no
        // turn.
        const bool lying = record->directionType == DirectionType::Horizontal;
        copy.SetLocalPosition(lying ? kLyingPairCentre : kUprightPairCentre);
        if (lying) {
            const Node* parent = copy.Parent();
            // The parent's own turn is taken off, so that the candy ends at 90 degrees in the
            // world: under a parent turned by 30 it gets a local 60. Without a parent it gets the
            // full 90.
            copy.SetLocalRotation(kLyingTurn - (parent ? parent->WorldRotationZ() : 0.0f));
        }
        if (auto* candy = copy.Get<MidCandy>()) {
            candy->Init(record);
            candy->InitDir(record->directionType);
        }
    }};

// Incubators carry the element type BirdNest, both for their template and for the marks on their
// cells.
const Look<IncubatorConfig> kIncubator{Drawn::Incubator,
                                       &LEMgr::incubatorList,
                                       &LevelConfig::incubatorConfigDic,
                                       KindAddress<LargeElementType::BirdNest, IncubatorConfig>,
                                       BlockAnchor<IncubatorConfig>,
                                       true,
                                       InitAtBlockCentre<IncubatorConfig>};

const Look<NeonLightConfig> kNeonLight{Drawn::NeonLight,
                                       &LEMgr::neonLightList,
                                       &LevelConfig::neonLightConfigDic,
                                       KindAddress<LargeElementType::NeonLight, NeonLightConfig>,
                                       BlockAnchor<NeonLightConfig>,
                                       true,
                                       [](Node& copy, const std::shared_ptr<NeonLightConfig>& record) {
                                           copy.SetLocalPosition(kNineCellCentre);
                                           if (auto* light = copy.Get<NeonLight>()) light->InitData(record);
                                       }};

const Look<GopherBoxConfig> kGopherBox{Drawn::GopherBox,
                                       &LEMgr::gopherBoxList,
                                       &LevelConfig::gopherBoxConfigDic,
                                       KindAddress<LargeElementType::GopherBox, GopherBoxConfig>,
                                       BlockAnchor<GopherBoxConfig>,
                                       true,
                                       InitAtBlockCentre<GopherBoxConfig>};

const Look<ShootingTargetBoxConfig> kShootingTargetBox{
    Drawn::ShootingTargetBox,
    &LEMgr::shootingTargetBoxList,
    &LevelConfig::shootingTargetBoxConfigDic,
    KindAddress<LargeElementType::ShootingTargetBox, ShootingTargetBoxConfig>,
    BlockAnchor<ShootingTargetBoxConfig>,
    true,
    [](Node& copy, const std::shared_ptr<ShootingTargetBoxConfig>& record) {
        copy.SetLocalPosition(kBlockCentre);
        auto* booth = copy.Get<ShootingTargetBox>();
        if (!booth) return;
        booth->Init(record);
        // The targets stand behind the curtains until play opens them; each target's clips sit on the target.
        for (const Ref<ClipPlayer>& target : booth->targetAnis)
            if (ClipPlayer* player = target.Get()) player->GetNode().SetActive(false);
    }};

const Look<TrainConfig> kTrain{Drawn::Train,
                               &LEMgr::trainList,
                               &LevelConfig::trainConfigDic,
                               KindAddress<LargeElementType::Train, TrainConfig>,
                               BlockAnchor<TrainConfig>,
                               true,
                               [](Node& copy, const std::shared_ptr<TrainConfig>& record) {
                                   // Stands on its anchor cell itself, with no centre offset,
                                   // since a train has no fixed shape to be centred on.
                                   copy.SetLocalPosition(glm::vec3(0.0f));
                                   auto* train = copy.Get<Train>();
                                   if (!train) return;
                                   // Cleared before InitData and InitView, so that both already
                                   // find it off.
                                   train->isCanPlayFakeMove = false;
                                   train->InitData(*record);
                                   train->InitView();
                               }};

// Hangs on its start cell without SetClip, and is placed by world position: exactly where that
// cell stands. Init then receives the record, which holds both cells.
const Look<PunchBoxConfig> kPunchBox{Drawn::PunchBox,
                                     &LEMgr::punchBoxList,
                                     &LevelConfig::punchBoxConfigDic,
                                     KindAddress<LargeElementType::PunchBox, PunchBoxConfig>,
                                     LineStart<PunchBoxConfig>,
                                     false,
                                     [](Node& copy, const std::shared_ptr<PunchBoxConfig>& record) {
                                         if (const Node* cell = copy.Parent())
                                             copy.SetWorldPosition(cell->WorldPosition());
                                         if (auto* box = copy.Get<LargeSprite>()) box->Init(record);
                                     }};

// Visits every kind, in the order in which the delete tool takes them out.
template <typename Visit>
void EachKind(Visit visit) {
    // A new kind has to be added to this list, or the delete tool and RecordCount will pass it by.
    // Each Look has its own type, so the visitor must be a generic lambda.
    visit(kBottleBox);
    visit(kExplodeUmbrella);
    visit(kColumn);
    visit(kStoneColumn);
    visit(kTapeMeasure2);
    visit(kIceCrusher);
    visit(kBalloonBox);
    visit(kGopherBox);
    visit(kSafeBox);
    visit(kNeonLight);
    visit(kCatBox);
    visit(kBigCandy);
    visit(kMidCandy);
    visit(kIncubator);
    visit(kCakeBomb);
    visit(kTrain);
    visit(kShootingTargetBox);
    visit(kPunchBox);
}

// The number of records over all the kinds listed above. RemoveAllOver compares it between passes
// to see whether anything was still taken out.
size_t RecordCount(const LevelConfig& level) {
    size_t count = 0;
    EachKind([&level, &count](const auto& look) { count += (level.*look.records).Size(); });
    return count;
}

// --- Target areas ---------------------------------------------------------------------------------------------

void RedrawAreas(TargetMarks kind, EditorTargetAreaU::MarkList marks,
                 LevelConfig::Dic<TargetArea> LevelConfig::*areas) {
    const LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // Stands in when no level is loaded, so the marks are redrawn from no areas at all. It is
    // static because the call is given the map by reference to a lasting object.
    static const EditorTargetAreaU::AreaMap kNone;
    EditorTargetAreaU::Redraw(kind, marks, editor->levelConfig ? (*editor->levelConfig).*areas : kNone);
}

// Turns an editor option into its number, so that it can be range-checked and used as an offset.
template <typename E>
int Choice(E option) {
    return static_cast<int>(option);
}

}  // namespace

// --- Square blocks ------------------------------------------------------------------------------------------------

void BottleBoxU::UpdateSprite_Edit() { Redraw(kBottleBox); }
void BottleBoxU::Add(int tileIndex) {
    Place(kBottleBox, tileIndex, std::make_shared<BottleBoxConfig>(tileIndex), LargeElementType::BottleBox);
}
// Takes out the whole box from any of its cells.
void BottleBoxU::Remove(int tileIndex) { RemoveCovering(kBottleBox, tileIndex); }

void CakeBombU::UpdateSprite_Edit() { Redraw(kCakeBomb); }
void CakeBombU::Add(int tileIndex) {
    Place(kCakeBomb, tileIndex, std::make_shared<CakeBombConfig>(tileIndex), LargeElementType::CakeBomb);
}
void CakeBombU::Remove(int tileIndex) { RemoveCovering(kCakeBomb, tileIndex); }

void SafeBoxU::UpdateSprite_Edit() { Redraw(kSafeBox); }
void SafeBoxU::Add(int tileIndex, EditThirdSafeBoxType editType) {
    const int choice = Choice(editType);
    // The options run in step with the element types: choice 0 gives SafeBox1 and choice 2 the
    // type two after it. A number outside the range gives None instead of running into the types
    // that follow. Keep both enumerations in the same order.
    const auto type = choice >= 0 && choice <= Choice(EditThirdSafeBoxType::SafeBox5)
                          ? static_cast<LargeElementType>(static_cast<int>(LargeElementType::SafeBox1) + choice)
                          : LargeElementType::None;
    // The cells are marked with the chosen variant itself, unlike cat boxes and big candies, which
    // use one mark for all their variants.
    Place(kSafeBox, tileIndex, std::make_shared<SafeBoxConfig>(tileIndex, type), type);
}
void SafeBoxU::Remove(int tileIndex) { RemoveCovering(kSafeBox, tileIndex); }

void CatBoxU::UpdateSprite_Edit() { Redraw(kCatBox); }
void CatBoxU::Add(int tileIndex, EditThirdSnowManType editType) {
    const int choice = Choice(editType);
    const auto type = choice >= 0 && choice <= Choice(EditThirdSnowManType::CatBox5)
                          ? static_cast<LargeElementType>(static_cast<int>(LargeElementType::CatBox1) + choice)
                          : LargeElementType::None;
    // The cells are marked CatBox5 whichever variant was chosen; the choice is kept in the record,
    // and the preview is drawn from there.
    Place(kCatBox, tileIndex, std::make_shared<CatBoxConfig>(tileIndex, type), LargeElementType::CatBox5);
}
void CatBoxU::Remove(int tileIndex) { RemoveCovering(kCatBox, tileIndex); }

void BalloonBoxU::UpdateSprite_Edit() { Redraw(kBalloonBox); }
// The colour goes into the record alone. Template and cell mark are the same for every colour, so
// the preview has to get its colour through Init.
void BalloonBoxU::Add(int tileIndex, BallonBoxColorType colorType) {
    Place(kBalloonBox, tileIndex, std::make_shared<OilBoxConfig>(tileIndex, colorType), LargeElementType::OilBox);
}
void BalloonBoxU::Remove(int tileIndex) { RemoveCovering(kBalloonBox, tileIndex); }

void GopherBoxU::UpdateSprite_Edit() { Redraw(kGopherBox); }
void GopherBoxU::Add(int tileIndex) {
    Place(kGopherBox, tileIndex, std::make_shared<GopherBoxConfig>(tileIndex), LargeElementType::GopherBox);
}
void GopherBoxU::Remove(int tileIndex) { RemoveCovering(kGopherBox, tileIndex); }

void ShootingTargetBoxU::UpdateSprite_Edit() { Redraw(kShootingTargetBox); }
void ShootingTargetBoxU::Add(int tileIndex) {
    Place(kShootingTargetBox, tileIndex, std::make_shared<ShootingTargetBoxConfig>(tileIndex),
          LargeElementType::ShootingTargetBox);
}
void ShootingTargetBoxU::Remove(int tileIndex) { RemoveCovering(kShootingTargetBox, tileIndex); }

void ExplodeUmbrellaU::UpdateSprite_Edit() { Redraw(kExplodeUmbrella); }
void ExplodeUmbrellaU::Add(int tileIndex, LargeElementType umbrellaType) {
    auto record = std::make_shared<ExplodeUmbrellaConfig>(tileIndex);
    // Set before Place, which redraws at once and picks the template by this field.
    record->umbrellaType = umbrellaType;
    Place(kExplodeUmbrella, tileIndex, std::move(record), umbrellaType);
}
void ExplodeUmbrellaU::Remove(int tileIndex) { RemoveCovering(kExplodeUmbrella, tileIndex); }

void IncubatorU::UpdateSprite_Edit() { Redraw(kIncubator); }
void IncubatorU::Add(int tileIndex) {
    Place(kIncubator, tileIndex, std::make_shared<IncubatorConfig>(tileIndex), LargeElementType::BirdNest);
}
void IncubatorU::Remove(int tileIndex) { RemoveCovering(kIncubator, tileIndex); }
// The target areas are kept apart from the incubators' own records and previews, so
// UpdateSprite_Edit does not touch them and they are redrawn here.
void IncubatorU::UpdateTargetArea_Edit() {
    RedrawAreas(TargetMarks::Incubator, &LEMgr::incubatorTargetAreaList, &LevelConfig::incubatorTargetAreaDic);
}
void IncubatorU::SetTargetAreaEnable_Edit(bool enable) {
    EditorTargetAreaU::SetShown(&LEMgr::incubatorTargetAreaList, enable);
}

void BigCandyU::UpdateSprite_Edit() { Redraw(kBigCandy); }
void BigCandyU::Add(int tileIndex, EditThirdBigGummyType candyType) {
    // Place would make this test too, but the two rates are read from the editor before Place is
    // called, so a null has to be caught here.
    const LEMgr* editor = EditedLevel();
    if (!editor) return;
    const int choice = Choice(candyType);
    // The same offset scheme as for safe boxes: choice 1 gives the type after BigCandy1, and a
    // number out of range gives None.
    const auto type = choice >= 0 && choice <= Choice(EditThirdBigGummyType::BigCanndy4)
                          ? static_cast<LargeElementType>(static_cast<int>(LargeElementType::BigCandy1) + choice)
                          : LargeElementType::None;
    // The record carries the editor's two rates as they are set at the time of the click, next to
    // its type. The cells are marked BigCandy4 for every choice.
    Place(
        kBigCandy, tileIndex,
        std::make_shared<BigCandyConfig>(tileIndex, editor->EditGenMidGummyRate_H, editor->EditGenMidGummyRate_V, type),
        LargeElementType::BigCandy4);
}
void BigCandyU::Remove(int tileIndex) { RemoveCovering(kBigCandy, tileIndex); }
void BigCandyU::UpdateTargetArea_Edit() {
    RedrawAreas(TargetMarks::BigCandy, &LEMgr::bigGummyTargetAreaList, &LevelConfig::bigCandyExceptTargetAreaDic);
}
void BigCandyU::SetTargetAreaEnable_Edit(bool enable) {
    EditorTargetAreaU::SetShown(&LEMgr::bigGummyTargetAreaList, enable);
}

// --- The two-cell candy and the neon light -------------------------------------------------------------------------

void MidCandyU::UpdateSprite_Edit() { Redraw(kMidCandy); }
void MidCandyU::Add(int tileIndex, EditThirdMidCandyType candyType) {
    // Of the two known options, MiddleCanndy2 lies and MiddleCanndy1 stands. An unknown one is
    // treated as upright but typed None, so its record has no preview.
    const bool lying = candyType == EditThirdMidCandyType::MiddleCanndy2;
    const bool known = lying || candyType == EditThirdMidCandyType::MiddleCanndy1;
    const DirectionType direction = lying ? DirectionType::Horizontal : DirectionType::Vertical;
    // The clicked cell is the upper or left one of the pair. From row 3, column 2 the second cell
    // is row 3, column 3 when lying and row 4, column 2 when upright.
    const int second = TileU::GetIndex_ByDirection(tileIndex, lying ? DirectionType::Right : DirectionType::Down);
    const LargeElementType type = known ? LargeElementType::MidCandy2 : LargeElementType::None;
    auto record = std::make_shared<MidCandyConfig>(direction, type, tileIndex, second);
    Place(kMidCandy, tileIndex, std::move(record), type);
}
void MidCandyU::Remove(int tileIndex) { RemoveCovering(kMidCandy, tileIndex); }

void NeonLightU::UpdateSprite_Edit() { Redraw(kNeonLight); }
// Finds any shared cell, where Place compares anchors only. A light with its top-left cell at row
// 0, column 0 reaches row 2, column 2; a new one starting there has a free anchor but is refused
// for that one cell. Without a level the answer is false, with no tip.
bool NeonLightU::CheckIsCanAdd(const NeonLightConfig& config) {
    const LEMgr* editor = EditedLevel();
    if (!editor) return false;
    for (const auto& [key, light] : editor->levelConfig->neonLightConfigDic) {
        if (!light) continue;
        for (int tile : light->areaIndexList)
            if (config.Contain(tile)) {
                Tip("元素重合啦！");
                return false;
            }
    }
    return true;
}
void NeonLightU::Add(int tileIndex, NeonLightCircleColorType colorType, ElementColorType startColorType) {
    auto record = std::make_shared<NeonLightConfig>(tileIndex, colorType, startColorType);
    // Has to come before the call below, which takes the record over. The test for the board's
    // edge follows inside Place, so an overlap is reported first.
    if (!CheckIsCanAdd(*record)) return;
    Place(kNeonLight, tileIndex, std::move(record), LargeElementType::NeonLight);
}
void NeonLightU::Remove(int tileIndex) { RemoveCovering(kNeonLight, tileIndex); }

// --- Straight kinds -----------------------------------------------------------------------------------------------

void ColumnU::UpdateSprite_Edit() { Redraw(kColumn); }
void ColumnU::Add_Edit(int startIndex, int endIndex) {
    // With two tips given, the start check stays null and Lay skips it.
    Lay(kColumn, startIndex, endIndex, LargeElementType::WoodColumn,
        {"糖柱-旧卷尺 只能放在一条直线上！", "这个位置糖柱已存在！"});
}
void ColumnU::Remove_Edit(int tileIndex) { RemoveCovering(kColumn, tileIndex); }

void IceCrusherU::UpdateSprite_Edit() { Redraw(kIceCrusher); }
void IceCrusherU::Add_Edit(int startIndex, int endIndex) {
    // A crusher may not start where a candy-cane column starts.
    const auto onColumn = [](const LevelConfig& level, int start) { return level.columnDic.Contains(start); };
    Lay(kIceCrusher, startIndex, endIndex, LargeElementType::IceCrusher,
        {"碎冰机 只能放在一条直线上！", "这个位置碎冰机已存在！", onColumn, "这个位置糖柱已存在！"});
}
void IceCrusherU::Remove_Edit(int tileIndex) { RemoveCovering(kIceCrusher, tileIndex); }

void StoneColumnU::UpdateSprite_Edit() { Redraw(kStoneColumn); }
void StoneColumnU::Add_Edit(int startIndex, int endIndex) {
    Lay(kStoneColumn, startIndex, endIndex, LargeElementType::StoneColumn,
        {"石柱只能放在一条直线上！", "这个位置石柱已存在！"});
}
void StoneColumnU::Remove_Edit(int tileIndex) { RemoveCovering(kStoneColumn, tileIndex); }

void TapeMeasure2U::UpdateSprite_Edit() { Redraw(kTapeMeasure2); }
void TapeMeasure2U::Add_Edit(int startIndex, int endIndex) {
    Lay(kTapeMeasure2, startIndex, endIndex, LargeElementType::TapeMeasure2,
        {"新卷尺只能放在一条直线上！", "这个位置卷尺已存在！"});
}
void TapeMeasure2U::Remove_Edit(int tileIndex) { RemoveCovering(kTapeMeasure2, tileIndex); }

// --- The punch box ------------------------------------------------------------------------------------------------

void PunchBoxU::UpdateSprite_Edit() { Redraw(kPunchBox); }
// Always covers two neighbouring cells, however long the drag: its end only tells the direction.
// From row 2, column 3 a drag to row 2, column 7 takes column 4 as the second cell, and a drag to
// column 0 takes column 2.
void PunchBoxU::Add_Edit(int startIndex, int endIndex, LevelCollectType collectType) {
    LEMgr* editor = EditedLevel();
    if (!editor) return;
    auto& records = editor->levelConfig->punchBoxConfigDic;
    // Tested before the drag's shape, so on a taken start cell this tip wins over the others.
    if (records.Contains(startIndex)) {
        Tip("这个位置拳击盒子已存在！");
        return;
    }
    const int row = TileU::GetRow(startIndex), col = TileU::GetCol(startIndex);
    const int endRow = TileU::GetRow(endIndex), endCol = TileU::GetCol(endIndex);
    int secondRow = row, secondCol = col;
    if (row == endRow) {
        if (col == endCol) {
            Tip("拳击盒子需要至少两格！");
            return;
        }
        // Same row: one step left or right towards the end of the drag.
        secondCol += endCol < col ? -1 : 1;
    } else {
        if (col != endCol) {
            Tip("拳击盒子需要相邻的两格！");
            return;
        }
        // Same column: one step up or down. From row 5 to row 1 the second cell is in row 4.
        secondRow += endRow < row ? -1 : 1;
    }
    // The neighbour can lie past any edge of the board, not only above the first row.
    if (!OnBoard(*editor, secondRow, secondCol)) {
        Tip("拳击盒子最终格超出地图！");
        return;
    }
    // The index is formed only after row and column have passed the board test; the drag's real
    // end cell is not stored.
    auto record = std::make_shared<PunchBoxConfig>(startIndex, TileU::GetIndex(secondRow, secondCol));
    // The collect values are filled in before the redraw, which hands this same record to the
    // preview.
    record->collectType = collectType;
    record->collectCount = PunchBoxConfig::kDefaultCollectCount;
    record->collectPriority = 1;
    const std::vector<int> area = record->areaIndexList;
    records.Set(startIndex, std::move(record));
    Redraw(kPunchBox);
    EditorU::SetAreaLargeType(area, LargeElementType::PunchBox);
}
void PunchBoxU::Remove(int tileIndex) { RemoveCovering(kPunchBox, tileIndex); }

// --- Trains -------------------------------------------------------------------------------------------------------

void TrainU::UpdateSprite_Edit() { Redraw(kTrain); }

// Either lengthens a train or starts a new one. The three refusals below come first and hold for
// both cases.
void TrainU::Add_Edit(int startIndex, int endIndex) {
    LEMgr* editor = EditedLevel();
    if (!editor) return;
    auto& trains = editor->levelConfig->trainConfigDic;
    if (!InLine(startIndex, endIndex)) {
        Tip("小火车只能放在一条直线上！");
        return;
    }
    if (startIndex == endIndex) {
        Tip(kAtLeastTwoTip);
        return;
    }
    // Looks only at the cells under which trains are stored, their first ones; a start on another
    // cell of a train is dealt with by the loop below.
    if (trains.Contains(startIndex)) {
        Tip("这个位置小火车已存在！");
        return;
    }
    // A drag from a train's end cell lays its next run; from any other cell of a train it starts a new one.
    for (const auto& [key, train] : trains) {
        // The overlap test reads the last two cells of the rail, so a train with fewer than two is
        // passed over.
        if (!train || train->cornerIndexList.empty() || train->areaIndexList.size() < 2) continue;
        const auto& corners = train->cornerIndexList;
        const auto first = std::find(corners.begin(), corners.end(), startIndex);
        // Goes on only if the start is the train's last corner and does not occur earlier among
        // its corners. A corner in the middle does not count as an end.
        if (first == corners.end() || first != corners.end() - 1) continue;
        const auto& rail = train->areaIndexList;
        const int last = rail.back();
        // Both directions are seen from the rail's last cell: back along the rail, and on to the
        // drag's end. With a rail over columns 0, 1 and 2 of row 0, a drag from column 2 to column
        // 0 points left twice and is refused; one down to row 3 is accepted.
        if (TileU::GetDirection4(last, rail[rail.size() - 2]) == TileU::GetDirection4(last, endIndex)) {
            Tip("小火车续接不能重叠！");
            return;
        }
        // The stored record grows in place and keeps its key, so the train is still found under
        // its first cell.
        train->AppendLine(endIndex);
        // The list now holds the old run and the new one, and all of it is marked again.
        const std::vector<int> area = train->areaIndexList;
        Redraw(kTrain);
        EditorU::SetAreaLargeType(area, LargeElementType::Train);
        // The first train that ends here takes the run, and no new record is made.
        return;
    }
    // No train ends on the start cell, so a separate one is stored under it.
    auto train = std::make_shared<TrainConfig>(startIndex, endIndex);
    const std::vector<int> area = train->areaIndexList;
    trains.Set(startIndex, std::move(train));
    Redraw(kTrain);
    EditorU::SetAreaLargeType(area, LargeElementType::Train);
}

// Takes out the whole train with every run added to it, not just the run under the tile.
void TrainU::Remove_Edit(int tileIndex) { RemoveCovering(kTrain, tileIndex); }

// --- Every kind ---------------------------------------------------------------------------------------------------

void LargeElementsU::RemoveOver(int tileIndex) {
    // Takes at most one element of each kind, but may take several kinds in one call where they
    // share the tile.
    EachKind([tileIndex](const auto& look) { RemoveCovering(look, tileIndex); });
}

// Clears the tile of large elements, however many overlap there. With two bottle boxes and a safe
// box on it and nothing else in the level, the count goes from 3 to 1 to 0, and a last pass that
// takes nothing ends the loop.
void LargeElementsU::RemoveAllOver(int tileIndex) {
    const LEMgr* editor = EditedLevel();
    if (!editor) return;
    // Elements of one kind may overlap: each pass takes the first of each kind, until a pass takes none.
    for (size_t before = RecordCount(*editor->levelConfig) + 1; RecordCount(*editor->levelConfig) < before;) {
        // Noted before the pass, so the loop's condition compares the counts on either side of it.
        // The starting value is one above the real count, which lets the first pass run. Each
        // further pass needs a record gone, so the loop must end.
        before = RecordCount(*editor->levelConfig);
        RemoveOver(tileIndex);
    }
}

}  // namespace vr
