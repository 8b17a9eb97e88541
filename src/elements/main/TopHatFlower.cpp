/*
 * Shows one flower piece as a closed still, an open still or a playing figure, and picks between
 * them by the hit points left: 2 is the closed form, 1 the open one. Taps and hits hide both
 * stills and hand over to the figure, whose end callback brings the right still back. Enabling the
 * piece resets it to closed with the figure hidden.
 */
#include "elements/main/TopHatFlower.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "engine/scene/Node.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(TopHatFlower)

VR_BOARD_KIND(FlexElementType::MagicFlower, FlexElementType::MagicFlower, .folder = "TopHatFlower/",
              .art = {"TopHatFlower"}, .goal = LevelCollectType::TopHatFlower, .goalPicture = "MagicHat5_Flower1")

void TopHatFlower::OnEnable() {
    Super::OnEnable();
    ShowStill(false, true);
    if (ClipPlayer* figure = spineRender.Get()) figure->GetNode().SetActive(false);
}

void TopHatFlower::ShowStill(bool showOpen, bool showClose) {
    if (SpriteRenderer* look = open.Get()) look->GetNode().SetActive(showOpen);
    if (SpriteRenderer* look = close.Get()) look->GetNode().SetActive(showClose);
}

void TopHatFlower::PlayFigure(std::string_view clip, bool thenOpen) {
    ClipPlayer* figure = spineRender.Get();
    // Without a figure the final still shows at once, so callers may hide both stills first.
    if (!figure) {
        ShowStill(thenOpen, !thenOpen);
        return;
    }
    figure->GetNode().SetActive(true);
    // The count is captured when the clip starts. If the piece goes back to its pool before the
    // clip ends, the counts differ and the late callback leaves the reused piece alone.
    const int recycled = returnToPoolTimes;
    figure->Play(clip, {.normalizedTime = 0,
                        .layer = 0,
                        .loop = false,
                        .onComplete = OwnedCallback<>(*this, [this, thenOpen, recycled] {
                            if (returnToPoolTimes != recycled) return;
                            ShowStill(thenOpen, !thenOpen);
                            if (ClipPlayer* done = spineRender.Get()) done->GetNode().SetActive(false);
                        })});
}

void TopHatFlower::PlaySound_BeAttacked() {
    if (ShowHp() == 1) AudioMgr::PlaySound("LevelScene/Magic_Hat_Flower_Open");
    if (ShowHp() == 0) AudioMgr::PlaySound("LevelScene/Magic_Hat_Flower_Break");
}

void TopHatFlower::Preload() {
    Super::Preload();
    if (TilePool* pools = TilePool::Instance())
        pools->SetFlexPrefabsPool(static_cast<int32_t>(FlexElementType::MagicFlower));
    if (EffectPool* effects = EffectPool::Instance()) effects->SetFlexParticlePool(kCollectParticle);
}

void TopHatFlower::OnTouchClick() {
    if (ShowHp() == 2 || ShowHp() == 1) {
        ShowStill(false, false);
        // At 2 the nod ends closed, at 1 it ends open; at other counts there is no nod, but the
        // piece is still raised.
        PlayFigure(ShowHp() == 2 ? "Click2" : "Click1", ShowHp() == 1);
    }
    AddOrder_ByClick(0.5f);
}

void TopHatFlower::AddOrder(int order) {
    Super::AddOrder(order);
    if (SpriteRenderer* look = open.Get()) look->sortingOrder += order;
    if (SpriteRenderer* look = close.Get()) look->sortingOrder += order;
}

void TopHatFlower::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    ShowStill(false, false);
    // The hit points are read before the base handles the hit, so 2 means this hit opens the
    // flower and 1 means it picks it. Picking also hides the figure, which may still be playing.
    if (ShowHp() < 2) {
        if (ClipPlayer* figure = spineRender.Get()) figure->GetNode().SetActive(false);
        PieceU::ShowFlexEffect(kCollectParticle, GetNode().WorldPosition());
    } else {
        PlayFigure("Open", true);
    }
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
}

void TopHatFlower::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
