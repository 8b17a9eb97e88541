// The blanket: a ground of one or two layers laid over cells, worn away by the matches made on it. Neighbouring
// blankets join into one quilt, each cell drawing the corners of its frame from its eight neighbours, once for the
// first layer and once more for the second while it lasts. A photo may lie under a patch of blankets; the hit that
// breaks the last blanket over it sends it to the goal panel.
#pragma once
#include "elements/layers/FrameCorner.h"
#include "elements/layers/GroundSprite.h"
#include "engine/base/OrderedMap.h"

namespace vr {

class Blanket : public GroundSprite {
    VR_COMPONENT(Blanket, GroundSprite)
public:
    // The art of the first layer and of the second, which shows only while two layers are left.
    Ref<Node> back;
    Ref<Node> back2;
    // The frame corners of each layer.
    Ref<FrameCorner> backLeftUp, backRightUp, backLeftDown, backRightDown;
    Ref<FrameCorner> backLeftUp2, backRightUp2, backLeftDown2, backRightDown2;
    // The look the level editor shows.
    Ref<Node> spriteRenderer_Edit;
    VR_FIELDS(back, back2, backLeftUp, backRightUp, backLeftDown, backRightDown, backLeftUp2, backRightUp2,
              backLeftDown2, backRightDown2, spriteRenderer_Edit)

public:
    // The break effect of the layer with that many hit points: "Glass/IceBreakParticle_Break" + hp.
    static std::string BreakParticleName(int hp);

    void UpdateElementSprite() override;
    void PlaySound_BeAttacked() override;
    // The ground's warming, and one break effect per layer.
    void Preload() override;
    void Init(int tileIndex) override;
    void Init_Edit(int tileIndex, Node* elementObj) override;
    bool IsAttackable() override;
    // One layer goes; the last one takes the blanket off its cell, counts it and may free the photo beneath.
    bool Attacked() override;

    // Redraws both layers' frames from the neighbouring blankets.
    void Refresh();
    // Keyed by DirectionType Up 1 to RightDown 8: that neighbour has a blanket of at least `level` layers.
    void GetAroundHasGlass(int level, OrderedMap<int, bool>& around) const;
    // The first layer's corners, and the second's (nothing below two layers).
    void Refresh_1(const OrderedMap<int, bool>& around);
    void Refresh_2(const OrderedMap<int, bool>& around);

private:
    void RefreshCorners(const OrderedMap<int, bool>& around, FrameCorner* leftUp, FrameCorner* rightUp,
                        FrameCorner* leftDown, FrameCorner* rightDown);
    // The photo under the cell goes to the goal panel when no blanket over it is left.
    void FreePhoto();
};

}  // namespace vr
