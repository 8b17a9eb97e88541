/*
 * Fills one slot of the wheel from its reward and switches it between a dimmed look for fast
 * turning and the full look at rest. The jackpot flag kept by the fill decides whether the count
 * comes back after a turn, so a slot is filled before it is restored. While shown, the badge is
 * turned back against the slot's rotation.
 */
#include "meta/daily/spin/SpinItem.h"

#include "app/items/RewardU.h"
#include "core/AssetQueue.h"
#include "engine/anim/Tweens.h"
#include "meta/daily/SpinU.h"

namespace vr {

VR_REGISTER_COMPONENT(SpinItem)

namespace {

constexpr std::string_view kIconSheet = "NotAtlas/Common_Icon";
constexpr float kFade = 0.2f;
constexpr float kFastAlpha = 0.3f;

}  // namespace

// The flag is stored before the early return because ShowNormal reads it; a jackpot slot, or one
// without a reward, keeps its icon, count and badge as they were.
void SpinItem::InitUI(const std::optional<RewardConfig>& rewardCfg, bool isJackpot) {
    isJackPot = isJackpot;
    if (isJackpot || !rewardCfg) return;
    isEndless = rewardCfg->rewardTime > 0;
    if (Image* icon = imgIcon.Get()) {
        // The plain picture, also for timed lives, whose own picture carries a badge that would turn with the wheel:
        // the slot's upright badge stands for it.
        targetPath = AssetUEx::LoadSprite(*icon, *this, kIconSheet, SpinU::GetRewardsIcon(rewardCfg->itemId, 0));
        icon->color = glm::vec4(1);
    }
    if (Label* count = txtCount.Get())
        count->SetText(rewardCfg->rewardCount > 0 ? std::to_string(rewardCfg->rewardCount)
                                                  : RewardU::GetRewardsShowTime(rewardCfg->rewardTime));
    if (Image* badge = endlessIcon.Get()) {
        badge->GetNode().SetActive(isEndless);
        badge->color = glm::vec4(1);
    }
}

void SpinItem::LateUpdate(float) {
    Image* badge = endlessIcon.Get();
    if (!badge || !badge->GetNode().ActiveSelf()) return;
    // A slot standing at 90 degrees in the world gives its badge -90, which cancels the turn.
    badge->GetNode().SetLocalRotation(-GetNode().WorldRotationZ());
}

void SpinItem::ShowFast() {
    Tweens* tweens = Tweens::Of(GetNode().GetWorld());
    if (!tweens) return;
    if (Image* icon = imgIcon.Get()) tweens->Fade(icon, kFastAlpha, kFade);
    if (Image* badge = endlessIcon.Get()) tweens->Fade(badge, kFastAlpha, kFade);
    if (Label* count = txtCount.Get()) count->GetNode().SetActive(false);
}

void SpinItem::ShowNormal() {
    Tweens* tweens = Tweens::Of(GetNode().GetWorld());
    // Done ahead of the tween check, so the count returns even without tweens; a jackpot's stays
    // hidden.
    if (Label* count = txtCount.Get()) count->GetNode().SetActive(!isJackPot);
    if (!tweens) return;
    if (Image* icon = imgIcon.Get()) tweens->Fade(icon, 1, kFade);
    if (Image* badge = endlessIcon.Get()) tweens->Fade(badge, 1, kFade);
}

}  // namespace vr
