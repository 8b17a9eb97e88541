/*
 * Runs a lock whose hit points show as chains. A hit passes through BeAttacked to the shared
 * element code, then throws a light effect and a burst chosen by the level that broke. With one
 * hit point left, UpdateElementSprite hides the left chain and sets the right one moving; OnEnable
 * undoes that for the next use from the pool. When the lock goes, its cell is freed and the
 * penguin check runs again.
 */
#include "elements/layers/ChainLock.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "core/ObjectPool.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(ChainLock)

VR_BOARD_KIND(CoverType::ChainLock1, CoverType::ChainLock2, .folder = "ChainLock/", .particleFolder = "ChainLock/",
              .unlockPicture = "Chain", .palette = "ChainLock")

namespace {

constexpr std::string_view kActive = "active";

// A missing chain or clip player is passed over, so callers can name both chains even on a single
// lock, which has no left one.
void PlayActive(const Ref<Node>& chain) {
    Node* node = chain.Get();
    ClipPlayer* clips = node ? node->Get<ClipPlayer>() : nullptr;
    if (clips) clips->Play(kActive);
}

void Restore(const Ref<Node>& chain) {
    Node* node = chain.Get();
    if (!node) return;
    node->SetActive(true);
    if (ClipPlayer* clips = node->Get<ClipPlayer>()) clips->SetupPose();
}

}  // namespace

void ChainLock::OnEnable() {
    Super::OnEnable();
    Restore(spineLeft);
    Restore(spineRight);
}

void ChainLock::Preload() {
    Super::Preload();
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    // Levels double as cover types here, from 1 up to Hp, the same numbering BeAttacked uses to
    // pick its burst.
    for (int level = 1; level <= excel.Hp; ++level) effects->SetCoverParticlePool(static_cast<CoverType>(level));
    effects->SetCoverParticlePool(kLightEffect);
}

void ChainLock::UpdateElementSprite() {
    if (ShowHp() != 1) return;
    if (Node* left = spineLeft.Get()) left->SetActive(false);
    PlayActive(spineRight);
}

void ChainLock::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/SFX_Elements_Chain"); }

void ChainLock::OnTouchClick() {
    PlayActive(spineLeft);
    PlayActive(spineRight);
    AudioMgr::PlaySound("LevelScene/SFX_Elements_ChainClick");
}

void ChainLock::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (ShowHp() < 1) {
        Log::Error("扣血超过实际血量");
        return;
    }
    // The effects stand where the lock stood, even when this hit sends it back to its pool.
    const int cell = tileIndex;
    // ShowHp is read again after this call: if it went from 2 to 1, the burst below is that of 1 +
    // 1, level 2.
    ElementSprite::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    const glm::vec3 at = MapU::GetTilePosition(cell);
    EffectPool::Spawn(effects->GetCoverParticlePool(kLightEffect), at);
    // The burst of the level just broken; its emitters start as it is taken.
    EffectPool::Spawn(effects->GetCoverParticlePool(static_cast<CoverType>(ShowHp() + 1)), at);
}

void ChainLock::Destroyed() {
    MarkDestryAndReturnPool();
    // The lock comes off the cell before the penguin check, or the check could still find the exit
    // held.
    TileMgr::RemoveChainLock(tileIndex);
    if (LevelLogic* logic = LevelLogic::Instance()) logic->CheckPenguin();
}

}  // namespace vr
