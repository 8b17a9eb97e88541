/*
 * Empties cabinets hit by hit and breaks a whole group once its last cabinet is empty. A cabinet
 * keeps only its group's index: group operations walk that entry of levelConfig->diskRackList and
 * ask TileMgr what stands on each cell at that moment. Hits, twitches and breaking go by ShowHp,
 * while plane weights go by Hp. The frame is made of four corner pieces, chosen from eight flags
 * that tell where neighbours of the same group stand.
 */
#include "elements/obstacles/barriers/DishRack.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfig.h"
#include "core/BoardKinds.h"
#include "core/CollectionPool.h"
#include "core/CosmeticRandom.h"
#include "elements/ElementSpliceU.h"
#include "elements/obstacles/barriers/BarrierU.h"
#include "engine/base/Log.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(DishRack)

VR_BOARD_KIND(BarrierElementType::DiskRack, BarrierElementType::DiskRack, .folder = "DiskRack/",
              .particleFolder = "DiskRack/", .goal = LevelCollectType::Key, .goalPicture = "KeyCabinet",
              .unlockPicture = "DiskRack", .palette = "DiskRack")

namespace {
constexpr float kClickRaiseSeconds = 0.5f;
// The hit particle is drawn this much above the cabinets around it.
constexpr int kParticleLift = 10;
// Planes want the last standing cabinets of a group most.
constexpr int kWeightOneLeft = 10000, kWeightTwoLeft = 2000, kWeightThreeLeft = 400;

// Null without a running level or its config, which callers treat as having no groups.
const std::vector<std::vector<int>>* Groups() {
    LevelLogic* logic = LevelLogic::Instance();
    return logic && logic->levelConfig ? &logic->levelConfig->diskRackList : nullptr;
}

const std::vector<int>* GroupOf(int groupIdx) {
    const auto* groups = Groups();
    // The range test also turns away -1, the index of a cabinet without a group.
    if (!groups || groupIdx < 0 || groupIdx >= static_cast<int>(groups->size())) return nullptr;
    return &(*groups)[static_cast<size_t>(groupIdx)];
}

// The kind is checked before the cast, so an empty cell or one now holding another element gives
// null.
DishRack* CabinetOn(int cell) {
    ElementSprite* element = TileMgr::GetElementSprite(cell);
    return element && element->Kind().IsA(DishRack::StaticKind()) ? static_cast<DishRack*>(element) : nullptr;
}

// A direction missing from the map counts as no neighbour.
bool Flag(const OrderedMap<int, bool>& around, DirectionType direction) {
    const bool* set = around.Find(static_cast<int>(direction));
    return set && *set;
}
}  // namespace

// Only the front's node is switched off at zero; the frame corners are left alone, so the empty
// cell still shows its part of the case.
void DishRack::UpdateElementSprite() {
    if (ClipPlayer* front = animator.Get()) front->GetNode().SetActive(ShowHp() > 0);
}

void DishRack::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/Key_Cabinet_Collect"); }

void DishRack::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetBarrierParticlePool(BarrierElementType::DiskRack);
        effects->SetBarrierParticlePool(kHitParticle);
    }
}

void DishRack::Init(int cell) {
    Super::Init(cell);
    isCanPlayFakeMove = false;
    // The cabinet is shown by its front and its frame corners, so its own picture stays off.
    if (SpriteRenderer* renderer = spriteRenderer.Get()) renderer->GetNode().SetActive(false);
    UpdateElementSprite();
    // Cleared first, so that a cell found in no list does not keep an index from earlier. A cell
    // listed twice belongs to the first group that has it.
    groupIdx = -1;
    if (const auto* groups = Groups())
        for (size_t i = 0; i < groups->size(); ++i)
            if (std::ranges::find((*groups)[i], cell) != (*groups)[i].end()) {
                groupIdx = static_cast<int>(i);
                break;
            }
}

void DishRack::OnTouchClick() {
    AudioMgr::PlaySound("LevelScene/Key_Cabinet_Click");
    AddOrder_ByClick(kClickRaiseSeconds);
    if (ClipPlayer* front = animator.Get(); front && front->Enabled()) front->SetTrigger("CommonShakeClip_2");
}

