// The incubator: a 2 x 2 hatching box whose doors and then its egg break under hits. When it breaks it throws up to
// three penguins onto the board: onto the level's first target area if it can, then its second, never its excepted
// cells, and otherwise onto ordinary pieces from the top rows down.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

#include <vector>

namespace vr {

class Incubator : public LargeSprite {
    VR_COMPONENT(Incubator, LargeSprite)
public:
    static constexpr float kRefillDelay = 0.26667f;
    static constexpr int kPenguins = 3;
    static constexpr std::string_view kBreak = "Incubator/IncubatorParticle_Break";

    // The state of the hit points shown: doors at 5, 4 and 3, the egg at 2 and 1.
    void UpdateElementSprite() override;
    void PlaySound_BeAttacked() override;
    void Preload() override;
    void OnTouchClick() override;
    void Destroyed() override;
    float RemoveDeleyDropTime() const override { return kRefillDelay; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;

    // The cells the penguins go to, in throwing order; some cell may come twice.
    std::vector<int> ChoosePenguinTiles() const;
};

}  // namespace vr
