/*
 * Runs a large obstacle whose shown hit points drive everything: BeAttacked takes one point a hit
 * and chooses between opening, dropping a target and leaving. The later stages run from After
 * timers, which compare the pool return count taken at the hit with the current one, so a timer
 * left from an earlier use does nothing. doorOpened turns true some time after the opening hit,
 * and the attack rules and the shaking on a hit read it. OnEnable puts back the state and visuals
 * a finished run leaves changed.
 */
#include "elements/obstacles/large/ShootingTargetBox.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "core/ObserverMgr.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"

namespace vr {

VR_REGISTER_COMPONENT(ShootingTargetBox)

VR_BOARD_KIND(LargeElementType::ShootingTargetBox, LargeElementType::ShootingTargetBox, .folder = "ShootingTargetBox/",
              .goal = LevelCollectType::ShootingTarget, .goalPicture = "TARGETBOX1", .unlockPicture = "Target",
              .palette = "ShootingTargetBox")

namespace {

constexpr std::string_view kHandleCrush = "ShootingTargetBox/HandleCrushParticle";
constexpr std::string_view kCurtainLight = "ShootingTargetBox/CurtainStretchLightParticle";
constexpr float kLightAfter = 0.33333f;
constexpr float kVanishAfter = 0.25f;
constexpr float kGoneAfter = 0.58333f;
constexpr int kVanishRaise = 3500;
constexpr glm::vec3 kHandleAt{0, -0.65f, 0};
constexpr glm::vec3 kLightAt{0, 0.833f, 0};

}  // namespace

// The object is reused, so what the last run changed is put back here: OpenDoor disabled the
// curtain renderers, and the clips moved targets and booth out of their first pose. Clips are
// stopped before the pose is reset, so a running clip can't write over it.
void ShootingTargetBox::OnEnable() {
    Super::OnEnable();
    doorOpened = false;
    for (auto& ref : targetAnis)
        if (ClipPlayer* target = ref.Get()) {
            target->GetNode().SetActive(true);
            target->StopAll();
            target->SetupPose();
        }
    for (auto& ref : doorRenders)
        if (SpriteRenderer* door = ref.Get()) door->SetEnabled(true);
    if (ClipPlayer* booth = basketAni.Get()) {
        booth->StopAll();
        booth->SetupPose();
    }
}

// Answers true while the curtains are shut, whatever the base would say; once they are open, the
// base decides.
bool ShootingTargetBox::Excel_IsSideAtkRemoveDuplicate() const {
    return !doorOpened || Super::Excel_IsSideAtkRemoveDuplicate();
}

bool ShootingTargetBox::Excel_IsAtkRemoveDuplicate() const {
    return !doorOpened || Super::Excel_IsAtkRemoveDuplicate();
}

bool ShootingTargetBox::Excel_IsCanBeSide() const { return doorOpened && Super::Excel_IsCanBeSide(); }

void ShootingTargetBox::Preload() {
    Super::Preload();
    LargeKindU::WarmEffect(kCurtainLight);
    LargeKindU::WarmEffect(kHandleCrush);
}

void ShootingTargetBox::Play(const Ref<ClipPlayer>& player, std::string_view state) {
    if (ClipPlayer* clips = player.Get()) clips->Play(state, {.normalizedTime = 0, .layer = 0});
}

// With four hit points and three targets, the hits leave 3, 2, 1 and 0: 3 opens the curtains, 2
// and 1 drop a target, 0 drops the last one and starts the removal.
void ShootingTargetBox::BeAttacked(int, float, bool, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    AddOrder_ByAtk(0.5f);
    ShowHp(ShowHp() - 1);
    const int recycled = returnToPoolTimes;
    if (ShowHp() == Excel_MaxHp() - 1) {
        if (!doorRenders.empty())
            if (SpriteRenderer* door = doorRenders.front().Get())
                LargeKindU::ShowEffect(kHandleCrush, door->GetNode().LocalToWorld(kHandleAt));
        AudioMgr::PlaySound("LevelScene/Target_Open");
        Play(basketAni, "CurtainStretchClip");
        After(kLightAfter, [this, recycled] {
            if (returnToPoolTimes == recycled) LargeKindU::ShowEffect(kCurtainLight, GetNode().LocalToWorld(kLightAt));
        });
        After(kOpenAfter, [this, recycled] {
            if (returnToPoolTimes == recycled) OpenDoor();
        });
        AudioMgr::PreLoadSound("LevelScene/Target_Hurt");
        AudioMgr::PreLoadSound("LevelScene/Target_Remove");
        // Returning here keeps the opening hit away from PlayHit and Collected.
        return;
    }
    AudioMgr::PlaySound("LevelScene/Target_Hurt");
    if (ShowHp() == 0) {
        PlayHit();
        After(kVanishAfter, [this, recycled] {
            if (returnToPoolTimes != recycled) return;
            Play(basketAni, "BoxDisappearClip");
            AudioMgr::PlaySound("LevelScene/Target_Remove");
            AddOrder(kVanishRaise);
        });
        After(kGoneAfter, [this, recycled] {
            if (returnToPoolTimes == recycled) Destroyed();
        });
        // The cells are free at once; the booth folds away over them.
        if (LevelLogic* logic = LevelLogic::Instance())
            for (int cell : areaIndexList) {
                // The cell is cleared only if this booth still holds it, so a piece that has taken
                // it over isn't wiped out; the refill delay is set either way.
                if (TileMgr::GetElementSprite(cell) == this) logic->SetElementSprite(cell, nullptr);
                TileMgr::SetDropTime(cell, logic->passTime + kRefillDelay);
            }
    } else {
        PlayHit();
        // A hit can land in the 0.43333 seconds before OpenDoor runs; it drops its target but
        // shakes nothing.
        if (doorOpened) Shake();
    }
    if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
}

void ShootingTargetBox::PlayHit() {
    // Counts up as the hit points run down: with three targets, 2 points left give index 0, 1
    // gives 1 and 0 gives 2. The range check skips a hit that has no target clip.
    const int target = static_cast<int>(targetAnis.size()) - 1 - ShowHp();
    if (target >= 0 && target < static_cast<int>(targetAnis.size()))
        Play(targetAnis[static_cast<size_t>(target)], "TargetDisappearClip");
}

void ShootingTargetBox::Shake() {
    Play(basketAni, "CurtainClickClip");
    LargeKindU::ShakeParts(targetAnis, Excel_MaxHp() - 1, ShowHp(), "TargetClickClip");
}

void ShootingTargetBox::ShakeByAttack() {
    if (doorOpened) Shake();
}

void ShootingTargetBox::OpenDoor() {
    doorOpened = true;
    for (auto& ref : doorRenders)
        if (SpriteRenderer* door = ref.Get()) door->SetEnabled(false);
}

void ShootingTargetBox::Collected() {
    if (LevelTargetUI::GetLevelTargetIndex(collectType) == -1) return;
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
    // Sent as a list, the one kind the goal panel hears; an empty one refreshes every goal.
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget");
}

// The cells were cleared at the last hit, so what remains is handing the object back.
void ShootingTargetBox::Destroyed() { MarkDestryAndReturnPool(); }

void ShootingTargetBox::OnTouchClick() {
    AudioMgr::PlaySound(ShowHp() == Excel_MaxHp() ? "LevelScene/Target_Close_Click" : "LevelScene/Target_Open_Click");
    Shake();
    AddOrder_ByClick(0.5f);
}

}  // namespace vr
