// The rolled carpet cross: a bundle of rugs tied with up to five ribbons. Each hit cuts one ribbon; the last one
// lets it burst along its row and its column as two rockets, unrolling carpet as they fly.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"

namespace vr {

class CrossCarpet : public FlexSprite {
    VR_COMPONENT(CrossCarpet, FlexSprite)
public:
    SavedLook mOriPropertyBlock;

    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void Destroyed() override;

protected:
    void OnDestroy() override;

private:
    // Takes a rocket of the kind from the level's pool, stands it on the carpet's cell and fires it alone.
    void FireRocket(SpecialElementType type, int cell);
};

}  // namespace vr
