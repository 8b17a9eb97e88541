/*
 * Counts a drawer down from idle3 to idle1, one break clip per hit, then opens it and throws
 * pieces at the cells in finallyTargetList. While active or closed it refuses hits and has no
 * weight for planes. ReadyAgain returns it to idle3, and SetIsEnough closes it. PlayCreat works on
 * targets that are already locked: it releases them itself when there is no piece to throw, and
 * otherwise hands the unlock function on to the landing.
 */
#include "elements/obstacles/barriers/DrawerSpawner.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "elements/obstacles/barriers/SpawnerThrow.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(DrawerSpawner)

namespace {
constexpr float kHitRaiseSeconds = 0.5f;
constexpr int kFlightOrder = 21000;
// Each piece of a throw rises a little less high than the one before.
constexpr float kRiseHeight = 2.0f, kRiseStep = 0.3f;
constexpr int kLandedOrder = -1;
}  // namespace

void DrawerSpawner::OnEnable() {
    Super::OnEnable();
    // Targets left from an earlier use must not be thrown at.
    finallyTargetList.clear();
}

void DrawerSpawner::InitState(int hitsToOpen) {
    // Hits 1 to 3 become state values 0 to 2, so the idle states have to stay the first three of
    // the enum, in that order. Any other number gives idle1, which opens at the next hit.
    state = hitsToOpen >= 1 && hitsToOpen <= 3 ? static_cast<State>(hitsToOpen - 1) : State::idle1;
}

void DrawerSpawner::SubHp() {
    if (state == State::close) Hp(Hp() - 1);
}

bool DrawerSpawner::IsHp_CanBeAttack(bool isSide) const {
    // Reservations do not lower Hp before the drawer closes, so the state has to turn hits away
    // while it is open.
    if (state == State::active || state == State::close) return false;
    return Super::IsHp_CanBeAttack(isSide);
}

int DrawerSpawner::GetPlaneTargetWeight(int targetIndex) {
    if (state == State::active || state == State::close) return 0;
    return Super::GetPlaneTargetWeight(targetIndex);
}

void DrawerSpawner::BeAttacked(int, float, bool, bool) {
    if (state == State::active || state == State::close) return;
    if (ShowHp() < 1) {
        Log::Error("扣血超过实际血量");
        return;
    }
    AddOrder_ByAtk(kHitRaiseSeconds);
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetBarrierParticlePool(kBreakParticle), MapU::GetTilePosition(tileIndex));
    ShowHp(ShowHp() - 1);
    // Reservations leave the logical hit points alone, so that every hit until the opening is taken; the landing
    // brings them down to what is shown, which is what the rest of play reads.
    if (Hp() > ShowHp()) Hp(ShowHp());
    PlaySound_BeAttacked();
    // Starting at idle3 with three points shown, the hits leave 2, 1 and 0 and play break3, break2
    // and break1; the third opens the drawer.
    switch (state) {
        case State::idle3:
            PlayAnimation("break3");
            state = State::idle2;
            break;
        case State::idle2:
            PlayAnimation("break2");
            state = State::idle1;
            break;
        case State::idle1:
            // Set before Open, so that the drawer already refuses hits while it opens.
            state = State::active;
            AddOrder_ByClick(kHitRaiseSeconds);
            PlayAnimation("break1");
            Open();
            Destroyed();
            break;
        default:
            break;
    }
    UpdateElementSprite();
}

void DrawerSpawner::ReadyAgain() {
    // BeAttacked brings Hp down to ShowHp but never raises it, so both have to be refilled here.
    ShowHp(kHitsPerOpening);
    Hp(kHitsPerOpening);
    UpdateElementSprite();
    state = State::idle3;
    AudioMgr::PlaySound("LevelScene/Drawer_State_1");
}

