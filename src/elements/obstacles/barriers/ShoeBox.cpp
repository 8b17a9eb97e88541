/*
 * Takes a box from hit to removal. While more than one wrapping is left, BeAttacked shows that
 * wrapping's particle and passes the hit to ElementSprite; the last hit only shuts isActive and
 * starts a timer, after which Open passes it on. ClearDestroyed is the second way out: it locks
 * the cell, waits, and calls Destroyed directly, past BeAttacked. The two share isActive, so
 * whichever starts first keeps the other out. Timers compare returnToPoolTimes, so one that
 * outlives its box leaves the reused object alone.
 */
#include "elements/obstacles/barriers/ShoeBox.h"

#include "app/AudioMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfigU.h"
#include "board/level/LevelRecords.h"
#include "core/BoardKinds.h"
#include "core/TimeU.h"
#include "elements/obstacles/barriers/BarrierU.h"
#include "elements/obstacles/barriers/ShoeBoxU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(ShoeBox)

VR_BOARD_KIND(BarrierElementType::ShoeBox0, BarrierElementType::ShoeBox5, .folder = "ShoeBox/",
              .particleFolder = "ShoeBox/", .goal = LevelCollectType::Shoe, .goalPicture = "BearBox1",
              .unlockPicture = "ShoeBox", .palette = "ShoeBox")

namespace {
// The bear's goal icon leaves the box at this scale.
constexpr float kIconScale = 0.7f;
constexpr int kIconOrder = 21001;
// A bear makes a box a little more worth a plane.
constexpr int kBearPlaneWeight = 100;
constexpr float kClickRaiseSeconds = 0.5f;

// Counts up from ShoeBox0, so 3 layers give ShoeBox3; the enum values must stay consecutive.
BarrierElementType LayerType(int layers) {
    return static_cast<BarrierElementType>(static_cast<int>(BarrierElementType::ShoeBox0) + layers);
}
}  // namespace

void ShoeBox::OnEnable() {
    Super::OnEnable();
    isActive = true;
    HasBear = false;
    showLightTime = -1;
}

void ShoeBox::UpdateElementSprite() {
    SpriteRenderer* renderer = spriteRenderer.Get();
    // The last wrapping has two pictures; with a bear inside, or without emptyBox set, the base
    // picks the picture.
    if (ShowHp() == 1 && !HasBear && renderer && !emptyBox.empty()) {
        renderer->picture = emptyBox;
        UpdateUV();
        return;
    }
    Super::UpdateElementSprite();
}

void ShoeBox::PlaySound_BeAttacked() {
    if (ShowHp() == 0) AudioMgr::PlaySound("LevelScene/SFX_Elements_TeddyBearSmash");
}

void ShoeBox::Preload() {
    Super::Preload();
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    // ShowLayerParticle asks for the pool of the count before the hit, so a maximum of 3 needs the
    // pools of ShoeBox1 to ShoeBox3.
    for (int layers = 1; layers <= Excel_MaxHp() && layers <= 5; ++layers)
        effects->SetBarrierParticlePool(LayerType(layers));
    effects->SetBarrierParticlePool(kLightParticle);
}

// ShoeBoxU::SetBear runs this again after setting HasBear, so HasBear must not be reset here;
// OnEnable does that.
void ShoeBox::Init(int cell) {
    Super::Init(cell);
    showLightTime = -1;
    auto record = LevelConfigU::GetElementConfig(cell);
    if (record && record->barrierType == BarrierElementType::ShoeBox1)
        PlayAnimation(HasBear ? "idle1_bear" : "idle1_empty");
    UpdateElementSprite();
}

void ShoeBox::Init_Edit(int cell, Node* elementObj) { ShoeBoxU::ShowBearBoxGenTypeMark_Edit(elementObj, cell); }

void ShoeBox::OnTouchClick() {
    if (ClipPlayer* shake = shakeAnimator.Get()) shake->SetTrigger("PlayClickAni");
    AudioMgr::PlaySound("LevelScene/SFX_Elements_TeddyBearClick");
    AddOrder_ByClick(kClickRaiseSeconds);
}

void ShoeBox::HoldRefill() const {
    const LevelLogic* logic = LevelLogic::Instance();
    if (logic && RemoveDeleyDropTime() > 0) TileMgr::SetDropTime(tileIndex, logic->passTime + RemoveDeleyDropTime());
}

