// The candy jar: every hit pops a candy out of its mouth and sends a candy to the goal panel. It breaks and leaves
// once the level has all the candies it needs; in a level without the candy goal its first hit breaks every jar.
#pragma once
#include "elements/obstacles/barriers/CollectorSprite.h"

namespace vr {

class CandySpawn : public CollectorSprite {
    VR_COMPONENT(CandySpawn, CollectorSprite)
public:
    // The jar's mouth, where the candy pops out.
    Ref<Node> candyPoint;
    VR_FIELDS(candyPoint)

public:
    static constexpr std::string_view kBreakEffect = "CandySpawn/CandySpawn_Break";
    static constexpr std::string_view kCandyEffect = "CandySpawn/CandySpawn_Candy";
    // A direct hit plays this long before its candy pops; its icon leaves this long after.
    static constexpr float kDirectHitSeconds = 5.0f / 60.0f;
    static constexpr float kIconDelaySeconds = 25.0f / 60.0f;

    void PlaySound_BeAttacked() override;
    void Preload() override;
    void OnTouchClick() override;
    // Pops the candy out and sends its icon to the goal panel.
    void Collected() override;
    // Every jar on the board breaks when the level no longer needs candies.
    void CheckAllBreak();
    void OnBreakAll();

protected:
    std::string_view BreakSound() const override { return "LevelScene/Candy_Jar_Break"; }
    std::string_view BreakEffect() const override { return kBreakEffect; }
    void PlayHit(bool queued) override;
    void EndPlayingHit() override;

private:
    // A lift of the renderers is in force for the hit now being collected.
    bool hitLifted_ = false;
};

}  // namespace vr
