// The candy-cane column, which stands along a row or column of cells: a striped cane whose head swallows it a cell
// a hit. Its body is drawn facing one way or the other by the way it runs, so that its stripes always slope alike.
#pragma once
#include "elements/obstacles/large/StraightColumn.h"

namespace vr {

class Column : public StraightColumn {
    VR_COMPONENT(Column, StraightColumn)
public:
    // The two facings of the body; one is used.
    Ref<SpriteRenderer> body_R;
    Ref<SpriteRenderer> body_L;
    VR_FIELDS(body_R, body_L)

public:
    // The cell through which the element was last fetched from the board.
    int tileIndexWhenGet = 0;

    void Preload() override;

protected:
    void DressHeadAndBody() override;
    void PlayBreakParticle() override;
    void Finish() override;
    std::string_view ClickSound() const override { return "LevelScene/Candy_Cane_Click"; }
    std::string_view BreakSound() const override { return "LevelScene/Candy_Cane_Break"; }
};

}  // namespace vr
