/*
 * Shows a safe's damage through numbered idle, break and click states. Init picks the first state
 * from the node's name; after that the number comes from ShowHp. A hit uses the count twice:
 * BeAttacked shows the break for the count before the base takes the hit, then plays the tap
 * reaction for the count after it.
 */
#include "elements/obstacles/large/SafeBox.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(SafeBox)

VR_BOARD_KIND(LargeElementType::SafeBox1, LargeElementType::SafeBox5, .folder = "SafeBox/",
              .goal = LevelCollectType::SafeBox, .goalPicture = "Safe1", .palette = "SafeBox")

namespace {

constexpr int kStates = 5;

// Plays "<prefix><n>" on the safe's animated object from the start.
void PlayNumbered(const Ref<ClipPlayer>& animator, std::string_view prefix, int n) {
    // A state without a clip is skipped, though the object is switched on all the same.
    ClipPlayer* clips = animator.Get();
    if (!clips) return;
    clips->GetNode().SetActive(true);
    const std::string state = std::string(prefix) + std::to_string(n);
    if (clips->HasClip(state)) clips->Play(state, {.normalizedTime = 0, .layer = 0});
}

}  // namespace

void SafeBox::Init(std::shared_ptr<LargeConfig> config) {
    Super::Init(std::move(config));
    const std::string_view name = GetNode().Name();
    for (int n = 1; n <= kStates; ++n)
        if (name.find("SafeBox" + std::to_string(n)) != std::string_view::npos) {
            PlayNumbered(animator, "idle", n);
            return;
        }
}

void SafeBox::PlaySound_BeAttacked() {
    // The count here is the one left after the hit: 4 is the step down from 5, and 0 is the last
    // break.
    if (ShowHp() >= 4)
        AudioMgr::PlaySound("LevelScene/Safe_Break5");
    else if (ShowHp() >= 1)
        AudioMgr::PlaySound("LevelScene/Safe_Break432");
    else if (ShowHp() == 0)
        AudioMgr::PlaySound("LevelScene/Safe_Break1");
}

void SafeBox::Preload() {
    Super::Preload();
    LargeKindU::WarmNumberedEffects(kBreak, Excel_MaxHp());
}

void SafeBox::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    // Must come before the base call, or the break would be one number too low.
    LargeKindU::ShowEffect(kBreak, ShowHp(), LargeSpriteU::GetElementPos(tileIndex, 2, 2));
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    OnTouchClick();
}

void SafeBox::OnTouchClick() {
    const int shown = ShowHp();
    // Counts 1 to 4 have their own click; any other, 5 included, uses "Safe_Click5".
    PlayNumbered(animator, "Safe_Click", shown >= 1 && shown <= 4 ? shown : kStates);
    AudioMgr::PlaySound(shown < 2 ? "LevelScene/Safe_Click_1" : "LevelScene/Safe_Click");
    AddOrder_ByClick(0.5f);
}

}  // namespace vr
