/*
 * Fires the special pieces once, plays their idle and highlight animation, wipes them in through
 * the mask and takes them off the board. A chain hit enters ActiveSpecial, passes the IsActived
 * gate and ends in the virtual OnActiveSpecial, where the rocket and bomb kinds build a combo with
 * themselves as side A and no partner; the combo does the rest. OnEnable reopens the gate and
 * restores the sorting order, so a reused piece starts afresh. The saved look of the plain picture
 * is one store for all specials, not a field of each.
 */
#include "play/specials/SpecialSprite.h"

#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/MapDestroyU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/pools/EffectPool.h"
#include "play/specials/Combo.h"

namespace vr {

VR_REGISTER_COMPONENT(SpecialSprite)
VR_REGISTER_COMPONENT(SpecialRowCol)
VR_REGISTER_COMPONENT(SpecialBomb)

VR_BOARD_KIND(SpecialElementType::None, SpecialElementType::None, .folder = "Total/", .particleFolder = "Total/")
VR_BOARD_KIND(SpecialElementType::SpecialRow, SpecialElementType::SpecialColor, .folder = "Total/",
              .particleFolder = "Total/", .palette = "Special")

namespace {

// The look of a special's picture as it first stood, shared by every special until one is destroyed.
struct SpecialLook {
    SavedLook look;
};

// Kept in the current CoreState instead of a static, so the look belongs to that state.
SavedLook& SharedLook() { return CoreState::Current().Store<SpecialLook>().look; }

// Runs the combo of a special with a plain piece, the special as side A.
template <typename C>
std::shared_ptr<C> RunAlone(SpecialSprite& special, bool isCreateCarpet) {
    auto combo = std::make_shared<C>();
    // Side A must be in place before ActiveSpecial, which runs the combo at once; side B stays
    // empty and -1 stands in for the target index.
    combo->elementSpriteA = Ref<ElementSprite>(special);
    combo->ActiveSpecial(isCreateCarpet, -1);
    return combo;
}

}  // namespace

void SpecialSprite::Awake() {
    Super::Awake();
    // OnEnable writes this value back on each return; without a renderer oriOrder keeps
    // kDefaultOrder, 21.
    if (Renderable* renderer = boneRenderer.Get()) oriOrder = renderer->sortingOrder;
}

void SpecialSprite::OnEnable() {
    Super::OnEnable();
    IsActived = false;
    if (ClipPlayer* bone = boneAnimation.Get()) {
        bone->GetNode().SetActive(true);
        PlayBone(kIdle, true);
    }
    if (Renderable* renderer = boneRenderer.Get()) renderer->sortingOrder = oriOrder;
}

void SpecialSprite::OnDestroy() {
    // This empties the store for the specials still alive too; the next
    // InitSpriteMaterialPropertyBlock finds no block and saves again from its own renderer.
    SharedLook().Drop();
    Super::OnDestroy();
}

void SpecialSprite::PlayBone(std::string_view state, bool loop) {
    ClipPlayer* bone = boneAnimation.Get();
    // A state the animation lacks is skipped, which leaves whatever was playing untouched.
    if (!bone || !bone->HasClip(state)) return;
    bone->Play(state, {.loop = loop});
}

void SpecialSprite::ActiveSpecial(bool IsCreateCarpet, bool isAtk) {
    if (IsActived) return;
    // Set before any effect runs, so a blast that comes back to this piece while it is firing
    // returns at the gate above.
    IsActived = true;
    if (isFinishRewardElement) ObserverMgr::Notify_WithArray("LevelRewardCoin", Ref<ElementSprite>(*this));
    // Done before the kind fires, while tileIndex still names the cell the piece stands on.
    if (isAtk) MapDestroyU::DestroyGroundElement(tileIndex);
    if (EffectPool* effects = EffectPool::Instance())
        if (ObjectPool* pool = effects->mapGridTileHighLight.Get())
            if (Node* light = pool->ApplyObject(true)) light->SetWorldPosition(GetNode().WorldPosition());
    OnActiveSpecial(IsCreateCarpet);
}

void SpecialSprite::OnActiveSpecial(bool) {}

void SpecialSprite::SetExitMap() {
    LevelLogic* logic = LevelLogic::Instance();
    if (logic) logic->SetElementSprite(tileIndex, nullptr, false);
    // The drop time is a point on the level clock, not a duration: at pass time 12.0 with a hold
    // of 0.5 the cell waits until 12.5. A hold of zero or less leaves the cell's drop time alone.
    if (const float hold = RemoveDeleyDropTime(); hold > 0)
        TileMgr::SetDropTime(tileIndex, LevelLogicU::PassTime() + hold);
}

void SpecialSprite::FillIn(glm::vec3 position, DirectionType direct) {
    // Only an animated special wipes in; one without its animation enters as it is.
    if (!boneAnimation.Get()) return;
    StartRoutine(FillInBone(position, direct));
}

// Does not move the piece, only watches it frame by frame until it passes position along the one
// axis of direct. The tests are inequalities because a step can jump over the exact value: going
// Down to y 4, a piece at 4.3 waits and one at 3.9 has arrived.
Routine SpecialSprite::FillInBone(glm::vec3 position, DirectionType direct) {
    Renderable* renderer = boneRenderer.Get();
    if (renderer) renderer->maskInteraction = MaskInteraction::VisibleOutside;
    while (true) {
        const glm::vec3 at = GetNode().WorldPosition();
        bool arrived = false;
        switch (direct) {
            case DirectionType::Up:
                arrived = at.y >= position.y;
                break;
            case DirectionType::Down:
                arrived = at.y <= position.y;
                break;
            case DirectionType::Right:
                arrived = at.x >= position.x;
                break;
            default:
                arrived = at.x <= position.x;
                break;
        }
        if (arrived) break;
        co_await NextFrame();
    }
    // Looked up again because the renderer may have gone during the frames waited.
    if ((renderer = boneRenderer.Get())) renderer->maskInteraction = MaskInteraction::None;
}

void SpecialSprite::SetHighLight(bool light, bool isColor, float value) {
    if (ClipPlayer* bone = boneAnimation.Get()) {
        bone->GetNode().SetActive(true);
        PlayBone(kHighLight, true);
    }
    Super::SetHighLight(light, isColor, value);
}

void SpecialSprite::InitSpriteMaterialPropertyBlock() {
    // The first special to get here saves the look; later ones find the block and leave it, so a
    // changed picture cannot overwrite it.
    if (!SharedLook().block) SharedLook().Save(spriteRenderer.Get());
}

void SpecialSprite::ResetSpriteRenderer() { SharedLook().Restore(spriteRenderer.Get()); }

void SpecialSprite::Init(int tileIndex) {
    Super::Init(tileIndex);
    // Rewinds to the first frame, which PlayBone does not ask for.
    if (ClipPlayer* bone = boneAnimation.Get()) bone->Play(kIdle, {.normalizedTime = 0, .loop = true});
}

void SpecialSprite::Init_Edit(int tileIndex, Node* elementObj) {
    Super::Init_Edit(tileIndex, elementObj);
    // The editor draws the piece inside the board's mask.
    if (Renderable* renderer = boneRenderer.Get()) renderer->maskInteraction = MaskInteraction::VisibleInside;
}

int SpecialSprite::GetPlaneTargetWeight(int targetIndex) {
    if (Hp() == 0) return 0;
    return Super::GetPlaneTargetWeight(targetIndex);
}

// --- The rockets and the bomb ---------------------------------------------------------------------------------------

void SpecialRowCol::OnEnable() {
    Super::OnEnable();
    // The animation draws the rocket, so the plain picture is hidden; without an animation it is
    // left as it is.
    if (boneAnimation.Get())
        if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->GetNode().SetActive(false);
}

void SpecialRowCol::OnActiveSpecial(bool isCreateCarpet) { RunAlone<RowColAndJewelCombo>(*this, isCreateCarpet); }

int SpecialRowCol::GetPlaneTargetWeight(int) { return excel.Weight; }

void SpecialBomb::OnActiveSpecial(bool isCreateCarpet) {
    auto combo = std::make_shared<BombAndJewelCombo>();
    // Has to be set before ActiveSpecial, which is why the bomb does not go through RunAlone: that
    // helper runs the combo before the caller could reach it.
    combo->isFromPlane = false;
    combo->elementSpriteA = Ref<ElementSprite>(*this);
    combo->ActiveSpecial(isCreateCarpet, -1);
}

int SpecialBomb::GetPlaneTargetWeight(int) { return excel.Weight; }

}  // namespace vr
