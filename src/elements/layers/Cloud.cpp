/*
 * Plays a cloud over one cell and joins its picture to the clouds around it. RefreshTile reads the
 * eight neighbours and hands each corner the two sides and the diagonal it faces; the corners
 * clear themselves, then show the fills and bridges that apply. Attacked wears the cloud down,
 * frees the cell at zero, and has the clouds redrawn. Taps and falling pieces swap the flat
 * picture for the animated one, and OnEnable swaps it back.
 */
#include "elements/layers/Cloud.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/SkyU.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "elements/ElementSpliceU.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "ui/ShowRef.h"

namespace vr {

VR_REGISTER_COMPONENT(CloudLeftUp)
VR_REGISTER_COMPONENT(CloudRightUp)
VR_REGISTER_COMPONENT(CloudLeftDown)
VR_REGISTER_COMPONENT(CloudRightDown)
VR_REGISTER_COMPONENT(Cloud)

VR_BOARD_KIND(SkyType::Cloud, SkyType::Cloud, .folder = "Cloud/", .goal = LevelCollectType::Cloud,
              .goalPicture = "Cloud", .palette = "CottonCandy")

namespace {

constexpr float kEditAlpha = 0.5f;

}  // namespace

// --- Corners --------------------------------------------------------------------------------------------------------

void CloudLeftUp::Reset() {
    Show(leftUpObj, false);
    Show(leftObj, false);
    Show(upObj, false);
}

void CloudLeftUp::Init(bool left, bool up, bool leftUp) {
    Reset();
    Show(leftUpObj, left && up && !leftUp);
}

void CloudRightUp::Reset() {
    Show(rightObj, false);
    Show(rightUpObj, false);
    Show(rightUpRUObj, false);
}

void CloudRightUp::Init(bool right, bool up, bool rightUp) {
    Reset();
    Show(rightObj, right);
    // With right and up both clouds, exactly one of the next two shows: the concave fill if the
    // upper right is empty, the block fill if it is a cloud.
    Show(rightUpObj, right && up && !rightUp);
    Show(rightUpRUObj, right && up && rightUp);
}

void CloudLeftDown::Reset() {
    Show(downObj, false);
    Show(left_down_leftDown_obj, false);
}

void CloudLeftDown::Init(bool left, bool down, bool leftDown) {
    Reset();
    // The bridge downwards belongs to the upper cloud of a pair, as the bridge to the right
    // belongs to the left one, so each join is drawn once.
    Show(downObj, down);
    Show(left_down_leftDown_obj, left && down && !leftDown);
}

void CloudRightDown::Reset() { Show(rightDownObj, false); }

void CloudRightDown::Init(bool right, bool down, bool rightDown) {
    Reset();
    Show(rightDownObj, right && down && !rightDown);
}

// --- The cloud ------------------------------------------------------------------------------------------------------

void Cloud::OnEnable() {
    Super::OnEnable();
    // ShowAnimated may have swapped the pictures and a former group may have left joins showing;
    // both are put back here.
    if (SpriteRenderer* flat = spriteRenderer.Get()) flat->GetNode().SetActive(true);
    Show(spine, false);
    if (CloudLeftUp* c = leftUp.Get()) c->Reset();
    if (CloudRightUp* c = rightUp.Get()) c->Reset();
    if (CloudLeftDown* c = leftDown.Get()) c->Reset();
    if (CloudRightDown* c = rightDown.Get()) c->Reset();
}

void Cloud::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetSkyParticlePool(kBreakEffect);
        effects->SetSkyParticlePool(kClickEffect);
    }
}

