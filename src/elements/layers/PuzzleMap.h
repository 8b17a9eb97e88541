// The puzzle map: one sky over an area of cells (a rectangle or any listed set) whose picture fills in, one cell at
// a time, as puzzle pieces are cleared: each sent piece flies to a random empty cell with the jigsaw shape that fits
// that cell's place in the area. When the last piece lands the map lights up, fades and leaves, freeing its cells.
// It takes no hits.
#pragma once
#include "elements/AreaConfigs.h"
#include "elements/ICollectElement.h"
#include "elements/layers/SkySprite.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <vector>

namespace vr {

class PuzzleMap;

// One cell of the map: the jigsaw shape that fits its neighbours in the area, the frame pieces along the area's
// border, and, once its piece has landed, the piece itself with its outline joined to collected neighbours.
class PuzzleMapCell : public Component {
    VR_COMPONENT(PuzzleMapCell, Component)
public:
    Ref<Node> rightObj, leftObj, upObj, downObj, leftRightObj, upDownObj, leftUpObj, rightUpObj, leftDownObj,
        rightDownObj, upMiddleObj, downMiddleObj, leftMiddleObj, rightMiddleObj, middleObj;
    Ref<Node> Frame_RightUpRight, Frame_RightDownRight, Frame_LeftDownDown, Frame_RightDownDown, Frame_RightUpLeft,
        Frame_RightDownLeft, Frame_LeftUpUp, Frame_RightUpUp, OutFrame_LeftUp, OutFrame_RightUp, OutFrame_LeftDown,
        OutFrame_RightDown, InFrame_LeftUp, InFrame_RightUp, InFrame_LeftDown, InFrame_RightDown;
    VR_FIELDS(rightObj, leftObj, upObj, downObj, leftRightObj, upDownObj, leftUpObj, rightUpObj, leftDownObj,
              rightDownObj, upMiddleObj, downMiddleObj, leftMiddleObj, rightMiddleObj, middleObj, Frame_RightUpRight,
              Frame_RightDownRight, Frame_LeftDownDown, Frame_RightDownDown, Frame_RightUpLeft, Frame_RightDownLeft,
              Frame_LeftUpUp, Frame_RightUpUp, OutFrame_LeftUp, OutFrame_RightUp, OutFrame_LeftDown, OutFrame_RightDown,
              InFrame_LeftUp, InFrame_RightUp, InFrame_LeftDown, InFrame_RightDown)

public:
    bool collected = false;
    std::shared_ptr<PuzzleMapConfig> config;
    int tileIndex = 0;

    // Binds the cell to its place, with every frame piece hidden.
    void Init(std::shared_ptr<PuzzleMapConfig> mapConfig, int cell);
    // Shows the shape and frame pieces for the area, and the landed piece and its outline.
    void refresh(const PuzzleMap& map);
    // A piece has landed on the cell: it shows, and the cell is redrawn around it.
    void CollectDone(const PuzzleMap& map);
    // The shape shown now; none before the first refresh.
    Node* ShownShape() const;
    // The light-up and fade of the map's last moments.
    void showDissappearAnimation();

private:
    Routine Light(std::vector<Ref<SpriteRenderer>> sprites, int brightFrames, int fadeFrames, bool fadeIn);
    std::vector<Ref<SpriteRenderer>> LineSprites() const;
};

class PuzzleMap : public SkySprite, public ICollectElement {
    VR_COMPONENT(PuzzleMap, SkySprite)
public:
    Ref<Node> cellRootTrans;
    Ref<PuzzleMapCell> puzzleMapCell;
    Ref<Node> editorSprite;
    VR_FIELDS(cellRootTrans, puzzleMapCell, editorSprite)

public:
    static constexpr std::string_view kHitEffect = "PicnicCloth/PicnicBlankeParticlet_Hit";
    static constexpr std::string_view kLightEffect = "PuzzleMap/PuzzleLightPartical";

    std::shared_ptr<PuzzleMapConfig> config;
    // Pieces still to be sent, and still to land.
    int needCollectCount = 0;
    int realCollectCount = 0;
    // Cells given a piece (sent or landed), and cells whose piece is on its way.
    std::vector<int> filledAreaIndexList;
    std::vector<int> flyTargetIndexList;
    // The map's cell pieces by tile index; none until the map is built.
    std::shared_ptr<OrderedMap<int, Ref<PuzzleMapCell>>> puzzleMapCellDic;
    bool isPlayingDestroyAnimation = false;
    // Where the pieces in flight land, oldest first.
    std::vector<glm::vec3> collectPosList;

    // Lays the map's cells over its area.
    void Init(std::shared_ptr<PuzzleMapConfig> mapConfig);
    using SkySprite::Init;
    // Redraws every cell piece, in area order.
    void RefreshAllCell();
    void SubHp() override {}
    void Preload() override;
    void OnTouchClick() override;
    // Frees every cell of the map and lets them match.
    void Destroyed() override;
    bool Contain(int tileIndex) const { return config && config->Contain(tileIndex); }

    int CollectPriority() const { return config ? config->collectPriority : 0; }
    int CollectColorPriority() const override { return CollectPriority(); }
    LevelCollectType CollectColorType() const override { return LevelCollectType::None; }
    bool IsCollectColorOver() const override { return needCollectCount == 0; }
    // Draws a free cell for the next piece and queues its landing place; -1 when every cell has one.
    int getFlyTargetIndex();
    void subCollectCount();
    void subRealCollectCount();

    glm::vec3 CollectColorToPos() override;
    void OnCollectTargetDestroyed(int tileIndex) override;
    void PlayHit() override;

protected:
    void OnEnable() override;

private:
    Routine DestroySequence();
    void Redraw(int tileIndex);
    std::vector<Ref<Node>> cellNodes_;
};

}  // namespace vr
