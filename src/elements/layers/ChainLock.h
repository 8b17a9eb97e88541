// The chain lock over a piece: one chain per hit point, crossed over the cell. The first hit of a double lock
// drops the left chain and leaves the right one swinging; the last frees the piece.
#pragma once
#include "elements/layers/CoverSprite.h"

namespace vr {

class ChainLock : public CoverSprite {
    VR_COMPONENT(ChainLock, CoverSprite)
public:
    // The left chain, only on a double lock; the right chain. Each carries a clip player with "active".
    Ref<Node> spineLeft;
    Ref<Node> spineRight;
    VR_FIELDS(spineLeft, spineRight)

public:
    static constexpr std::string_view kLightEffect = "ChainLock/ChainLockParticle_Light";

    void Preload() override;
    void UpdateElementSprite() override;
    void PlaySound_BeAttacked() override;
    void OnTouchClick() override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // Frees the cell, and lets a penguin held at an exit leave.
    void Destroyed() override;

protected:
    // A lock taken again from the pool has all its chains back.
    void OnEnable() override;
};

}  // namespace vr
