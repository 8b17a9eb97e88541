/*
 * Runs the ice around a piece from its appearance to its last hit, keeping picture, back half,
 * glint, fog and bursts in step with ShowHp. A hit that leaves ice standing spawns its burst in
 * BeAttacked and changes the picture after a short delay, while the final burst comes from
 * Destroyed. Cubes are pooled, so OnEnable restores what an earlier use switched off, and the
 * delayed picture change checks returnToPoolTimes before touching the cube.
 */
#include "elements/layers/IceCube.h"

#include "app/AudioMgr.h"
#include "app/shell/SceneMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "core/ObjectPool.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "ui/tween/MotionBits.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(IceCube)

VR_BOARD_KIND(SurroundType::IceCube1, SurroundType::IceCube3, .folder = "IceCube/", .particleFolder = "IceCube/",
              .goal = LevelCollectType::IceCube, .goalPicture = "IceCube1", .unlockPicture = "IceCube",
              .palette = "IceCube")

namespace {

constexpr float kTapRaiseSeconds = 0.5f;
constexpr std::string_view kShatterSound = "LevelScene/SFX_Elements_IceCubeShatter";

void Hide(const Ref<Node>& node) {
    if (Node* n = node.Get()) n->SetActive(false);
}

}  // namespace

void IceCube::OnEnable() {
    Super::OnEnable();
    // The last hit hides the back half, so a cube reused from the pool needs it switched on again.
    if (SpriteRenderer* back = backGround.Get()) back->GetNode().SetActive(true);
    isClicked = false;
    ShowLevelPicture();
}

void IceCube::Start() {
    Super::Start();
    SceneMgr* scenes = SceneMgr::Instance();
    if (!scenes || !scenes->IsInLevelScene()) return;
    // The glint belongs to ice of two or more levels, and only inside the level scene.
    if (Node* star = starBlinkParticle.Get()) star->SetActive(ShowHp() > 1);
}

void IceCube::ShowLevelPicture() {
    // A second hit may land inside the crack delay, so the level standing now may have no picture.
    const int level = ShowHp();
    if (level < 1 || level > static_cast<int>(spriteList.size())) return;
    // The class overrides UpdateElementSprite with an empty body, so the base version must be
    // named explicitly for the picture to change.
    BaseElement::UpdateElementSprite();
}

void IceCube::Preload() {
    Super::Preload();
    AudioMgr::PreLoadSound(kShatterSound);
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    // One burst pool per level: the level number is cast straight to the surround type, as it is
    // when a burst is spawned.
    for (int level = 1; level <= excel.Hp; ++level) effects->SetSurroundParticlePool(static_cast<SurroundType>(level));
}

void IceCube::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (ShowHp() < 1) {
        Log::Error("扣血超过实际血量 tileIndex：{} InstanceID:{}", tileIndex, InstanceID);
        return;
    }
    ElementSprite::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    if (ShowHp() < 1) {
        if (SpriteRenderer* back = backGround.Get()) back->GetNode().SetActive(false);
    } else {
        EffectPool* effects = EffectPool::Instance();
        // ShowHp has already dropped, so adding one names the level just cracked: a hit on 3
        // leaves 2 and plays the burst of level 3.
        ObjectPool* pool =
            effects ? effects->GetSurroundParticlePool(static_cast<SurroundType>(ShowHp() + 1)) : nullptr;
        if (Node* burst = EffectPool::Spawn(pool, MapU::GetTilePosition(tileIndex))) {
            // The burst follows the cube, which may fall while it plays. The follower is added
            // only if the burst doesn't already carry one.
            auto* follow = burst->Get<LocalFollow>();
            if (!follow) follow = &burst->Add<LocalFollow>();
            follow->SetData(&GetNode());
        }
        // If the cube goes back to the pool within the delay, the number no longer matches and the
        // old callback leaves its next use alone.
        const int life = returnToPoolTimes;
        After(kCrackShowDelay, [this, life] {
            if (returnToPoolTimes == life) ShowLevelPicture();
        });
        if (SpriteRenderer* back = backGround.Get())
            back->picture = spriteBackList.empty() ? std::string() : spriteBackList.front();
    }
    Hide(starBlinkParticle);
    Hide(iceFogParticle);
}

void IceCube::Destroyed() {
    // The cell is copied before the cube returns to the pool, as the later steps still need it.
    const int cell = tileIndex;
    MarkDestryAndReturnPool();
    // The slot is cleared only while it still holds this cube, so another surround placed there
    // survives.
    if (TileMgr::GetSurround(cell) == this) TileMgr::RemoveSurround(cell);
    if (LevelLogic* logic = LevelLogic::Instance()) {
        // Asked after the cell is freed, so both checks see it without its ice.
        logic->CheckPenguin();
        logic->CheckGhost();
    }
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    const glm::vec3 at = MapU::GetTilePosition(cell) - glm::vec3(0, kBreakDrop, 0);
    EffectPool::Spawn(effects->GetSurroundParticlePool(static_cast<SurroundType>(ShowHp() + 1)), at);
}

void IceCube::PlaySound_BeAttacked() { AudioMgr::PlaySound(kShatterSound); }

void IceCube::OnTouchClick() {
    if (Node* fog = iceFogParticle.Get()) {
        if (ShowHp() < 2) {
            fog->SetActive(false);
        } else if (!isClicked) {
            isClicked = true;
            // Switching the fog off and on restarts it from the beginning; isClicked keeps further
            // taps from restarting it for 1.5 s.
            fog->SetActive(false);
            fog->SetActive(true);
            After(kFogReplaySeconds, [this] { isClicked = false; });
        }
    }
    AudioMgr::PlaySound("LevelScene/SFX_Elements_IceCubeClick");
    AddOrder_ByClick(kTapRaiseSeconds);
}

void IceCube::PlayEntrence(float fadeInTime) {
    Super::PlayEntrence(fadeInTime);
    SpriteRenderer* back = backGround.Get();
    if (!back) return;
    // The back half starts transparent and fades in over the same time as the rest.
    back->color = {1, 1, 1, 0};
    TweenEx::ColorToU(back, glm::vec4(1), fadeInTime);
}

}  // namespace vr
