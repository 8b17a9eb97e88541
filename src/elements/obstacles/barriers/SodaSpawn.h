// The soda machine: every hit drops a can that spins up out of its slot and flies to the goal panel. While the level
// has no soda goal it counts nothing and never breaks; once the goal is met every machine breaks and leaves.
#pragma once
#include "elements/obstacles/barriers/CollectorSprite.h"

namespace vr {

class SodaSpawn : public CollectorSprite {
    VR_COMPONENT(SodaSpawn, CollectorSprite)
public:
    // Where the can comes out.
    Ref<Node> p;
    // The can drawn inside the machine's window.
    Ref<SpriteRenderer> soda;
    VR_FIELDS(p, soda)

public:
    static constexpr std::string_view kBreakEffect = "SodaSpawn/SodaSpawnBreakParticle";
    // A direct hit keeps the machine busy this long; a queued one starts this far into it.
    static constexpr float kHitSeconds = 25.0f / 60.0f;
    static constexpr float kQueuedOffsetSeconds = 20.0f / 60.0f;
    static constexpr float kHitClipSeconds = 55.0f / 60.0f;

    // How far into its hit clip the current hit started.
    float startTimeOffset = 0;
    // How much the can in the window was raised since the last hit.
    int sodaChangedOrder = 0;

    void PlaySound_BeAttacked() override;
    void Preload() override;
    void OnTouchClick() override;
    // Counts a can, when the goal is in the panel, and sends it spinning up to it.
    void Collected() override;
    void BreakAll();
    void ClearDestroyed();

protected:
    std::string_view BreakSound() const override { return "LevelScene/VendingMachine_Break"; }
    std::string_view BreakEffect() const override { return kBreakEffect; }
    void PlayHit(bool queued) override;
    void EndPlayingHit() override;
    void OnEnable() override;

private:
    void StartRepearTime(bool isContinue);
};

}  // namespace vr
