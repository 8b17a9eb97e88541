/*
 * Draws one cell of the editor grid from the edited level's records and writes the palette's
 * choices back into them. Reset binds the cell to a tile and empties it, and Init then draws its
 * layers through the update methods. The kind setters change the record alone, so an update method
 * has to follow before the change shows. Previews load asynchronously, and the counters in drawn_
 * decide whether a load that arrives still belongs to its layer. Observer events reach the enabled
 * cells together, and their handlers also touch preview lists on LEMgr that the cells share.
 */
#include "editor/LEGridItem.h"

#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/MagicBox.h"
#include "board/terrain/ObstructConfig.h"
#include "board/terrain/TileDirectionConfig.h"
#include "core/AssetQueue.h"
#include "core/DirectionTurn.h"
#include "core/NamePrefab.h"
#include "core/ObserverMgr.h"
#include "editor/EditorClipU.h"
#include "editor/EditorOrderU.h"
#include "editor/LEMgr.h"
#include "editor/authoring/AreaU.h"
#include "editor/authoring/LargeElementU.h"
#include "editor/authoring/TargetAreaU.h"
#include "elements/ElementSprite.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace vr {

VR_REGISTER_COMPONENT(LEGridItem)

namespace {

LEMgr* Editor() { return LEMgr::Instance(); }

void SetShown(const Ref<Node>& node, bool shown) {
    // A reference that yields no node is passed over, so a cell lacking one of its marks needs no
    // check by the caller.
    if (Node* n = node.Get()) n->SetActive(shown);
}

void DestroyAll(std::vector<Ref<Node>>& previews) {
    for (Ref<Node>& preview : previews)
        if (Node* node = preview.Get()) node->GetWorld().Destroy(*node);
    // The emptied list lets DestroyAll run again on it at once with nothing to do, which happens
    // when several cells handle the same event.
    previews.clear();
}

// The colour box's first strength of each colour choice of the palette.
BarrierElementType ColorBoxBase(EditThirdColorBoxType colour) {
    switch (colour) {
        case EditThirdColorBoxType::RedWoodBox1:
            return BarrierElementType::ColorBoxRed1;
        case EditThirdColorBoxType::GreenWoodBox1:
            return BarrierElementType::ColorBoxGreen1;
        case EditThirdColorBoxType::BlueWoodBox1:
            return BarrierElementType::ColorBoxBlue1;
        case EditThirdColorBoxType::YellowWoodBox1:
            return BarrierElementType::ColorBoxYellow1;
        case EditThirdColorBoxType::PinkWoodBox1:
            return BarrierElementType::ColorBoxPink1;
        // A choice that names no colour yields None, which ColorBoxType hands on without adding a
        // strength to it.
        default:
            return BarrierElementType::None;
    }
}

template <typename E>
E Offset(E base, int option) {
    // The option is a distance from the first kind of a family: 0 gives base itself and 2 the kind
    // numbered two above it. The family has to be numbered without gaps and the option has to stay
    // inside it, since the cast accepts whatever number results.
    return static_cast<E>(static_cast<int>(base) + option);
}

}  // namespace

// --- Life ---------------------------------------------------------------------------------------------------------

void LEGridItem::Start() {
    // The cell is its own click area.
    if (!btn) btn = Ref<Button>(GetNode().Get<Button>());
    if (Button* button = btn.Get()) button->AddListener(OwnedCallback<>(*this, [this] { OnClick(); }));
    if (Node* background = gridBg.Get()) EditorClipU::SetClip(*background);
}

void LEGridItem::OnEnable() {
    // Removed before it is added, so that enabling again does not leave this handler registered
    // twice.
    ObserverMgr::Remove_Int("LevelEditlayer_SetElelementVisible", this, &LEGridItem::onSetElementLayerVisible);
    ObserverMgr::Add_Int("LevelEditlayer_SetElelementVisible", this, &LEGridItem::onSetElementLayerVisible);
    ObserverMgr::Add("LevelEditlayer_UpdateTargetArea", this, &LEGridItem::refreshTargetArea);
    ObserverMgr::Add("LevelEditlayer_AddPuzzleDone", this, &LEGridItem::addPuzzleMapDone);
    ObserverMgr::Add("LevelEditlayer_ClearTempPuzzle", this, &LEGridItem::clearPuzzleTempIndexListAndResetRandom);
}

