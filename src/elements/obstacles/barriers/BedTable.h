// The bedside table: its drawers fly open on the hit that opens it and throw up to three pink jewels, and 0.3 s later
// it is ready again. At the opening whose jewels cover the pink goal, or at the first when the level has none,
// every bedside table of the colour closes for good.
#pragma once
#include "elements/obstacles/barriers/DrawerSpawner.h"

namespace vr {

class BedTable : public DrawerSpawner {
    VR_COMPONENT(BedTable, DrawerSpawner)
public:
    // The throw and the reset come this long after the opening.
    static constexpr float kThrowDelay = 0.3f;

    // The colour of the thrown jewels, which is their kind and their goal.
    ElementColorType colorType = ElementColorType::Pink;

    void PlaySound_BeAttacked() override;
    void Preload() override;
    void Init(int tileIndex) override;
    void OnTouchClick() override;
    void Destroyed() override;
    void Init_Edit(int tileIndex, Node* elementObj) override;
    void SetIsEnough() override;

protected:
    void Open() override;
    FlexElementType PieceType() const override { return static_cast<FlexElementType>(colorType); }
    float StartScale(int i) const override;
    glm::vec3 StartOffset(int i) const override;
    void (*UnlockTarget())(int) override;
    std::string_view MissingTileError() const override { return "BedTable unlockTile Fail, tileIndex: "; }
};

}  // namespace vr
