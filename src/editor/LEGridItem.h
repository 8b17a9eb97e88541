// One cell of the level editor's grid, bound to a tile of the edited level. It draws the tile's layers as previews
// of the kinds' own templates, writes the tile's records when a tool says so, hears the palette's layer switches and
// turns a click into an edit with the chosen tool.
#pragma once
#include "core/ElementTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

#include <cstdint>
#include <string>

namespace vr {

struct ElementConfig;
struct PointerEventData;
struct TileConfig;

class LEGridItem : public Component {
    VR_COMPONENT(LEGridItem, Component)
public:
    Ref<Button> btn;
    Ref<Node> gridBg;
    // The marks of an entrance, an exit, a random jewel and an empty cell.
    Ref<Node> entrance;
    Ref<Node> exit;
    Ref<Node> text_Random;
    Ref<Node> none;
    // The nodes the previews hang on: large elements and walls, gravity arrows, then one per layer.
    Ref<Node> commonTrans;
    Ref<Node> tileTrans;
    Ref<Node> groundTrans;
    Ref<Node> elementTrans;
    Ref<Node> appendTrans;
    Ref<Node> coverTrans;
    Ref<Node> surroundTrans;
    Ref<Node> skyTrans;
    // Conveyors and the points of links being drawn.
    Ref<Node> TopTrans;
    Ref<Node> movegirdBg;
    // The cell's own fall-direction arrow.
    Ref<Node> direct;
    Ref<Node> flag;
    Ref<Node> entranceGroupTrans;
    Ref<Node> magicBoxTrans;
    Ref<Node> portalTrans;
    Ref<Node> tileSpriteTrans;
    Ref<Node> tileUITrans;
    VR_FIELDS(btn, gridBg, entrance, exit, text_Random, none, commonTrans, tileTrans, groundTrans, elementTrans,
              appendTrans, coverTrans, surroundTrans, skyTrans, TopTrans, movegirdBg, direct, flag, entranceGroupTrans,
              magicBoxTrans, portalTrans, tileSpriteTrans, tileUITrans)

public:
    int tileIndex = 0;
    // The red line of a drag under way.
    Ref<Node> lineRendererObj;

    // Binds the cell to a tile and clears what it showed.
    void Reset(int index);
    // Draws the tile from the edited level.
    void Init(int index);

    // Layer redraws from the tile's record.
    void updateFlexLayer();
    void updateSpecialLayer();
    // The barrier of the target tile (the cell's own for a negative one) drawn on this cell.
    void updateBarrierLayer(int target = -1);
    void updateGroundLayer();
    void updateSurroundLayer();
    void updateCoverLayer();
    void updateSkyLayer();
    void updateAppendLayer();
    void SetDirect();

    // Setters of the tile's records; none of them redraws.
    void SetFlexType(FlexElementType kind);
    void SetSpecialType(SpecialElementType kind);
    void SetBarrierType(BarrierElementType kind);
    void SetSkyType(SkyType kind);
    void setGroundType_None();
    void setSurroundType_None();
    void setCoverType_None();
    void SetEnterType();
    void SetMagicBoxType();
    void SetExitType();
    void SetElementType_Random(bool isForce);
    void SetElementType_None();
    bool IsCanDeleteBarrier(BarrierElementType barrierType) const;
    void SetElementType_Jewel(int option);
    void SetElementType_Puzzle(int option);
    void SetElementType_bubbleMachine(int option);
    void SetElementType_donut(int option);
    void SetElementType_PhoneCall(int option);
    void SetElementType_RingBox(int option);
    void SetElementType_biscuit(int option);
    void SetElementType_LuckyClover(int option);
    void SetElementType_CrossCarpet(int option);
    void SetElementType_snow(int option);
    void SetElementType_Lamp(int option);
    void SetElementType_Special(int option);
    void SetElementType_Penguin(int option = 0);
    void SetElementType_Ghost(int option = 0);
    void SetElementType_Locket(int option = 0);
    void SetElementType_Coin(int option = 0);
    void SetBarrierType_ShoeBox(int option);
    void SetBarrierType_StoneCat(int option);
    void SetBarrierType_PhotoSpawn();
    void SetBarrierType_BedsideTable(int option);
    void SetBarrierType_HamsterBox(int option);
    void SetBarrierType_BowTie(int option);
    void SetBarrierType_SmallFishTank();
    void SetBarrierType_CandyJar();
    void SetBarrierType_WoodBox(int option);
    void SetBarrierType_DiskRack();
    void SetBarrierType_VendingMachine();
    void SetBarrierType_TopHat();
    void SetBarrierType_PizzaSpawn(int option);
    void SetBarrierType_ColorBox(int option);
    // The colour box of the palette's colour with the hit-point choice (0 to 2); None without a colour.
    static BarrierElementType ColorBoxType(int option);
    // The hit-point choice of the colour-box option panel.
    static int ColorBoxHitPointChoice();
    void SetBarrierType_Random(bool isForce);
    void setBarrierType_None();
    void SetGroundType_Glass(int option);
    void SetGroundType_Carpet();
    // A photo of the palette's size and lie with this cell at its top left, unless its area reaches off the board or
    // touches a photo already there; the photos are drawn again either way.
    void SetGroundType_Slate();
    void SetSurroundType_IceCube(int option);
    void SetCoverType_ChainLock(int option);
    void SetCoverType_TinCan(int option);

