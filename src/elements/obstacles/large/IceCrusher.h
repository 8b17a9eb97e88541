// The ice crusher, which stands along a row or column of cells: a pillar of ice that its grinding head crushes a cell
// a hit, with ever smaller chips as it shortens.
#pragma once
#include "elements/obstacles/large/StraightColumn.h"

namespace vr {

struct IceCrusherConfig;

class IceCrusher : public StraightColumn {
    VR_COMPONENT(IceCrusher, StraightColumn)
public:
    Ref<SpriteRenderer> body_SpriteRender;
    VR_FIELDS(body_SpriteRender)

public:
    std::shared_ptr<IceCrusherConfig> mConfig;
    // The cell through which the element was last fetched from the board.
    int tileIndexWhenGet = 0;

    void Init(std::shared_ptr<LargeConfig> config) override;
    using StraightColumn::Init;

    void Preload() override;

protected:
    void DressHeadAndBody() override;
    void PlayBreakParticle() override;
    void Finish() override;
    std::string_view ClickSound() const override { return "LevelScene/Candy_Cane_Click"; }
    std::string_view BreakSound() const override { return "LevelScene/Candy_Cane_Break"; }
};

}  // namespace vr