void LEGridItem::OnDisable() {
    // Each registration made in OnEnable is undone here with the same name and handler; an event
    // added there needs its removal here, or a disabled cell would go on being called.
    ObserverMgr::Remove_Int("LevelEditlayer_SetElelementVisible", this, &LEGridItem::onSetElementLayerVisible);
    ObserverMgr::Remove("LevelEditlayer_UpdateTargetArea", this, &LEGridItem::refreshTargetArea);
    ObserverMgr::Remove("LevelEditlayer_AddPuzzleDone", this, &LEGridItem::addPuzzleMapDone);
    ObserverMgr::Remove("LevelEditlayer_ClearTempPuzzle", this, &LEGridItem::clearPuzzleTempIndexListAndResetRandom);
}

std::shared_ptr<ElementConfig> LEGridItem::Record() const {
    LEMgr* editor = Editor();
    // Looked up on every call and not kept, because SetGridNone replaces the record object: a
    // stored pointer would go on writing into the discarded one. Null means no manager, no level
    // or no record for the tile.
    return editor && editor->levelConfig ? editor->levelConfig->GetElementConfig(tileIndex) : nullptr;
}

std::shared_ptr<TileConfig> LEGridItem::Tile() const {
    LEMgr* editor = Editor();
    return editor && editor->levelConfig ? editor->levelConfig->GetTileConfig(tileIndex) : nullptr;
}

void LEGridItem::Reset(int index) {
    // Set first, since Record and Tile look up whatever tileIndex holds at the moment.
    tileIndex = index;
    // Named by its tile, so that a cell can be found by where it is.
    GetNode().SetName("Cell_" + std::to_string(index));
    SetShown(entrance, false);
    SetShown(none, false);
    SetShown(exit, false);
    SetShown(direct, false);
    SetShown(text_Random, true);
    SetShown(gridBg, true);
    // Clearing also advances each layer's counter, so a preview still loading for the former tile
    // cannot appear in the rebound cell.
    for (Layer layer : {kElement, kCover, kSurround, kGround, kSky, kAppend}) ClearLayer(layer);
    for (Ref<Node>* holder : {&entranceGroupTrans, &magicBoxTrans, &portalTrans})
        if (Node* node = holder->Get(); node && !node->Children().empty())
            node->GetWorld().Destroy(*node->Children().front());
}

void LEGridItem::Init(int index) {
    tileIndex = index;
    SetShown(gridBg, true);
    auto tile = Tile();
    // A bare tile loses its background and random label. It is marked instead when a move path
    // starts on it.
    if (tile && tile->IsBareTile()) {
        SetShown(gridBg, false);
        SetShown(text_Random, false);
        const int row = TileU::GetRow(tileIndex), col = TileU::GetCol(tileIndex);
        // The level needs no check of its own here: Tile could not have returned a record without
        // one.
        if (LEMgr* editor = Editor())
            for (const auto& path : editor->levelConfig->moveGrids) {
                if (!path || path->path.empty()) continue;
                // Path points hold the column in x and the row in y, so the cell at row 2, column
                // 5 matches a first point of (5, 2). Later points of a path are not looked at.
                const glm::vec2 first = path->path.front();
                if (static_cast<int>(first.x) == col && static_cast<int>(first.y) == row) {
                    SetShown(movegirdBg, true);
                    break;
                }
            }
    }
    // Flex, special and barrier kinds share the element layer. The flex step runs first because it
    // is the one that clears the layer and sets the labels for an empty cell; the other two return
    // without touching it when the record has no such kind.
    updateFlexLayer();
    updateSpecialLayer();
    updateBarrierLayer();
    updateGroundLayer();
    updateSurroundLayer();
    updateCoverLayer();
    updateSkyLayer();
    updateAppendLayer();
    SetDirect();
}

// --- Previews -----------------------------------------------------------------------------------------------------

Ref<Node>& LEGridItem::LayerNode(Layer layer) {
    switch (layer) {
        case kGround:
            return groundTrans;
        case kSurround:
            return surroundTrans;
        case kCover:
            return coverTrans;
        case kSky:
            return skyTrans;
        case kAppend:
            return appendTrans;
        // The element holder serves kElement and stands in for a layer value not listed above.
        default:
            return elementTrans;
    }
}

void LEGridItem::ClearLayer(Layer layer) {
    // A load still on its way belongs to the preview being cleared: it is dropped when it arrives.
    ++drawn_[layer];
    // Destroying the first child is enough because DrawLayer clears before it loads, which keeps a
    // layer at one preview. The counter has moved even if there is no child yet, as the preview
    // may still be loading.
    Node* holder = LayerNode(layer).Get();
    if (holder && !holder->Children().empty()) holder->GetWorld().Destroy(*holder->Children().front());
}

