// The colour box: a gift box tied in one of the five match colours, one to three wrappings deep. Only a match of its
// colour beside it unwraps it (a two-colour ball's match counts for either colour); any blast does too.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"
#include "engine/widgets/Dropdown.h"

#include <array>
#include <string_view>

namespace vr {

class ColorBox : public BarrierSprite {
    VR_COMPONENT(ColorBox, BarrierSprite)
public:
    // The design rows of the fifteen types, from ColorBoxBlue1 on.
    static constexpr std::array<std::string_view, 15> voIDArray{
        "ColorBox_Blue_1",  "ColorBox_Blue_2", "ColorBox_Blue_3",   "ColorBox_Green_1",  "ColorBox_Green_2",
        "ColorBox_Green_3", "ColorBox_Pink_1", "ColorBox_Pink_2",   "ColorBox_Pink_3",   "ColorBox_Red_1",
        "ColorBox_Red_2",   "ColorBox_Red_3",  "ColorBox_Yellow_1", "ColorBox_Yellow_2", "ColorBox_Yellow_3"};

    // Hits played in this life.
    int beAttackedCount = 0;
    // The editor's hit-point choice on its colour-box panel, found the first time the panel is open.
    Ref<Dropdown> dropDown;

    void PlaySound_BeAttacked() override;
    // The wrapping particles of every layer from its own type down.
    void Preload() override;
    // The element's, then the type the level gave the cell.
    void Init(int tileIndex) override;
    // The editor's preview at the hit points chosen for the cell.
    void Init_Edit(int tileIndex, Node* elementObj) override;
    void OnTouchClick() override;
    float RemoveDeleyDropTime() const override { return kQuickRemoveDelayDropTime; }
    void BeSideAttacked(int atkedElementIndex, int matchColorType) override;
    void BeSideAttacked2(int atkedElementIndex, int matchColorType, int matchColorType2) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;

    void SetSpriteAndVoId(int type, int unused);
    // Shows the sprite of the hit points chosen for the cell in the editor, or of those the open colour-box panel
    // shows (which become the cell's choice); a cell without a choice keeps its picture.
    void SetSprite(int tileIndex);
    void PlayBigAnimation();

protected:
    void OnEnable() override;
};

}  // namespace vr