void Cloud::Attacked() {
    LockCount(LockCount() - 1);
    PlaySound_BeAttacked();
    ShowHp(ShowHp() - 1);
    // The cell number is kept because the effect is placed after the cloud may have gone back to
    // the pool.
    const int cell = tileIndex;
    if (ShowHp() == 0) {
        if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
        // The cloud leaves the grid before RefreshCloud runs below, so its neighbours no longer
        // join to this cell.
        SkyU::RemoveCloud(cell);
        MarkDestryAndReturnPool();
        // A check already pending keeps its own time. Otherwise one is set 0.15 s ahead: a pop at
        // passTime 10 asks for it at 10.15.
        if (LevelLogic* logic = LevelLogic::Instance(); logic && !LevelLogic::isNeedCheckMatch()) {
            LevelLogic::isNeedCheckMatch() = true;
            LevelLogic::checkMatchDelayTime() = logic->passTime + kMatchCheckDelay;
        }
    }
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetSkyParticPool(kBreakEffect), MapU::GetTilePosition(cell));
    ElementSpliceU::RefreshCloud();
}

void Cloud::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/SFX_Elements_CottonCandyBreak"); }

void Cloud::ShowAnimated() {
    if (SpriteRenderer* flat = spriteRenderer.Get()) flat->GetNode().SetActive(false);
    Show(spine, true);
}

void Cloud::OnTouchClick() {
    ShowAnimated();
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("playClickAni");
    AudioMgr::PlaySound("LevelScene/SFX_Elements_CottonCandyClick");
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetSkyParticPool(kClickEffect), MapU::GetTilePosition(tileIndex));
}

void Cloud::PlayDropAnim() {
    ShowAnimated();
    PlayAnimation("activeDrop");
}

// The still picture is the first flat sprite with the animated mesh hidden, and every flat sprite
// is drawn at half opacity.
void Cloud::Init_Edit(int, Node* elementObj) {
    if (!elementObj) return;
    std::vector<SpriteRenderer*> sprites = elementObj->GetAllInChildren<SpriteRenderer>(true);
    if (!sprites.empty()) sprites.front()->GetNode().SetActive(true);
    if (auto* mesh = elementObj->GetInChildren<MeshRenderer>(true)) mesh->GetNode().SetActive(false);
    for (SpriteRenderer* sprite : sprites) sprite->color.a = kEditAlpha;
}

bool Cloud::IsCloudSpriteOnTileIndex(int row, int col) {
    return TileU::IsInMap911(row, col) && SkyU::IsCloud(TileU::GetIndex(row, col));
}

void Cloud::RefreshTile() {
    // Rows grow downwards, so up is r - 1. For a cloud at (3, 3) with others at (3, 4) and (2, 3),
    // right and up hold, and (2, 4) then decides which fill joins them.
    const int r = Row(), c = Col();
    const bool left = IsCloudSpriteOnTileIndex(r, c - 1), right = IsCloudSpriteOnTileIndex(r, c + 1);
    const bool up = IsCloudSpriteOnTileIndex(r - 1, c), down = IsCloudSpriteOnTileIndex(r + 1, c);
    const bool upLeft = IsCloudSpriteOnTileIndex(r - 1, c - 1), upRight = IsCloudSpriteOnTileIndex(r - 1, c + 1);
    const bool downLeft = IsCloudSpriteOnTileIndex(r + 1, c - 1), downRight = IsCloudSpriteOnTileIndex(r + 1, c + 1);
    Show(singleObj, true);
    // A cloud touching at a diagonal alone counts as joined, yet no corner shows a piece for it,
    // since each piece needs a side neighbour as well.
    const bool joined = left || right || up || down || upLeft || upRight || downLeft || downRight;
    CloudLeftUp* lu = leftUp.Get();
    CloudRightUp* ru = rightUp.Get();
    CloudLeftDown* ld = leftDown.Get();
    CloudRightDown* rd = rightDown.Get();
    if (!joined) {
        if (lu) lu->Reset();
        if (ru) ru->Reset();
        if (ld) ld->Reset();
        if (rd) rd->Reset();
        return;
    }
    if (lu) lu->Init(left, up, upLeft);
    if (ru) ru->Init(right, up, upRight);
    if (ld) ld->Init(left, down, downLeft);
    if (rd) rd->Init(right, down, downRight);
}

}  // namespace vr
