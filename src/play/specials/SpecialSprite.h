// The base of the specials: rockets, bombs, planes and colour balls. A special is a main-layer piece like any
// other until it fires, once: a landed hit or a blast reaching its cell (ActiveSpecial), a tap, or a swap with
// another piece, where the combo table picks what happens. Fired alone, each kind hands itself to the combo of a
// special with a plain piece.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Renderable.h"

namespace vr {

class SpecialSprite : public FlexSprite {
    VR_COMPONENT(SpecialSprite, FlexSprite)
public:
    // The kind; set by the board's creation code and by the template.
    SpecialElementType specialType = SpecialElementType::None;
    // The piece's own animation, with the states "idle", "highLight", "active" and "fly"; may be absent.
    Ref<ClipPlayer> boneAnimation;
    // What the animation draws with; its sorting order is the piece's base order.
    Ref<Renderable> boneRenderer;
    VR_FIELDS(specialType, boneAnimation, boneRenderer)

public:
    static constexpr int kDefaultOrder = 21;
    static constexpr std::string_view kIdle = "idle";
    static constexpr std::string_view kHighLight = "highLight";
    static constexpr std::string_view kActive = "active";
    static constexpr std::string_view kFly = "fly";

    // The base sorting order, restored each time the piece comes back on the board.
    int oriOrder = kDefaultOrder;
    // Fired already: a special fires at most once per life on the board.
    bool IsActived = false;

    // Chain fire: once only; a bonus reward special tells the level; with isAtk the ground of its cell is hit.
    void ActiveSpecial(bool IsCreateCarpet, bool isAtk);
    // Swapped with another piece or tapped, just before its combo runs.
    void OtherActiveSpecial() { OnOtherActiveSpecial(); }
    // Fired alone: the kind builds the combo of a special with a plain piece, itself as side A, and runs it.
    virtual void OnActiveSpecial(bool isCreateCarpet);
    // Leaves its cell for its combo: the board forgets it and holds the cell's refill for RemoveDeleyDropTime.
    void SetExitMap();

    void FillIn(glm::vec3 position, DirectionType direct) override;
    void SetHighLight(bool light, bool isColor, float value) override;
    void InitSpriteMaterialPropertyBlock() override;
    void ResetSpriteRenderer() override;
    int Excel_OrderAddWhenClick() const override { return 0; }
    int Excel_OrderSubWhenClickRecover() const override { return 0; }
    int Excel_OrderAddWhenAttacked() const override { return 0; }
    void Init(int tileIndex) override;
    void Init_Edit(int tileIndex, Node* elementObj) override;
    int GetPlaneTargetWeight(int targetIndex) override;

protected:
    virtual void OnOtherActiveSpecial() {}
    // Plays a state of the animation when the piece has one.
    void PlayBone(std::string_view state, bool loop);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine FillInBone(glm::vec3 position, DirectionType direct);
};

// The row rocket and the column rocket: which it is, is its template's direction.
class SpecialRowCol : public SpecialSprite {
    VR_COMPONENT(SpecialRowCol, SpecialSprite)
public:
    SpecialRowColDirection direction = SpecialRowColDirection::Horizontal;
    VR_FIELDS(direction)

public:
    void OnActiveSpecial(bool isCreateCarpet) override;
    int GetPlaneTargetWeight(int targetIndex) override;

protected:
    void OnEnable() override;
};

class SpecialBomb : public SpecialSprite {
    VR_COMPONENT(SpecialBomb, SpecialSprite)
public:
    void OnActiveSpecial(bool isCreateCarpet) override;
    int GetPlaneTargetWeight(int targetIndex) override;
};

}  // namespace vr