void LEGridItem::DrawLayer(Layer layer, const std::string& path, bool initForEditor, int initTile) {
    ClearLayer(layer);
    Node* holder = LayerNode(layer).Get();
    LEMgr* editor = Editor();
    if (!holder || !editor) return;
    // Taken after ClearLayer has advanced the counter. If this draw holds 5 and another draw or
    // clear follows before the load arrives, the counter stands at 6, and the callback sees the
    // mismatch and discards its node.
    const uint32_t draw = drawn_[layer];
    // The callback holds a reference and not a bare this, because the cell can be gone by the time
    // the load completes.
    Ref<LEGridItem> self(this);
    AssetUEx::Instantiate(
        *editor, path, holder,
        InstanceCallback([self, layer, draw, initForEditor, initTile](const std::string&, Node* made) {
            // Without a node the layer simply stays empty; it was already cleared before the
            // request.
            if (!made) return;
            LEGridItem* cell = self.Get();
            if (!cell || cell->drawn_[layer] != draw) {
                // The outdated node has already been created, so it has to be destroyed here or it
                // would stay beside the current preview.
                made->GetWorld().Destroy(*made);
                return;
            }
            EditorClipU::SetClip(*made);
            if (layer == kGround) EditorOrderU::SetOrder(*made, OrderInLayer::Ground);
            // The tile passed on is the one whose record is drawn, which updateBarrierLayer can
            // take from another cell. A prefab without an ElementSprite is shown as it is.
            if (initForEditor)
                if (ElementSprite* element = made->Get<ElementSprite>()) element->Init_Edit(initTile, made);
        }));
}

void LEGridItem::HideLabels() {
    SetShown(text_Random, false);
    SetShown(none, false);
}

void LEGridItem::updateFlexLayer() {
    auto record = Record();
    if (!record) return;
    // A flex kind decides the layer by itself. Without one, the layer is emptied only if no
    // barrier or special kind claims it; otherwise their own update methods have to redraw it.
    if (record->flexType != FlexElementType::None) {
        HideLabels();
        ClearLayer(kElement);
        // The random jewel is shown by its label instead of a prefab. HideLabels has just switched
        // that label off, so it is switched on again here.
        if (record->flexType == FlexElementType::Jewel_Random) {
            SetShown(text_Random, true);
            return;
        }
        DrawLayer(kElement, NamePrefab::GetPrefabFullPath(record->flexType), true, tileIndex);
        return;
    }
    if (record->barrierType == BarrierElementType::None && record->specialType == SpecialElementType::None) {
        SetShown(text_Random, false);
        // A cell under an obstacle on several cells is not empty: the obstacle's preview shows there, unlabelled.
        SetShown(none, record->largeType == LargeElementType::None);
        ClearLayer(kElement);
    }
}

void LEGridItem::updateSpecialLayer() {
    auto record = Record();
    // Returning without clearing is needed: with no special kind in the record, the layer may hold
    // the preview of a jewel or a barrier.
    if (!record || record->specialType == SpecialElementType::None) return;
    HideLabels();
    DrawLayer(kElement, NamePrefab::GetPrefabFullPath(record->specialType), true, tileIndex);
}

void LEGridItem::updateBarrierLayer(int target) {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    // A negative target stands for the cell's own tile. With target 30, a cell on tile 12 draws
    // the barrier recorded at 30 in its own element layer and initialises the preview for 30.
    const int source = target < 0 ? tileIndex : target;
    auto record = editor->levelConfig->GetElementConfig(source);
    // Kinds numbered up to and including Random have no preview here, and the layer is left as it
    // was.
    if (!record || static_cast<int>(record->barrierType) <= static_cast<int>(BarrierElementType::Random)) return;
    HideLabels();
    DrawLayer(kElement, NamePrefab::GetPrefabFullPath(record->barrierType), true, source);
}

void LEGridItem::updateGroundLayer() {
    auto record = Record();
    // Cleared whether or not a ground follows, so that a record set back to None takes its old
    // preview away. The other layers with a holder to themselves do the same.
    ClearLayer(kGround);
    if (record && record->groundType != GroundType::None)
        DrawLayer(kGround, NamePrefab::GetPrefabFullPath(record->groundType), true, tileIndex);
}

void LEGridItem::updateSurroundLayer() {
    auto record = Record();
    ClearLayer(kSurround);
    // Surround, cover and append previews pass false and so skip Init_Edit, unlike the element,
    // ground and sky ones.
    if (record && record->surroundType != SurroundType::None)
        DrawLayer(kSurround, NamePrefab::GetPrefabFullPath(record->surroundType), false, tileIndex);
}