// The particle is placed before the base call, while the cabinet still has its cell.
void DishRack::Destroyed() {
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetBarrierParticlePool(BarrierElementType::DiskRack),
                          BarrierU::CellPosition(tileIndex));
    Super::Destroyed();
}

void DishRack::DestoryByGroup() {
    Destroyed();
    AudioMgr::PlaySound("LevelScene/Key_Cabinet_Break");
}

// An emptied cabinet weighs nothing. Otherwise the weight rises as the group runs out, this
// cabinet included in the count: a group of four with one empty has three standing and gives 400,
// then 2000 for two and 10000 for the last. Four or more, or no group, use the base weight.
int DishRack::GetPlaneTargetWeight(int targetIndex) {
    if (Hp() == 0) return 0;
    const auto* group = GroupOf(groupIdx);
    if (!group) return Super::GetPlaneTargetWeight(targetIndex);
    int standing = 0;
    for (int cell : *group)
        if (DishRack* cabinet = CabinetOn(cell); cabinet && cabinet->Hp() > 0) ++standing;
    switch (standing) {
        case 1:
            return kWeightOneLeft;
        case 2:
            return kWeightTwoLeft;
        case 3:
            return kWeightThreeLeft;
        default:
            return Super::GetPlaneTargetWeight(targetIndex);
    }
}

void DishRack::OnSetHidden(bool hide) { GetNode().SetActive(!hide); }

void DishRack::Init_Edit(int cell, Node*) {
    tileIndex = cell;
    // Every drawn cabinet joins its group's case again, the new one with them.
    KeyCabinetU::UpdateSprite_Edit();
}

// The editor passes the group in, so the level's list is not searched here.
void DishRack::Refresh_Edit(int cell, int group) {
    tileIndex = cell;
    groupIdx = group;
    auto around = DicPool::Apply<int, bool>();
    ElementSpliceU::GetAroundHasKeyCabinet_Edit(cell, group, around);
    Refresh(around);
    DicPool::Return(around);
    if (SpriteRenderer* renderer = spriteRenderer.Get()) renderer->GetNode().SetActive(false);
}

// The order of steps matters. The group twitches before the layer is taken, so the hit cabinet
// still has ShowHp above 0 and twitches too. The layer is taken before the group check, so this
// cabinet already counts as empty there. With a delay of 0 the group breaks inside this call.
void DishRack::BeAttacked(int, float delay, bool, bool) {
    if (ShowHp() < 1) {
        Log::Error("扣血超过实际血量");
        return;
    }
    EffectPool* effects = EffectPool::Instance();
    if (Node* particle = effects ? EffectPool::Spawn(effects->GetBarrierParticlePool(kHitParticle),
                                                     BarrierU::CellPosition(tileIndex))
                                 : nullptr)
        if (auto* group = particle->Get<SortingGroup>()) group->sortingOrder += kParticleLift;
    KeyCabinetU::ShakeAllKeyCabinetByGroup(groupIdx);
    ShowHp(ShowHp() - 1);
    if (ShowHp() == 0) {
        // When the goal needs no more keys, nothing is collected, but the cabinet still empties
        // and counts towards its group's break.
        if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
        KeyCabinetU::CheckAllKeyCabinetDestroyByGroup(groupIdx, delay);
    }
    UpdateElementSprite();
    PlaySound_BeAttacked();
    ElementSpliceU::RefreshAllKeyCabinet();
}

void DishRack::Shake() {
    if (!animator.Get()) return;
    // The wait is drawn separately for each cabinet, between 0 and 0.4 seconds.
    StartRoutine(ShakeLater(CosmeticRandom::Float(0.0f, kShakeSpreadSeconds)));
}

Routine DishRack::ShakeLater(float wait) {
    co_await Seconds(wait);
    // The front is fetched again because it may have gone during the wait.
    if (ClipPlayer* front = animator.Get()) front->SetTrigger("CommonShakeClip_2");
}