void DrawerSpawner::SetIsEnough() {
    static constexpr std::array<std::string_view, 3> kCloseClips = {"close1", "close2", "close3"};
    if (state == State::idle1 || state == State::idle2 || state == State::idle3) {
        // The state serves as the index, idle2 being 1 and giving close2, so it is read before it
        // becomes close. An active or closed drawer plays neither clip nor sound.
        PlayAnimation(kCloseClips[static_cast<size_t>(state)]);
        AudioMgr::PlaySound("LevelScene/Drawer_State_Empty");
    }
    Hp(0);
    ShowHp(0);
    IsSpawnFinish = true;
    state = State::close;
}

// A piece's place in the list sets its start offset, scale, drawing order and height: the first
// rises 2.0 above the cell at order 21000, the second 1.7 at 20999, the third 1.4 at 20998. Each
// rises for kRiseSeconds and then dives to its target.
void DrawerSpawner::PlayCreat() {
    if (finallyTargetList.empty()) return;
    const glm::vec3 cell = MapU::GetTilePosition(tileIndex);
    EffectPool* effects = EffectPool::Instance();
    for (size_t n = 0; n < finallyTargetList.size(); ++n) {
        const int i = static_cast<int>(n);
        const int target = finallyTargetList[n];
        const glm::vec3 from = cell + StartOffset(i);
        ElementSprite* piece = SpawnerThrowU::TakePiece(PieceType(), from, StartScale(i));
        if (!piece) {
            // Nothing to throw: the target goes back to play.
            if (ElementSprite* standing = TileMgr::GetElementSprite(target))
                standing->LockCount(standing->LockCount() - 1);
            UnlockTarget()(target);
            if (Tile* tile = TileMgr::GetTile(target)) tile->UnlockTile(SpawnerThrowU::kTargetLock);
            continue;
        }
        if (SpriteRenderer* renderer = piece->spriteRenderer.Get()) renderer->sortingOrder = kFlightOrder - i;
        Node* trail = effects ? EffectPool::Spawn(effects->GetBarrierParticlePool(kFlyParticle), from) : nullptr;
        AudioMgr::PlaySound("LevelScene/Drawer_Throw");
        Node& node = piece->GetNode();
        const glm::vec3 top{cell.x, cell.y + kRiseHeight - kRiseStep * static_cast<float>(i), cell.z};
        const glm::vec3 to = MapU::GetTilePosition(target);
        // The trail is not attached to the piece; it keeps beside it by flying through the same
        // points in the same times.
        if (trail)
            TweenMakeU::MakeSequence()
                .Append(TweenEx::MoveToU(trail, top, kRiseSeconds))
                .Append(TweenEx::MoveToU(trail, to, kDiveSeconds).SetEase(Ease::InQuad))
                .SetTarget(*trail);
        // If the piece has been returned to its pool before the flight ends, its count no longer
        // matches and the landing is skipped.
        const int life = piece->returnToPoolTimes;
        Ref<ElementSprite> thrown(piece);
        void (*unlock)(int) = UnlockTarget();
        // The callback runs after this method has returned, so it holds its own copy of the text.
        const std::string error(MissingTileError());
        Sequence flight = TweenMakeU::MakeSequence();
        flight.Append(TweenEx::MoveToU(&node, top, kRiseSeconds))
            .Insert(0, TweenEx::ScaleToU(&node, 1.0f, kRiseSeconds))
            .Append(TweenEx::MoveToU(&node, to, kDiveSeconds).SetEase(Ease::InQuad))
            .OnComplete([thrown, life, target, unlock, error] {
                ElementSprite* p = thrown.Get();
                if (!p || p->returnToPoolTimes != life) return;
                SpawnerThrowU::Land(*p, target, "LevelScene/Drawer_Pawn_Land", unlock, error);
                // Set after Land, so the flight order does not outlast the landing.
                if (SpriteRenderer* renderer = p->spriteRenderer.Get()) renderer->sortingOrder = kLandedOrder;
            });
        flight.SetTarget(node);
    }
    // The list can be emptied while pieces are still in the air, because each flight holds its own
    // target.
    finallyTargetList.clear();
    // The match check is asked for once per throw, after a fixed delay, even when no piece could
    // be taken.
    After(kCheckMatchDelay, [] { LevelLogic::isNeedCheckMatch() = true; });
}

}  // namespace vr