void LEGridItem::updateCoverLayer() {
    auto record = Record();
    ClearLayer(kCover);
    if (record && record->coverType != CoverType::None)
        DrawLayer(kCover, NamePrefab::GetPrefabFullPath(record->coverType), false, tileIndex);
}

void LEGridItem::updateSkyLayer() {
    auto record = Record();
    // The old sky is hidden before it is destroyed, so it is out of sight even if the node lingers
    // for a moment.
    if (Node* holder = skyTrans.Get(); holder && !holder->Children().empty())
        holder->Children().front()->SetActive(false);
    ClearLayer(kSky);
    if (record && record->skyType != SkyType::None)
        DrawLayer(kSky, NamePrefab::GetPrefabFullPath(record->skyType), true, tileIndex);
}

void LEGridItem::updateAppendLayer() {
    auto record = Record();
    ClearLayer(kAppend);
    if (record && record->appendType != AppendType::None)
        DrawLayer(kAppend, NamePrefab::GetPrefabFullPath(record->appendType), false, tileIndex);
}

void LEGridItem::SetDirect() {
    auto tile = Tile();
    Node* arrow = direct.Get();
    if (!tile || !arrow) return;
    // The arrow is drawn pointing right; a straight fall down is the default and not shown.
    const DirectionType fall = tile->moveToDirection;
    // Only a straight fall sets the arrow. Where the tile turns, with different directions in and
    // out, the arrow keeps the state it had, which after Reset is hidden. The path check below
    // runs last, so it overrides what is decided here.
    if (tile->moveFromDirection == fall && DirectionTurn::IsStraight(fall)) {
        arrow->SetLocalRotation(DirectionTurn::Degrees(DirectionType::Right, fall));
        arrow->SetActive(fall != DirectionType::Down);
    }
    // A cell on a gravity path shows the path's own arrows.
    if (LEMgr* editor = Editor())
        for (const auto& [key, path] : editor->levelConfig->tileDirectionDic)
            if (path && std::find(path->allPointIndexs.begin(), path->allPointIndexs.end(), tileIndex) !=
                            path->allPointIndexs.end())
                arrow->SetActive(false);
}

// --- Setters ------------------------------------------------------------------------------------------------------

void LEGridItem::SetFlexType(FlexElementType kind) {
    // Flex, special and barrier kinds exclude one another because they share one preview layer, so
    // each of these three setters clears the other two fields. The large type and the ground,
    // surround, cover, sky and append kinds are left alone.
    if (auto record = Record()) {
        record->flexType = kind;
        record->specialType = SpecialElementType::None;
        record->barrierType = BarrierElementType::None;
    }
}

void LEGridItem::SetSpecialType(SpecialElementType kind) {
    if (auto record = Record()) {
        record->specialType = kind;
        record->flexType = FlexElementType::None;
        record->barrierType = BarrierElementType::None;
    }
}

void LEGridItem::SetBarrierType(BarrierElementType kind) {
    // This writes without asking IsCanDeleteBarrier; that check guards only the paths that set a
    // cell to random or none.
    if (auto record = Record()) {
        record->barrierType = kind;
        record->flexType = FlexElementType::None;
        record->specialType = SpecialElementType::None;
    }
}

void LEGridItem::SetSkyType(SkyType kind) {
    if (auto record = Record()) record->skyType = kind;
}

void LEGridItem::setGroundType_None() {
    if (auto record = Record()) record->groundType = GroundType::None;
}

void LEGridItem::setSurroundType_None() {
    if (auto record = Record()) record->surroundType = SurroundType::None;
}

void LEGridItem::setCoverType_None() {
    if (auto record = Record()) record->coverType = CoverType::None;
}

void LEGridItem::SetEnterType() {
    // The mark belongs to this cell, while the entrance itself is registered with the manager
    // under the tile index.
    SetShown(entrance, true);
    if (LEMgr* editor = Editor()) editor->AddEntrance(tileIndex);
}

void LEGridItem::SetMagicBoxType() {
    // The entrance mark gives way to the magic box, so a tile that carried the mark before does
    // not show both.
    SetShown(entrance, false);
    if (LEMgr* editor = Editor()) editor->AddMagicBox(tileIndex);
}

void LEGridItem::SetExitType() {
    SetShown(exit, true);
    if (LEMgr* editor = Editor()) editor->AddExit(tileIndex);
}