void DishRack::Refresh() {
    auto around = DicPool::Apply<int, bool>();
    ElementSpliceU::GetAroundHasKeyCabinet(tileIndex, groupIdx, around);
    Refresh(around);
    // The map is borrowed from a pool and goes back only after the frame has read it.
    DicPool::Return(around);
}

// Two cabinets side by side show the sharing. The left one has only the right flag: its
// upper-right and lower-right pieces get Init(true, false, false) and its left pieces Init(false,
// false, false). The right one has only the left flag: both its left pieces stay reset, and its
// right pieces get all false. The joint is thus given to the left cabinet alone; with one above
// the other, the upper cabinet gets it.
void DishRack::Refresh(const OrderedMap<int, bool>& around) {
    const bool up = Flag(around, DirectionType::Up), down = Flag(around, DirectionType::Down);
    const bool left = Flag(around, DirectionType::Left), right = Flag(around, DirectionType::Right);
    const bool leftUp = Flag(around, DirectionType::LeftUp), rightUp = Flag(around, DirectionType::RightUp);
    const bool leftDown = Flag(around, DirectionType::LeftDown), rightDown = Flag(around, DirectionType::RightDown);
    FrameCorner* lu = backLeftUp.Get();
    FrameCorner* ru = backRightUp.Get();
    FrameCorner* ld = backLeftDown.Get();
    FrameCorner* rd = backRightDown.Get();
    // Several cases below leave a piece untouched, so without this reset it would keep its earlier
    // shape after a neighbour changes.
    for (FrameCorner* corner : std::initializer_list<FrameCorner*>{lu, ru, ld, rd})
        if (corner) corner->Reset();
    // The upper-left quarter draws only an outer or an inner corner; the lower-right one is always drawn.
    if (lu) {
        // Neighbours on both sides but none on the diagonal make an inner corner. With all three
        // present the piece stays reset.
        if (left && up && !leftUp)
            lu->Init(true, true, false);
        else if (!left && !up)
            lu->Init(false, false, leftUp);
    }
    if (ru) {
        if (up && right && !rightUp)
            ru->Init(true, true, false);
        else if (!up)
            ru->Init(right, false, rightUp);
    }
    if (ld) {
        if (left && down && !leftDown)
            ld->Init(true, true, false);
        else if (!left)
            ld->Init(false, down, leftDown);
    }
    // No cases are needed: right and down without the diagonal already give the inner corner's
    // true, true, false.
    if (rd) rd->Init(right, down, rightDown);
}

void KeyCabinetU::ShakeAllKeyCabinetByGroup(int groupIdx) {
    const auto* group = GroupOf(groupIdx);
    if (!group) return;
    if (TilePool* pools = TilePool::Instance()) pools->GetBarrierSpritePool(BarrierElementType::DiskRack);
    for (int cell : *group)
        if (DishRack* cabinet = CabinetOn(cell); cabinet && cabinet->ShowHp() > 0) cabinet->Shake();
}

void KeyCabinetU::CheckAllKeyCabinetDestroyByGroup(int groupIdx, float delay) {
    const auto* group = GroupOf(groupIdx);
    if (!group) return;
    // One cabinet with a layer left is enough to keep the whole group on the board.
    for (int cell : *group)
        if (DishRack* cabinet = CabinetOn(cell); cabinet && cabinet->ShowHp() > 0) return;
    // This may run after a delay, so it captures only the index and looks up the group and its
    // cabinets again. Cells that no longer hold an empty cabinet are passed over.
    const auto breakGroup = [groupIdx] {
        const auto* cells = GroupOf(groupIdx);
        if (!cells) return;
        for (int cell : *cells)
            if (DishRack* cabinet = CabinetOn(cell); cabinet && cabinet->ShowHp() < 1) cabinet->DestoryByGroup();
    };
    LevelLogic* logic = LevelLogic::Instance();
    // The wait belongs to the level logic and not to a cabinet, so it does not hang on any one of
    // them staying on the board.
    if (delay > 0 && logic)
        logic->After(delay, breakGroup);
    else
        breakGroup();
}

}  // namespace vr