void ShoeBox::Destroyed() {
    // Compared before the box goes back to the pool; the answer decides below whether the cell is
    // emptied.
    const bool resident = TileMgr::GetElementSprite(tileIndex) == this;
    MarkDestryAndReturnPool();
    // Only a box that still stands on its cell empties it: the cell may hold a newer piece by now.
    LevelLogic* logic = LevelLogic::Instance();
    if (!resident || IsGuest() || !logic) return;
    logic->SetElementSprite(tileIndex, nullptr);
    HoldRefill();
}

int ShoeBox::GetPlaneTargetWeight(int targetIndex) {
    return Super::GetPlaneTargetWeight(targetIndex) + (HasBear ? kBearPlaneWeight : 0);
}

void ShoeBox::ShowLighEffect(glm::vec3 position) {
    const float now = static_cast<float>(TimeU::GameSeconds());
    // After a light at 10.0 s the next needs a time later than 10.4 s. The start value -1 lets one
    // through even at time 0, as -1 is below 0 - 0.4.
    if (showLightTime >= now - kLightGapSeconds) return;
    showLightTime = now;
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetBarrierParticlePool(kLightParticle), position);
}

void ShoeBox::ShowLayerParticle(int layers) {
    const glm::vec3 at = BarrierU::CellPosition(tileIndex);
    EffectPool* effects = EffectPool::Instance();
    Node* particle = effects ? EffectPool::Spawn(effects->GetBarrierParticlePool(LayerType(layers)), at) : nullptr;
    ShowLighEffect(particle ? particle->WorldPosition() : at);
}

void ShoeBox::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    // Read before the hit is passed on, so the particle is that of the wrapping being torn:
    // ShoeBox3 for a box with 3 left.
    const int layers = ShowHp();
    if (layers < 1) {
        Log::Error("扣血超过实际血量");
        return;
    }
    if (!isActive) return;
    if (layers > 1) {
        ShowLayerParticle(layers);
        if (ClipPlayer* shake = shakeAnimator.Get()) shake->SetTrigger("PlayBeAttackedAni");
        // The qualified call runs ElementSprite's version directly; an unqualified one would come
        // back to this override.
        ElementSprite::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
        return;
    }
    HoldRefill();
    // The wrapping count stays at 1 until Open runs 0.13 s later, so without this flag a second
    // hit in between would open the box twice.
    isActive = false;
    if (HasBear)
        AudioMgr::PlaySound("LevelScene/SFX_Elements_TeddyBearCollect");
    else
        PlayAnimation("break1");
    const int life = returnToPoolTimes;
    After(kBreakSeconds, [this, life, atkedElementIndex, delay, attackGroundAndAppend] {
        if (returnToPoolTimes == life) Open(atkedElementIndex, delay, attackGroundAndAppend);
    });
}

void ShoeBox::Open(int atkedElementIndex, float delay, bool attackGroundAndAppend) {
    AudioMgr::PlaySound("LevelScene/SFX_Elements_TeddyBearBoxBreak");
    ElementSprite::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    ShowLayerParticle(1);
}

// Without a bear, or without a slot for its goal in the panel, nothing flies and nothing is
// counted.
void ShoeBox::Collected() {
    if (!HasBear) return;
    const int slot = LevelTargetUI::GetLevelTargetIndex(collectType);
    if (slot == -1) return;
    // The bear always sets out to the left, wherever its box stood.
    BarrierU::FlyGoalIcon(*this, slot, GetNode().WorldPosition(), kIconScale, kIconOrder, true, true);
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
}

void ShoeBox::ClearDestroyed() {
    // One clearing a box: a second sweep, or a box already opening, must not take its cell twice.
    if (!isActive) return;
    isActive = false;
    if (Tile* tile = TileMgr::GetTile(tileIndex)) tile->LockTile(TileLockType::ClearElement);
    const int life = returnToPoolTimes;
    After(kClearWaitSeconds, [this, life] {
        if (returnToPoolTimes != life) return;
        PlayAnimation("break1");
        After(kBreakSeconds, [this, life] {
            if (returnToPoolTimes != life) return;
            // Runs 0.3 + 0.13 = 0.43 s after the lock was taken and gives it back before Destroyed
            // empties the cell and holds its refill.
            if (Tile* tile = TileMgr::GetTile(tileIndex)) tile->UnlockTile(TileLockType::ClearElement);
            AudioMgr::PlaySound("LevelScene/SFX_Elements_TeddyBearBoxBreak");
            Destroyed();
            ShowLayerParticle(1);
        });
    });
}

}  // namespace vr