bool LEGridItem::IsCanDeleteBarrier(BarrierElementType barrierType) const {
    // A disk rack can be replaced only while the disk rack tool is the one selected. With the wood
    // box tool chosen, setting such a cell to random or none leaves it unchanged unless forced.
    if (barrierType != BarrierElementType::DiskRack) return true;
    const LEMgr* editor = Editor();
    return editor && editor->editFirstType == EditFirstType::Barrier &&
           editor->editSecondType_barrier == EditSecondBarrierType::DiskRack;
}

void LEGridItem::SetElementType_Random(bool isForce) {
    auto record = Record();
    // SetFlexType also clears the barrier, which is why the barrier kind has to be tested first.
    if (record && (isForce || IsCanDeleteBarrier(record->barrierType))) SetFlexType(FlexElementType::Jewel_Random);
}

void LEGridItem::SetElementType_None() {
    auto record = Record();
    if (record && IsCanDeleteBarrier(record->barrierType)) SetFlexType(FlexElementType::None);
}

void LEGridItem::SetElementType_Jewel(int option) {
    // Random is recognised by its own palette value and not by distance. Any other option counts
    // from Jewel_Red, so 0 is Jewel_Red and 1 the kind after it.
    SetFlexType(option == static_cast<int>(EditThirdJewelType::Jewel_Random)
                    ? FlexElementType::Jewel_Random
                    : Offset(FlexElementType::Jewel_Red, option));
}

void LEGridItem::SetElementType_Puzzle(int option) {
    // Apart from Random, an option n gives the kind numbered n above Jewel_Random, so the
    // palette's enum and FlexElementType have to stay in step.
    SetFlexType(option == static_cast<int>(EditThirdPuzzleType::Random)
                    ? FlexElementType::Puzzle_Random
                    : Offset(FlexElementType::Jewel_Random, option));
}

void LEGridItem::SetElementType_bubbleMachine(int option) {
    // The bubble count is stored in the record with the machine, so a later change of the editor's
    // default does not alter machines already placed.
    if (auto record = Record())
        if (LEMgr* editor = Editor())
            record->BubbleMachineGenBubbleCount = editor->EditBubbleMachineGenBubbleDefaultCount;
    SetFlexType(option == static_cast<int>(EditThirdBubbleMachineType::BubbleMachine_Random)
                    ? FlexElementType::BubbleMachine_Random
                    : Offset(FlexElementType::BubbleMachine_Red, option));
}

// In this group the option is counted from the first kind of the family, so 0 gives the kind named
// in the call. Inserting a value into the middle of a family would shift what the palette places.
void LEGridItem::SetElementType_donut(int option) { SetFlexType(Offset(FlexElementType::Rozuz1, option)); }
void LEGridItem::SetElementType_PhoneCall(int option) { SetFlexType(Offset(FlexElementType::PhoneCall_Open, option)); }
void LEGridItem::SetElementType_RingBox(int option) { SetFlexType(Offset(FlexElementType::RingBox1, option)); }
void LEGridItem::SetElementType_biscuit(int option) { SetFlexType(Offset(FlexElementType::Cookie1, option)); }
// The option here is already a FlexElementType number, not a distance from a first kind.
void LEGridItem::SetElementType_LuckyClover(int option) { SetFlexType(static_cast<FlexElementType>(option)); }
void LEGridItem::SetElementType_CrossCarpet(int option) { SetFlexType(Offset(FlexElementType::CrossCarpet1, option)); }
void LEGridItem::SetElementType_snow(int option) { SetFlexType(Offset(FlexElementType::Snow1, option)); }
void LEGridItem::SetElementType_Lamp(int option) { SetFlexType(Offset(FlexElementType::Lamp1, option)); }
// Goes through SetSpecialType, so the cell's flex and barrier kinds are cleared, and
// updateSpecialLayer is the method that draws the result.
void LEGridItem::SetElementType_Special(int option) { SetSpecialType(Offset(SpecialElementType::SpecialRow, option)); }
// The option is ignored in these four, since each places a single fixed kind.
void LEGridItem::SetElementType_Penguin(int) { SetFlexType(FlexElementType::Bird); }
void LEGridItem::SetElementType_Ghost(int) { SetFlexType(FlexElementType::Ghost); }
void LEGridItem::SetElementType_Locket(int) { SetFlexType(FlexElementType::Locket); }
void LEGridItem::SetElementType_Coin(int) { SetFlexType(FlexElementType::Coin); }

