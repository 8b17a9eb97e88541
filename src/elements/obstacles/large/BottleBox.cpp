/*
 * Runs a crate whose first hit point is its door and whose others are its bottles. BeAttacked
 * lowers the shown points and branches on the result: door, bottle or last bottle. The visible
 * parts are derived from ShowHp and the bottle count, which fits a maximum of one more than the
 * number of bottles. doorOpened trails the door's break by a short timer and decides whether
 * repeated hits of one attack are merged.
 */
#include "elements/obstacles/large/BottleBox.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "core/BoardKinds.h"
#include "core/QMC.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelTargetMgr.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(BottleBox)

VR_BOARD_KIND(LargeElementType::BottleBox, LargeElementType::BottleBox, .folder = "BottleBox/",
              .goal = LevelCollectType::BottleBox, .goalPicture = "MilkBasket1", .palette = "MilkBasket")

namespace {

constexpr std::string_view kDoorBreak = "MilkBasket/DoorBreakParticle";
constexpr std::string_view kCrateBreak = "MilkBasket/BottleBoxBreak";
constexpr std::string_view kBottleCrush = "MilkBasket/MilkBottleCrushParticle";
constexpr std::string_view kCollect = "Total/CollectParticle";

}  // namespace

void BottleBox::OnEnable() {
    Super::OnEnable();
    // Crates are reused from a pool, so the door flag and the bottles hidden in the last life are
    // restored here.
    doorOpened = false;
    for (auto& bottle : milkAnis)
        if (ClipPlayer* clips = bottle.Get()) clips->GetNode().SetActive(true);
}

void BottleBox::UpdateElementSprite() {
    Super::UpdateElementSprite();
    if (Node* node = door.Get()) node->SetActive(ShowHp() == Excel_MaxHp());
    // With four bottles and 5 points, 4 - 5 is clamped to 0 and all stand; at 3 points one is
    // broken, and bottle 0 is hidden.
    const int broken = std::clamp(BottleCount() - ShowHp(), 0, BottleCount());
    for (int i = 0; i < BottleCount(); ++i)
        if (ClipPlayer* clips = milkAnis[static_cast<size_t>(i)].Get()) clips->GetNode().SetActive(i >= broken);
}

// Forces merging until the door counts as open; from then on the base setting decides.
bool BottleBox::Excel_IsSideAtkRemoveDuplicate() const {
    return !doorOpened || Super::Excel_IsSideAtkRemoveDuplicate();
}

bool BottleBox::Excel_IsAtkRemoveDuplicate() const { return !doorOpened || Super::Excel_IsAtkRemoveDuplicate(); }

void BottleBox::Preload() {
    Super::Preload();
    LargeKindU::WarmEffect(kDoorBreak);
    LargeKindU::WarmEffect(kCrateBreak);
    LargeKindU::WarmEffect(kBottleCrush);
    LargeKindU::WarmCommonEffect(kCollect);
}

// The delay is ignored, so a hit takes effect at once.
void BottleBox::BeAttacked(int, float, bool, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    AddOrder_ByAtk(0.5f);
    ShowHp(ShowHp() - 1);
    // The door hit returns early and counts nothing for the goal. The maximum must be at least 2:
    // with 1, the only hit would end here and never reach Destroyed.
    if (ShowHp() == Excel_MaxHp() - 1) {
        ShakeByAttack();
        AudioMgr::PlaySound("LevelScene/SFX_Elements_MilkCrateCollect");
        UpdateElementSprite();
        PlayDoorBroken();
        // The flag waits so that the attack that broke the door is still merged and does not go on
        // to the bottles. The captured count keeps an old timer from opening the door of a reused
        // crate.
        const int recycled = returnToPoolTimes;
        After(kDoorOpensAfter, [this, recycled] {
            if (returnToPoolTimes == recycled) OpenDoor();
        });
        return;
    }
    if (ShowHp() > 0) {
        PlayMilkBreak();
        ShakeByAttack();
        UpdateElementSprite();
    } else {
        const glm::vec3 corner = MapU::GetTilePosition(tileIndex);
        // Half a tile right and half a tile down from the anchor cell's position is the middle of
        // the two by two crate.
        const glm::vec3 centre = corner + glm::vec3(QMC::kTileSizeX * 0.5f, -QMC::kTileSizeY * 0.5f, 0);
        LargeKindU::ShowEffect(kCrateBreak, centre);
        PlayMilkBreak();
        Destroyed();
        AudioMgr::PlaySound("LevelScene/SFX_Elements_BalloonBoxBreak");
    }
    if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
}

void BottleBox::PlayDoorBroken() {
    AudioMgr::PlaySound("LevelScene/SFX_Elements_MilkCrateDoorBreak");
    LargeKindU::ShowEffect(kDoorBreak, LargeSpriteU::GetElementPos(tileIndex, 2, 2));
}

void BottleBox::PlayMilkBreak() {
    AudioMgr::PlaySound("LevelScene/SFX_Elements_MilkCrateGlassBreak");
    // Expects the hit to be taken off already: with four bottles, 3 points left gives bottle 0 and
    // 0 left gives bottle 3. Without such a bottle the effects show at the crate's own position.
    const int index = BottleCount() - 1 - ShowHp();
    glm::vec3 at = GetNode().WorldPosition();
    if (index >= 0 && index < BottleCount())
        if (ClipPlayer* bottle = milkAnis[static_cast<size_t>(index)].Get()) {
            Node* spot = bottle->GetNode().Find("np");
            at = (spot ? spot : &bottle->GetNode())->WorldPosition();
        }
    LargeKindU::ShowCommonEffect(kCollect, at);
    LargeKindU::ShowEffect(kBottleCrush, at);
}

// The bottles still standing are the last ShowHp of the list (all of them while the door holds).
void BottleBox::ShakeByAttack() {
    if (ClipPlayer* clips = basketAni.Get()) clips->Play("milkBoxShakeClip", {.normalizedTime = 0, .layer = 0});
    // Capped at the bottle count, because the points include the door until it breaks.
    LargeKindU::ShakeParts(milkAnis, BottleCount(), std::min(ShowHp(), BottleCount()), "milkBottleShakeClip");
}

void BottleBox::OnTouchClick() {
    ShakeByAttack();
    AudioMgr::PlaySound("LevelScene/SFX_Elements_MilkCrateClick");
    AddOrder_ByClick(0.5f);
}

void BottleBox::Collected() { LargeKindU::CountGoal(collectType); }

}  // namespace vr
