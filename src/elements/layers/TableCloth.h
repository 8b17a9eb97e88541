// The picnic cloth: a rectangular sky of at least 2 x 2 cells with a basket that collects one kind of cleared piece.
// It takes no hits. Each piece of its kind that arrives in the basket counts it down; at 0 the basket and the count
// fade, a bar sweeps down over the cloth rolling it up, and the cells beneath are released.
#pragma once
#include "elements/AreaConfigs.h"
#include "elements/ICollectElement.h"
#include "elements/layers/SkySprite.h"
#include "engine/render/Masks.h"
#include "engine/text/Label.h"

#include <memory>
#include <vector>

namespace vr {

// One cell of the cloth: the one of its nine pieces (corners, edges, middle) that fits its place in the rectangle.
class PicnicClothCell : public Component {
    VR_COMPONENT(PicnicClothCell, Component)
public:
    Ref<Node> leftUpObj, leftDownObj, leftMiddleObj, rightUpObj, rightDownObj, rightMiddleObj, upMiddleObj,
        downMiddleObj, middleObj;
    VR_FIELDS(leftUpObj, leftDownObj, leftMiddleObj, rightUpObj, rightDownObj, rightMiddleObj, upMiddleObj,
              downMiddleObj, middleObj)

public:
    // Which neighbours lie inside the cloth.
    void Init(bool upHas, bool downHas, bool leftHas, bool rightHas);
};

// The bar that sweeps down over a finished cloth: a left end, centre pieces and a right end, one a column.
class PicnicClothDisappearBar : public Component {
    VR_COMPONENT(PicnicClothDisappearBar, Component)
public:
    // The template of one piece, and the parent of the pieces.
    Ref<Node> bar;
    Ref<Node> root;
    VR_FIELDS(bar, root)

public:
    static constexpr float kFadeInSeconds = 0.23333333f;

    Ref<ClipPlayer> leftAnimator, rightAnimator;
    std::vector<Ref<ClipPlayer>> centerAnimatorList;

    // Lays a row of colNum pieces centred on the bar; fewer than 2 columns build nothing.
    void InitByColNum(int colNum);
    // The pieces fade in.
    void PlayAni();

private:
    ClipPlayer* AddPiece(int index, int count, std::string_view state);
};

class TableCloth : public SkySprite, public ICollectElement {
    VR_COMPONENT(TableCloth, SkySprite)
public:
    Ref<Node> cellRootTrans;
    Ref<Node> rootTrans;
    Ref<Node> root;
    Ref<PicnicClothCell> picnicClothCell;
    Ref<SpriteRenderer> collectTypeSprite;
    Ref<Label> collectCountText;
    Ref<ClipPlayer> basketBackAnimator;
    Ref<ClipPlayer> basketFrontAnimator;
    Ref<ClipPlayer> leafAnimator;
    // On cellRootTrans: off until the sweep, then it shrinks from the top as the bar passes.
    Ref<SpriteMask> cellsMask;
    Ref<Node> editSprite;
    // The template of the bar that sweeps the finished cloth away.
    std::string barAddress = "Prefabs/Element/Sky/TableCloth/TableClothDisappearBar";
    VR_FIELDS(cellRootTrans, rootTrans, root, picnicClothCell, collectTypeSprite, collectCountText, basketBackAnimator,
              basketFrontAnimator, leafAnimator, cellsMask, editSprite, barAddress)

public:
    static constexpr std::string_view kCollectEffect = "PicnicCloth/PicnicBlanket_Collect_Particle";
    static constexpr std::string_view kHitEffect = "PicnicCloth/PicnicBlankeParticlet_Hit";
    static constexpr std::string_view kBreakEffect = "PicnicCloth/PicnicBlanket_BreakParticle";
    static constexpr std::string_view kIconFile = "NotAtlas/ElementCollectTarget";
    // The bar and the shrinking mask travel at this speed, in world units a second.
    static constexpr float kSweepSpeed = 6.0344825f;

    std::shared_ptr<TableClothConfig> config;
    // Pieces still to arrive.
    int needCollectCount = 0;
    int cellsRow = 0, cellsCol = 0;

    // Spreads the cloth over the rectangle and shows the count.
    void Init(std::shared_ptr<TableClothConfig> clothConfig);
    using SkySprite::Init;
    // Collectors take no reservations.
    void SubHp() override {}
    void Preload() override;
    void OnTouchClick() override;
    // Frees every cell of the cloth and lets them match.
    void Destroyed() override;
    bool Contain(int tileIndex) const { return config && config->Contain(tileIndex); }
    void HideLeaf_Edit();

    LevelCollectType CollectColorType() const override;
    int CollectColorPriority() const override;
    bool IsCollectColorOver() const override { return needCollectCount == 0; }

    glm::vec3 CollectColorToPos() override;
    void OnCollectTargetDestroyed(int tileIndex) override;
    void PlayHit() override;

    // The count's font size for a count: it shrinks as the number grows.
    static float CountFontSize(int count);

protected:
    void OnEnable() override;

private:
    Routine Disappear();
    void ShowBar();
    void Sweep(Node& bar);
    void SetMaskHeight(float height);
    // The cells' pieces and the bar made for this use of the cloth.
    std::vector<Ref<Node>> cellNodes_;
    Ref<Node> bar_;
    float fullMaskHeight_ = 0;
    float fullMaskWidth_ = 0;
};

}  // namespace vr