// The barrier setters follow the same counting, through SetBarrierType. Those without a parameter
// place one fixed kind.
void LEGridItem::SetBarrierType_ShoeBox(int option) { SetBarrierType(Offset(BarrierElementType::ShoeBox1, option)); }
void LEGridItem::SetBarrierType_StoneCat(int option) { SetBarrierType(Offset(BarrierElementType::StoneCat1, option)); }
void LEGridItem::SetBarrierType_PhotoSpawn() { SetBarrierType(BarrierElementType::PhotoSpawn); }
void LEGridItem::SetBarrierType_BedsideTable(int option) {
    SetBarrierType(Offset(BarrierElementType::BedTable1, option));
}
void LEGridItem::SetBarrierType_HamsterBox(int option) {
    SetBarrierType(Offset(BarrierElementType::HamsterBox1, option));
}
void LEGridItem::SetBarrierType_BowTie(int option) { SetBarrierType(Offset(BarrierElementType::BowTie1, option)); }
void LEGridItem::SetBarrierType_SmallFishTank() { SetBarrierType(BarrierElementType::SmallFishTank); }
// Palette and barrier names differ in places: the candy jar is CandySpawn, the vending machine
// SodaSpawn and the top hat FlowerSpawn.
void LEGridItem::SetBarrierType_CandyJar() { SetBarrierType(BarrierElementType::CandySpawn); }
void LEGridItem::SetBarrierType_WoodBox(int option) { SetBarrierType(Offset(BarrierElementType::WoodBox1, option)); }
void LEGridItem::SetBarrierType_DiskRack() { SetBarrierType(BarrierElementType::DiskRack); }
void LEGridItem::SetBarrierType_VendingMachine() { SetBarrierType(BarrierElementType::SodaSpawn); }
void LEGridItem::SetBarrierType_TopHat() { SetBarrierType(BarrierElementType::FlowerSpawn); }
void LEGridItem::SetBarrierType_PizzaSpawn(int option) {
    SetBarrierType(Offset(BarrierElementType::PizzaSpawn1, option));
}

BarrierElementType LEGridItem::ColorBoxType(int option) {
    const LEMgr* editor = Editor();
    if (!editor) return BarrierElementType::None;
    const BarrierElementType base = ColorBoxBase(editor->editThirdType_ColorBox);
    // The colour comes from the manager's selection and the strength from the option: the red
    // choice with option 2 gives the kind two above ColorBoxRed1. None is returned as it stands,
    // because an offset from it would name an unrelated barrier.
    return base == BarrierElementType::None ? base : Offset(base, option);
}

void LEGridItem::SetBarrierType_ColorBox(int option) {
    const BarrierElementType kind = ColorBoxType(option);
    // With no colour chosen the cell keeps what it holds instead of being emptied.
    if (kind != BarrierElementType::None) SetBarrierType(kind);
}

// A barrier lies in the same layer as a piece, so making it random or removing it is the same
// operation, including the disk rack check.
void LEGridItem::SetBarrierType_Random(bool isForce) { SetElementType_Random(isForce); }
void LEGridItem::setBarrierType_None() { SetElementType_None(); }

void LEGridItem::SetGroundType_Glass(int option) {
    // Options 0 and 1 give Blanket1 and the kind after it; from 2 upwards the ground becomes
    // Carpet.
    if (auto record = Record())
        record->groundType = option <= 1 ? Offset(GroundType::Blanket1, option) : GroundType::Carpet;
}

void LEGridItem::SetGroundType_Carpet() {
    if (auto record = Record()) record->groundType = GroundType::Carpet;
}

void LEGridItem::SetSurroundType_IceCube(int option) {
    // Surround and chain lock are kept in their own fields, so the piece in the cell stays as it
    // is.
    if (auto record = Record()) record->surroundType = Offset(SurroundType::IceCube1, option);
}

void LEGridItem::SetCoverType_ChainLock(int option) {
    if (auto record = Record()) record->coverType = Offset(CoverType::ChainLock1, option);
}

void LEGridItem::SetCoverType_TinCan(int option) {
    // Emptying the cell through SetFlexType clears a special piece or a barrier as well as a
    // jewel.
    if (auto record = Record()) record->coverType = Offset(CoverType::TinCan1, option);
    // A tin can holds no piece.
    SetFlexType(FlexElementType::None);
}

// --- Tiles and magic boxes ----------------------------------------------------------------------------------------

