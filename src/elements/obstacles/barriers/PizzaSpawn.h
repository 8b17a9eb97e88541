// The pizza oven: a sister of the bedside table. Its door drops open on the hit that opens it and it slides out up to
// three pizzas, which fly to chosen coloured pieces; 0.73 s after the opening it is ready again, or closes for good
// once the thrown pizzas cover the pizza goal.
#pragma once
#include "elements/obstacles/barriers/DrawerSpawner.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"

namespace vr {

class PizzaSpawn : public DrawerSpawner {
    VR_COMPONENT(PizzaSpawn, DrawerSpawner)
public:
    // Shakes on a tap; may be absent.
    Ref<ClipPlayer> clickAnimator;
    VR_FIELDS(clickAnimator)

public:
    static constexpr float kThrowDelay = 32.0f / 60.0f;
    static constexpr float kResetDelay = 44.0f / 60.0f;

    void PlaySound_BeAttacked() override;
    void Preload() override;
    void Init(int tileIndex) override;
    void OnTouchClick() override;
    void Destroyed() override;
    void Init_Edit(int tileIndex, Node* elementObj) override;

protected:
    void Open() override;
    FlexElementType PieceType() const override { return PizzaSpawnU::kThrown; }
    float StartScale(int i) const override;
    glm::vec3 StartOffset(int) const override { return {0, 0.8f, 0}; }
    void (*UnlockTarget())(int) override;
    std::string_view MissingTileError() const override { return "PizzaSpawn unlockTile Fail, tileIndex: "; }

private:
    void PlayIdle();
};

}  // namespace vr
