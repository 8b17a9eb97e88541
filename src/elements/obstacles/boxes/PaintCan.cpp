/*
 * Takes a can through two stages, painted and then broken, with the shown hit points as the stage.
 * A side match sets the colour before it is passed to the base class, and BeAttacked then lowers
 * ShowHp: reaching 1 plays the splash, reaching 0 counts the goal and breaks the can at once or
 * after the delay. Direct hits and planes are turned away while both layers show. Break stores the
 * goal's slot in collectIndex, which Collected sends to the panel.
 */
#include "elements/obstacles/boxes/PaintCan.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "core/ObserverMgr.h"
#include "elements/main/PieceU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(PaintCan)

VR_BOARD_KIND(BarrierElementType::PaintBottle, BarrierElementType::PaintBottle, .folder = "PaintCan/",
              .art = {"PaintCan"}, .particleFolder = "PaintCan/", .goal = LevelCollectType::PaintCan,
              .goalPicture = "PaintCan1", .unlockPicture = "PaintCan", .palette = "PaintCan")

namespace {

constexpr float kNoDelay = 0.0001f;
constexpr int kFullLayers = 2;

// Both arrays follow the colour numbers less one: colour 1 reads entry 0, "HitRed", and colour 5
// reads entry 4, "HitPink". colorArr is indexed by the colour itself, as its entry 0 is the
// unpainted picture.
constexpr std::array<std::string_view, 5> kSplashes{"HitRed", "HitGreen", "HitBlue", "HitYellow", "HitPink"};
constexpr std::array<std::string_view, 5> kBreaks{"PaintCan/RedBrokenParticle", "PaintCan/GreenBrokenParticle",
                                                  "PaintCan/BlueBrokenParticle", "PaintCan/YellowBrokenParticle",
                                                  "PaintCan/PinkBrokenParticle"};

}  // namespace

std::string_view PaintCan::SplashClip(int colour) {
    return IsMatchColour(colour) ? kSplashes[static_cast<size_t>(colour - 1)] : std::string_view();
}

std::string_view PaintCan::BreakParticle(int colour) {
    return IsMatchColour(colour) ? kBreaks[static_cast<size_t>(colour - 1)] : std::string_view();
}

void PaintCan::OnEnable() {
    Super::OnEnable();
    color = 0;
    collectIndex = -1;
    // A can returned to the pool in mid-splash still has its renderer off, so the can is shown
    // again here.
    ShowSplash(false);
    if (SpriteRenderer* renderer = spriteRenderer.Get(); renderer && !colorArr.empty()) renderer->picture = colorArr[0];
}

void PaintCan::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/Dyeing_Bottle_Hit"); }

void PaintCan::Preload() {
    BarrierSprite::Preload();
    if (EffectPool* effects = EffectPool::Instance())
        for (std::string_view particle : kBreaks) effects->SetBarrierParticlePool(particle);
}

bool PaintCan::IsHp_CanBeAttack(bool isSide) const {
    // Side hits skip this test because a match beside the can is what paints it.
    if (!isSide && ShowHp() >= kFullLayers) return false;
    return BarrierSprite::IsHp_CanBeAttack(isSide);
}

void PaintCan::OnTouchClick() {
    BarrierSprite::OnTouchClick();
    AudioMgr::PlaySound("LevelScene/Dyeing_Bottle_Empties_Click");
}

int PaintCan::GetPlaneTargetWeight(int targetIndex) {
    if (ShowHp() >= kFullLayers) return -1;
    return BarrierSprite::GetPlaneTargetWeight(targetIndex);
}

void PaintCan::BeSideAttacked(int atkedElementIndex, int matchColorType) {
    if (ShowHp() > 1) {
        // A hit reserved here would never land (an unpainted can ignores it) and would leave the can unbreakable.
        if (!IsMatchColour(matchColorType)) {
            Log::Warn("错误：存在无色旁消 {}", tileIndex);
            return;
        }
        // The colour must be set before the hit is passed on, since BeAttacked drops a hit on a
        // full can that has no colour.
        SetColor(matchColorType);
        BarrierSprite::BeSideAttacked(atkedElementIndex, matchColorType);
    } else if (ShowHp() == 1 && matchColorType == color) {
        BarrierSprite::BeSideAttacked(atkedElementIndex, matchColorType);
    }
}

void PaintCan::BeAttacked(int, float delay, bool, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    if (ShowHp() >= kFullLayers && !IsMatchColour(color)) return;
    AddOrder_ByAtk(kAttackRaiseTime);
    // From 2 the can drops to 1 and plays its splash; from 1 it drops to 0 and breaks.
    ShowHp(ShowHp() - 1);
    if (ShowHp() > 0) {
        AudioMgr::PlaySound("LevelScene/Dyeing_Bottle_Animation");
        PlayRenderColor();
    } else {
        // Read before the count is raised: a goal one short would look met afterwards, and Break
        // would not tell the panel about this can.
        const bool needed = LevelTargetMgr::IsNeedCollect(collectType, false);
        LevelTargetMgr::AddAlreadyCollectCount(collectType);
        // The goal is already counted by now; a delay holds back only the break itself and the
        // panel's refresh.
        if (delay < kNoDelay)
            Break(needed);
        else
            After(delay, [this, needed] { Break(needed); });
    }
    PlaySound_BeAttacked();
}

void PaintCan::Break(bool wasNeeded) {
    Destroyed();
    AudioMgr::PlaySound("LevelScene/Dyeing_Bottle_Empties_Break");
    if (IsMatchColour(color))
        if (EffectPool* effects = EffectPool::Instance())
            EffectPool::Spawn(effects->GetBarrierParticlePool(BreakParticle(color)), GetNode().WorldPosition());
    if (!wasNeeded) return;
    const int index = LevelTargetUI::GetLevelTargetIndex(collectType);
    // Without a slot on the panel there is nothing to refresh, and collectIndex keeps its -1.
    if (index == -1) return;
    collectIndex = index;
    Collected();
}

void PaintCan::Collected() { ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", collectIndex, false); }

void PaintCan::SetColor(int matchColorType) {
    color = matchColorType;
    if (!IsMatchColour(matchColorType)) Log::Error("错误：存在无色旁消");
    // A value outside 1 to 5 falls back to slot 0, the unpainted picture.
    const size_t slot = IsMatchColour(matchColorType) ? static_cast<size_t>(matchColorType) : 0;
    if (SpriteRenderer* renderer = spriteRenderer.Get(); renderer && slot < colorArr.size())
        renderer->picture = colorArr[slot];
}

// The can's renderer and the splash are switched in opposite directions, so one replaces the
// other.
void PaintCan::ShowSplash(bool show) {
    if (SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetEnabled(!show);
    if (ClipPlayer* splash = spineAnim.Get()) splash->GetNode().SetActive(show);
}

void PaintCan::PlayRenderColor() {
    ClipPlayer* splash = spineAnim.Get();
    if (!splash) return;
    ShowSplash(true);
    // If the can goes back to the pool and is reused before the clip ends, the numbers differ and
    // the old callback leaves the new life's splash alone.
    const int life = returnToPoolTimes;
    splash->Play(SplashClip(color),
                 {.normalizedTime = 0, .loop = false, .onComplete = OwnedCallback<>(*this, [this, life] {
                                                          if (returnToPoolTimes == life) ShowSplash(false);
                                                      })});
}

}  // namespace vr