void LEGridItem::SetGridNone() {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    SetShown(gridBg, false);
    SetShown(exit, false);
    SetShown(entrance, false);
    SetShown(text_Random, false);
    // The tile is taken off the manager's entrances and exits too, since hiding the marks changes
    // only what is shown.
    editor->RemoveEntance(tileIndex);
    editor->RemoveExit(tileIndex);
    // The layers are cleared in the old record before it is replaced, so code still holding that
    // object does not see kinds that are gone from the board.
    if (auto record = Record()) {
        record->groundType = GroundType::None;
        record->surroundType = SurroundType::None;
        record->skyType = SkyType::None;
        record->coverType = CoverType::None;
    }
    if (auto tile = Tile()) tile->tileType = TileType::Empty;
    auto empty = std::make_shared<ElementConfig>();
    empty->tileIndex = tileIndex;
    // The fresh record carries the tile index and otherwise the ElementConfig defaults. The swap
    // has to come before the updates below, which look the record up again and would otherwise
    // draw the old contents.
    editor->levelConfig->SetElementConfigByElementIndex(tileIndex, empty);
    updateFlexLayer();
    updateGroundLayer();
    updateSurroundLayer();
    updateCoverLayer();
    // The sky is gone from the record too: its preview goes with it.
    updateSkyLayer();
}

void LEGridItem::RemoveHat() {
    LEMgr* editor = Editor();
    // Nothing happens on a tile that is not a magic box, so this can be called on any cell.
    if (!editor || !editor->IsMagicBox(tileIndex)) return;
    // The preview is destroyed before its entry is removed, because the pointer leads into the
    // dictionary and is of no use after Remove.
    if (Ref<Node>* preview = editor->magicBoxObjDic.Find(tileIndex)) {
        if (Node* box = preview->Get()) box->GetWorld().Destroy(*box);
        editor->magicBoxObjDic.Remove(tileIndex);
    }
    // A magic box is known in several places: the manager, the level's box configuration and the
    // custom chances of the entrance. All are removed together so that none still refers to this
    // tile.
    editor->RemoveMagicBox(tileIndex);
    editor->levelConfig->magicBoxConfigDic.Remove(tileIndex);
    editor->levelConfig->RemoveEntrance_CustomChanceConfig_ByElementIndex(tileIndex);
}

// --- The palette's events -----------------------------------------------------------------------------------------

void LEGridItem::updateAllLargeElement() {
    // These calls take no cell: obstacles on several cells have previews of their own, kept
    // outside the cells' layers, and are refreshed for the whole board.
    BottleBoxU::UpdateSprite_Edit();
    CakeBombU::UpdateSprite_Edit();
    SafeBoxU::UpdateSprite_Edit();
    BigCandyU::UpdateSprite_Edit();
    BigCandyU::UpdateTargetArea_Edit();
    MidCandyU::UpdateSprite_Edit();
    NeonLightU::UpdateSprite_Edit();
    StoneColumnU::UpdateSprite_Edit();
    TapeMeasure2U::UpdateSprite_Edit();
    IceCrusherU::UpdateSprite_Edit();
    ShootingTargetBoxU::UpdateSprite_Edit();
    TrainU::UpdateSprite_Edit();
    ColumnU::UpdateSprite_Edit();
    BalloonBoxU::UpdateSprite_Edit();
    GopherBoxU::UpdateSprite_Edit();
    CatBoxU::UpdateSprite_Edit();
    // The incubators' previews went with the rest when the layer was hidden: they come back with them.
    IncubatorU::UpdateSprite_Edit();
    IncubatorU::UpdateTargetArea_Edit();
}

void LEGridItem::clearAllLargeElement() {
    LEMgr* editor = Editor();
    if (!editor) return;
    // The lists belong to the manager, not to this cell. When a hide event reaches many cells, the
    // first empties them and the rest find nothing to destroy. Only previews go; the level's
    // records stay, which is what lets them be drawn again.
    for (auto* list :
         {&editor->tapeMeasureList, &editor->iceCrusherList, &editor->milkBasketList, &editor->TntList,
          &editor->safeBoxList, &editor->bigGummyList, &editor->middleCandyList, &editor->neonLightList,
          &editor->stoneColumnList, &editor->tapeMeasure2List, &editor->shootingTargetBoxList, &editor->trainList,
          &editor->balloonBoxList, &editor->gopherBoxList, &editor->snowmanList, &editor->incubatorList})
        DestroyAll(*list);
}