    // Bow ties linked into a group go together: every cell of the cell's group becomes a random jewel and the group
    // is dropped; an unlinked bow tie leaves only this cell a random jewel.
    void RemoveBarrier_BowTie();

    // The painters of a drag, over the rectangle from one tile to the other, row by row. The main-layer and special
    // painters skip cells without tile; the barrier painter paints them too.
    void Add_Edit(int fromIndex, int toIndex, FlexElementType kind);
    void Add_Edit(int fromIndex, int toIndex, SpecialElementType kind);
    void setType(int tile, FlexElementType kind);
    void setType(int tile, SpecialElementType kind);
    void AddBarrier_Edit(int fromIndex, int toIndex, BarrierElementType kind);
    // Every cell of the rectangle with a tile becomes a random jewel, and loses the records of the ungrouped key
    // cabinet, bedside table or pizza spawner it held.
    void Delet_Edit(int fromIndex, int toIndex);

    // Makes the cell one without tile: tile type Empty, its layers cleared, its marks hidden, its previews redrawn.
    void SetGridNone();
    // Takes the magic box off the tile, with its preview and its spawn weights.
    void RemoveHat();

    // The palette's events.
    void onSetElementLayerVisible(int32_t layer);
    void refreshTargetArea();
    void addPuzzleMapDone();
    void clearPuzzleTempIndexListAndResetRandom();
    // Every preview of the level's multi-cell obstacles, drawn again or destroyed.
    static void updateAllLargeElement();
    static void clearAllLargeElement();

    // A click on the cell: an edit with the chosen tool.
    void OnClick();
    // A drag that began on the cell, when it paints: a red line follows the pointer, and the tool is applied from
    // this cell to the cell the drag ends on.
    void OnBeginDrag(const PointerEventData& event);
    void OnDrag(const PointerEventData& event);
    void OnEndDrag(const PointerEventData& event);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The layers a preview hangs on; each counts its draws so that a preview that arrives after a newer draw of its
    // layer, or after the layer was cleared, is dropped.
    enum Layer : uint8_t { kElement, kGround, kSurround, kCover, kSky, kAppend, kLayers };

    std::shared_ptr<ElementConfig> Record() const;
    std::shared_ptr<TileConfig> Tile() const;
    Ref<Node>& LayerNode(Layer layer);
    void ClearLayer(Layer layer);
    void DrawLayer(Layer layer, const std::string& path, bool initForEditor, int initTile);
    void HideLabels();
    void ClearTargetAreaWhenDeletTile(int tile);
    // The click of each family; true when the click was refused or ended early (the end step is skipped).
    bool ClickTerrain();
    bool ClickObstruct();
    bool ClickPortal();
    bool ClickConveyor();
    bool ClickBigChessboard();
    bool ClickElement();
    bool ClickBarrier();
    bool ClickLarge();
    bool ClickLayer();
    bool PlaceMagicBox(int option);
    void RemoveDragLine();
    void DragLarge(int fromIndex, int toIndex);
    void DragSky(int fromIndex, int toIndex);
    void DragElement(int fromIndex, int toIndex);
    void DragBarrier(int fromIndex, int toIndex);
    void DragClockworkEraser(int fromIndex, int toIndex);

    uint32_t drawn_[kLayers] = {};
};

}  // namespace vr
