// The candelabra: three candles on a gold stand. Each hit lights one more; when the last catches, the candelabra goes
// to its goal, or simply fades when the goal needs no more.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"

#include <vector>

namespace vr {

class Candlestick : public FlexSprite {
    VR_COMPONENT(Candlestick, FlexSprite)
public:
    // The stand's own animation; the landing shake; the node whose children are the candles, left to right.
    Ref<ClipPlayer> spineMecaim;
    Ref<ClipPlayer> shakeAnimator;
    Ref<Node> candleRoot;
    VR_FIELDS(spineMecaim, shakeAnimator, candleRoot)

public:
    static constexpr int kCandleCount = 3;
    static constexpr float kLeaveAt = 0.3f;
    static constexpr float kFadeSeconds = 0.13333334f;
    static constexpr std::string_view kBreakParticle = "Candlestick/CandlestickParticle_Break";
    static constexpr std::string_view kDisappearParticle = "Candlestick/CandlestickParticle_Disappear";

    // The candles' components, found once.
    std::vector<Ref<Component>> candles;
    SavedLook mOriPropertyBlock;

    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void Init(int tileIndex) override;
    void OnTouchClick() override;
    bool UseBaseRemoveDeleyDropTime() const override { return false; }
    float RemoveDeleyDropTime() const override { return PieceU::kDropHoldSeconds; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    float CollectedScale() const override { return 0.71f; }
    void PlayMoveEndAnim() override;

    // Without isAttacked, lights every candle already used up by num hit points left; with it, the one just hit.
    void LightCandle(int num, bool isAttacked);
    // The burning candles flicker.
    void ShakeByAttack();
    // A candle's state: 0 unlit, 1 lighting, 2 burning, 3 flickering.
    int CandleState(int index) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetCandle(int index, int state);
    void PlayByHp(std::string_view at3, std::string_view at2, std::string_view otherwise);
};

}  // namespace vr