void LEGridItem::onSetElementLayerVisible(int32_t layer) {
    // May be null. The update methods check the record for themselves, and the hiding branches
    // below test it before reading a kind.
    auto record = Record();
    switch (static_cast<EdityRefreshType>(layer)) {
        case EdityRefreshType::Flex:
            if (LESelection::isFlexLayerVisible) {
                updateFlexLayer();
                updateBarrierLayer();
                updateAllLargeElement();
            } else {
                // A special piece shares the element layer but has its own visibility switch, so a
                // cell holding only a special kind keeps its preview here.
                if (record && (record->flexType != FlexElementType::None ||
                               static_cast<int>(record->barrierType) > static_cast<int>(BarrierElementType::Random) ||
                               record->largeType != LargeElementType::None)) {
                    HideLabels();
                    ClearLayer(kElement);
                }
                clearAllLargeElement();
            }
            break;
        case EdityRefreshType::Ground:
            // Hiding removes the preview and leaves the record alone, so showing the layer again
            // redraws the same ground. Surround and cover work alike.
            LESelection::isGroundLayerVisible ? updateGroundLayer() : ClearLayer(kGround);
            break;
        case EdityRefreshType::Sourround:
            LESelection::isSurroundLayerVisible ? updateSurroundLayer() : ClearLayer(kSurround);
            break;
        case EdityRefreshType::Cover:
            LESelection::isCoverLayerVisible ? updateCoverLayer() : ClearLayer(kCover);
            break;
        case EdityRefreshType::Sky:
            if (LESelection::isSkyLayerVisible) {
                updateSkyLayer();
                TableClothU::UpdateSprite_Edit();
                BlindsU::UpdateSprite_Edit();
                // The puzzle maps were cleared with the other skies: they come back with them.
                PuzzleMapU::UpdateSprite_Edit();
            } else if (LEMgr* editor = Editor()) {
                ClearLayer(kSky);
                // These three lists hold sky previews spanning several cells; clearAllLargeElement
                // leaves them out, so that hiding the element layer does not remove them.
                DestroyAll(editor->picnicClothsList);
                DestroyAll(editor->blindsList);
                DestroyAll(editor->puzzleMapList);
            }
            break;
        case EdityRefreshType::Special:
            if (LESelection::isSpecialLayerVisible) {
                // Hiding is limited to cells with a special kind, because clearing the shared
                // element layer elsewhere would remove a jewel or barrier.
                updateSpecialLayer();
            } else if (record && record->specialType != SpecialElementType::None) {
                HideLabels();
                ClearLayer(kElement);
            }
            break;
        default:
            break;
    }
}

void LEGridItem::refreshTargetArea() {
    const LEMgr* editor = Editor();
    if (!editor) return;
    // A target area stays visible only while its tool is selected. For the first four this method
    // just hides; the big gummy and incubator areas are also redrawn when theirs is the current
    // tool.
    if (editor->editSecondType_element != EditSecondElementType::BubbleMachine)
        BubbleMachineU::SetTargetAreaEnable(false);
    if (editor->editSecondType_barrier != EditSecondBarrierType::BedsideTable)
        BedTableU::SetTargetAreaEnable_Edit(false);
    if (editor->editSecondType_barrier != EditSecondBarrierType::PizzaSpawn)
        PizzaSpawnU::SetTargetAreaEnable_Edit(false);
    if (editor->editSecondType_barrier != EditSecondBarrierType::TopHat) TopHatU::SetTargetAreaEnable_Edit(false);
    if (editor->editSecondType_large == EditSecondLargeType::BigGummy)
        BigCandyU::UpdateTargetArea_Edit();
    else
        BigCandyU::SetTargetAreaEnable_Edit(false);
    if (editor->editSecondType_large == EditSecondLargeType::Incubator)
        IncubatorU::UpdateTargetArea_Edit();
    else
        IncubatorU::SetTargetAreaEnable_Edit(false);
}

void LEGridItem::addPuzzleMapDone() {
    // Called before the clearing, while the picked cells are still in puzzleTmpIndexList;
    // afterwards the list is empty.
    if (LEMgr* editor = Editor()) editor->AddPuzzleMapDone();
    clearPuzzleTempIndexListAndResetRandom();
}

void LEGridItem::clearPuzzleTempIndexListAndResetRandom() {
    LEMgr* editor = Editor();
    if (!editor || !editor->levelConfig) return;
    // The picked cells may be anywhere on the grid: each shows its sky gone, not only the cell clicked.
    std::vector<int> picked;
    // The swap empties the shared list before the loop. The event reaches each enabled cell, so
    // the first one handles all picks and the later ones find none and only redraw their own sky.
    picked.swap(editor->puzzleTmpIndexList);
    for (int tile : picked) {
        if (auto record = editor->levelConfig->GetElementConfig(tile)) record->skyType = SkyType::None;
        // This cell is skipped because the call after the loop redraws it, whether or not it was
        // among the picks.
        if (auto* item = editor->mapGridItemDic.Find(tile); item && item->Get() && item->Get() != this)
            item->Get()->updateSkyLayer();
    }
    updateSkyLayer();
}

}  // namespace vr
